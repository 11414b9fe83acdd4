/*
 * Defines the manager list as a macro that applies a caller's macro to each class name in turn.
 * The includes above it give every listed class its full definition, so the caller's macro can
 * create, call or name the managers without further headers.
 */
#pragma once
// Every manager of the game, in the order the scene creates them (which is also the order
// of their per-frame hooks). The scene and the console both walk this one list.
#include "game/city/AirShipManager.h"
#include "game/city/DreamManager.h"
#include "game/city/SpecializationManager.h"
#include "game/city/UpgradeManager.h"
#include "game/core/InputManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/SaveManager.h"
#include "game/threats/CameraController.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/SkillsManager.h"
#include "game/threats/WeatherController.h"
#include "game/ui/AdsManager.h"
#include "game/ui/BannerController.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/GDPC.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SettingsController.h"
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"

// X is expanded once per entry with nothing between the results, so it must bring its own
// semicolon or comma. A new manager needs its header included above and a line here, placed where
// its creation and hooks should fall. Every line but the last ends in a backslash.
#define VELDRAKE_MANAGERS(X)  \
    X(MainGameManager)        \
    X(SaveManager)            \
    X(LevelController)        \
    X(InputManager)           \
    X(UpgradeManager)         \
    X(SpecializationManager)  \
    X(DreamManager)           \
    X(AirShipManager)         \
    X(DefenceManager)         \
    X(EnemySpawnController)   \
    X(WeatherController)      \
    X(SkillsManager)          \
    X(CameraController)       \
    X(UIManager)              \
    X(LocalizationManager)    \
    X(SkinsManager)           \
    X(ShopController)         \
    X(SoundManager)           \
    X(SettingsController)     \
    X(DailyRewardManager)     \
    X(TutorialManager)        \
    X(AdsManager)             \
    X(BannerController)       \
    X(GDPC)
