#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "app/AdOverlay.h"
#include "content/scene/Tuning.h"
#include "game/persistence/DataFolderLock.h"
#include "game/persistence/SaveManager.h"
#include "engine/ui/UiInput.h"
#include "services/LocalGameServices.h"

namespace fs = std::filesystem;

Game::Game(GameOptions options) : options_(std::move(options)) {
    if (options_.contentDir.empty()) options_.contentDir = content::FindContentDir();
    if (options_.dataDir.empty()) {
        // Without a data folder of its own the game keeps nothing of the player's real profile.
        std::random_device rd;
        fs::path p = fs::temp_directory_path() / ("veldrake-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(p);
        tempDir_ = p.string();
        options_.dataDir = tempDir_;
    }
    lock_ = std::make_unique<DataFolderLock>(options_.dataDir);
    if (!lock_->Held()) std::fprintf(stderr, "veldrake: %s; this one plays without saving\n", lock_->Why().c_str());
    Boot();
}

Game::~Game() {
    // The game is closed before its folder goes. The error code keeps a failed removal from
    // throwing out of the destructor.
    Shutdown();
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

void Game::Boot() {
    engine_ = std::make_unique<engine::Engine>();
    auto& device = engine_->device;
    device.systemLanguage = options_.lang.empty() ? engine::DetectSystemLanguage() : options_.lang;
    device.echoLog = options_.echoLog;
    if (options_.seed) device.Seed(*options_.seed + restarts_);
    if (carriedClock_) device.SetClock(carriedClock_->secondsOfDay, carriedClock_->dayOfYear);
    uiInput_ = engine::UiInput();
    engine_->onInput = [this] {
        auto& input = engine_->input;
        uiInput_.Process(engine_->scene, input);
        for (int i = 0; i < input.touchCount(); ++i)
            if (uiInput_.Owns(input.GetTouch(i).fingerId)) input.MarkOverUi(input.GetTouch(i).fingerId);
    };
    // Every start signs in afresh, as a new launch does; without an account folder: signed out.
    services::InstallPlatformClient(services::MakeGameServices(options_.accountDir, options_.dataDir));
    // Likewise a fresh advertising client, reached by the game as services::PlatformAds().
    ads_ = std::make_shared<services::LocalAds>(options_.ads);
    services::InstallAdsClient(ads_);
    assets_ = std::make_unique<content::Assets>();
    try {
        content::BuildScene(*assets_, {options_.contentDir, options_.dataDir});
        AdOverlay::Attach(engine_->scene, ads_);
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong kind that no check caught is still one line, not an abort.
        Shutdown();
        throw content::ContentError(std::string("a tuning file holds a value of the wrong kind: ") + e.what());
    } catch (...) {
        Shutdown();
        throw;
    }
    if (!lock_->Held()) SaveManager::Instance()->RefuseSaving(lock_->Why());
    console_ = std::make_unique<Console>(*this);
}

bool Game::savesAllowed() const { return lock_ && lock_->Held(); }

void Game::Leave() {
    if (engine_ && SaveManager::Exists()) SaveManager::Instance()->SaveOnLeave();
}

void Game::Shutdown() {
    // Closing as a player would: what a run credited is kept, and a cloud write gets its moment.
    if (engine_ && console_ && SaveManager::Exists()) SaveManager::Instance()->SaveOnQuit();
    console_.reset();
    engine_.reset();
    assets_.reset();
}

void Game::Frame(float dt) { engine_->Step(dt); }

void Game::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void Game::Restart() {
    // The clock has to be read before Shutdown destroys the device. A clock that wasn't fixed is
    // dropped, so the new start follows the real time.
    engine::LocalClock clock = engine_->device.Now();
    bool fixed = engine_->device.clockFixed();
    Shutdown();
    carriedClock_ = fixed ? std::optional<engine::LocalClock>(clock) : std::nullopt;
    ++restarts_;
    Boot();
}
