#pragma once
// Music and sound effects: the two themes, the tap, the monsters' hits, the winds, the alarm and the death.
#include "engine/audio/Audio.h"
#include "game/core/Singleton.h"
#include "game/threats/MonsterUnit.h"

class SoundManager : public Singleton<SoundManager> {
public:
    static void Reflect(engine::reflect::Builder<SoundManager>& b);

    // Clips, set in the scene.
    engine::ClipRef menuTheme, gameTheme, tapSound;
    engine::ClipRef KillFly, KillTytan, KillSlug, KillPortal;
    engine::ClipRef Wind1, Wind2, Wind3;
    engine::ClipRef Danger, DangerLoop, Death;
    engine::ClipRef refuseSound;  // a buy refused for want of currency

    // Players, set in the scene.
    engine::Ref<engine::AudioSource> backgroundSource, dangerSource;
    engine::Ref<engine::AudioSource> FlySource, TytanSource, SlugSource, PortalSource;
    engine::Ref<engine::AudioSource> fxSource, windSource;

    // The volumes last set through the settings; 0 until then, while the players keep their scene volumes.
    float MusicVolume() const { return musicVolume_; }
    float SoundsVolume() const { return soundsVolume_; }
    // Whether a slider has set the volume since the start.
    bool musicVolumeSet() const { return musicSet_; }
    bool soundsVolumeSet() const { return soundsSet_; }

    void ToggleBackgroundTheme(bool isGame);
    void TapSound();
    void RefuseSound();
    void DeathWindow();
    void DangerSound(int num);
    void WindSound(float num);
    void Menu();
    void MonsterSmash(MonsterType type);
    void SetMusicVolume(float v);
    void SetSoundsVolume(float v);

private:
    float musicVolume_ = 0;
    float soundsVolume_ = 0;
    bool musicSet_ = false;
    bool soundsSet_ = false;
};
