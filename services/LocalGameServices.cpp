/*
 * Keeps versioned saved games in a shared account folder and answers each request from a queue,
 * some frames after it was made. An open picks or creates the head version, a read fetches the
 * bytes of exactly that version, and a commit writes a new version and marks the one it was based
 * on as superseded. Two unsuperseded versions are a conflict, which the next open that reaches the
 * account settles. Work on one game's account files happens under that folder's file lock, while
 * sign-in state and settings are looked at when the answer runs.
 */
#include "services/LocalGameServices.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace services {

namespace {

// Superseded versions kept for devices that still read what they opened earlier.
constexpr std::size_t kKeptSuperseded = 8;

std::int64_t WallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The name becomes a folder in the account and a file name in the device cache, so it must be a
// single path component. The limit of 100 counts bytes, not characters.
bool ValidName(const std::string& name) {
    return !name.empty() && name.size() <= 100 && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// A file that can't be opened gives nullopt, while an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whole-file replacement, so a device reading at the same time never sees half a file.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    fs::path tmp = path;
    // The temporary file sits beside its target, so the rename stays within one file system. Its
    // extension is .tmp, which keeps Versions() from taking a leftover "12.json.tmp" for a
    // version.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed write must show up here, before the rename, so that the old file stays in
        // place.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

struct StoredVersion {
    SavedGameMetadata meta;
    bool superseded = false;
};

// The keys and types must match FromJson(), which rejects a file that lacks one of them. The
// device cache uses the same format.
json ToJson(const StoredVersion& v) {
    return json{{"filename", v.meta.filename},
                {"version", v.meta.version},
                {"description", v.meta.description},
                {"playedMs", v.meta.totalTimePlayed.count()},
                {"modifiedMs", v.meta.lastModifiedMs},
                {"superseded", v.superseded}};
}

std::optional<StoredVersion> FromJson(const std::string& text) {
    // Malformed text yields a discarded value instead of an exception, and that is not an object.
    // Missing keys and wrong types do throw, hence the try below.
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return std::nullopt;
    try {
        StoredVersion v;
        v.meta.filename = j.at("filename").get<std::string>();
        v.meta.version = j.at("version").get<std::uint64_t>();
        v.meta.description = j.at("description").get<std::string>();
        v.meta.totalTimePlayed = PlayedTime{j.at("playedMs").get<std::int64_t>()};
        v.meta.lastModifiedMs = j.at("modifiedMs").get<std::int64_t>();
        v.superseded = j.at("superseded").get<bool>();
        return v;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// One saved game's folder in the account, locked against other processes while in use.
class GameFolder {
public:
    // Creates the folder if needed, then waits until no one else holds its lock. A flock belongs
    // to the opened descriptor, so a second GameFolder for the same name waits even within this
    // process: never create one while another is alive on the same thread.
    GameFolder(const fs::path& account, const std::string& name) : dir_(account / "savedgames" / name) {
        std::error_code ec;
        fs::create_directories(dir_, ec);
        lock_ = ::open((dir_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock_ >= 0) ::flock(lock_, LOCK_EX);
    }
    ~GameFolder() {
        // Closing the descriptor releases the lock.
        if (lock_ >= 0) ::close(lock_);
    }
    GameFolder(const GameFolder&) = delete;

    bool Usable() const { return lock_ >= 0; }

    std::vector<StoredVersion> Versions() const {
        std::vector<StoredVersion> all;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir_, ec)) {
            if (entry.path().extension() != ".json") continue;
            if (auto text = ReadFile(entry.path()))
                if (auto v = FromJson(*text)) all.push_back(*v);
        }
        // Directory order is unspecified, and callers take back() as the newest version and the
        // front as the oldest. Sorting by number also puts 9 before 10, which file names would
        // not.
        std::sort(all.begin(), all.end(),
                  [](const StoredVersion& a, const StoredVersion& b) { return a.meta.version < b.meta.version; });
        return all;
    }

    // A null `data` leaves the .bin file as it is: that is how a version is marked superseded
    // without losing its bytes, and how an open creates an empty one.
    bool Write(const StoredVersion& v, const Bytes* data) const {
        if (data && !WriteFile(BinPath(v.meta.version), std::string(data->begin(), data->end()))) return false;
        // The metadata goes last: a version exists once its metadata does.
        return WriteFile(MetaPath(v.meta.version), ToJson(v).dump());
    }

    std::optional<Bytes> Read(std::uint64_t version) const {
        // Without metadata the version does not exist, for instance because Prune() removed it;
        // the caller must tell that from a version with no bytes.
        if (!fs::exists(MetaPath(version))) return std::nullopt;
        auto text = ReadFile(BinPath(version));
        if (!text) return Bytes{};  // a version made by an open holds no bytes
        return Bytes(text->begin(), text->end());
    }

    void Prune(const std::vector<StoredVersion>& versions) const {
        std::vector<std::uint64_t> superseded;
        for (const auto& v : versions)
            if (v.superseded) superseded.push_back(v.meta.version);
        if (superseded.size() <= kKeptSuperseded) return;
        // `versions` is in ascending order, so the oldest go first. With 10 superseded versions
        // and 8 kept, i takes 0 and 1, and the two lowest numbers are removed.
        for (std::size_t i = 0; i + kKeptSuperseded < superseded.size(); ++i) {
            std::error_code ec;
            // Metadata goes first, the reverse of Write(): stopping between the two removals
            // leaves stray bytes, not a version that reads as empty.
            fs::remove(MetaPath(superseded[i]), ec);
            fs::remove(BinPath(superseded[i]), ec);
        }
    }

private:
    fs::path MetaPath(std::uint64_t v) const { return dir_ / (std::to_string(v) + ".json"); }
    fs::path BinPath(std::uint64_t v) const { return dir_ / (std::to_string(v) + ".bin"); }

    fs::path dir_;
    int lock_ = -1;
};

// Keeps the order of `versions`. More than one head means a conflict; none means the game is new
// or has only superseded versions.
std::vector<StoredVersion> HeadsOf(const std::vector<StoredVersion>& versions) {
    std::vector<StoredVersion> heads;
    for (const auto& v : versions)
        if (!v.superseded) heads.push_back(v);
    return heads;
}

}  // namespace

LocalGameServices::LocalGameServices(fs::path accountFolder, fs::path deviceFolder, LocalGameServicesSettings settings)
    : account_(std::move(accountFolder)), device_(std::move(deviceFolder)), settings_(settings) {}

void LocalGameServices::Debug(const std::string& line) const {
    if (debug_) std::fprintf(stderr, "[game services] %s\n", line.c_str());
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
    // The delay is fixed at the request, but signInFails is read when the answer runs. Answers
    // still waiting are dropped with the client, since queue_ is its member.
    queue_.After(settings_.signInDelayFrames, [this, callback = std::move(callback)] {
        std::error_code ec;
        if (!settings_.signInFails) fs::create_directories(account_, ec);
        bool ok = !settings_.signInFails && fs::is_directory(account_, ec);
        // A failed attempt also ends an earlier sign-in.
        signedIn_ = ok;
        Debug(ok ? "signed in" : "sign-in failed");
        if (callback) callback(ok);
    });
}

SavedGameClient* LocalGameServices::SavedGame() {
    // A pointer obtained earlier still works after SignOut(); its requests then answer
    // AuthenticationError through Refusal().
    if (!signedIn_ || !configuration_.savedGamesEnabled) return nullptr;
    return this;
}

// Called when the answer is due, so signing out after the request still refuses it. Being signed
// out takes precedence over a configured failure.
std::optional<SavedGameRequestStatus> LocalGameServices::Refusal(const LocalGameServicesSettings::Operation& op) const {
    if (!signedIn_) return SavedGameRequestStatus::AuthenticationError;
    if (op.failWith) return op.failWith;
    return std::nullopt;
}

std::optional<SavedGameMetadata> LocalGameServices::Cached(const std::string& filename) const {
    if (device_.empty()) return std::nullopt;
    auto text = ReadFile(device_ / "gameservices" / (filename + ".json"));
    if (!text) return std::nullopt;
    auto v = FromJson(*text);
    if (!v) return std::nullopt;
    return v->meta;
}

// The cache is optional: without a device folder nothing is stored, and a failed write does not
// fail the request that led here.
void LocalGameServices::Remember(const SavedGameMetadata& game) const {
    if (device_.empty()) return;
    std::error_code ec;
    fs::create_directories(device_ / "gameservices", ec);
    WriteFile(device_ / "gameservices" / (game.filename + ".json"), ToJson({game, false}).dump());
}

void LocalGameServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                            ConflictResolutionStrategy strategy,
                                                            OpenCallback callback) {
    // The capture copies `filename` although it is a reference, because the caller's string may be
    // gone by the time this runs.
    queue_.After(settings_.open.delayFrames, [=, this] {
        if (auto refused = Refusal(settings_.open)) return callback(*refused, std::nullopt);
        if (!ValidName(filename)) return callback(SavedGameRequestStatus::BadInput, std::nullopt);
        // A cache hit skips the account, so it neither locks the folder nor settles conflicts, and
        // may name a version that another device has since replaced.
        if (source == DataSource::ReadCacheOrNetwork)
            if (auto cached = Cached(filename)) return callback(SavedGameRequestStatus::Success, cached);

        GameFolder folder(account_, filename);
        if (!folder.Usable()) return callback(SavedGameRequestStatus::InternalError, std::nullopt);
        auto versions = folder.Versions();
        auto heads = HeadsOf(versions);
        StoredVersion winner;
        if (heads.empty()) {
            // A saved game opened for the first time exists from now on, holding nothing.
            winner.meta.filename = filename;
            // Superseded versions count too, so a new number is above all those present: after 3
            // comes 4. Numbering starts at 1 because reads and commits reject 0 as no version.
            winner.meta.version = versions.empty() ? 1 : versions.back().meta.version + 1;
            winner.meta.lastModifiedMs = WallClockMs();
            if (!folder.Write(winner, nullptr)) return callback(SavedGameRequestStatus::InternalError, std::nullopt);
        } else {
            auto better = [strategy](const StoredVersion& a, const StoredVersion& b) {
                auto key = [strategy](const StoredVersion& v) {
                    auto first = strategy == ConflictResolutionStrategy::UseLongestPlaytime
                                     ? v.meta.totalTimePlayed.count()
                                     : v.meta.lastModifiedMs;
                    // The version number breaks ties: with equal playtimes, version 5 beats
                    // version 4.
                    return std::pair(first, v.meta.version);
                };
                return key(a) < key(b);
            };
            winner = *std::max_element(heads.begin(), heads.end(), better);
            for (auto& loser : heads) {
                if (loser.meta.version == winner.meta.version) continue;
                loser.superseded = true;
                // Only the flag changes. The loser's bytes stay readable for a device that opened
                // it earlier, until Prune() removes them.
                folder.Write(loser, nullptr);
                Debug("conflict on " + filename + ": kept version " + std::to_string(winner.meta.version) +
                      ", dropped " + std::to_string(loser.meta.version));
            }
        }
        Remember(winner.meta);
        // The folder is still locked while the callback runs. Requests made from it are only
        // queued, so they take the lock later.
        callback(SavedGameRequestStatus::Success, winner.meta);
    });
}

void LocalGameServices::ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) {
    queue_.After(settings_.read.delayFrames, [=, this] {
        if (auto refused = Refusal(settings_.read)) return callback(*refused, {});
        // Version 0 is the default of metadata that never came from an open or a commit.
        if (!ValidName(game.filename) || game.version == 0) return callback(SavedGameRequestStatus::BadInput, {});
        GameFolder folder(account_, game.filename);
        // Reads the version named in `game`, even if superseded, not the newest one.
        auto bytes = folder.Read(game.version);
        if (!bytes) return callback(SavedGameRequestStatus::InternalError, {});
        callback(SavedGameRequestStatus::Success, std::move(*bytes));
    });
}

void LocalGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
                                     OpenCallback callback) {
    queue_.After(settings_.commit.delayFrames, [=, this, data = std::move(data)] {
        if (auto refused = Refusal(settings_.commit)) return callback(*refused, std::nullopt);
        if (!ValidName(game.filename) || game.version == 0 || (update.playedTime && update.playedTime->count() < 0))
            return callback(SavedGameRequestStatus::BadInput, std::nullopt);
        GameFolder folder(account_, game.filename);
        if (!folder.Usable()) return callback(SavedGameRequestStatus::InternalError, std::nullopt);
        auto versions = folder.Versions();
        StoredVersion next;
        next.meta.filename = game.filename;
        // Suppose two devices opened version 7. The first commit writes 8 and supersedes 7; the
        // second, still based on 7, writes 9 and finds 7 already superseded, so 8 and 9 are both
        // heads.
        next.meta.version = versions.empty() ? 1 : versions.back().meta.version + 1;
        // Fields absent from the update carry over from the caller's metadata, not from the newest
        // stored version.
        next.meta.description = update.description.value_or(game.description);
        next.meta.totalTimePlayed = update.playedTime.value_or(game.totalTimePlayed);
        next.meta.lastModifiedMs = WallClockMs();
        // The new version is written before the old one is marked, so an interruption leaves an
        // extra head rather than none.
        if (!folder.Write(next, &data)) return callback(SavedGameRequestStatus::InternalError, std::nullopt);
        // Committed over the newest version: it is replaced. Over an older one (another device
        // committed since this one opened): both stay, and the next open settles the conflict.
        for (auto& v : versions) {
            if (v.meta.version == game.version && !v.superseded) {
                v.superseded = true;
                folder.Write(v, nullptr);
            }
        }
        // The folder is listed again because `versions` was read before the new version existed.
        if (HeadsOf(folder.Versions()).size() > 1) Debug("commit to " + game.filename + " is in conflict");
        folder.Prune(folder.Versions());
        Remember(next.meta);
        callback(SavedGameRequestStatus::Success, next.meta);
    });
}

