// The sound players on the sound manager's object, and its clips from the generated sound catalog.
#include "content/scene/Builders.h"
#include "content/media/Media.h"
#include "content/sound/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/ui/SoundManager.h"

namespace content {

engine::ClipRef SoundClip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = ClipSeconds(name);
    clip->synthesize = [name] { return MakeClip(name); };
    clip->samples = [name](std::shared_ptr<const engine::Pcm>& out) { return ClipSamples(name, out); };
    return clip;
}

namespace {

engine::ClipRef Clip(const std::string& name) { return SoundClip(name); }

engine::AudioSource* Player(engine::Object& owner, const std::string& name, float volume, bool loop = false) {
    engine::Object& o = engine::Current().scene.CreateObject(name, &owner);
    auto& source = o.AddComponent<engine::AudioSource>();
    source.volume = volume;
    source.loop = loop;
    return &source;
}

}  // namespace

void BuildSound() {
    auto* s = SoundManager::Instance();
    s->menuTheme = Clip("theme_menu");
    s->gameTheme = Clip("theme_game");
    s->tapSound = Clip("tap");
    s->KillFly = Clip("hit_0");
    s->KillTytan = Clip("hit_1");
    s->KillSlug = Clip("hit_2");
    s->KillPortal = Clip("hit_3");
    s->Wind1 = Clip("wind_0");
    s->Wind2 = Clip("wind_1");
    s->Wind3 = Clip("wind_2");
    s->Danger = Clip("danger");
    s->DangerLoop = Clip("danger_loop");
    s->Death = Clip("death");
    s->refuseSound = Clip("refuse");

    // The music sits under the effects; the alarm and the hits carry over it.
    engine::Object& owner = s->object();
    s->backgroundSource.reset(Player(owner, "MusicPlayer", 0.5f, true));
    s->dangerSource.reset(Player(owner, "DangerPlayer", 0.7f));
    s->FlySource.reset(Player(owner, "FlyPlayer", 0.8f));
    s->TytanSource.reset(Player(owner, "TytanPlayer", 0.8f));
    s->SlugSource.reset(Player(owner, "SlugPlayer", 0.8f));
    s->PortalSource.reset(Player(owner, "PortalPlayer", 0.8f));
    s->fxSource.reset(Player(owner, "TapPlayer", 0.8f));
    s->fxSource->clip = s->tapSound;  // taps play over each other; the clip names what this player plays
    s->windSource.reset(Player(owner, "WindPlayer", 0.8f));
}

}  // namespace content
