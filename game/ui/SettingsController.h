#pragma once
// Volume and language settings.
#include "game/core/Singleton.h"

class SettingsController : public Singleton<SettingsController> {
public:
    static void Reflect(engine::reflect::Builder<SettingsController>& b);
};
