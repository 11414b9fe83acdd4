// Balances near the top of the int range stop at the largest int instead of wrapping.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/core/Amounts.h"
#include "tests/support/GameFixture.h"

namespace {

// Checks that sums and products clamp at the ends of the int range, first on the helpers alone and
// then through driver commands in a running game. The game's balances start 647 below the limit,
// so one ordinary gain is enough to cross it.
constexpr int kMax = std::numeric_limits<int>::max();

TEST(Amounts, SumsAndMultiplesStopAtTheEndsOfTheRange) {
    EXPECT_EQ(amounts::SaturatingAdd(2147483000, 1000), kMax);
    EXPECT_EQ(amounts::SaturatingAdd(-2147483000, -1000), std::numeric_limits<int>::min());
    EXPECT_EQ(amounts::SaturatingAdd(kMax, -1), kMax - 1);
    // The product would be 3000000000, which doesn't fit an int.
    EXPECT_EQ(amounts::SaturatingMul(2, 1'500'000'000), kMax);
    EXPECT_EQ(amounts::SaturatingMul(2, 21), 42);
}

struct BalanceLimits : GameFixture {};

TEST_F(BalanceLimits, FaithCrystalsAndTheBonusSaturateThroughTheGame) {
    Frames(3);
    struct Case {
        const char* set;
        const char* op;
        const char* read;
    };
    for (Case c : {Case{"set MainGameManager.faithAmount 2147483000", "call MainGameManager.SetFaith(1000)",
                        "get MainGameManager.CurrentFaithAmount"},
                   Case{"set MainGameManager.crystallsAmount 2147483000", "call MainGameManager.SetCrystalls(1000)",
                        "get MainGameManager.CurrentCrystallsAmount"}}) {
        SCOPED_TRACE(c.op);
        Ok(c.set);
        Ok(c.op);
        EXPECT_EQ(Ok(c.read), std::to_string(kMax));
        // Reading again a frame later shows that the game's own update leaves the clamped balance
        // alone.
        Frames(1);
        EXPECT_EQ(Ok(c.read), std::to_string(kMax));
    }
    // The doubled bonus of a result panel on a full balance.
    Ok("set MainGameManager.faithAmount 2147483000");
    // Both steps overflow here: the doubling by itself, and then adding the result to the balance.
    Ok("set MainGameManager.FaithBonusAmount 1500000000");
    Ok("call MainGameManager.GetDoubleBonus()");
    EXPECT_EQ(Ok("get MainGameManager.CurrentFaithAmount"), std::to_string(kMax));
    // Spending still works from the top.
    Ok("call MainGameManager.SetFaith(-47)");
    // The part cut off is not remembered as credit, so spending 47 comes straight off the maximum
    // and leaves 2147483600.
    EXPECT_EQ(Ok("get MainGameManager.CurrentFaithAmount"), std::to_string(kMax - 47));
}

}  // namespace
