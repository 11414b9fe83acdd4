// The platform's balance: the weight's tilt, the pushes of a touch, forced balance, the angle check.
#include <algorithm>
#include <cmath>

#include "game/city/Building.h"
#include "game/core/InputManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"
#include "game/ui/UIManager.h"
#include "engine/reflect/Reflect.h"

void LevelController::Reflect(engine::reflect::Builder<LevelController>& b) {
    ReflectBalance(b);
    ReflectRun(b);
    ReflectCity(b);
}

void LevelController::ReflectBalance(engine::reflect::Builder<LevelController>& b) {
    using L = LevelController;
    b.tuning("TapPower", &L::TapPower)
        .tuning("TapSmooth", &L::TapSmooth)
        .field("currentSmooth", &L::currentSmooth)
        .field("weightIndicator", &L::weightIndicator)
        .field("tryAgain", &L::tryAgain)
        .tuning("maxAngle", &L::maxAngle)
        .tuning("minAngle", &L::minAngle)
        .field("townPlatform", &L::townPlatform)
        .field("currentAngle", &L::currentAngle)
        .get("CurrentAngle", [](L& l) { return l.CurrentAngle(); })
        .tuning("coefA", &L::coefA)
        .tuning("coefB", &L::coefB)
        .tuning("coefC", &L::coefC)
        .field("isGameOver", &L::isGameOver)
        .field("curRotation", &L::curRotation)
        .field("isGodHand", &L::isGodHand)
        .field("WeatherCoef", &L::WeatherCoef)
        .field("isForceBalance", &L::isForceBalance)
        .field("CurrentZone", &L::CurrentZone)
        .field("FansBonus", &L::FansBonus)
        .field("ZeroGravity", &L::ZeroGravity)
        .op("CheckAngle", &L::CheckAngle)
        .op("ToTheRight", &L::ToTheRight)
        .op("ToTheLeft", &L::ToTheLeft)
        .op("SetSmooth", &L::SetSmooth)
        .op("PeopleWeight", &L::PeopleWeight)
        .op("GotWeight", &L::GotWeight)
        .op("GetAngleCoef", &L::GetAngleCoef);
}

float LevelController::ReadAngle() const { return townPlatform ? townPlatform->rotation() : 0.f; }

void LevelController::TurnPlatform(float degrees) {
    if (townPlatform) townPlatform->MoveRotation(degrees);
}

void LevelController::ShowIndicator(float value) {
    if (weightIndicator) weightIndicator->SetValue(value);
}

// Damaged houses and empty references weigh nothing, while the main house counts in whatever
// condition it is.
float LevelController::PeopleWeight() {
    float w = 0;
    for (auto& house : currentTown)
        if (house && house->buildingCondition == BuildingCondition::Normal) w += house->weight;
    if (mainHouse) w += mainHouse->weight;
    return w;
}

float LevelController::GotWeight() {
    float w = PeopleWeight();
    // FansBonus takes off a share and ZeroGravity a fixed amount before the scaling: weight 200,
    // FansBonus 0.1 and ZeroGravity 20 give (200 - 20 - 20) / 100 = 1.6.
    return (w - w * FansBonus - ZeroGravity) / 100.f;
}

float LevelController::GetAngleCoef() {
    switch (CurrentZone) {
        case CurrentAngleZone::A: return coefA;
        case CurrentAngleZone::B: return coefB;
        case CurrentAngleZone::C: return coefC;
    }
    return 0;
}

void LevelController::SetSmooth() { currentSmooth = TapPower; }

void LevelController::Update() {
    if (MainGameManager::Instance()->isTimeStopped) return;
    if (isStep) {
        currentDifAmount += tickStep;
        UIManager::Instance()->SetStage(currentDifAmount, CurrentDifficultStage);
    }
    if (isForceBalance) {
        InputManager::Instance()->isTapped = false;
        float r = ReadAngle();
        if (r != 0) {
            // Steps of 0.1 alone would swing around level, so anything inside half a degree snaps
            // to 0: 0.55 goes to 0.45, then to 0.
            if (r <= -0.5f) TurnPlatform(r + 0.1f);
            else if (r >= 0.5f) TurnPlatform(r - 0.1f);
            else TurnPlatform(0);
        }
    } else {
        // During a push InputManager turns the platform and each push runs its own CheckAngle, so
        // the weight stays out.
        if (isGameOver || isGodHand) return;
        float r = ReadAngle();
        currentAngle = r;
        float s = r < 0 ? -1.f : 1.f;
        // The weight pulls further towards the side already leaning, and exactly level counts as
        // the positive side. At -3 degrees with GotWeight 1.6 and no weather the target is -4.6.
        float target = WeatherCoef + (r + s * GotWeight());
        TurnPlatform(std::clamp(target, -45.f, 45.f));
    }
    CheckAngle();
}

// Also called straight after each push, so the indicator, the zone and the end of the run follow
// the angle the body reports and not the one asked for.
void LevelController::CheckAngle() {
    float a = ReadAngle();
    currentAngle = a;
    ShowIndicator(a);
    float m = std::fabs(a);
    if (m < 15) CurrentZone = CurrentAngleZone::A;
    else if (m > 15 && m < 30) CurrentZone = CurrentAngleZone::B;
    else if (m > 30 && m < 45) CurrentZone = CurrentAngleZone::C;
    // Reaching a limit exactly already counts, so a platform held at the 45 degree clamp of Update
    // still ends the run when the limit is 45.
    if (a <= minAngle || a >= maxAngle) {
        isGameOver = true;
        DefenceManager::Instance()->ToggleDefence(false, false);
        StopAllRoutines();
        GameOver(false);
        if (tryAgain) tryAgain->SetActive(true);
    }
}

// Right lowers the angle, and the weight term takes a little of that back. From 10 degrees with
// currentSmooth 2 and GotWeight 1.6 the result is 10 - 2 + 0.016 = 8.016. The next call starts
// from currentSmooth less TapSmooth, so a push fades as it lasts.
void LevelController::ToTheRight(bool isLong) {
    if (isGameOver) return;
    float r = ReadAngle();
    currentAngle = r;
    float d = GotWeight();
    curRotation = (r - currentSmooth) + d / 100.f;
    currentSmooth -= TapSmooth;
    ShowIndicator(curRotation);
    TurnPlatform(curRotation);
    CheckAngle();
}

// Mirror of ToTheRight: the push adds to the angle and the weight term is taken off. Both share
// currentSmooth, which fades until SetSmooth or StartPush restores TapPower.
void LevelController::ToTheLeft(bool isLong) {
    if (isGameOver) return;
    float r = ReadAngle();
    currentAngle = r;
    float d = GotWeight();
    curRotation = (r + currentSmooth) - d / 100.f;
    currentSmooth -= TapSmooth;
    ShowIndicator(curRotation);
    TurnPlatform(curRotation);
    CheckAngle();
}
