#include "game/persistence/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Errno(int err) { return std::strerror(err); }

// Reads a whole file. nullopt with errno-style `err` when it can't; ENOENT means no file.
std::optional<std::string> ReadWhole(const fs::path& path, int& err, bool& tooLarge) {
    tooLarge = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return std::nullopt;
    }
    std::string bytes;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > RecordFile::kMaxBytes) {
            tooLarge = true;
            break;
        }
    }
    ::close(fd);
    return bytes;
}

// Writes `bytes` to `path` and waits until they are on the disk. With `exclusive` an
// existing file is never touched. Returns the error text, empty on success.
std::string WriteDurably(const fs::path& path, const std::string& bytes, bool exclusive = false) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return "cannot create " + path.filename().string() + ": " + Errno(errno);
    std::string error;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot write " + path.filename().string() + ": " + Errno(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (error.empty() && ::fsync(fd) != 0) error = "cannot flush " + path.filename().string() + ": " + Errno(errno);
    if (::close(fd) != 0 && error.empty()) error = "cannot close " + path.filename().string() + ": " + Errno(errno);
    if (!error.empty()) ::unlink(path.c_str());
    return error;
}

// Makes the renames in the folder themselves durable.
std::string SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "cannot open the data folder: " + Errno(errno);
    std::string error;
    if (::fsync(fd) != 0 && errno != EINVAL) error = "cannot flush the data folder: " + Errno(errno);
    ::close(fd);
    return error;
}

std::string Stem(const fs::path& file) {
    std::string name = file.filename().string();
    auto dot = name.rfind(".json");
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The text of a record file, and why it is not a record when it isn't.
struct Examined {
    bool exists = false;
    std::optional<std::string> bytes;  // none when it could not be read at all
    std::optional<PlayerParams> record;
    std::string problem;
};

Examined Examine(const fs::path& path) {
    Examined e;
    int err = 0;
    bool tooLarge = false;
    e.bytes = ReadWhole(path, err, tooLarge);
    if (!e.bytes) {
        e.exists = err != ENOENT;
        if (e.exists) e.problem = "cannot read it: " + Errno(err);
        return e;
    }
    e.exists = true;
    if (tooLarge) {
        e.problem = "it is larger than a record can be";
        e.bytes.reset();  // only its start was read: it is moved aside whole, not copied
        return e;
    }
    if (e.bytes->empty()) {
        e.problem = "it is empty";
        return e;
    }
    auto decoded = DecodePlayerParams(*e.bytes);
    if (decoded) e.record = decoded.record;
    else e.problem = decoded.error;
    return e;
}

}  // namespace

RecordFile::RecordFile(fs::path folder, LogFn log, LocalClockFn now)
    : folder_(std::move(folder)), log_(std::move(log)), now_(now ? std::move(now) : LocalClockFn(LocalNow)) {}

