#pragma once
// File calls that fail on demand, and a power cut that keeps only what was flushed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "game/persistence/FileOps.h"

// Fails the calls of one kind (optionally only those on a path containing `onlyPath`).
class FaultyFileOps : public FileOps {
public:
    enum class Fault { None, CreateFails, ShortWrite, DiskFull, FsyncFails, RenameFails, LinkFails, FolderSyncFails, ReadDenied };
    Fault fault = Fault::None;
    int error = EIO;
    std::string onlyPath;
    int calls = 0;  // every call made, for a power cut at the n-th
    // Set: the n-th call and every later one fail, as if the process had died there.
    std::optional<int> deadFrom;

    int Open(const char* path, int flags, mode_t mode) override {
        if (Dead()) return -1;
        bool creating = flags & O_CREAT;
        if (creating && Hits(Fault::CreateFails, path)) return errno = error, -1;
        if (!creating && Hits(Fault::ReadDenied, path)) return errno = EACCES, -1;
        int fd = FileOps::Open(path, flags, mode);
        if (fd >= 0) paths_[fd] = path;
        return fd;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (Dead()) return -1;
        if (Hits(Fault::DiskFull, Path(fd))) return errno = ENOSPC, -1;
        if (Hits(Fault::ShortWrite, Path(fd))) {
            // Half goes in; the disk is then full.
            if (!shortDone_[fd]) {
                shortDone_[fd] = true;
                return FileOps::Write(fd, data, size / 2);
            }
            return errno = ENOSPC, -1;
        }
        return FileOps::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        if (Dead()) return -1;
        if (Hits(Fault::FsyncFails, Path(fd))) return errno = EIO, -1;
        int r = FileOps::Fsync(fd);
        if (r == 0 && onFsync) onFsync(Path(fd));
        return r;
    }
    int Close(int fd) override {
        paths_.erase(fd);
        shortDone_.erase(fd);
        int r = FileOps::Close(fd);  // a dead process's files are closed by the system
        if (Dead()) return -1;
        return r;
    }
    int Rename(const char* from, const char* to) override {
        if (Dead()) return -1;
        if (Hits(Fault::RenameFails, to)) return errno = error, -1;
        return FileOps::Rename(from, to);
    }
    int Link(const char* from, const char* to) override {
        if (Dead()) return -1;
        if (Hits(Fault::LinkFails, to)) return errno = error, -1;
        return FileOps::Link(from, to);
    }
    int Unlink(const char* path) override {
        if (Dead()) return -1;
        return FileOps::Unlink(path);
    }
    int SyncFolder(const char* folder) override {
        if (Dead()) return -1;
        if (Hits(Fault::FolderSyncFails, folder)) return errno = EIO, -1;
        int r = FileOps::SyncFolder(folder);
        if (r == 0 && onFolderSync) onFolderSync();
        return r;
    }

    std::function<void(const std::string&)> onFsync;
    std::function<void()> onFolderSync;

private:
    bool Dead() {
        ++calls;
        if (deadFrom && calls >= *deadFrom) return errno = EIO, true;
        return false;
    }
    bool Hits(Fault f, const std::string& path) const {
        return fault == f && (onlyPath.empty() || path.find(onlyPath) != std::string::npos);
    }
    std::string Path(int fd) const {
        auto it = paths_.find(fd);
        return it == paths_.end() ? std::string() : it->second;
    }
    std::map<int, std::string> paths_;
    std::map<int, bool> shortDone_;
};

// Keeps what a disk would still hold after a power cut: the names as of the last folder
// flush, each with the bytes its file had when last flushed (none flushed: empty).
class PowerCut {
public:
    PowerCut(std::filesystem::path folder, FaultyFileOps& ops) : folder_(std::move(folder)) {
        // What is there now is on the disk.
        for (const auto& e : std::filesystem::directory_iterator(folder_)) {
            if (!e.is_regular_file()) continue;
            content_[Inode(e.path())] = Read(e.path());
        }
        SnapshotNames();
        ops.onFsync = [this](const std::string& path) { content_[Inode(path)] = Read(path); };
        ops.onFolderSync = [this] { SnapshotNames(); };
    }
    // The power goes: the folder is rebuilt as the disk would have it.
    void Cut() {
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            if (e.is_regular_file()) std::filesystem::remove(e.path());
        for (const auto& [name, inode] : names_) {
            auto it = content_.find(inode);
            std::ofstream(folder_ / name, std::ios::binary) << (it == content_.end() ? std::string() : it->second);
        }
    }

private:
    static ino_t Inode(const std::filesystem::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void SnapshotNames() {
        names_.clear();
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            if (e.is_regular_file()) names_[e.path().filename().string()] = Inode(e.path());
    }
    std::filesystem::path folder_;
    std::map<std::string, ino_t> names_;
    std::map<ino_t, std::string> content_;
};
