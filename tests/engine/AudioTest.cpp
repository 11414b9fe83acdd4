/*
 * Checks sound at two levels: an AudioSource in an engine without a mixer, where only its playing
 * state over time counts, and a MixerBackend on SDL's dummy device, where voices, channels,
 * volumes and the store of converted clips are looked at directly. Play hands back a voice number
 * that the other mixer calls take, and -1 means that nothing was started. Test clips either make
 * their samples through synthesize or answer through samples, which may report Pending; a later
 * Tick then starts the waiting voice. One test moves the mixer into an Engine, so that a player
 * drives it from there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include <map>

#include "engine/audio/MixerBackend.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Builds a clip whose samples are made only when synthesize is called. If a counter is given, each
// call adds one to it; the closure keeps the bare pointer, so the counter must outlive the clip.
ClipRef Clip(const std::string& name, float seconds, int* synthesized = nullptr) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = seconds;
    c->synthesize = [seconds, synthesized] {
        if (synthesized) ++*synthesized;
        Pcm p;
        p.sampleRate = 22050;  // not the device's rate: the mixer converts
        p.samples.assign(size_t(seconds * 22050), 0);
        // A ramp from -10000 to 9600 that starts over every 50 samples, well inside the int16_t
        // range.
        for (size_t i = 0; i < p.samples.size(); ++i) p.samples[i] = int16_t((i % 50) * 400 - 10000);
        return p;
    };
    return c;
}

// Without a mixer a player still "plays" for the clip's length, as the game reads it.
TEST(AudioHeadless, PlayersKeepTheirStateWithoutSound) {
    Engine engine;
    auto& src = engine.scene.CreateObject("Music").AddComponent<AudioSource>();
    auto song = Clip("song", 0.5f), blip = Clip("blip", 0.1f);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool playing;
    };
    // The steps run in order on one player and each builds on the state the last one left. At 60
    // frames a second the song lasts 30 frames: 20 are inside it, 15 more are past it. Looping for
    // 120 frames covers it four times. The blip lasts 6 frames, so 10 outlast it.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, false},
        {"play", [&] { src.clip = song; src.Play(); }, true},
        {"still inside the clip", [&] { frames(20); }, true},
        {"past its length", [&] { frames(15); }, false},
        {"looping outlasts the clip", [&] { src.loop = true; src.Play(); frames(120); }, true},
        {"stop", [&] { src.Stop(); }, false},
        {"a one-shot plays over without changing the clip", [&] { src.loop = false; src.PlayOneShot(blip); }, true},
        {"the one-shot ends", [&] { frames(10); }, false},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(src.isPlaying(), s.playing) << s.what;
    }
    EXPECT_EQ(src.clip, song);
}

struct AudioMixerTest : ::testing::Test {
    std::unique_ptr<MixerBackend> mixer;
    void SetUp() override {
        // Must be set before Open, because SDL picks its driver when audio is initialised; the 1
        // replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing, on any machine
        std::string err;
        mixer = MixerBackend::Open(&err);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // mixer without checking it.
        ASSERT_TRUE(mixer) << err;
    }
};

// A voice number names one playing, not a channel. The channel is used again at once, but the
// number is new, so a caller that still holds the old number cannot reach the new sound.
TEST_F(AudioMixerTest, StoppingAnOldVoiceNeverStopsTheSoundThatReusedItsChannel) {
    auto a = Clip("a", 1), b = Clip("b", 1);
    int va = mixer->Play(*a, 1, true);
    ASSERT_GE(va, 0);
    int channel = mixer->ChannelOf(va);
    mixer->Stop(va);
    EXPECT_FALSE(mixer->IsPlaying(va));
    int vb = mixer->Play(*b, 1, true);
    ASSERT_GE(vb, 0);
    EXPECT_EQ(mixer->ChannelOf(vb), channel);  // the freed channel is taken again
    EXPECT_NE(vb, va);
    // Both calls use the finished voice and must do nothing: the second sound keeps playing at
    // volume 1 on the same channel.
    mixer->Stop(va);
    mixer->SetVolume(va, 0);
    EXPECT_TRUE(mixer->IsPlaying(vb));
    EXPECT_FLOAT_EQ(mixer->VolumeOf(vb), 1.f);
    mixer->Stop(vb);
    EXPECT_FALSE(mixer->IsPlaying(vb));
}

TEST_F(AudioMixerTest, MoreSoundsThanChannelsLetTheOldestGiveWay) {
    auto loop = Clip("loop", 1);
    std::vector<int> voices;
    // The clips loop, so no voice ends by itself. The four plays beyond the channel count must
    // each take a channel from the oldest voice, which ends voices 0 to 3.
    for (int i = 0; i < MixerBackend::kChannels + 4; ++i) voices.push_back(mixer->Play(*loop, 1, true));
    for (int v : voices) EXPECT_GE(v, 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(mixer->IsPlaying(voices[size_t(i)])) << i;
    for (size_t i = 4; i < voices.size(); ++i) EXPECT_TRUE(mixer->IsPlaying(voices[i])) << i;
}

TEST_F(AudioMixerTest, ClipsAreSynthesizedOnceAndVolumeMaps) {
    int made = 0;
    auto c = Clip("tone", 1, &made);
    struct Case {
        float asked, held;
    };
    // Volume is held in steps of 1/128 and clamped to the range 0 to 1: 0.5 becomes 64/128, 2
    // becomes 1 and -1 becomes 0.
    for (const Case& k : std::vector<Case>{{1, 1}, {0.5f, 64.f / 128.f}, {0, 0}, {2, 1}, {-1, 0}}) {
        int v = mixer->Play(*c, k.asked, true);
        EXPECT_FLOAT_EQ(mixer->VolumeOf(v), k.held) << k.asked;
        mixer->SetVolume(v, 0.25f);
        EXPECT_FLOAT_EQ(mixer->VolumeOf(v), 32.f / 128.f);
        mixer->Stop(v);
    }
    // Five plays of the same clip share one conversion, even though each voice was stopped before
    // the next began.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(mixer->clipCount(), 1u);

    // A clip with no source of samples, and one whose source yields none, both get -1 instead of a
    // voice.
    AudioClip silent{"silent", 1, nullptr, nullptr};
    EXPECT_EQ(mixer->Play(silent, 1, false), -1);
    AudioClip empty{"empty", 0, [] { return Pcm{}; }, nullptr};
    EXPECT_EQ(mixer->Play(empty, 1, false), -1);
}

TEST_F(AudioMixerTest, PlayersDriveTheMixer) {
    Engine engine;
    // Taken before the move, which leaves the fixture's pointer empty; the engine owns the mixer
    // from then on.
    auto* m = mixer.get();
    engine.audio.SetBackend(std::move(mixer));
    auto& src = engine.scene.CreateObject("Sfx").AddComponent<AudioSource>();
    src.clip = Clip("hum", 1);
    src.loop = true;
    src.volume = 0.5f;
    src.Play();
    // A one-shot gets a voice beside the looping clip, hence two playing. Stop on the player ends
    // both.
    src.PlayOneShot(Clip("click", 1), 0.5f);
    EXPECT_EQ(m->playingCount(), 2);
    src.SetVolume(1);
    src.Stop();
    EXPECT_EQ(m->playingCount(), 0);
}

}  // namespace

// A clip whose samples are still being made gets a voice at once: a loop starts when they come,
// a one-shot only if they come soon enough; nothing waits for them.
TEST_F(AudioMixerTest, AClipStillBeingMadeStartsWhenItsSamplesCome) {
    // Shared by all three clips through a reference: turning it true lets each of them deliver at
    // its next request.
    bool ready = false;
    auto pending = [&ready](const std::string& name) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->length = 1;
        c->samples = [&ready](std::shared_ptr<const Pcm>& out) {
            if (!ready) return MediaState::Pending;
            auto p = std::make_shared<Pcm>();
            p->samples.assign(44100, 1000);
            out = p;
            return MediaState::Ready;
        };
        return c;
    };
    auto music = pending("music"), shot = pending("shot"), gone = pending("gone");
    int vm = mixer->Play(*music, 0.5f, true);
    int vs = mixer->Play(*shot, 1, false);
    int vg = mixer->Play(*gone, 1, true);
    for (int v : {vm, vs, vg}) {
        ASSERT_GE(v, 0);
        EXPECT_TRUE(mixer->IsWaiting(v));
        EXPECT_TRUE(mixer->IsPlaying(v));
    }
    // Changes made while a voice waits must hold once samples come: this one must never start, and
    // the loop must start at 0.25, not at the 0.5 it was played with.
    mixer->Stop(vg);
    mixer->SetVolume(vm, 0.25f);
    mixer->Tick();
    EXPECT_TRUE(mixer->IsWaiting(vm));
    // Real time has to pass here: the wait goes 50 ms beyond kLateShot, so the one-shot is too
    // late while the loop may still start.
    SDL_Delay(Uint32(MixerBackend::kLateShot * 1000) + 50);
    ready = true;
    mixer->Tick();
    EXPECT_TRUE(mixer->IsPlaying(vm));
    EXPECT_FALSE(mixer->IsWaiting(vm));
    EXPECT_NEAR(mixer->VolumeOf(vm), 0.25f, 0.01f);
    EXPECT_FALSE(mixer->IsPlaying(vs));  // too late for a one-shot
    EXPECT_FALSE(mixer->IsPlaying(vg));
}

// Converted samples past the budget: the least recently played clip that is not playing goes and is
// asked for again at its next play; a playing one stays whatever the budget.
TEST_F(AudioMixerTest, PastTheBudgetAClipNotPlayingLetsItsSamplesGoAndGetsThemAgainWhenPlayed) {
    std::map<std::string, int> asked;
    auto clip = [&asked](const std::string& name) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->length = 1;
        // The name is captured by value because the closure outlives the call that made it; the
        // counts are shared by reference.
        c->samples = [&asked, name](std::shared_ptr<const Pcm>& out) {
            ++asked[name];
            auto p = std::make_shared<Pcm>();
            p->samples.assign(44100, 1000);
            out = p;
            return MediaState::Ready;
        };
        return c;
    };
    auto a = clip("a"), b = clip("b"), c = clip("c");
    mixer->chunkBudget = 1;  // room for none: only what plays or was just asked for stays
    int va = mixer->Play(*a, 1, true);
    int vb = mixer->Play(*b, 1, true);
    EXPECT_EQ(mixer->clipCount(), 2u) << "a plays: it stays";
    mixer->Stop(va);
    mixer->Stop(vb);
    // Playing c makes the mixer look at its budget again. Nothing holds a and b any longer, so
    // only c is left.
    mixer->Play(*c, 1, false);
    EXPECT_EQ(mixer->clipCount(), 1u) << "a and b stopped: their samples went";
    int again = mixer->Play(*a, 1, true);
    EXPECT_TRUE(mixer->IsPlaying(again));
    EXPECT_EQ(asked["a"], 2) << "asked again, not lost";
    EXPECT_EQ(asked["b"], 1);
    mixer->chunkBudget = 64u << 20;
    // The first of these plays asks for b a second time, since its samples went earlier. The next
    // finds them kept, so the count stays at 2.
    mixer->Play(*b, 1, false);
    mixer->Play(*b, 1, false);
    EXPECT_EQ(asked["b"], 2) << "within the budget a clip is kept";
}
