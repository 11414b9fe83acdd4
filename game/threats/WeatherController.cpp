#include "game/threats/WeatherController.h"
#include "engine/reflect/Reflect.h"

void WeatherController::Reflect(engine::reflect::Builder<WeatherController>& b) {
    b.op("SetWeather", &WeatherController::SetWeather)
        .op("StopWeather", &WeatherController::StopWeather);
}

void WeatherController::SetWeather() {}
void WeatherController::StopWeather() {}
