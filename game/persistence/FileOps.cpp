/*
 * Forwards the save steps to their POSIX calls; SyncFolder alone adds logic, opening the folder,
 * flushing it and closing it again.
 */
#include "game/persistence/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int FileOps::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileOps::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileOps::Fsync(int fd) { return ::fsync(fd); }
int FileOps::Close(int fd) { return ::close(fd); }
int FileOps::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileOps::Link(const char* from, const char* to) { return ::link(from, to); }
int FileOps::Unlink(const char* path) { return ::unlink(path); }

int FileOps::SyncFolder(const char* folder) {
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r = ::fsync(fd);
    // close may change errno, so the flush's error is kept here and put back before returning.
    // Callers should look at errno only when the result is -1.
    int err = errno;
    ::close(fd);
    // Some file systems can't flush a folder at all; their renames are as durable as they get.
    if (r != 0 && err == EINVAL) r = 0;
    errno = err;
    return r;
}

FileOps& FileOps::Posix() {
    static FileOps ops;
    return ops;
}
