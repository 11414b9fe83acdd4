#pragma once
// The player record on disk: "veldrakeData.json" in the data folder, replaced atomically,
// with the previous good record kept as a backup and unreadable files kept aside.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/FileOps.h"
#include "game/persistence/LocalDateTime.h"
#include "game/persistence/PlayerParams.h"

class RecordFile {
public:
    using LogFn = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "veldrakeData.json";
    static constexpr const char* kBackupName = "veldrakeData.backup.json";
    // A record is a little over a kilobyte; anything this large is not one.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // `log` receives every problem (stderr when empty); `now` stamps the names of kept-aside files;
    // `ops` makes the writes (the real calls unless a test fails some).
    explicit RecordFile(std::filesystem::path folder, LogFn log = {}, LocalClockFn now = {}, FileOps* ops = nullptr);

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
    // backup then stands in for it (and is written back as the record when it can be), else
    // no record. A file that can't be read at all stays where it is and blocks saving.
    Loaded Load();

    // Replaces the record with `text`; the old file stays whole until the new one is on disk.
    // True only once the new record is durable. False (with the reason in `error`, logged
    // once per reason) when it could not be written; the next save tries again.
    bool Save(const std::string& text, std::string* error = nullptr);

    // A small file of the game's own beside the record (whole-file replacement). With `flush`
    // it is on the disk before the next record is; without, a power cut may lose it.
    bool WriteBeside(const std::string& name, const std::string& text, bool flush);
    // Its text; none when there is none, and an empty text when it can't be read.
    std::optional<std::string> ReadBeside(const std::string& name) const;

    // Saving is refused for the rest of the session (another instance owns the folder, or
    // the record can't be read), with this reason.
    void Block(std::string why) { blocked_ = std::move(why); }
    const std::string& Blocked() const { return blocked_; }

private:
    void Log(const std::string& line) const;
    std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, const std::string* bytes,
                                                   std::string& error) const;
    std::optional<PlayerParams> LoadBackup(std::string& text, std::vector<std::filesystem::path>& keptAside);

    std::string WriteDurably(const std::filesystem::path& path, const std::string& bytes, bool exclusive) const;
    std::string KeepBackup();

    std::filesystem::path folder_;
    LogFn log_;
    LocalClockFn now_;
    FileOps* ops_;
    std::string blocked_;
    std::string lastFailure_;  // a failure is logged once until a save succeeds
    // A spoiled record was found and the session started without one: the backup may be the
    // player's only good progress, so no save of this session replaces it.
    bool guardBackup_ = false;
};
