#pragma once
// One running game: the engine, the scene built from the tuning files, and the console.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Console.h"
#include "content/scene/Assets.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"
#include "services/LocalAds.h"

struct GameOptions {
    std::string dataDir;                  // the private data folder; empty: a fresh temporary one
    std::string contentDir;               // tuning files; empty: found beside the binary
    std::string accountDir;               // the cloud account folder; empty: signed out
    std::optional<uint64_t> seed;         // fixes every random draw
    std::string lang;                     // the device's system language; empty: read from the system
    bool echoLog = false;                 // debug log to stderr
    services::LocalAdsSettings ads;       // the local advertising stand-in of every start
};

class DataFolderLock;

class Game {
public:
    // Builds the scene; throws content::ContentError when the tuning can't be used.
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;

    static constexpr float kFrame = 1.f / 60.f;
    void Frame(float dt = kFrame);
    void Frames(int n);
    // Closes the game as a player would and starts it again on the same data folder.
    void Restart();

    engine::Engine& engine() { return *engine_; }
    Console& console() { return *console_; }
    // The advertising client of this start (the local stand-in).
    services::LocalAds& ads() { return *ads_; }
    const GameOptions& options() const { return options_; }
    // The app goes to the background or loses focus (the window, the driver's `background`).
    void Leave();
    // False when another instance holds the data folder: this one plays without saving.
    bool savesAllowed() const;

private:
    void Boot();
    void Shutdown();
    GameOptions options_;
    std::string tempDir_;
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<content::Assets> assets_;
    std::unique_ptr<Console> console_;
    engine::UiInput uiInput_;
    std::shared_ptr<services::LocalAds> ads_;
    std::optional<engine::LocalClock> carriedClock_;
    uint64_t restarts_ = 0;
};
