#pragma once
// The platform's game-services client as the game sees it: sign-in and cloud saved games.
// Every answer comes later, through a callback run by Pump() on the main thread.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class SavedGameRequestStatus { Success, Timeout, InternalError, AuthenticationError, BadInput };
const char* ToString(SavedGameRequestStatus status);

// Where an open or a listing may take its answer from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which version survives when devices have committed over each other.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

using Bytes = std::vector<std::uint8_t>;
using PlayedTime = std::chrono::milliseconds;

struct SavedGameMetadata {
    std::string filename;
    std::string description;
    PlayedTime totalTimePlayed{0};
    std::int64_t lastModifiedMs = 0;  // wall clock of the commit, milliseconds since 1970 UTC
    std::uint64_t version = 0;        // which stored version of the saved game this is

    bool operator==(const SavedGameMetadata&) const = default;
};

struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
    std::optional<PlayedTime> playedTime;  // the new total, not an increment
};

class SavedGameClient {
public:
    using OpenCallback = std::function<void(SavedGameRequestStatus, std::optional<SavedGameMetadata>)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, Bytes)>;
    using ListCallback = std::function<void(SavedGameRequestStatus, std::vector<SavedGameMetadata>)>;

    virtual ~SavedGameClient() = default;
    // Opens (or creates, empty) the saved game; versions in conflict are settled by `strategy`.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenCallback callback) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) = 0;
    // Stores `data` as the next version of `game`; answers with the metadata of the new version.
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
                              OpenCallback callback) = 0;
    virtual void FetchAllSavedGames(DataSource source, ListCallback callback) = 0;
};

struct ClientConfiguration {
    bool savedGamesEnabled = false;
};

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    virtual void Initialize(const ClientConfiguration& configuration) = 0;
    virtual void SetDebugLogging(bool enabled) = 0;
    // Asks the local user to sign in; the answer says whether a player is now signed in.
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The saved-game service: none unless signed in with saved games enabled.
    virtual SavedGameClient* SavedGame() = 0;
    // Runs the answers that are due. The game calls it once per frame, so a delay of n
    // frames is n calls: headless runs see every answer on the same frame every time.
    virtual void Pump() = 0;
};

// Answers waiting for their frame; each is run by the Pump() that makes it due.
class AnswerQueue {
public:
    // `frames` below 1 still waits for the next Pump(): an answer never comes inside the request.
    void After(int frames, std::function<void()> answer);
    void Pump();
    std::size_t Pending() const { return answers_.size(); }

private:
    struct Due {
        std::uint64_t frame;
        std::function<void()> answer;
    };
    std::uint64_t frame_ = 0;
    std::deque<Due> answers_;
};

// The client of the platform the game runs on; a signed-out one until the app installs another.
void InstallPlatformClient(std::shared_ptr<GameServicesClient> client);
std::shared_ptr<GameServicesClient> PlatformClient();

// The client the platform's social features go through (set by the game at start-up).
void ActivateSocialProvider(std::shared_ptr<GameServicesClient> client);
std::shared_ptr<GameServicesClient> ActiveSocialProvider();

// No account on this device: every sign-in answers "no".
class SignedOutGameServices : public GameServicesClient {
public:
    explicit SignedOutGameServices(int answerDelayFrames = 1) : delay_(answerDelayFrames) {}
    void Initialize(const ClientConfiguration&) override {}
    void SetDebugLogging(bool) override {}
    void Authenticate(std::function<void(bool)> callback) override;
    bool IsAuthenticated() const override { return false; }
    SavedGameClient* SavedGame() override { return nullptr; }
    void Pump() override { queue_.Pump(); }

private:
    int delay_;
    AnswerQueue queue_;
};

}  // namespace services
