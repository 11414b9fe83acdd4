// The device's random numbers are the same for a seed on every platform: the literal values
// below were worked out by an implementation of the generator and the reductions of its own.
#include <gtest/gtest.h>

#include <array>

#include "engine/device/Device.h"
#include "engine/device/Random.h"

using namespace engine;

namespace {

TEST(Random, ASeedGivesTheseNumbersEverywhere) {
    std::mt19937_64 standard;
    standard.discard(9999);
    EXPECT_EQ(standard(), 9981545732273789042ull);  // the generator the C++ standard pins

    Device d;
    d.Seed(1);
    std::array<int, 8> tens{}, threes{};
    for (int& v : tens) v = d.RandomInt(10);
    for (int& v : threes) v = d.RandomInt(3);
    EXPECT_EQ(tens, (std::array<int, 8>{8, 2, 0, 6, 4, 9, 8, 5}));
    EXPECT_EQ(threes, (std::array<int, 8>{2, 1, 2, 2, 2, 2, 2, 0}));
    EXPECT_EQ(d.RandomInt(2147483647), 1745010601);
    EXPECT_EQ(d.RandomInt(2147483647), 1178129226);
    EXPECT_EQ(d.RandomInt(2147483647), 1086033273);
    EXPECT_EQ(d.RandomRange(-2.5f, 7.5f), 0.1993950456380844f);
    EXPECT_EQ(d.RandomRange(-2.5f, 7.5f), 0.3604181408882141f);
    EXPECT_EQ(d.RandomRange(7.5f, -2.5f), 4.989907741546631f);  // either order
    EXPECT_EQ(d.RandomRange(-2.5f, 7.5f), 2.0812454223632812f);
}

TEST(Random, RangesHoldAndEveryValueIsAsLikely) {
    std::mt19937_64 rng(42);
    EXPECT_EQ(UniformInt(rng, 0), 0);
    EXPECT_EQ(UniformInt(rng, -3), 0);
    EXPECT_EQ(UniformInt(rng, 1), 0);
    EXPECT_EQ(UniformReal(rng, 2.f, 2.f), 2.f);

    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) {
        int v = UniformInt(rng, 7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        ++counts[size_t(v)];
    }
    for (int c : counts) {
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = UniformReal(rng, -1.f, 3.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 3.f);
        sum += v;
    }
    EXPECT_NEAR(sum / 20000, 1.0, 0.05);
}

}  // namespace
