/*
 * Keeps each payload on disk as a 32-byte header followed by the raw bytes, and accepts it back
 * only when format, key, length and checksum agree. ReadInto checks the header before it asks the
 * caller for room, and the bytes once they are in. A Writer goes through Begin, Put in order and
 * Commit, summing the pieces as they pass into a temporary file that finally takes the real name.
 * A failed Begin or Put marks the Writer failed for good, so callers may chain the steps and test
 * the last result.
 */
#include "engine/media/MediaCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

constexpr char kMagic[4] = {'V', 'L', 'D', 'M'};
constexpr uint32_t kFormat = 1;

struct Header {
    char magic[4];
    uint32_t format;
    uint64_t key;
    uint64_t size;
    uint64_t checksum;
};
// The struct goes to disk as it lies in memory, so padding or a resized field would change the
// file's layout and the length that ReadInto and Has expect.
static_assert(sizeof(Header) == 32);

bool Safe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

bool ReadAll(int fd, void* to, size_t n) {
    auto* p = static_cast<uint8_t*>(to);
    // One read may bring fewer bytes than asked, so it repeats until all are in; the end of the
    // file before that counts as failure.
    while (n > 0) {
        ssize_t got = ::read(fd, p, n);
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, size_t n) {
    auto* p = static_cast<const uint8_t*>(from);
    while (n > 0) {
        ssize_t put = ::write(fd, p, n);
        if (put <= 0) return false;
        p += put;
        n -= size_t(put);
    }
    return true;
}

}  // namespace

// Any change to the constants, the separators or the order of mixing gives new keys, and files
// stored under the old ones stop matching.
uint64_t MediaKey(std::string_view kind, uint64_t version, std::string_view params) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](const void* data, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(data)[i]) * 0x100000001b3ull;
    };
    mix(kind.data(), kind.size());
    mix("|", 1);
    mix(&version, sizeof version);
    mix("|", 1);
    mix(params.data(), params.size());
    return h;
}

uint64_t MediaChecksum(const uint8_t* data, size_t size) {
    MediaChecksumStream sum(size);
    sum.Add(data, size);
    return sum.Finish();
}

// Eight bytes a step: the cache holds tens of megabytes, checked on every launch.
MediaChecksumStream::MediaChecksumStream(size_t size) : h_(0x9e3779b97f4a7c15ull ^ size) {}

// The sum doesn't depend on where the pieces are cut. Held bytes are first topped up to a word,
// whole words are then taken straight from the data, and the tail waits in pending_. With pieces
// of 5 and 6 bytes, 5 wait, 3 complete the word and 3 remain, just as with one piece of 11. The
// tail loop starts with held_ at 0 whenever bytes are left, so it holds at most seven.
void MediaChecksumStream::Add(const uint8_t* data, size_t n) {
    uint64_t h = h_;  // a local, so the loop keeps it in a register (the bytes may alias a member)
    auto word = [&h](const uint8_t* p) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    };
    while (held_ > 0 && n > 0) {
        pending_[held_++] = *data++, --n;
        if (held_ == 8) word(pending_), held_ = 0;
    }
    for (; n >= 8; data += 8, n -= 8) word(data);
    for (; n > 0; --n) pending_[held_++] = *data++;
    h_ = h;
}

uint64_t MediaChecksumStream::Finish() {
    for (size_t i = 0; i < held_; ++i) h_ = (h_ ^ pending_[i]) * 0x100000001b3ull;
    held_ = 0;
    h_ ^= h_ >> 29;
    return h_;
}

MediaCache::MediaCache(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Adding files to a folder takes both write and search permission. Errors go to ec rather than
    // being thrown, so a folder that can't be made just leaves the cache unusable.
    usable_ = std::filesystem::is_directory(folder_, ec) && ::access(folder_.c_str(), W_OK | X_OK) == 0;
}

std::string MediaCache::UserFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/veldrake";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + "/.cache/veldrake";
    return {};
}

std::string MediaCache::PathOf(const std::string& name) const {
    std::string file;
    for (char c : name) file += Safe(c) ? c : '~';
    return folder_ + "/" + file + ".vm";
}

