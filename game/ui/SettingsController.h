#pragma once
// The settings panel's three sliders: music volume, effects volume and language.
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class SettingsController : public Singleton<SettingsController> {
public:
    static void Reflect(engine::reflect::Builder<SettingsController>& b);

    engine::Ref<engine::Slider> Music;
    engine::Ref<engine::Slider> Sounds;
    engine::Ref<engine::Slider> Language;

    // Places the sliders where the settings stand; placing them changes nothing.
    void InitSettings();
    // Puts back the volumes kept from the last time the game ran (settings.json).
    void Start() override;
    // The sliders' change handlers; a volume change is kept at once.
    void SetMusic();
    void SetSound();
    void SetLanguage();

private:
    void KeepVolumes();
};
