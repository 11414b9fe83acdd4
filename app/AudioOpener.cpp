#include "app/AudioOpener.h"

#include <chrono>

#include "engine/audio/MixerBackend.h"

AudioOpener::AudioOpener()
    : opening_(std::async(std::launch::async, [] {
          Opened o;
          o.mixer = engine::MixerBackend::Open(&o.error);
          return o;
      })) {}

AudioOpener::~AudioOpener() = default;  // the future waits for the thread

bool AudioOpener::Attach(engine::AudioSystem& audio) {
    if (settled_) return true;
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Opened o = opening_.get();
    settled_ = true;
    if (o.mixer) audio.SetBackend(std::move(o.mixer));  // else Open has said why there is no sound
    return true;
}
