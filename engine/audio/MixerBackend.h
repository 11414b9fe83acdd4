#pragma once
// Real sound through SDL_mixer: each clip is synthesized and converted once, then played on a free channel.
#include <memory>
#include <string>
#include <unordered_map>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

class MixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    // Null when no audio device opens (the game then runs silent); the reason goes to `error`.
    static std::unique_ptr<MixerBackend> Open(std::string* error = nullptr);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    // A voice that has ended, or whose channel now plays a newer sound, is left alone.
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    // Synthesizes and converts a clip now rather than at its first play.
    void Preload(const AudioClip& clip) { ChunkFor(clip); }
    // A clip whose samples are still being made gets a voice at once that starts when they come:
    // a loop whenever, a one-shot only if they come within this many seconds (late is wrong).
    static constexpr double kLateShot = 0.25;
    void Tick() override;
    bool IsWaiting(int voice) const;
    bool IsPlaying(int voice) const;
    int ChannelOf(int voice) const;  // -1 once the voice is over or its channel reused
    float VolumeOf(int voice) const;  // 0..1 as the mixer holds it, or -1
    int playingCount() const;
    size_t clipCount() const { return chunks_.size(); }
    // Converted samples kept at most (bytes): past it, the least recently played clip that is not
    // playing and can be asked for again (`AudioClip::samples`, read back from the disk cache) goes.
    size_t chunkBudget = 8u << 20;
    size_t chunkBytes() const;

private:
    MixerBackend() = default;
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<unsigned char> data;
        unsigned long long used = 0;  // play order
        bool again = false;           // its samples can be asked for again
    };
    void Trim(const std::string& keep, size_t incoming);  // room for `incoming` more bytes
    unsigned long long uses_ = 0;
    Mix_Chunk* ChunkFor(const AudioClip& clip, bool* pending = nullptr);
    Mix_Chunk* Convert(const std::string& name, const Pcm& pcm);
    int FreeChannel();
    struct Waiting {
        bool on = false;
        std::shared_ptr<const AudioClip> clip;  // a copy of the clip's description
        float volume = 1;
        bool loop = false;
        double since = 0;
    };
    Waiting waiting_[kChannels];

    std::unordered_map<std::string, Chunk> chunks_;  // by clip name; a clip that gives no samples stays empty
    int voiceOn_[kChannels];
    Mix_Chunk* chunkOn_[kChannels] = {};  // what each channel was last started with
    unsigned long long started_[kChannels] = {};  // play order, to find the oldest sound
    unsigned long long starts_ = 0;
    int serial_ = 0;
    int frequency_ = 44100;
    unsigned short format_ = 0;
    int outChannels_ = 2;
};

}  // namespace engine
