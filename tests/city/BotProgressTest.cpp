// Between runs the bot spends its faith as a player would, and moves the city to the next era
// once enough is bought; at night it goes to sleep.
#include <gtest/gtest.h>

#include "app/bot/Bot.h"
#include "game/core/LevelController.h"
#include "tests/support/GameFixture.h"

namespace {

struct BotProgress : GameFixture {};

TEST_F(BotProgress, FaithBuysUpgradesAndTheSecondEraComesWithinFiveRuns) {
    // Measured with no advert ever ready: with one, the airship offers its advert bonuses instead of faith.
    game().ads().Settings().failNextLoads = 100000;
    Bot bot(game());
    for (int f = 0; f < 60 * 60 * 30 && bot.runs().size() < 5; ++f) bot.Step();
    ASSERT_EQ(bot.runs().size(), 5u) << bot.lastProblem();
    for (auto& r : bot.runs()) EXPECT_EQ(r.ending, "sleep") << "run " << r.run;
    EXPECT_GE(bot.upgradesBought(), 6);
    EXPECT_EQ(Dump()["upgrades"]["UpgradeCount"], bot.upgradesBought());
    EXPECT_GE(bot.highestEra(), 1) << "the second era";
    EXPECT_GT(bot.runs().back().housesBuilt, bot.runs().front().housesBuilt) << "more houses as it upgrades";
}

}  // namespace
