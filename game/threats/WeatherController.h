#pragma once
// Weather events that push the platform and damage buildings.
#include "game/core/Singleton.h"

class WeatherController : public Singleton<WeatherController> {
public:
    static void Reflect(engine::reflect::Builder<WeatherController>& b);

    void SetWeather();
    void StopWeather();
};
