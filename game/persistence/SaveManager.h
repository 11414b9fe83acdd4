#pragma once
// Keeps the player record: builds it from the managers, writes the local file and the cloud
// copy, and at start-up reads the record back (from the cloud when signed in) for Load.
#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"
#include "game/core/GameTypes.h"
#include "game/core/Singleton.h"
#include "game/persistence/LocalDateTime.h"
#include "game/persistence/PlayerParams.h"
#include "services/GameServices.h"

// The console reads and sets the record's fields by their record names, from the one table.
template <>
struct engine::reflect::Describer<PlayerParams, void> {
    static void Describe(Builder<PlayerParams>& b) {
        for (const auto& field : kPlayerParamsFields)
            std::visit([&](auto member) { b.field(field.name.data(), member); }, field.member);
    }
};

// What the console and the dump show of the cloud: a JSON value built when asked.
struct CloudView {
    nlohmann::json value;
};
template <>
struct engine::reflect::Codec<CloudView, void> {
    static json ToJson(const CloudView& v) { return v.value; }
    static std::string Parse(const json&, CloudView&) { return "read-only"; }
};

class RecordFile;

class SaveManager : public Singleton<SaveManager> {
public:
    static void Reflect(engine::reflect::Builder<SaveManager>& b);

    std::optional<PlayerParams> pp;  // the record last written or read; none after a first run
    std::string dataFolder;          // the private data folder; empty keeps nothing on disk

    // The start-up chain from sign-in to the one call of MainGameManager.Load.
    void BeginStartup();
    void SaveLocal(int age, int crystalls, int faith, TimeSpan timeLast, int upgrades, float difCoef, int peopleBonus,
                   bool isDream, float duration, int modificator);
    void LoadLocal();
    // The bytes of a cloud read: empty ones fall back to the local file.
    void EncodeData(const services::Bytes& data);
    // A record's JSON text for Load; text that is not a record falls back to the local file.
    void LoadParams(const std::string& p);
    services::Bytes GetData() const;

    // The cloud client's answers arrive here, once per frame.
    void Update() override;
    // The app is closing: cloud requests still under way end with it.
    void OnDestroy() override;

    // The app goes to the background, loses focus or quits: during a run, the record as it
    // stood at the run's start is saved with the faith and crystals credited since.
    void SaveOnLeave();
    // The app quits: SaveOnLeave, then a cloud write under way gets up to `limitMs` to land.
    void SaveOnQuit(int limitMs = 1500);
    // Another instance owns the data folder: this one reads the record but never writes it.
    void RefuseSaving(const std::string& why);

    // Whether the last save reached the file (false when it failed or there is no folder).
    bool lastSaveWritten = false;
    // The cloud could not be read this session: nothing is committed until a read succeeds.
    bool cloudReadPending = false;
    // Frames between two tries of a cloud read that failed.
    int cloudRetryFrames = 1800;

    // For the state dump: the record, the sign-in state and the cloud's versions.
    nlohmann::json DumpState() const;

private:
    void OnAwake() override;
    RecordFile* File();
    // The record the managers hold now.
    PlayerParams CurrentRecord() const;
    // Writes `record` to the file and, when it may, to the cloud; stores it in `pp`.
    void Write(const PlayerParams& record);
    void MarkCloud(bool sent, long long playedMs);
    void TakeCloudRead(services::Bytes data);
    void RetryCloudRead();

    std::shared_ptr<RecordFile> file_;  // shared only so the engine can copy a manager
    std::string refused_;
    std::optional<PlayerParams> runStart_;  // the record as the current run found it
    std::string sentText_;                  // the text of the last save handed to the cloud
    bool markSent_ = true;                  // what the device's cloud mark says now
    long long frames_ = 0;
    long long retryAt_ = 0;
    bool retrying_ = false;
};

// The engine's local clock (which tests and the driver can set) as a local date and time.
LocalDateTime EngineLocalNow();
