// The sound device opens on a thread while the window comes up, so the mixer may reach a game that
// already runs, or never come: the game plays on either way, and what loops is heard once it comes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AudioOpener.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameFixture.h"

namespace {

struct Heard {
    std::string name;
    bool loop;
};

// Hears what the game plays.
struct Ears : engine::AudioBackend {
    std::vector<Heard>* heard;
    explicit Ears(std::vector<Heard>* h) : heard(h) {}
    int Play(const engine::AudioClip& clip, float, bool loop) override {
        heard->push_back({clip.name, loop});
        return int(heard->size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

struct LateSound : GameFixture {};

TEST_F(LateSound, AMixerThatComesWhileTheMenuRunsPlaysItsMusicAndWhatFollows) {
    Frames(60);
    Ok("press GDPCYesButton");
    Frames(60);  // the menu with its theme, silent so far
    ASSERT_EQ(Ok("get SoundManager.backgroundSource.isPlaying"), "true");
    std::vector<Heard> heard;
    game().engine().audio.SetBackend(std::make_unique<Ears>(&heard));
    ASSERT_FALSE(heard.empty()) << "the theme already on is not picked up";
    EXPECT_EQ(heard[0].name, "theme_menu");
    EXPECT_TRUE(heard[0].loop);
    EXPECT_EQ(heard.size(), 1u) << "only what loops starts late";
    Ok("press StartButton");
    Frames(5);
    EXPECT_GT(heard.size(), 1u) << "sounds after the mixer came are played on it";
}

// SDL's audio driver for one test, the one it found put back after.
struct DriverFor {
    explicit DriverFor(const char* name) : had(std::getenv("SDL_AUDIODRIVER") != nullptr), was(had ? std::getenv("SDL_AUDIODRIVER") : "") {
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~DriverFor() {
        if (had) setenv("SDL_AUDIODRIVER", was.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    bool had;
    std::string was;
};

TEST_F(LateSound, TheGamePlaysOnWhenNoDeviceOpens) {
    DriverFor driver("no-such-driver");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        AudioOpener opener;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool settled = false;
        while (!settled && std::chrono::steady_clock::now() < until) {
            settled = opener.Attach(game().engine().audio);
            Frames(1);
        }
        EXPECT_TRUE(settled);
        EXPECT_EQ(game().engine().audio.backend(), nullptr);
        EXPECT_TRUE(opener.Attach(game().engine().audio)) << "asked again, it stays settled";
    }
    Frames(60);
    EXPECT_EQ(Ok("get MainGameManager.isLoading"), "false");
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(LateSound, ADeviceThatOpensIsTakenBetweenFrames) {
    DriverFor driver("dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        AudioOpener opener;
        Frames(60);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!opener.Attach(game().engine().audio) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        EXPECT_NE(game().engine().audio.backend(), nullptr);
        Frames(30);
        game().engine().audio.SetBackend(nullptr);  // closes the device before SDL's events go
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
