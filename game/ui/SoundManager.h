#pragma once
// Music and sound effects.
#include "game/core/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
public:
    static void Reflect(engine::reflect::Builder<SoundManager>& b);

    void ToggleBackgroundTheme(bool isGame);
    void DangerSound(int count);
};
