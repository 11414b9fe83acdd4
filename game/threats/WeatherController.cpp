/*
 * Runs a weather event from a randomly picked profile to its end. SetWeather picks the profile,
 * dims the sun and starts Weather, which sets the push, starts the side routines and waits out the
 * duration before calling StopWeather. The push reaches the level through WeatherCoef. Weather,
 * DirectionChange and Breaks read currentProfile when they start and give up if it is null.
 * StopWeather ends the routines, clears the push and hands over to the level's own Weather
 * routine.
 */
#include "game/threats/WeatherController.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/threats/CameraController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

using engine::Current;
using engine::Wait;

void WeatherProfile::Reflect(engine::reflect::Builder<WeatherProfile>& b) {
    using W = WeatherProfile;
    b.tuning("Strength", &W::Strength)
        .tuning("Duration", &W::Duration)
        .tuning("CameraShake", &W::CameraShake)
        .tuning("CanBreakSmth", &W::CanBreakSmth)
        .tuning("BreaksCount", &W::BreaksCount)
        .tuning("ConstanDirection", &W::ConstanDirection)
        .tuning("DirectionChangeDelay", &W::DirectionChangeDelay)
        .tuning("WeatherIconLeft", &W::WeatherIconLeft)
        .tuning("WeatherIconRight", &W::WeatherIconRight)
        .field("WeatherPrefab", &W::WeatherPrefab)
        .tuning("Damage", &W::Damage);
}

void WeatherController::Reflect(engine::reflect::Builder<WeatherController>& b) {
    using W = WeatherController;
    b.field("weatherProfiles", &W::weatherProfiles)
        .field("currentProfile", &W::currentProfile)
        .field("weatherParent", &W::weatherParent)
        .field("sun", &W::sun)
        .field("coef", &W::coef)
        .get("TimeLeft", [](W& w) { return w.TimeLeft(); })
        .op("SetWeather", &W::SetWeather)
        .op("StopWeather", &W::StopWeather)
        .op("GetRandomDirection", &W::GetRandomDirection)
        .op("LightOnOff", +[](bool isOn) { Instance()->StartRoutine(Instance()->LightOnOff(isOn)); });
}

// The end time is fixed when the event starts, so nothing counts down: with endsAt_ at 50 and the
// clock at 42 this gives 8, and past 50 the clamp holds it at 0.
float WeatherController::TimeLeft() const {
    if (!currentProfile) return 0;
    return std::max(0.f, float(endsAt_ - Current().time.time));
}

void WeatherController::SetWeather() {
    if (weatherProfiles.empty()) return;
    if (weatherParent) weatherParent->SetActive(true);
    // Set before Weather is started, because that routine gives up on a null profile.
    currentProfile = weatherProfiles[size_t(Current().device.RandomInt(int(weatherProfiles.size())))];
    endsAt_ = Current().time.time + double(currentProfile->Duration);
    StartRoutine(Weather());
    SoundManager::Instance()->WindSound(currentProfile->Duration);
    if (currentProfile->WeatherPrefab && weatherParent)
        Current().scene.Instantiate(*currentProfile->WeatherPrefab, weatherParent.get());
    StartRoutine(LightOnOff(false));
}

engine::Routine WeatherController::Weather() {
    WeatherProfile* p = currentProfile;
    if (!p) co_return;
    auto* level = LevelController::Instance();
    // A constant direction takes its push once, from the level's angle at this moment. Otherwise
    // DirectionChange sets it, the first time only after its delay.
    if (p->ConstanDirection) level->WeatherCoef = level->CurrentAngle() * p->Strength * float(GetRandomDirection());
    else StartRoutine(DirectionChange());
    if (p->CanBreakSmth) {
        StartRoutine(Breaks());
        UIManager::Instance()->ToggleWind(true, 0, p->WeatherIconLeft, p->WeatherIconRight);
    }
    if (p->CameraShake) CameraController::Instance()->ToogleShake(true, p->Duration);
    co_await Wait(p->Duration);
    CameraController::Instance()->ToogleShake(false, 0);
    UIManager::Instance()->ToggleWind(false, 0, p->WeatherIconLeft, p->WeatherIconRight);
    StopWeather();
}

// Each round starts the next one, so the changes go on until StopWeather. Strength 2, direction -1
// and difficulty stage 3 give a WeatherCoef of -6.
engine::Routine WeatherController::DirectionChange() {
    WeatherProfile* p = currentProfile;
    if (!p) co_return;
    co_await Wait(p->DirectionChangeDelay);
    auto* level = LevelController::Instance();
    level->WeatherCoef = p->Strength * float(GetRandomDirection()) * float(level->CurrentDifficultStage);
    StartRoutine(DirectionChange());
}

int WeatherController::GetRandomDirection() {
    const int k = Current().device.RandomInt(30);
    // Odd draws give -1 and even ones 1: 7 becomes -1, 12 becomes 1.
    const int direction = k % 2 == 1 ? -1 : 1;
    coef = direction;
    if (currentProfile) UIManager::Instance()->ToggleWind(true, direction, currentProfile->WeatherIconLeft, currentProfile->WeatherIconRight);
    else UIManager::Instance()->ToggleWind(true, direction, "", "");
    return direction;
}

// Damage follows the wait: a Duration of 20 with BreaksCount 4 makes a tick every 5 seconds. The
// building is looked up afresh at each tick, and a tick that finds none still starts the next.
engine::Routine WeatherController::Breaks() {
    WeatherProfile* p = currentProfile;
    if (!p) co_return;
    // No ticks at all makes the wait endless, so such an event damages nothing.
    co_await Wait(p->BreaksCount > 0 ? p->Duration / float(p->BreaksCount) : 1e30f);
    if (Building* b = LevelController::Instance()->GetBuilding()) b->TakeDamage(p->Damage);
    StartRoutine(Breaks());
}

// Moves the intensity by 0.2 a second, so dimming from 1.0 to 0.4 takes about 3 seconds. The limit
// is tested before each step, so the light settles slightly past it.
engine::Routine WeatherController::LightOnOff(bool isOn) {
    while (sun) {
        if (isOn) {
            if (sun->intensity > 1.0f) break;
            sun->intensity += 0.2f * Current().time.smoothDeltaTime;
        } else {
            if (sun->intensity < 0.4f) break;
            sun->intensity -= 0.2f * Current().time.smoothDeltaTime;
        }
        co_await engine::NextFrame();
    }
}

void WeatherController::StopWeather() {
    // Must come first: the brightening and the level's Weather routine started below run on this
    // object too and would be stopped with the rest.
    StopAllRoutines();
    StartRoutine(LightOnOff(true));
    if (weatherParent && !weatherParent->children().empty()) Current().scene.Destroy(*weatherParent->children().front());
    currentProfile = nullptr;
    if (weatherParent) weatherParent->SetActive(false);
    UIManager::Instance()->ToggleWind(false, 0, "", "");
    LevelController::Instance()->WeatherCoef = 0;
    CameraController::Instance()->ToogleShake(false, 0);
    StartRoutine(LevelController::Instance()->Weather());
}
