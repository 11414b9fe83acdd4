#pragma once
// The player record on disk: "veldrakeData.json" in the data folder, replaced atomically,
// with the previous good record kept as a backup and unreadable files kept aside.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/LocalDateTime.h"
#include "game/persistence/PlayerParams.h"

class RecordFile {
public:
    using LogFn = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "veldrakeData.json";
    static constexpr const char* kBackupName = "veldrakeData.backup.json";
    // A record is a little over a kilobyte; anything this large is not one.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // `log` receives every problem (stderr when empty); `now` stamps the names of kept-aside files.
    explicit RecordFile(std::filesystem::path folder, LogFn log = {}, LocalClockFn now = {});

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path Path() const { return folder_ / kFileName; }
    std::filesystem::path BackupPath() const { return folder_ / kBackupName; }

    enum class Source { None, File, Backup };
    struct Loaded {
        std::optional<PlayerParams> record;
        std::string text;  // the record's JSON as it was on disk
        Source source = Source::None;
        std::vector<std::filesystem::path> keptAside;  // unreadable files moved aside by this load
    };

    // No file: no record. A file that is not a record is kept aside under a new name; the
    // backup then stands in for it (and is written back as the record), else no record.
    Loaded Load();

    // Replaces the record with `text`; the old file stays whole until the new one is on disk.
    // False (and logged, with the reason in `error`) when the new record could not be written.
    bool Save(const std::string& text, std::string* error = nullptr);

private:
    void Log(const std::string& line) const;
    std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, const std::string* bytes,
                                                   std::string& error) const;
    std::optional<PlayerParams> LoadBackup(std::string& text, std::vector<std::filesystem::path>& keptAside);

    std::filesystem::path folder_;
    LogFn log_;
    LocalClockFn now_;
};
