#pragma once
// Game services kept on this machine: the account is a folder that several devices (data
// folders) can share, so two devices can commit over each other and conflict like the real thing.
//
// Account folder:  savedgames/<name>/<version>.bin  the bytes of one version
//                  savedgames/<name>/<version>.json its metadata; "superseded" once replaced
// Device folder:   gameservices/<name>.json         the version this device saw last (its cache)
#include <filesystem>
#include <optional>

#include "services/GameServices.h"

namespace services {

struct LocalGameServicesSettings {
    struct Operation {
        int delayFrames = 2;
        std::optional<SavedGameRequestStatus> failWith;  // answer with this instead of doing it
    };
    int signInDelayFrames = 2;
    bool signInFails = false;
    Operation open, read, commit, list;
};

class LocalGameServices : public GameServicesClient, private SavedGameClient {
public:
    LocalGameServices(std::filesystem::path accountFolder, std::filesystem::path deviceFolder,
                      LocalGameServicesSettings settings = {});

    // Tests and the driver change delays and failures while the game runs.
    LocalGameServicesSettings& Settings() { return settings_; }
    // The player signs out (or the account is revoked): requests then fail to authenticate.
    void SignOut() { signedIn_ = false; }
    const std::filesystem::path& AccountFolder() const { return account_; }

    void Initialize(const ClientConfiguration& configuration) override { configuration_ = configuration; }
    void SetDebugLogging(bool enabled) override { debug_ = enabled; }
    void Authenticate(std::function<void(bool)> callback) override;
    bool IsAuthenticated() const override { return signedIn_; }
    SavedGameClient* SavedGame() override;
    void Pump() override { queue_.Pump(); }

    // Every version of `filename` still in the account that no later commit replaced.
    std::vector<SavedGameMetadata> Heads(const std::string& filename) const;

private:
    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
                      OpenCallback callback) override;
    void FetchAllSavedGames(DataSource source, ListCallback callback) override;

    // Why a request can't be served right now, if it can't.
    std::optional<SavedGameRequestStatus> Refusal(const LocalGameServicesSettings::Operation& op) const;
    void Debug(const std::string& line) const;
    std::optional<SavedGameMetadata> Cached(const std::string& filename) const;
    void Remember(const SavedGameMetadata& game) const;

    std::filesystem::path account_;
    std::filesystem::path device_;
    LocalGameServicesSettings settings_;
    ClientConfiguration configuration_;
    bool debug_ = false;
    bool signedIn_ = false;
    AnswerQueue queue_;
};

// The client of one device: signed in to the account kept in `accountFolder`, or, when that is
// empty, a device without an account.
std::shared_ptr<GameServicesClient> MakeGameServices(const std::filesystem::path& accountFolder,
                                                     const std::filesystem::path& deviceFolder,
                                                     LocalGameServicesSettings settings = {});

}  // namespace services
