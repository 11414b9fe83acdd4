#pragma once
// One kind of weather event: its push, length, shake, damage and look.
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Object;
}

struct WeatherProfile {
    std::string name;
    float Strength = 0;
    float Duration = 0;
    bool CameraShake = false;
    bool CanBreakSmth = false;
    int BreaksCount = 0;
    bool ConstanDirection = false;
    float DirectionChangeDelay = 1;
    std::string WeatherIconLeft;
    std::string WeatherIconRight;
    engine::Ref<engine::Object> WeatherPrefab;
    float Damage = 0;

    static void Reflect(engine::reflect::Builder<WeatherProfile>& b);
};
