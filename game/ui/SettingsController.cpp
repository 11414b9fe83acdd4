#include "game/ui/SettingsController.h"

#include "engine/device/Device.h"
#include "game/core/MainGameManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SoundManager.h"

void SettingsController::Reflect(engine::reflect::Builder<SettingsController>& b) {
    b.field("Music", &SettingsController::Music)
        .field("Sounds", &SettingsController::Sounds)
        .field("Language", &SettingsController::Language)
        .op("InitSettings", &SettingsController::InitSettings)
        .op("SetMusic", &SettingsController::SetMusic)
        .op("SetSound", &SettingsController::SetSound)
        .op("SetLanguage", &SettingsController::SetLanguage);
}

void SettingsController::InitSettings() {
    auto* sound = SoundManager::Instance();
    if (Language) Language->SetValueWithoutNotify(LocalizationManager::Instance()->Lang != 0 ? 1.f : 0.f);
    // Before any change the stored volumes are 0 while the players sound at their scene volumes:
    // the sliders then show what the player hears.
    if (Music) {
        float v = sound->MusicVolume();
        if (!sound->musicVolumeSet() && sound->backgroundSource) v = sound->backgroundSource->volume;
        Music->SetValueWithoutNotify(v);
    }
    if (Sounds) {
        float v = sound->SoundsVolume();
        if (!sound->soundsVolumeSet() && sound->windSource) v = sound->windSource->volume;
        Sounds->SetValueWithoutNotify(v);
    }
}

void SettingsController::SetMusic() {
    if (Music) SoundManager::Instance()->SetMusicVolume(Music->value());
}

void SettingsController::SetSound() {
    if (Sounds) SoundManager::Instance()->SetSoundsVolume(Sounds->value());
}

void SettingsController::SetLanguage() {
    if (!Language) return;
    LocalizationManager::Instance()->SetLanguage(engine::RoundToInt(Language->value()));
    MainGameManager::Instance()->Save();  // a quit before the next save must not lose it
}
