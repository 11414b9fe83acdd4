// Every field of the record goes through the managers and back: a record with a distinct value
// in every field is loaded by the game and saved again to the same bytes, so a line forgotten in
// the copying to or from the managers fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <utility>
#include <string>
#include <type_traits>
#include <variant>

#include "game/persistence/PlayerParams.h"
#include "game/persistence/RecordFile.h"
#include "game/persistence/RecordLimits.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// What the running game accepts: how many looks each pool offers (a record can only name one
// of those), and the limits a loaded record is brought inside.
struct Scene {
    int skins = 0, platforms = 0, citySkins = 0;
    RecordLimits limits;
};

// The last look of a pool (the first, when that is all there is), or 0 for an empty pool.
int LastOf(int size) { return size > 0 ? size - 1 : 0; }

// The range the game keeps a whole-number field in, found by asking the limits for the extremes.
std::pair<int, int> RangeOf(int PlayerParams::*member, const RecordLimits& limits) {
    PlayerParams lo, hi;
    lo.*member = std::numeric_limits<int>::min();
    hi.*member = std::numeric_limits<int>::max();
    ClampToLimits(lo, limits);
    ClampToLimits(hi, limits);
    return {lo.*member, hi.*member};
}

// Each field its own value where its range allows: whole numbers 101, 108, 115, … (or a value
// of their own inside a narrow range), reals 0.5, 0.75, …, every flag `flags`. Fields that name
// an era, a look or a language get one the game has.
PlayerParams Distinct(bool flags, const Scene& scene) {
    PlayerParams p;
    int i = 0;
    for (const auto& field : kPlayerParamsFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(p.*member)>;
                if constexpr (std::is_same_v<T, int>) {
                    const int wanted = 101 + 7 * i + (flags ? 0 : 3);
                    auto [lo, hi] = RangeOf(member, scene.limits);
                    const long long span = (long long)hi - lo + 1;
                    // In a narrow range the lowest value (a fresh player's) is left out, unless
                    // the range is a yes/no, whose two cases then take turns.
                    if (wanted >= lo && wanted <= hi) p.*member = wanted;
                    else if (span <= 2) p.*member = int(lo + (wanted % span));
                    else p.*member = int(lo + 1 + (wanted % (span - 1)));
                } else if constexpr (std::is_same_v<T, float>) {
                    p.*member = 0.5f + 0.25f * float(i) + (flags ? 0.f : 0.125f);
                } else if constexpr (std::is_same_v<T, bool>) {
                    p.*member = flags;
                } else {
                    p.*member = 21h + 30min + 5s + 250ms;
                }
            },
            field.member);
        ++i;
    }
    p.Age = flags ? scene.limits.maxAge : std::max(0, scene.limits.maxAge - 1);
    p.skinIndex = LastOf(scene.skins);
    p.currentPlatform = LastOf(scene.platforms);
    p.currentCitySkin = flags ? LastOf(scene.citySkins) : std::min(1, LastOf(scene.citySkins));
    p.Language = flags ? 0 : 1;  // Russian, English
    p.lastVisit = flags ? 276 : 279;  // a day of the year, for the clock below
    p.currentStage = flags ? 151 : 154;  // below the records, so no record is beaten at load
    p.isDream = false;  // a sleeping city wakes as it loads: it can't come back as it went
    return p;
}

struct RecordRoundTrip : GameFixture, ::testing::WithParamInterface<bool> {
    // A first start, on a folder of its own, tells what the scene accepts.
    void SetUp() override {
        StartGame();
        scene.skins = int(Num("SkinsManager.skinsPool.length"));
        scene.platforms = int(Num("SkinsManager.platformsPool.length"));
        scene.citySkins = int(Num("SkinsManager.citySkinsPool.length"));
        scene.limits = SceneRecordLimits();
        game_.reset();
    }
    TempFolder data;
    Scene scene;
};

TEST_P(RecordRoundTrip, EveryFieldComesBackAsItWent) {
    const PlayerParams written = Distinct(GetParam(), scene);
    PlayerParams inside = written;
    ASSERT_TRUE(ClampToLimits(inside, scene.limits).empty()) << "every value is one the game accepts";
    {
        std::ofstream out(data / RecordFile::kFileName, std::ios::binary);
        out << EncodePlayerParams(written);
    }
    StartGame("en", data.path().string());
    // The clock stands where the record left off, so no time away is paid for.
    Ok("clock 21:30:05 " + std::to_string(written.lastVisit));
    Frames(10);
    ASSERT_EQ(Ok("get SaveManager.lastSaveWritten"), "true") << "the game saves a record it has loaded";

    // The record's lastDiffMod is written from the run's stage step and never read: a loaded
    // game stands at the first step.
    PlayerParams expected = written;
    expected.lastDiffMod = 0;
    const std::string want = EncodePlayerParams(expected);
    EXPECT_EQ(ReadText(data / RecordFile::kFileName), want) << "saved as it was loaded";

    Ok("call MainGameManager.Save()");
    EXPECT_EQ(ReadText(data / RecordFile::kFileName), want) << "saved again";

    // Once more through a restart, as the player's next start does.
    Ok("restart");
    Frames(10);
    EXPECT_EQ(ReadText(data / RecordFile::kFileName), want) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(Flags, RecordRoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FlagsSet" : "FlagsClear"; });

}  // namespace
