#pragma once
// The sound device opens on a thread of its own while the window comes up, so neither the audio
// driver nor the mixer's start holds back the first frame. The game takes the mixer between two
// frames once it is open, and plays silent when it never opens.
#include <atomic>
#include <memory>
#include <string>

struct SDL_Thread;
namespace engine {
class AudioSystem;
class MixerBackend;
}  // namespace engine

class AudioOpener {
public:
    // Starts opening at once; the video subsystem must already be up (SDL starts the events it shares).
    AudioOpener();
    ~AudioOpener();  // waits for the opening to end
    AudioOpener(const AudioOpener&) = delete;
    AudioOpener& operator=(const AudioOpener&) = delete;

    // Never waits: hands the mixer to `audio` if it has opened since. True once settled (attached,
    // or no sound).
    bool Attach(engine::AudioSystem& audio);

private:
    static int Open(void* self);
    SDL_Thread* thread_ = nullptr;  // an SDL thread, so SDL's own per-thread state goes with it
    std::atomic<bool> opened_{false};
    std::unique_ptr<engine::MixerBackend> mixer_;
    std::string error_;
    bool settled_ = false;
};
