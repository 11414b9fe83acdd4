/*
 * Opens the mixer on a second thread, which raises opened_ only once mixer_ is stored, so Attach
 * may take the mixer as soon as it sees that flag.
 */
#include "app/AudioOpener.h"

#include <SDL.h>

#include "engine/audio/MixerBackend.h"

int AudioOpener::Open(void* self) {
    auto* o = static_cast<AudioOpener*>(self);
    o->mixer_ = engine::MixerBackend::Open(&o->error_);
    o->opened_.store(true, std::memory_order_release);
    return 0;
}

AudioOpener::AudioOpener() {
    thread_ = SDL_CreateThread(&AudioOpener::Open, "veldrake-audio", this);
    if (!thread_) Open(this);  // no thread to spare: open it here
}

AudioOpener::~AudioOpener() {
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

bool AudioOpener::Attach(engine::AudioSystem& audio) {
    if (settled_) return true;
    if (!opened_.load(std::memory_order_acquire)) return false;
    // The opening is finished by now, so this joins the thread almost at once.
    if (thread_) SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
    settled_ = true;
    if (mixer_) audio.SetBackend(std::move(mixer_));  // else Open has said why there is no sound
    return true;
}
