// Between runs the bot spends its faith as a player would, and moves the city to the next era
// once enough is bought; the upgrades keep its city standing longer.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/bot/Bot.h"
#include "tests/support/GameFixture.h"

namespace {

struct BotProgress : GameFixture {};

TEST_F(BotProgress, FaithBuysUpgradesTheSecondEraComesAndTheCityLastsToTheNight) {
    Bot bot(game());
    const size_t runs = 10;
    for (int f = 0; f < 60 * 60 * 60 && bot.runs().size() < runs; ++f) bot.Step();
    ASSERT_EQ(bot.runs().size(), runs) << bot.lastProblem();
    EXPECT_GE(bot.upgradesBought(), 6);
    EXPECT_EQ(Dump()["upgrades"]["UpgradeCount"], bot.upgradesBought());
    EXPECT_GE(bot.highestEra(), 1) << "the second era";
    // The upgraded city earns more a run and lives to go to sleep, which the first runs don't.
    auto faith = [&](size_t i) { return bot.runs()[i].faith + bot.runs()[i].bonus; };
    EXPECT_GT(std::max({faith(7), faith(8), faith(9)}), 2 * std::max({faith(0), faith(1), faith(2)}));
    int slept = 0;
    for (size_t i = 5; i < runs; ++i) slept += bot.runs()[i].ending == "sleep";
    EXPECT_GE(slept, 1);
}

}  // namespace
