#pragma once
// Weather events that push the platform, damage buildings and shake the camera, one at a time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/threats/WeatherProfile.h"

class WeatherController : public Singleton<WeatherController> {
public:
    static void Reflect(engine::reflect::Builder<WeatherController>& b);

    std::vector<WeatherProfile*> weatherProfiles;  // editor
    WeatherProfile* currentProfile = nullptr;
    engine::Ref<engine::Object> weatherParent;     // editor
    engine::Ref<engine::Light2D> sun;              // editor
    int coef = 1;

    void SetWeather();
    void StopWeather();
    int GetRandomDirection();
    // Seconds the running event has left; 0 without one.
    float TimeLeft() const;

    engine::Routine Weather();
    engine::Routine DirectionChange();
    engine::Routine Breaks();
    engine::Routine LightOnOff(bool isOn);

private:
    double endsAt_ = 0;
};
