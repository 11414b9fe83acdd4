// Every field of the record goes through the managers and back: a record with a distinct value
// in every field is loaded by the game and saved again to the same bytes, so a line forgotten in
// the copying to or from the managers fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <type_traits>
#include <variant>

#include "game/persistence/PlayerParams.h"
#include "game/persistence/RecordFile.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// How many looks of each kind the scene offers: a record can only name one of those.
struct Pools {
    int skins = 0, platforms = 0, citySkins = 0;
};

// The last look of a pool (the first, when that is all there is), or 0 for an empty pool.
int LastOf(int size) { return size > 0 ? size - 1 : 0; }

// Each field its own value: whole numbers 101, 108, 115, …, reals 0.5, 0.75, …, every flag
// `flags`. Fields the game only takes within a range get a valid value of their own.
PlayerParams Distinct(bool flags, const Pools& pools) {
    PlayerParams p;
    int i = 0;
    for (const auto& field : kPlayerParamsFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(p.*member)>;
                if constexpr (std::is_same_v<T, int>) p.*member = 101 + 7 * i + (flags ? 0 : 3);
                else if constexpr (std::is_same_v<T, float>) p.*member = 0.5f + 0.25f * float(i) + (flags ? 0.f : 0.125f);
                else if constexpr (std::is_same_v<T, bool>) p.*member = flags;
                else p.*member = 21h + 30min + 5s + 250ms;
            },
            field.member);
        ++i;
    }
    p.Age = flags ? 2 : 3;                 // an era the tuning knows
    p.skinIndex = LastOf(pools.skins);     // looks that exist
    p.currentPlatform = LastOf(pools.platforms);
    p.currentCitySkin = flags ? LastOf(pools.citySkins) : std::min(1, LastOf(pools.citySkins));
    p.Language = flags ? 0 : 1;            // Russian, English
    return p;
}

struct RecordRoundTrip : GameFixture, ::testing::WithParamInterface<bool> {
    // A first start, on a folder of its own, tells the sizes of the pools.
    void SetUp() override {
        StartGame();
        pools.skins = int(Num("SkinsManager.skinsPool.length"));
        pools.platforms = int(Num("SkinsManager.platformsPool.length"));
        pools.citySkins = int(Num("SkinsManager.citySkinsPool.length"));
        game_.reset();
    }
    TempFolder data;
    Pools pools;
};

TEST_P(RecordRoundTrip, EveryFieldComesBackAsItWent) {
    const PlayerParams written = Distinct(GetParam(), pools);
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
