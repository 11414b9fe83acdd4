/*
 * Plays clips on a fixed set of mixer channels and hands out voice ids that go stale by themselves
 * once a channel is reused. Play gets the clip's converted samples through ChunkFor, which makes
 * them on first use and keeps them by name, then takes a channel from FreeChannel. If the samples
 * are still being made, the channel is reserved in waiting_ and Tick starts it later. Calls on a
 * voice go through ChannelOf, which checks that the channel still belongs to it. Open must succeed
 * before anything else here runs, since it sets the mixer's function table.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Clamping also keeps the result from going negative, which Mix_Volume would take as a question
// rather than a setting. 0.3 gives 38 of 128.
int MixVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// The few mixer calls the game makes. With VELDRAKE_MIXER_AT_RUNTIME the library is loaded when
// sound first opens (on the sound's own thread) rather than with the program: it brings a dozen
// codec libraries (MIDI synthesis, MP3, FLAC, Opus...) the game never uses, and loading them was a
// good part of every start, headless ones included.
struct MixApi {
    int (*OpenAudio)(int, Uint16, int, int);
    void (*CloseAudio)();
    int (*AllocateChannels)(int);
    int (*QuerySpec)(int*, Uint16*, int*);
    int (*HaltChannel)(int);
    void (*FreeChunk)(Mix_Chunk*);
    Mix_Chunk* (*QuickLoad_RAW)(Uint8*, Uint32);
    int (*Playing)(int);
    int (*Volume)(int, int);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
};

#if VELDRAKE_MIXER_AT_RUNTIME
template <class F>
bool Resolve(void* lib, const char* name, F& f, std::string& missing) {
    f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    if (!f && missing.empty()) missing = name;
    return f != nullptr;
}

// The static initialiser runs once, so a failed load is remembered too: later calls get the same
// null and the same reason without trying again.
const MixApi* LoadMix(std::string& why) {
    static std::string failure;
    static const MixApi* api = [] () -> const MixApi* {
        void* lib = nullptr;
        for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "SDL2_mixer.dll", "libSDL2_mixer-2.0.0.dylib"})
            if ((lib = SDL_LoadObject(name))) break;
        if (!lib) {
            failure = std::string("SDL_mixer could not be loaded (") + SDL_GetError() + ")";
            return nullptr;
        }
        static MixApi a;
        std::string missing;
        Resolve(lib, "Mix_OpenAudio", a.OpenAudio, missing);
        Resolve(lib, "Mix_CloseAudio", a.CloseAudio, missing);
        Resolve(lib, "Mix_AllocateChannels", a.AllocateChannels, missing);
        Resolve(lib, "Mix_QuerySpec", a.QuerySpec, missing);
        Resolve(lib, "Mix_HaltChannel", a.HaltChannel, missing);
        Resolve(lib, "Mix_FreeChunk", a.FreeChunk, missing);
        Resolve(lib, "Mix_QuickLoad_RAW", a.QuickLoad_RAW, missing);
        Resolve(lib, "Mix_Playing", a.Playing, missing);
        Resolve(lib, "Mix_Volume", a.Volume, missing);
        Resolve(lib, "Mix_PlayChannelTimed", a.PlayChannelTimed, missing);
        if (!missing.empty()) {
            failure = "SDL_mixer lacks " + missing;
            return nullptr;
        }
        return &a;
    }();
    if (!api) why = failure;
    return api;
}
#else
const MixApi* LoadMix(std::string&) {
    // Filled by position, so the order here must match the fields of MixApi.
    static const MixApi a{&Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_QuerySpec, &Mix_HaltChannel,
                          &Mix_FreeChunk, &Mix_QuickLoad_RAW, &Mix_Playing, &Mix_Volume, &Mix_PlayChannelTimed};
    return &a;
}
#endif

const MixApi* mix = nullptr;  // set by the first Open that loads it; every other call comes after

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<MixerBackend> {
        std::string msg = "no sound: " + what;
        std::fprintf(stderr, "veldrake: %s\n", msg.c_str());
        if (error) *error = msg;
        return nullptr;
    };
    std::string loadError;
    const MixApi* api = LoadMix(loadError);
    if (!api) return fail(loadError);
    mix = api;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("audio did not start: ") + SDL_GetError());
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is copied before the subsystem is shut down, as SDL's error text may change
        // on the way.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("no audio device opened: " + why);
    }
    std::unique_ptr<MixerBackend> m(new MixerBackend());
    mix->AllocateChannels(kChannels);
    std::fill(std::begin(m->voiceOn_), std::end(m->voiceOn_), -1);
    // The device may not have opened with the values asked for; Convert aims at what is read back
    // here.
    mix->QuerySpec(&m->frequency_, &m->format_, &m->outChannels_);
    return m;
}

MixerBackend::~MixerBackend() {
    // Channels read straight from the buffers in chunks_, so they stop before those are freed. The
    // rest undoes Open in reverse.
    mix->HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c.chunk) mix->FreeChunk(c.chunk);  // the samples are ours (QuickLoad), freed with `data`
    chunks_.clear();
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Null has two meanings: with `pending` set the samples are still being made, otherwise the clip
// has none to play. A name already in chunks_ is answered from there, even when its chunk is null,
// so a clip that failed isn't asked again.
Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip, bool* pending) {
    if (auto it = chunks_.find(clip.name); it != chunks_.end()) {
        it->second.used = ++uses_;
        return it->second.chunk;
    }
    if (clip.samples) {
        std::shared_ptr<const Pcm> pcm;
        MediaState state = clip.samples(pcm);
        if (state == MediaState::Pending) {
            if (pending) *pending = true;
            return nullptr;  // not remembered: asked again
        }
        chunks_[clip.name];
        if (state != MediaState::Ready || !pcm) return nullptr;
        // Room first, so an old theme goes before the new one is converted beside it.
        size_t estimate = pcm->samples.size() * sizeof(int16_t) * size_t(outChannels_) * size_t(frequency_) / size_t(std::max(1, pcm->sampleRate));
        // The estimate counts 16-bit output: one second of mono at 44100 Hz for a stereo device at
        // the same rate is 44100 * 2 * 2 = 176400 bytes.
        Trim(clip.name, estimate);
        Mix_Chunk* made = Convert(clip.name, *pcm);
        // Only clips with `samples` are marked, so Trim never drops one made by `synthesize`,
        // though its bytes count toward the budget.
        if (made) chunks_[clip.name].again = true;
        return made;
    }
    chunks_[clip.name];  // a clip that gives nothing is asked once
    if (!clip.synthesize) return nullptr;
    return Convert(clip.name, clip.synthesize());
}

Mix_Chunk* MixerBackend::Convert(const std::string& name, const Pcm& pcm) {
    Chunk& c = chunks_[name];
    if (pcm.samples.empty() || pcm.sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.sampleRate, format_, Uint8(outChannels_), frequency_) < 0) {
        std::fprintf(stderr, "veldrake: sound '%s' can't be converted: %s\n", name.c_str(), SDL_GetError());
        return nullptr;
    }
    cvt.len = int(pcm.samples.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer must have room for the largest stage, len * len_mult,
    // before the samples are copied in.
    c.data.resize(size_t(cvt.len) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(c.data.data(), pcm.samples.data(), size_t(cvt.len));
    cvt.buf = c.data.data();
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.data.resize(size_t(cvt.len_cvt));
    }
    // QuickLoad keeps the pointer and copies nothing, so `data` must not be resized or moved from
    // while the chunk lives.
    c.chunk = mix->QuickLoad_RAW(c.data.data(), Uint32(c.data.size()));
    c.used = ++uses_;
    return c.chunk;
}

size_t MixerBackend::chunkBytes() const {
    size_t n = 0;
    for (auto& [name, c] : chunks_) n += c.data.capacity();
    return n;
}

// Drops idle clips, least recently used first, until the incoming bytes fit. The budget is a soft
// limit: when nothing more can go, the new clip is still converted.
void MixerBackend::Trim(const std::string& keep, size_t incoming) {
    for (size_t total = chunkBytes(); total + incoming > chunkBudget;) {
        auto victim = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            const Chunk& c = it->second;
            if (!c.again || !c.chunk || it->first == keep || (victim != chunks_.end() && victim->second.used <= c.used)) continue;
            bool playing = false;
            // chunkOn_ keeps its value after a sound ends, so the match counts only while the
            // channel is playing.
            for (int ch = 0; ch < kChannels && !playing; ++ch) playing = mix->Playing(ch) && chunkOn_[ch] == c.chunk;
            if (!playing) victim = it;
        }
        if (victim == chunks_.end()) return;  // all of it is playing
        total -= victim->second.data.capacity();
        mix->FreeChunk(victim->second.chunk);
        chunks_.erase(victim);  // asked for again at its next play
    }
}

int MixerBackend::FreeChannel() {
    for (int i = 0; i < kChannels; ++i)
        if (!mix->Playing(i) && !waiting_[i].on) return i;
    // Every channel busy: the oldest sound gives way.
    int ch = 0;
    for (int i = 1; i < kChannels; ++i)
        if (started_[i] < started_[ch]) ch = i;
    mix->HaltChannel(ch);
    waiting_[ch] = {};
    return ch;
}

int MixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    bool pending = false;
    Mix_Chunk* chunk = ChunkFor(clip, &pending);
    if (!chunk && !pending) return -1;
    int ch = FreeChannel();
    mix->Volume(ch, MixVolume(volume));  // before it starts, so the first samples are already at volume
    if (chunk) {
        if (mix->PlayChannelTimed(ch, chunk, loop ? -1 : 0, -1) < 0) return -1;
        chunkOn_[ch] = chunk;
    } else {
        // The clip is copied because the caller's reference may not last until Tick. The volume
        // set above stays on the channel, so Tick needn't set it again.
        waiting_[ch] = {true, std::make_shared<AudioClip>(clip), volume, loop, double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency())};
    }
    serial_ = serial_ >= INT_MAX / kChannels - 1 ? 0 : serial_ + 1;
    // The channel is the remainder and the serial tells its successive voices apart: serial 3 on
    // channel 5 gives 101, and 101 % 32 is 5. The serial restarts before the product could pass
    // INT_MAX.
    int voice = serial_ * kChannels + ch;
    voiceOn_[ch] = voice;
    started_[ch] = ++starts_;
    return voice;
}

void MixerBackend::Tick() {
    double now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    for (int ch = 0; ch < kChannels; ++ch) {
        Waiting& w = waiting_[ch];
        if (!w.on) continue;
        bool pending = false;
        // A one-shot that has waited 0.3 s is past the 0.25 s limit and is dropped without asking
        // for its samples; a loop waits as long as it takes.
        Mix_Chunk* chunk = !w.loop && now - w.since > kLateShot ? nullptr : ChunkFor(*w.clip, &pending);
        if (pending) continue;
        // Read before the slot is cleared, as the start below still needs it.
        bool loop = w.loop;
        w = {};
        if (!chunk || mix->PlayChannelTimed(ch, chunk, loop ? -1 : 0, -1) < 0) voiceOn_[ch] = -1;
        else chunkOn_[ch] = chunk;
    }
}

bool MixerBackend::IsWaiting(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && waiting_[ch].on;
}

int MixerBackend::ChannelOf(int voice) const {
    // -1 % 32 is -1 in C++, which would index before the array.
    if (voice < 0) return -1;
    int ch = voice % kChannels;
    return voiceOn_[ch] == voice && (mix->Playing(ch) || waiting_[ch].on) ? ch : -1;
}

bool MixerBackend::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

void MixerBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    mix->HaltChannel(ch);
    // Without this, Tick would still start a sound stopped while it waited.
    waiting_[ch] = {};
    voiceOn_[ch] = -1;
}

void MixerBackend::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) mix->Volume(ch, MixVolume(volume));
}

int MixerBackend::playingCount() const {
    int n = 0;
    for (int ch = 0; ch < kChannels; ++ch) n += voiceOn_[ch] >= 0 && (mix->Playing(ch) || waiting_[ch].on);
    return n;
}

float MixerBackend::VolumeOf(int voice) const {
    int ch = ChannelOf(voice);
    // A volume of -1 asks without changing anything. The answer is in steps of 1/128, so 0.3 reads
    // back as about 0.297.
    return ch < 0 ? -1.f : float(mix->Volume(ch, -1)) / MIX_MAX_VOLUME;
}

}  // namespace engine
