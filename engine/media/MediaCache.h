#pragma once
// Generated media kept on disk between launches: one file per item, keyed by a hash of the
// generator's version and parameters and checksummed, so a stale or damaged file reads as absent.
// Files are written under a temporary name and renamed, so a crash never leaves half a file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A 64-bit hash (FNV-1a) of a kind, a generator version and its parameters.
uint64_t MediaKey(std::string_view kind, uint64_t version, std::string_view params);
// A fast 64-bit checksum of bytes.
uint64_t MediaChecksum(const uint8_t* data, size_t size);

// The same checksum taken over pieces given in order; the whole size is known at the start.
class MediaChecksumStream {
public:
    explicit MediaChecksumStream(size_t size);
    void Add(const uint8_t* data, size_t n);
    uint64_t Finish();  // once, after the last piece

private:
    uint64_t h_;
    uint8_t pending_[8];
    size_t held_ = 0;
};

// Where an item made in pieces goes, in order: a cache file being written, or memory.
class MediaSink {
public:
    virtual ~MediaSink() = default;
    // Once, before any piece: the payload's whole size.
    virtual bool Begin(size_t bytes) = 0;
    virtual bool Put(const void* data, size_t n) = 0;
    // A folder for the maker's own scratch files (the cache's), or empty: scratch stays in memory.
    virtual std::string ScratchFolder() const { return {}; }
};

class MediaCache {
public:
    // `folder` empty: nothing is kept on disk (everything stays in memory).
    explicit MediaCache(std::string folder = {});

    // The user's cache folder for the game: $XDG_CACHE_HOME/veldrake, else ~/.cache/veldrake;
    // empty when neither can be named.
    static std::string UserFolder();

    // True when the folder exists (it is made on first use) and takes files.
    bool usable() const { return usable_; }
    const std::string& folder() const { return folder_; }

    // False when the file is missing, damaged, of another format, or made with another key.
    bool Read(const std::string& name, uint64_t key, std::vector<uint8_t>& payload) const;
    // The same, straight into memory of the caller's: `place(size)` gives room for the payload's
    // `size` bytes (null refuses it). What was placed is not cleared on failure.
    bool ReadInto(const std::string& name, uint64_t key, const std::function<uint8_t*(size_t size)>& place) const;
    // Whether a file of the right format, key and size is there (its bytes are checked when read).
    bool Has(const std::string& name, uint64_t key) const;

    // A cache file written in pieces, so a big item never sits whole in memory: under a temporary
    // name until `Commit`, which checks that exactly the promised bytes came; dropped otherwise.
    class Writer : public MediaSink {
    public:
        Writer(const MediaCache& cache, std::string name, uint64_t key);
        ~Writer() override;
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        bool Begin(size_t bytes) override;
        bool Put(const void* data, size_t n) override;
        std::string ScratchFolder() const override { return folder_; }
        bool Commit();

    private:
        std::string folder_, path_, temp_;
        uint64_t key_;
        int fd_ = -1;
        bool failed_ = false;
        size_t promised_ = 0, put_ = 0;
        MediaChecksumStream sum_{0};
    };
    std::string PathOf(const std::string& name) const;

private:
    std::string folder_;
    bool usable_ = false;
};

}  // namespace engine
