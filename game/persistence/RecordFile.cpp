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
std::optional<std::string> ReadWhole(FileOps& ops, const fs::path& path, int& err, bool& tooLarge) {
    tooLarge = false;
    int fd = ops.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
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

std::string Stem(const fs::path& file) {
    std::string name = file.filename().string();
    auto dot = name.rfind(".json");
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The text of a record file, and why it is not a record when it isn't.
struct Examined {
    bool exists = false;
    bool unreadable = false;  // there, but its bytes can't be had (permissions, I/O error)
    std::optional<std::string> bytes;  // none when it could not be read at all
    std::optional<PlayerParams> record;
    std::string problem;
};

Examined Examine(FileOps& ops, const fs::path& path) {
    Examined e;
    int err = 0;
    bool tooLarge = false;
    e.bytes = ReadWhole(ops, path, err, tooLarge);
    if (!e.bytes) {
        e.exists = err != ENOENT;
        // A folder in its place is plainly not a record; a file we may not read may well be one.
        e.unreadable = e.exists && err != EISDIR;
        if (e.exists) e.problem = "it can't be read: " + Errno(err);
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

RecordFile::RecordFile(fs::path folder, LogFn log, LocalClockFn now, FileOps* ops)
    : folder_(std::move(folder)),
      log_(std::move(log)),
      now_(now ? std::move(now) : LocalClockFn(LocalNow)),
      ops_(ops ? ops : &FileOps::Posix()) {}

// Writes `bytes` to `path` and waits until they are on the disk. With `exclusive` an
// existing file is never touched. Returns the error text, empty on success.
std::string RecordFile::WriteDurably(const fs::path& path, const std::string& bytes, bool exclusive) const {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    int fd = ops_->Open(path.c_str(), flags, 0600);
    if (fd < 0) return "cannot create " + path.filename().string() + ": " + Errno(errno);
    std::string error;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ops_->Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + path.filename().string() + ": " + Errno(n < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (error.empty() && ops_->Fsync(fd) != 0) error = "cannot flush " + path.filename().string() + ": " + Errno(errno);
    if (ops_->Close(fd) != 0 && error.empty()) error = "cannot close " + path.filename().string() + ": " + Errno(errno);
    if (!error.empty()) ops_->Unlink(path.c_str());
    return error;
}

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
        if (ops_->Rename(file.c_str(), target.c_str()) == 0) return target;
        error = "cannot move it aside: " + Errno(errno);
        return std::nullopt;
    }
    error = "no free name to keep it under";
    return std::nullopt;
}

std::optional<PlayerParams> RecordFile::LoadBackup(std::string& text, std::vector<fs::path>& keptAside) {
    Examined backup = Examine(*ops_, BackupPath());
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
    Examined main = Examine(*ops_, Path());
    if (main.record) {
        result.record = main.record;
        result.text = std::move(*main.bytes);
        result.source = Source::File;
        return result;
    }
    if (!main.exists) {
        // A save never leaves the record missing with a backup beside it, but a player might.
        std::vector<fs::path> none;
        if (fs::exists(BackupPath())) {
            result.record = LoadBackup(result.text, none);
            if (result.record) {
                result.source = Source::Backup;
                Log(std::string("No ") + kFileName + "; loaded the last good record from " + kBackupName);
            }
        }
        return result;
    }
    if (main.unreadable) {
        // Permissions or a failing disk: the file may hold the newest progress, so it is not
        // the game's to move, and no save may replace it while it can't be read.
        blocked_ = std::string(kFileName) + " " + main.problem;
        Log(blocked_ + "; it stays where it is and nothing is saved over it");
        return result;
    }

    std::string error;
    auto kept = KeepAside(Path(), main.bytes ? &*main.bytes : nullptr, error);
    std::string message = std::string(kFileName) + " is not a record (" + main.problem + "); ";
    if (kept) {
        result.keptAside.push_back(*kept);
        message += "kept as " + kept->filename().string();
    } else {
        // Left where it is: without a copy elsewhere the first save would destroy it. The next
        // save tries to keep it aside again before writing.
        message += "it could not be kept aside (" + error + ") and stays where it is";
    }

    result.record = LoadBackup(result.text, result.keptAside);
    if (!result.record) {
        guardBackup_ = true;
        std::error_code ec;
        if (kept && main.bytes) fs::remove(Path(), ec);
        Log(message + "; no good backup, starting without a record");
        return result;
    }
    result.source = Source::Backup;
    std::string restoreError;
    if (kept) {
        fs::path tmp = folder_ / (std::string(kFileName) + ".tmp");
        restoreError = WriteDurably(tmp, result.text, false);
        if (restoreError.empty() && ops_->Rename(tmp.c_str(), Path().c_str()) != 0) {
            restoreError = "cannot restore it: " + Errno(errno);
            ops_->Unlink(tmp.c_str());
        }
        if (restoreError.empty() && ops_->SyncFolder(folder_.c_str()) != 0)
            restoreError = "cannot flush the data folder: " + Errno(errno);
    }
    Log(message + "; loaded the last good record from " + kBackupName +
        (restoreError.empty() ? "" : " (" + restoreError + ")"));
    return result;
}

bool RecordFile::WriteBeside(const std::string& name, const std::string& text, bool flush) {
    if (!blocked_.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path path = folder_ / name;
    fs::path tmp = folder_ / (name + ".tmp");
    std::string error;
    if (flush) {
        error = WriteDurably(tmp, text, false);
    } else {
        int fd = ops_->Open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) error = Errno(errno);
        else {
            ssize_t n = ops_->Write(fd, text.data(), text.size());
            if (n != static_cast<ssize_t>(text.size())) error = n < 0 ? Errno(errno) : "short write";
            if (ops_->Close(fd) != 0 && error.empty()) error = Errno(errno);
        }
    }
    if (error.empty() && ops_->Rename(tmp.c_str(), path.c_str()) != 0) error = Errno(errno);
    if (!error.empty()) {
        ops_->Unlink(tmp.c_str());
        Log("Could not write " + name + ": " + error);
        return false;
    }
    return true;
}

std::optional<std::string> RecordFile::ReadBeside(const std::string& name) const {
    int err = 0;
    bool tooLarge = false;
    auto bytes = ReadWhole(*ops_, folder_ / name, err, tooLarge);
    if (!bytes) return err == ENOENT ? std::nullopt : std::optional<std::string>(std::string());
    if (tooLarge) return std::string();
    return bytes;
}

// The record about to be replaced becomes the backup: a second name for the same file, so
// nothing is copied or flushed. Returns the reason when no backup could be kept.
std::string RecordFile::KeepBackup() {
    fs::path backupTmp = folder_ / (std::string(kBackupName) + ".tmp");
    ops_->Unlink(backupTmp.c_str());
    std::string error;
    if (ops_->Link(Path().c_str(), backupTmp.c_str()) != 0) {
        int err = errno;
        // File systems without hard links get a copy instead.
        if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP && err != EXDEV)
            return "cannot link the backup: " + Errno(err);
        auto bytes = [&] {
            int e = 0;
            bool tooLarge = false;
            return ReadWhole(*ops_, Path(), e, tooLarge);
        }();
        if (!bytes) return "cannot read the record to copy it";
        if (error = WriteDurably(backupTmp, *bytes, false); !error.empty()) return error;
    }
    if (ops_->Rename(backupTmp.c_str(), BackupPath().c_str()) != 0) {
        error = "cannot replace the backup: " + Errno(errno);
        ops_->Unlink(backupTmp.c_str());
    }
    return error;
}

bool RecordFile::Save(const std::string& text, std::string* errorOut) {
    auto fail = [&](const std::string& why) {
        if (why != lastFailure_)
            Log("Could not save the record: " + why + "; the previous " + kFileName + " is unchanged");
        lastFailure_ = why;
        if (errorOut) *errorOut = why;
        return false;
    };
    if (!blocked_.empty()) return fail(blocked_);

    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path tmp = folder_ / (std::string(kFileName) + ".tmp");
    if (std::string error = WriteDurably(tmp, text, false); !error.empty()) return fail(error);

    Examined previous = Examine(*ops_, Path());
    if (previous.record) {
        if (!guardBackup_)
            if (std::string error = KeepBackup(); !error.empty())
                Log("Could not keep a backup of the record (" + error + "); saving on");
    } else if (previous.unreadable) {
        ops_->Unlink(tmp.c_str());
        return fail(std::string(kFileName) + " " + previous.problem);
    } else if (previous.exists) {
        std::string error;
        auto kept = KeepAside(Path(), previous.bytes ? &*previous.bytes : nullptr, error);
        if (!kept) {
            ops_->Unlink(tmp.c_str());
            return fail(std::string(kFileName) + " is not a record (" + previous.problem + ") and " + error);
        }
        Log(std::string(kFileName) + " is not a record (" + previous.problem + "); kept as " +
            kept->filename().string() + " before saving");
    }

    if (ops_->Rename(tmp.c_str(), Path().c_str()) != 0) {
        std::string why = "cannot replace " + std::string(kFileName) + ": " + Errno(errno);
        ops_->Unlink(tmp.c_str());
        return fail(why);
    }
    // Until the folder is flushed a power cut may still bring the previous record back.
    if (ops_->SyncFolder(folder_.c_str()) != 0) return fail("cannot flush the data folder: " + Errno(errno));
    lastFailure_.clear();
    return true;
}
