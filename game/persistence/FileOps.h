#pragma once
// The file calls a save makes, behind one seam, so tests can fail any step (a full disk, a
// failed flush, a rename refused) or drop what was never flushed, as a power cut would.
#include <sys/types.h>

#include <cstddef>

class FileOps {
public:
    virtual ~FileOps() = default;
    // Each returns what the POSIX call does (-1 with errno on failure).
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // Makes the names in a folder (renames, links) durable.
    virtual int SyncFolder(const char* folder);

    // The real calls.
    static FileOps& Posix();
};
