#pragma once
// One running game per data folder: a second instance on the same folder would race the
// first one's saves. The lock is an advisory lock on "veldrakeData.lock", released by the
// system when the process ends, however it ends.
#include <string>

class DataFolderLock {
public:
    static constexpr const char* kFileName = "veldrakeData.lock";

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder (or the lock file can't be made).
    bool Held() const { return fd_ >= 0; }
    // Why it is not held.
    const std::string& Why() const { return why_; }

private:
    int fd_ = -1;
    std::string why_;
};
