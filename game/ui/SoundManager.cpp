/*
 * Plays the game's sounds through a fixed set of sources, one per role. Most sounds go through
 * PlayClip, which replaces what its source was playing, while taps and refusals are laid over each
 * other on fxSource. The danger and death sounds share dangerSource, so one cuts off the other.
 * Volumes come in two groups: music covers the background and danger sources, and sounds cover the
 * rest.
 */
#include "game/ui/SoundManager.h"
#include "engine/reflect/Reflect.h"

namespace {

using Source = engine::Ref<engine::AudioSource>;

std::string ClipName(const engine::ClipRef& c) { return c ? c->name : std::string(); }

// The player takes the clip and starts it from the beginning.
void PlayClip(const Source& source, const engine::ClipRef& clip) {
    // With no clip the source is left alone, so a sound that isn't set doesn't cut off the one
    // playing.
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

// A one-shot doesn't replace the source's clip, so quick taps can overlap instead of cutting each
// other short.
void PlayOver(const Source& source, const engine::ClipRef& clip) {
    if (source) source->PlayOneShot(clip);
}

void Silence(const Source& source) {
    if (!source) return;
    // Drops the clip as well as stopping, so the source keeps nothing from the last sound;
    // PlayClip sets a new one before it plays.
    source->clip = nullptr;
    source->Stop();
}

void Volume(const Source& source, float v) {
    if (source) source->SetVolume(v);
}

}  // namespace

// Clips are shown by name through getters, with "" for an unset one, while the sources are bound
// as fields.
void SoundManager::Reflect(engine::reflect::Builder<SoundManager>& b) {
    using S = SoundManager;
    b.get("menuTheme", [](S& s) { return ClipName(s.menuTheme); })
        .get("gameTheme", [](S& s) { return ClipName(s.gameTheme); })
        .get("tapSound", [](S& s) { return ClipName(s.tapSound); })
        .get("KillFly", [](S& s) { return ClipName(s.KillFly); })
        .get("KillTytan", [](S& s) { return ClipName(s.KillTytan); })
        .get("KillSlug", [](S& s) { return ClipName(s.KillSlug); })
        .get("KillPortal", [](S& s) { return ClipName(s.KillPortal); })
        .get("Wind1", [](S& s) { return ClipName(s.Wind1); })
        .get("Wind2", [](S& s) { return ClipName(s.Wind2); })
        .get("Wind3", [](S& s) { return ClipName(s.Wind3); })
        .get("Danger", [](S& s) { return ClipName(s.Danger); })
        .get("DangerLoop", [](S& s) { return ClipName(s.DangerLoop); })
        .get("Death", [](S& s) { return ClipName(s.Death); })
        .field("backgroundSource", &S::backgroundSource)
        .field("dangerSource", &S::dangerSource)
        .field("FlySource", &S::FlySource)
        .field("TytanSource", &S::TytanSource)
        .field("SlugSource", &S::SlugSource)
        .field("PortalSource", &S::PortalSource)
        .field("fxSource", &S::fxSource)
        .field("windSource", &S::windSource)
        .get("MusicVolume", [](S& s) { return s.MusicVolume(); })
        .get("SoundsVolume", [](S& s) { return s.SoundsVolume(); })
        .op("ToggleBackgroundTheme", &S::ToggleBackgroundTheme)
        .op("TapSound", &S::TapSound)
        .op("RefuseSound", &S::RefuseSound)
        .op("DeathWindow", &S::DeathWindow)
        .op("DangerSound", &S::DangerSound)
        .op("WindSound", &S::WindSound)
        .op("Menu", &S::Menu)
        .op("MonsterSmash", &S::MonsterSmash)
        .op("SetMusicVolume", &S::SetMusicVolume)
        .op("SetSoundsVolume", &S::SetSoundsVolume);
}

void SoundManager::ToggleBackgroundTheme(bool isGame) { PlayClip(backgroundSource, isGame ? gameTheme : menuTheme); }

void SoundManager::TapSound() { PlayOver(fxSource, tapSound); }

// Falls back to the tap sound when no refusal clip is set, so a refused press is still heard.
void SoundManager::RefuseSound() { PlayOver(fxSource, refuseSound ? refuseSound : tapSound); }

void SoundManager::DeathWindow() { PlayClip(dangerSource, Death); }

// Zero or less starts the Danger clip at once, cutting off whatever dangerSource plays. A positive
// number asks for the loop.
void SoundManager::DangerSound(int num) {
    if (num <= 0) {
        PlayClip(dangerSource, Danger);
        return;
    }
    // The loop waits for a free source: repeated calls don't restart it, and a call made while
    // Danger or Death still sounds does nothing, so the caller has to ask again later.
    if (dangerSource && !dangerSource->isPlaying()) PlayClip(dangerSource, DangerLoop);
}

// Durations of 10, 6 and 4 pick Wind1, Wind2 and Wind3; any other value, such as 5, leaves the
// wind source as it is.
void SoundManager::WindSound(float num) {
    // Exact comparisons: the weather's durations are whole numbers of seconds.
    if (num == 10.f) PlayClip(windSource, Wind1);
    else if (num == 6.f) PlayClip(windSource, Wind2);
    else if (num == 4.f) PlayClip(windSource, Wind3);
}

// Leaves the background source alone; changing the theme is up to ToggleBackgroundTheme.
void SoundManager::Menu() {
    Silence(windSource);
    Silence(dangerSource);
}

void SoundManager::MonsterSmash(MonsterType type) {
    // One player per kind: hits on different kinds overlap, a new hit on the same kind starts its sound again.
    switch (type) {
        case MonsterType::Flying: PlayClip(FlySource, KillFly); break;
        case MonsterType::Slender: PlayClip(TytanSource, KillTytan); break;
        case MonsterType::Slug: PlayClip(SlugSource, KillSlug); break;
        case MonsterType::Portal: PlayClip(PortalSource, KillPortal); break;
    }
}

// The danger source follows the music volume, not the effects volume. musicSet_ records that a
// volume was given, even when it is 0.
void SoundManager::SetMusicVolume(float v) {
    musicVolume_ = v;
    musicSet_ = true;
    Volume(backgroundSource, v);
    Volume(dangerSource, v);
}

void SoundManager::SetSoundsVolume(float v) {
    soundsVolume_ = v;
    soundsSet_ = true;
    // A new effects source must be added to this list, or it won't follow the effects volume.
    for (const Source* s : {&FlySource, &TytanSource, &SlugSource, &PortalSource, &windSource, &fxSource}) Volume(*s, v);
}
