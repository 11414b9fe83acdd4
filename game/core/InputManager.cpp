/*
 * Each update first carries on the push already under way, then looks at the first touch and acts
 * on the tag of the collider under it. StartPush opens a timed window that TapDelayWait closes;
 * while isTapped holds, updates turn the platform through LevelController. The isGodHand flag,
 * shared with LevelController, keeps the weight's tilt out of the way during a push.
 */
#include "game/core/InputManager.h"

#include "engine/render/Camera.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/MonsterUnit.h"
#include "game/ui/UIManager.h"
#include "engine/reflect/Reflect.h"

using engine::Current;

void InputManager::Reflect(engine::reflect::Builder<InputManager>& b) {
    b.field("hit", &InputManager::hit)
        .field("tap3D", &InputManager::tap3D)
        .field("tap2D", &InputManager::tap2D)
        .field("isTapped", &InputManager::isTapped)
        .field("isRight", &InputManager::isRight)
        .tuning("tapDelay", &InputManager::tapDelay);
}

void InputManager::Update() {
    // A window that stops time also holds a push mid-way; it goes on when time does. Pushing on
    // would pile the window's whole turn into the frame time starts again.
    if (MainGameManager::Instance()->isTimeStopped) return;
    auto* level = LevelController::Instance();
    if (!isTapped || level->isForceBalance) {
        // A window stopped early never reaches the end of TapDelayWait, so isGodHand is cleared
        // here instead. Under forced balance the flag stays as it is and falls once that has
        // ended.
        StopRoutine(window_);
        if (!level->isForceBalance) level->isGodHand = false;
    } else if (isRight) {
        level->ToTheRight(false);
    } else {
        level->ToTheLeft(false);
    }

    auto& input = Current().input;
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    // A tap on a button is the button's; it doesn't also reach the platform.
    if (touch.phase != engine::TouchPhase::Began || touch.overUi) return;
    engine::Camera* cam = Current().mainCamera();
    engine::Vec2 world = cam ? cam->ScreenToWorld(touch.position) : touch.position;
    tap3D = {world.x, world.y, 0};
    tap2D = world;
    hit.reset(Current().physics.TouchPoint(world));
    // Touching empty space gives no collider, which ends a running push on the next update.
    if (!hit) {
        isTapped = false;
        return;
    }
    const std::string& tag = hit->object().tag;
    if (tag == "Right") StartPush(true);
    else if (tag == "Left") StartPush(false);
    else if (tag == "Bonus") UIManager::Instance()->ToggleAirship(true);
    else if (tag == "Monster") {
        if (auto* monster = hit->object().GetComponent<MonsterUnit>()) DefenceManager::Instance()->SetTarget(monster);
    }
}

void InputManager::StartPush(bool right) {
    // The old window goes first, or its end would clear isTapped and cut the new push short.
    StopRoutine(window_);
    isTapped = true;
    isRight = right;
    window_ = StartRoutine(TapDelayWait());
    LevelController::Instance()->currentSmooth = LevelController::Instance()->TapPower;
}

engine::Routine InputManager::TapDelayWait() {
    LevelController::Instance()->isGodHand = true;
    co_await engine::Wait(tapDelay);
    isTapped = false;
    LevelController::Instance()->isGodHand = false;
}
