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
static_assert(sizeof(Header) == 32);

bool Safe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

bool ReadAll(int fd, void* to, size_t n) {
    auto* p = static_cast<uint8_t*>(to);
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
    // Eight bytes a step: the cache holds tens of megabytes, checked on every launch.
    uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    h ^= h >> 29;
    return h;
}

MediaCache::MediaCache(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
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
    bool ok = ::fstat(fd, &st) == 0 && ReadAll(fd, &h, sizeof h) && std::memcmp(h.magic, kMagic, 4) == 0 &&
              h.format == kFormat && h.key == key && uint64_t(st.st_size) == sizeof h + h.size;
    if (ok) {
        uint8_t* to = place(size_t(h.size));
        ok = to && ReadAll(fd, to, size_t(h.size)) && MediaChecksum(to, size_t(h.size)) == h.checksum;
    }
    ::close(fd);
    return ok;
}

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

bool MediaCache::Write(const std::string& name, uint64_t key, const std::vector<uint8_t>& payload) const {
    if (!usable_) return false;
    static std::atomic<unsigned> serial{0};
    const std::string path = PathOf(name);
    // Unique per process and write, so two launches or two workers never share a temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.format = kFormat;
    h.key = key;
    h.size = payload.size();
    h.checksum = MediaChecksum(payload.data(), payload.size());
    // No fsync: a cache file lost in a power cut is only made again; the checksum catches a torn one.
    bool ok = WriteAll(fd, &h, sizeof h) && WriteAll(fd, payload.data(), payload.size());
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace engine
