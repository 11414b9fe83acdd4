/*
 * Links the three sliders to the sound and language managers and keeps the volumes on disk. Start
 * applies the kept volumes, InitSettings places the sliders, and the change handlers read a
 * slider, pass its value on and store it. Volumes go to the settings file through KeepVolumes,
 * while a language change asks for a save of the game.
 */
#include "game/ui/SettingsController.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/SettingsFile.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SoundManager.h"
#include "engine/reflect/Reflect.h"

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
    // Any Lang other than 0 puts the slider at 1, so it shows two states only.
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

void SettingsController::Start() {
    auto* sound = SoundManager::Instance();
    const std::string& folder = SaveManager::Instance()->dataFolder;
    std::string problem;
    // A missing file or an empty data folder gives neither volumes nor a problem, so both branches
    // are skipped and the scene's volumes stay.
    if (auto kept = ReadKeptVolumes(folder, &problem)) {
        sound->SetMusicVolume(kept->music);
        sound->SetSoundsVolume(kept->effects);
    } else if (!problem.empty()) {
        // A file that can't be used is set aside for the volumes the game starts with.
        engine::Current().device.Log(problem + "; the volumes start as they are and the file is written afresh");
        KeepVolumes();
    }
}

void SettingsController::KeepVolumes() {
    auto* sound = SoundManager::Instance();
    KeptVolumes v;
    // Both volumes are written whenever one changes. One not yet set takes its audio source's
    // volume; otherwise moving the music slider alone would store the effects as 0 and silence
    // them at the next start.
    v.music = sound->musicVolumeSet() || !sound->backgroundSource ? sound->MusicVolume() : sound->backgroundSource->volume;
    v.effects = sound->soundsVolumeSet() || !sound->windSource ? sound->SoundsVolume() : sound->windSource->volume;
    std::string problem;
    // A failed write is only logged: the new volume still holds for this session.
    if (!WriteKeptVolumes(SaveManager::Instance()->dataFolder, v, &problem)) engine::Current().device.Log(problem);
}

void SettingsController::SetMusic() {
    if (!Music) return;
    SoundManager::Instance()->SetMusicVolume(Music->value());
    KeepVolumes();
}

void SettingsController::SetSound() {
    if (!Sounds) return;
    SoundManager::Instance()->SetSoundsVolume(Sounds->value());
    KeepVolumes();
}

void SettingsController::SetLanguage() {
    if (!Language) return;
    // The slider gives a float and the language is a whole number, so 0.8 selects 1.
    LocalizationManager::Instance()->SetLanguage(engine::RoundToInt(Language->value()));
    MainGameManager::Instance()->Save();  // a quit before the next save must not lose it
}
