/*
 * Takes the folder's lock in the constructor and gives it up in the destructor; on failure fd_
 * stays -1 and why_ holds the reason.
 */
#include "game/persistence/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = (std::filesystem::path(folder) / kFileName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        why_ = "the lock file " + path + " can't be made: " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so it is copied first. LOCK_NB makes a busy lock fail at once
        // with EWOULDBLOCK instead of waiting.
        int err = errno;
        ::close(fd);
        why_ = err == EWOULDBLOCK ? "another instance of the game is using the data folder " + folder
                                  : "the data folder " + folder + " can't be locked: " + std::strerror(err);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
