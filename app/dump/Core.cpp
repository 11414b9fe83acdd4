/*
 * Writes the clock, currencies, difficulty and platform balance into the caller's JSON object,
 * reading the engine's time and the MainGameManager, LevelController and InputManager singletons,
 * which must already exist.
 */
#include "app/Game.h"
#include "app/dump/Sections.h"
#include "game/core/InputManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"

using engine::reflect::Codec;
using engine::reflect::FloatJson;

void DumpCore(Game& game, nlohmann::json& out) {
    auto& eng = game.engine();
    auto* main = MainGameManager::Instance();
    auto* level = LevelController::Instance();
    out["frame"] = eng.time.frameCount;
    out["time"] = eng.time.time;
    out["timeScale"] = FloatJson(eng.time.timeScale);
    out["faith"] = main->faithAmount;
    out["crystals"] = main->crystallsAmount;
    // -1 marks a game with no current age, so the value stays a number for the reader.
    out["era"] = main->CurrentAge ? main->CurrentAge->AgeIndex : -1;
    out["difficulty"] = Codec<DifficultMode>::ToJson(main->difficultMode);
    out["isTimeStopped"] = main->isTimeStopped;
    out["angle"] = FloatJson(level->currentAngle);
    // A missing platform reads as 0, the same as one with no rotation.
    out["platformAngle"] = FloatJson(level->townPlatform ? level->townPlatform->rotation() : 0.f);
    out["zone"] = Codec<CurrentAngleZone>::ToJson(level->CurrentZone);
    out["runOver"] = level->isGameOver;
    out["isGodHand"] = level->isGodHand;
    out["isForceBalance"] = level->isForceBalance;
    out["isTapped"] = InputManager::Instance()->isTapped;
    out["records"] = {{"Normal", main->NoralHigh}, {"Hard", main->HardHigh}, {"Nightmare", main->NightmareHigh}};
    out["savedStages"] = main->savedStages;
}
