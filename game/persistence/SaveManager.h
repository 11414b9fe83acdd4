#pragma once
// Keeps the player record: builds it from the managers, writes the local file and the cloud
// copy, and at start-up reads the record back (from the cloud when signed in) for Load.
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

    // Whether the last save reached the file (false when it failed or there is no folder).
    bool lastSaveWritten = false;

    // For the state dump: the record, the sign-in state and the cloud's versions.
    nlohmann::json DumpState() const;

private:
    void OnAwake() override;
};

// The engine's local clock (which tests and the driver can set) as a local date and time.
LocalDateTime EngineLocalNow();