bool MediaCache::Read(const std::string& name, uint64_t key, std::vector<uint8_t>& payload) const {
    bool ok = ReadInto(name, key, [&payload](size_t size) {
        payload.resize(size);
        return payload.data();
    });
    if (!ok) payload.clear();
    return ok;
}

bool MediaCache::ReadInto(const std::string& name, uint64_t key, const std::function<uint8_t*(size_t size)>& place) const {
    if (!usable_) return false;
    int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    Header h{};
    struct stat st{};
    // The header's size is believed only when it matches the real file length, so a cut-off file
    // is refused before place is asked for memory. A payload of 100 bytes needs a file of exactly
    // 132.
    bool ok = ::fstat(fd, &st) == 0 && ReadAll(fd, &h, sizeof h) && std::memcmp(h.magic, kMagic, 4) == 0 &&
              h.format == kFormat && h.key == key && uint64_t(st.st_size) == sizeof h + h.size;
    if (ok) {
        uint8_t* to = place(size_t(h.size));
        ok = to && ReadAll(fd, to, size_t(h.size)) && MediaChecksum(to, size_t(h.size)) == h.checksum;
    }
    ::close(fd);
    return ok;
}

// The header test must stay the same as ReadInto's, or the two would disagree about which files
// exist. A true answer can still be followed by a failed read, when the checksum doesn't match.
bool MediaCache::Has(const std::string& name, uint64_t key) const {
    if (!usable_) return false;
    int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    Header h{};
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0 && ReadAll(fd, &h, sizeof h) && std::memcmp(h.magic, kMagic, 4) == 0 &&
              h.format == kFormat && h.key == key && uint64_t(st.st_size) == sizeof h + h.size;
    ::close(fd);
    return ok;
}

MediaCache::Writer::Writer(const MediaCache& cache, std::string name, uint64_t key) : key_(key) {
    if (!cache.usable_) {
        failed_ = true;
        return;
    }
    static std::atomic<unsigned> serial{0};
    folder_ = cache.folder_;
    path_ = cache.PathOf(name);
    // Unique per process and write, so two launches or two workers never share a temporary file.
    temp_ = path_ + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

// The descriptor is still open only if Commit never reached its close, so the unfinished temporary
// file goes here.
MediaCache::Writer::~Writer() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

bool MediaCache::Writer::Begin(size_t bytes) {
    if (failed_ || fd_ >= 0) return failed_ = true, false;
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) return failed_ = true, false;
    promised_ = bytes;
    sum_ = MediaChecksumStream(bytes);
    // The header's checksum is known only at the end: a zeroed header now, the real one at Commit.
    Header h{};
    if (!WriteAll(fd_, &h, sizeof h)) failed_ = true;
    return !failed_;
}

bool MediaCache::Writer::Put(const void* data, size_t n) {
    // One byte too many fails the whole item, not just this piece: after Begin(10), a Put of 8
    // passes and a Put of 3 more fails at 11.
    if (failed_ || fd_ < 0 || put_ + n > promised_) return failed_ = true, false;
    sum_.Add(static_cast<const uint8_t*>(data), n);
    put_ += n;
    if (!WriteAll(fd_, data, n)) failed_ = true;
    return !failed_;
}

bool MediaCache::Writer::Commit() {
    // A short item is refused here with its file still open, which leaves the removal to the
    // destructor.
    if (failed_ || fd_ < 0 || put_ != promised_) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.format = kFormat;
    h.key = key_;
    h.size = promised_;
    h.checksum = sum_.Finish();
    // No fsync: a cache file lost in a power cut is only made again; the checksum catches a torn one.
    bool ok = ::pwrite(fd_, &h, sizeof h, 0) == ssize_t(sizeof h);
    // close stands on the left so that it runs even after a failed pwrite; its own result counts
    // too, since a write error may be reported only then.
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    // Both names lie in the same folder, so the rename replaces an older file in one step, and a
    // reader that has the old one open keeps reading it.
    if (ok) ok = std::rename(temp_.c_str(), path_.c_str()) == 0;
    if (!ok) ::unlink(temp_.c_str());
    failed_ = !ok;
    return ok;
}

}  // namespace engine