void RecordFile::Log(const std::string& line) const {
    if (log_) log_(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

// Keeps an unreadable file under a name no earlier one has, e.g.
// "veldrakeData.corrupt-20240307-140307-1.json". With its bytes at hand it is copied
// (the original stays until it is replaced), else renamed.
std::optional<fs::path> RecordFile::KeepAside(const fs::path& file, const std::string* bytes,
                                              std::string& error) const {
    std::string stamp = FormatLocalDateTime(now_(), "%Y%m%d-%H%M%S");
    for (int n = 1; n < 10000; ++n) {
        fs::path target = folder_ / (Stem(file) + ".corrupt-" + stamp + "-" + std::to_string(n) + ".json");
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        if (bytes) {
            error = WriteDurably(target, *bytes, /*exclusive=*/true);
            if (error.empty()) return target;
            if (fs::exists(target, ec)) continue;  // someone took the name between the look and the write
            return std::nullopt;
        }
        if (::rename(file.c_str(), target.c_str()) == 0) return target;
        error = "cannot move it aside: " + Errno(errno);
        return std::nullopt;
    }
    error = "no free name to keep it under";
    return std::nullopt;
}

std::optional<PlayerParams> RecordFile::LoadBackup(std::string& text, std::vector<fs::path>& keptAside) {
    Examined backup = Examine(BackupPath());
    if (backup.record) {
        text = *backup.bytes;
        return backup.record;
    }
    if (backup.exists) {
        std::string error;
        auto kept = KeepAside(BackupPath(), backup.bytes ? &*backup.bytes : nullptr, error);
        if (kept) {
            keptAside.push_back(*kept);
            std::error_code ec;
            fs::remove(BackupPath(), ec);
            Log(std::string(kBackupName) + " is not a record either (" + backup.problem + "); kept as " +
                kept->filename().string());
        } else {
            Log(std::string(kBackupName) + " is not a record either (" + backup.problem + ") and " + error);
        }
    }
    return std::nullopt;
}

RecordFile::Loaded RecordFile::Load() {
    Loaded result;
    Examined main = Examine(Path());
    if (!main.exists) return result;
    if (main.record) {
        result.record = main.record;
        result.text = std::move(*main.bytes);
        result.source = Source::File;
        return result;
    }

    std::string error;
    auto kept = KeepAside(Path(), main.bytes ? &*main.bytes : nullptr, error);
    if (!kept) {
        // Left where it is: without a copy elsewhere the first save would destroy it.
        Log(std::string(kFileName) + " is not a record (" + main.problem + ") and " + error +
            "; starting without a record");
        return result;
    }
    result.keptAside.push_back(*kept);
    std::string message =
        std::string(kFileName) + " is not a record (" + main.problem + "); kept as " + kept->filename().string();

    result.record = LoadBackup(result.text, result.keptAside);
    if (result.record) {
        result.source = Source::Backup;
        std::string tmp = (folder_ / (std::string(kFileName) + ".tmp")).string();
        std::string restoreError = WriteDurably(tmp, result.text);
        if (restoreError.empty() && ::rename(tmp.c_str(), Path().c_str()) != 0)
            restoreError = "cannot restore it: " + Errno(errno);
        if (restoreError.empty()) restoreError = SyncFolder(folder_);
        Log(message + "; loaded the last good record from " + kBackupName +
            (restoreError.empty() ? "" : " (" + restoreError + ")"));
    } else {
        std::error_code ec;
        if (main.bytes) fs::remove(Path(), ec);
        Log(message + "; no good backup, starting without a record");
    }
    return result;
}

bool RecordFile::Save(const std::string& text, std::string* errorOut) {
    auto fail = [&](const std::string& why) {
        Log("Could not save the record: " + why + "; the previous " + kFileName + " is unchanged");
        if (errorOut) *errorOut = why;
        return false;
    };

    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path tmp = folder_ / (std::string(kFileName) + ".tmp");
    if (std::string error = WriteDurably(tmp, text); !error.empty()) return fail(error);

    // The record about to be replaced becomes the backup; one that is not a record is kept aside.
    Examined previous = Examine(Path());
    if (previous.record) {
        fs::path backupTmp = folder_ / (std::string(kBackupName) + ".tmp");
        std::string error = WriteDurably(backupTmp, *previous.bytes);
        if (error.empty() && ::rename(backupTmp.c_str(), BackupPath().c_str()) != 0) {
            error = "cannot replace the backup: " + Errno(errno);
            ::unlink(backupTmp.c_str());
        }
        if (!error.empty()) Log("Could not keep a backup of the record (" + error + "); saving on");
    } else if (previous.exists) {
        std::string error;
        auto kept = KeepAside(Path(), previous.bytes ? &*previous.bytes : nullptr, error);
        if (!kept) {
            ::unlink(tmp.c_str());
            return fail(std::string(kFileName) + " is not a record (" + previous.problem + ") and " + error);
        }
        Log(std::string(kFileName) + " is not a record (" + previous.problem + "); kept as " +
            kept->filename().string() + " before saving");
    }

    if (::rename(tmp.c_str(), Path().c_str()) != 0) {
        std::string why = "cannot replace " + std::string(kFileName) + ": " + Errno(errno);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    // The new record is in place; a folder that can't be flushed only weakens power-loss safety.
    if (std::string error = SyncFolder(folder_); !error.empty()) Log("Saved, but " + error);
    return true;
}
