/*
 * Synthesizes the clips of the sound catalogue and checks the samples themselves as well as the
 * names and lengths. ClipNames, ClipSeconds and MakeClip are tied together by the clip's name, and
 * the tests hold the three to one another: a listed name must give samples, and as many as its
 * length and sample rate call for. Loops must also join at the ends, and the winds must keep fixed
 * lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "content/sound/Sound.h"

namespace {

TEST(SoundCatalog, EveryClipIsAudibleAndMatchesItsListedLength) {
    for (const std::string& name : content::ClipNames()) {
        SCOPED_TRACE(name);
        engine::Pcm pcm = content::MakeClip(name);
        // These two asserts end the whole test, not just this clip, because the mean below divides
        // by the number of samples.
        ASSERT_GT(pcm.sampleRate, 0);
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_EQ(pcm.samples.size(), size_t(std::lround(content::ClipSeconds(name) * float(pcm.sampleRate))));
        double sum = 0;
        size_t atFullScale = 0;
        for (int16_t s : pcm.samples) {
            sum += double(s) * double(s);
            // The comparison adds 0 or 1, so this counts samples close to the 16-bit limit.
            atFullScale += std::abs(int(s)) >= 32700;
        }
        double rms = std::sqrt(sum / double(pcm.samples.size()));
        EXPECT_GT(rms, 300.0) << "nearly silent";
        // Integer division sets the allowance: 44100 samples give 44 + 1, so 44 may touch full
        // scale, while a clip under 1000 samples may have none.
        EXPECT_LT(atFullScale, pcm.samples.size() / 1000 + 1) << "clips";
    }
}

TEST(SoundCatalog, GenerationIsDeterministic) {
    for (const std::string& name : content::ClipNames()) {
        SCOPED_TRACE(name);
        // Two separate calls are compared, so a generator that carried random state from one call
        // to the next would fail.
        EXPECT_EQ(content::MakeClip(name).samples, content::MakeClip(name).samples);
    }
}

TEST(SoundCatalog, UnknownNameIsEmptyAndZeroLength) {
    EXPECT_TRUE(content::MakeClip("no_such_clip").samples.empty());
    EXPECT_EQ(content::ClipSeconds("no_such_clip"), 0.f);
}

// The seam of a loop must be no louder a jump than the music makes on its own.
TEST(SoundCatalog, LoopsJoinWithoutAClick) {
    for (const char* name : {"theme_menu", "theme_game", "danger_loop"}) {
        SCOPED_TRACE(name);
        engine::Pcm pcm = content::MakeClip(name);
        ASSERT_GT(pcm.samples.size(), 2u);
        std::vector<int> steps;
        for (size_t i = 1; i < pcm.samples.size(); ++i) steps.push_back(std::abs(pcm.samples[i] - pcm.samples[i - 1]));
        // Only the element at this index is put in its sorted place, so the next line must read
        // the same index. With 1000 steps that is index 990, the 99th percentile.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
        int p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), p99);
    }
}

// The weather chooses its wind sound by the event's exact length.
TEST(SoundCatalog, WindsLastAsLongAsTheirWeather) {
    const struct {
        const char* name;
        float seconds;
    } cases[] = {{"wind_0", 10.f}, {"wind_1", 6.f}, {"wind_2", 4.f}};
    for (auto& c : cases) EXPECT_EQ(content::ClipSeconds(c.name), c.seconds) << c.name;
}

TEST(SoundCatalog, NamesTheGameUsesExist) {
    // Both iterators must point into one container, so ClipNames has to hand out the same list on
    // each call.
    std::set<std::string> have(content::ClipNames().begin(), content::ClipNames().end());
    for (const char* name : {"theme_menu", "theme_game", "tap", "hit_0", "hit_1", "hit_2", "hit_3", "wind_0", "wind_1",
                             "wind_2", "danger", "danger_loop", "death", "button_click", "coin", "crystal"})
        EXPECT_TRUE(have.count(name)) << name;
}

}  // namespace
