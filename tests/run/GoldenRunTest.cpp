// A golden run: the same seed, clock and script play the same run, to the same state hash; a
// different seed plays another. Any later change can show it kept a run or changed it on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StateHash.h"
#include "tests/support/GameFixture.h"

namespace {

// A player's run: consent, the menu, touches beside the platform, a specialization card after
// each short day stage, and no touch at all at the end, until the city tips over.
const std::vector<std::string> kScript = {
    "clock 12:00 100",
    "frames 5",
    "press GDPCYesButton",
    "frames 5",
    "press TutorialNoButton",
    "frames 5",
    "set LevelController.StageBaseDuration 4",
    "press StartButton",
    "frames 2",
    "press NormalButton",
    "frames 30",
    "touch-tag Right",
    "frames 20",
    "touch-tag Left",
    "frames 20",
    "touch-tag Right",
    "frames 20",
    "seconds 4",
    "press SpecCard1",
    "seconds 30",
    "set LevelController.StageBaseDuration 600",
    "press SpecCard0",
    "seconds 60",
};

struct GoldenRun : GameFixture {
    void SetUp() override {}

    // Plays the script on a fresh game; the hash after every line.
    std::vector<std::string> Play(std::uint64_t seed) {
        game_.reset();
        GameOptions o;
        o.seed = seed;
        o.lang = "en";
        game_ = std::make_unique<Game>(o);
        std::vector<std::string> hashes;
        for (const auto& line : kScript) {
            Ok(line);
            std::string h = Ok("hash");
            EXPECT_EQ(h.size(), 16u) << h;
            EXPECT_EQ(h.find_first_not_of("0123456789abcdef"), std::string::npos) << h;
            hashes.push_back(h);
        }
        return hashes;
    }
};

TEST_F(GoldenRun, TheSameSeedAndScriptPlayTheSameRun) {
    const auto first = Play(11);
    // The script got through a whole run: cards were chosen and the city tipped over.
    auto d = Dump();
    EXPECT_EQ(d["runOver"], true);
    EXPECT_EQ(d["isRunning"], false);
    EXPECT_GE(d["faith"].get<int>(), 1);
    const auto again = Play(11);
    EXPECT_EQ(first, again);
    EXPECT_EQ(Ok("hash"), StateHashHex(game()));

    const auto other = Play(12);
    EXPECT_NE(first.back(), other.back()) << "another seed draws other houses and cards";
    EXPECT_EQ(first.front(), other.front()) << "nothing is drawn before the run starts";
}

TEST_F(GoldenRun, TheHashSeesEveryObjectNotOnlyTheDump) {
    GameOptions o;
    o.seed = 1;
    game_ = std::make_unique<Game>(o);
    Frames(3);
    const std::string before = Ok("hash");
    EXPECT_EQ(Ok("hash"), before) << "reading changes nothing";
    // A hidden object the dump doesn't show moves by a hair.
    engine::Object* moved = nullptr;
    for (const auto& obj : game().engine().scene.objects())
        if (!obj->activeInHierarchy() && !obj->isTemplate()) moved = obj.get();
    ASSERT_NE(moved, nullptr);
    moved->transform.SetLocalX(moved->transform.localPosition().x + (0.001f));
    EXPECT_NE(Ok("hash"), before);
    moved->transform.SetLocalX(moved->transform.localPosition().x - (0.001f));
    moved->tag = "Moved";
    EXPECT_NE(Ok("hash"), before);
    EXPECT_EQ(Do("hash now"), "error: hash takes nothing");
}

}  // namespace
