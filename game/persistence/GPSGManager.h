#pragma once
// The cloud copy of the player record: a static wrapper over the platform's game-services
// client. All answers arrive through Pump(), which the frame loop calls once per frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/persistence/LocalDateTime.h"
#include "services/GameServices.h"

class GPSGManager {
public:
    using Status = services::SavedGameRequestStatus;
    using OpenCallback = std::function<void(Status, std::optional<services::SavedGameMetadata>)>;
    using ReadCallback = std::function<void(Status, services::Bytes)>;
    using ListCallback = std::function<void(Status, std::vector<services::SavedGameMetadata>)>;

    GPSGManager() = delete;

    static inline const std::string FILE_NAME = "qoxSaves";

    static services::SavedGameClient* savedGameClient;
    static std::optional<services::SavedGameMetadata> gameMetadata;
    static LocalDateTime startDataTime;

    static bool IsAuthenticated();

    // The played time this device's progress has reached, as the next commit would count it:
    // the floor (the last total committed or taken over) plus the wall-clock time since.
    static services::PlayedTime playedFloor;
    static services::PlayedTime PlayedTime();
    // Told the bytes of each commit that landed with no newer write waiting behind it.
    static void SetOnSynced(std::function<void(const services::Bytes&, services::PlayedTime)> onSynced);

    static void Init(bool debug);
    static void Auth(std::function<void(bool)> callback);
    static void OpenSaveData(const std::string& fileName, OpenCallback callback);
    static void ReadSaveData(const std::string& fileName, ReadCallback callback);
    // One write reaches the cloud at a time; a write asked for meanwhile waits, and only the
    // newest waiting one is sent, so the cloud always ends up holding the last record saved.
    static void WriteSaveData(services::Bytes data);
    static void GetSavesList(ListCallback callback);

    // Delivers the client's due answers; the frame loop calls it once per frame.
    static void Pump();
    // The local clock for played time and commit descriptions (the wall clock unless set).
    static void SetClock(LocalClockFn clock);
    static LocalDateTime Now();
    // Where "Cloud save status: ..." and the like go (stderr unless set).
    static void SetLog(std::function<void(const std::string&)> log);
    // Forgets the client and every bit of state, as a new launch of the app would.
    static void Reset();
    // A write is between its request and the client's last answer to it.
    static bool WriteInProgress();
    static const std::shared_ptr<services::GameServicesClient>& Client();

private:
    static void StartWrite(services::Bytes data);
    static void Commit(services::Bytes data);
    static void FinishWrite();
    static void Log(const std::string& line);
};
