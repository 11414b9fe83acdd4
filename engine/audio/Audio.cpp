/*
 * Keeps the time of what each player has playing on its own count, so isPlaying answers alike with
 * a mixer or without. A player joins the system's list in Awake and hands its starts, stops and
 * volume changes to the backend if there is one, keeping the voice id it gets back, or -1.
 * AudioSystem::Advance then ages the voices and drops those whose time is up.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

static AudioBackend* Backend() { return HasCurrent() ? Current().audio.backend() : nullptr; }

void AudioSource::Awake() { Current().audio.Register(this); }
void AudioSource::OnDestroy() {
    Stop();
    if (HasCurrent()) Current().audio.Unregister(this);
}
AudioSource::~AudioSource() {
    // The list holds raw pointers, so a player freed without OnDestroy must leave it here; a
    // second Unregister finds nothing to erase.
    if (HasCurrent()) Current().audio.Unregister(this);
}

void AudioSource::Play() {
    if (!clip) return;
    if (auto* b = Backend(); b && main_.id >= 0) b->Stop(main_.id);
    main_ = {clip->length, loop, -1, 1};
    mainOn_ = true;
    if (auto* b = Backend()) main_.id = b->Play(*clip, volume, loop);
}

void AudioSource::PlayOneShot(ClipRef oneShot, float volumeScale) {
    if (!oneShot) return;
    Voice v{oneShot->length, false, -1, volumeScale};
    if (auto* b = Backend()) v.id = b->Play(*oneShot, volume * volumeScale, false);
    shots_.push_back(v);
}

void AudioSource::Stop() {
    auto* b = Backend();
    if (b && main_.id >= 0) b->Stop(main_.id);
    for (auto& s : shots_)
        if (b && s.id >= 0) b->Stop(s.id);
    shots_.clear();
    main_.id = -1;
    mainOn_ = false;
}

bool AudioSource::isPlaying() const { return mainOn_ || !shots_.empty(); }

void AudioSource::SetVolume(float v) {
    volume = v;
    if (auto* b = Backend()) {
        if (main_.id >= 0) b->SetVolume(main_.id, v);
        for (auto& s : shots_)
            if (s.id >= 0) b->SetVolume(s.id, v * s.scale);
    }
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> b) {
    backend_ = std::move(b);
    // Ids from the former backend mean nothing to the new one, so every one is reset.
    for (AudioSource* s : sources_) {
        for (auto& v : s->shots_) v.id = -1;
        s->main_.id = -1;
        if (backend_ && s->mainOn_ && s->main_.loop && s->clip) s->main_.id = backend_->Play(*s->clip, s->volume, true);
    }
}

void AudioSystem::Register(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::Unregister(AudioSource* s) { std::erase(sources_, s); }

void AudioSystem::Advance(float dt) {
    if (backend_) backend_->Tick();
    for (AudioSource* s : sources_) {
        // Loops don't age. A 1 s clip in steps of 0.4 s goes 0.6, 0.2, -0.2 and ends on the third
        // call.
        if (s->mainOn_ && !s->main_.loop) {
            s->main_.remaining -= dt;
            if (s->main_.remaining <= 0) { s->mainOn_ = false; s->main_.id = -1; }
        }
        for (auto& v : s->shots_) v.remaining -= dt;
        std::erase_if(s->shots_, [](const AudioSource::Voice& v) { return v.remaining <= 0; });
    }
}

}  // namespace engine
