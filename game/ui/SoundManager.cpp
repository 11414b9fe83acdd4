#include "game/ui/SoundManager.h"

void SoundManager::Reflect(engine::reflect::Builder<SoundManager>& b) {
    b.op("ToggleBackgroundTheme", &SoundManager::ToggleBackgroundTheme)
        .op("DangerSound", &SoundManager::DangerSound);
}

void SoundManager::ToggleBackgroundTheme(bool) {}
void SoundManager::DangerSound(int) {}
