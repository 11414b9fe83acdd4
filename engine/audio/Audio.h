#pragma once
// Clips and players. Without a mixer (headless) players stay silent but keep their state:
// a clip "plays" for its length, so tests see what a player would hear.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/MediaState.h"
#include "engine/media/Pcm.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;                 // seconds
    std::function<Pcm()> synthesize;  // samples on demand; only a real mixer asks
    // Instead of `synthesize`: samples without waiting (Pending while they are still being made).
    std::function<MediaState(std::shared_ptr<const Pcm>&)> samples;
};
using ClipRef = std::shared_ptr<const AudioClip>;

// What a real mixer offers; the headless game has none.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;  // a voice id, or -1
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Once a frame: a voice waiting for its clip's samples starts when they arrive.
    virtual void Tick() {}
};

class AudioSource : public Behaviour<AudioSource> {
public:
    static void Reflect(reflect::Builder<AudioSource>& b);
    ClipRef clip;
    float volume = 1.f;
    bool loop = false;

    void Play();
    // Plays a clip over whatever is playing, without changing `clip`.
    void PlayOneShot(ClipRef oneShot, float volumeScale = 1.f);
    void Stop();
    bool isPlaying() const;
    void SetVolume(float v);

    void Prepare() override { shots_.reserve(4); }
    void Awake() override;
    void OnDestroy() override;
    ~AudioSource() override;

private:
    friend class AudioSystem;
    struct Voice { float remaining; bool loop; int id; float scale; };
    Voice main_{0, false, -1, 1};
    bool mainOn_ = false;
    std::vector<Voice> shots_;
};

class AudioSystem {
public:
    // May come while the game runs (the device opened late): the loops already on start on it;
    // a one-shot under way is not started late.
    void SetBackend(std::unique_ptr<AudioBackend> b);
    AudioBackend* backend() const { return backend_.get(); }
    // Ages every voice by `dt` real seconds.
    void Advance(float dt);
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