void LocalGameServices::FetchAllSavedGames(DataSource source, ListCallback callback) {
    queue_.After(settings_.list.delayFrames, [=, this] {
        if (auto refused = Refusal(settings_.list)) return callback(*refused, {});
        std::vector<SavedGameMetadata> all;
        if (source == DataSource::ReadCacheOrNetwork && !device_.empty()) {
            std::error_code ec;
            // A missing cache folder gives an empty list and still Success. The stem drops only
            // the last extension, so "a.b.json" is looked up as "a.b".
            for (const auto& entry : fs::directory_iterator(device_ / "gameservices", ec))
                if (auto cached = Cached(entry.path().stem().string())) all.push_back(*cached);
            return callback(SavedGameRequestStatus::Success, std::move(all));
        }
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(account_ / "savedgames", ec)) {
            if (!entry.is_directory()) continue;
            // Heads() locks one game at a time and releases it before the next. A game in conflict
            // appears once per head, under the same filename.
            for (const auto& v : Heads(entry.path().filename().string())) all.push_back(v);
        }
        // Makes the result independent of directory order: a/3, a/4, then b/1.
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return std::tie(a.filename, a.version) < std::tie(b.filename, b.version);
        });
        callback(SavedGameRequestStatus::Success, std::move(all));
    });
}

std::vector<SavedGameMetadata> LocalGameServices::Heads(const std::string& filename) const {
    std::vector<SavedGameMetadata> heads;
    // The existence check comes first because constructing a GameFolder would create the folder.
    // Sign-in is not required here, and the call may wait for the lock.
    if (!ValidName(filename) || !fs::exists(account_ / "savedgames" / filename)) return heads;
    GameFolder folder(account_, filename);
    for (const auto& v : HeadsOf(folder.Versions())) heads.push_back(v.meta);
    return heads;
}

std::shared_ptr<GameServicesClient> MakeGameServices(const fs::path& accountFolder, const fs::path& deviceFolder,
                                                     LocalGameServicesSettings settings) {
    if (accountFolder.empty()) return std::make_shared<SignedOutGameServices>();
    // The new client starts signed out: SavedGame() stays null until Initialize() has enabled
    // saved games and a sign-in has succeeded.
    return std::make_shared<LocalGameServices>(accountFolder, deviceFolder, settings);
}

}  // namespace services
