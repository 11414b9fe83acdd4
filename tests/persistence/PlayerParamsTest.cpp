// The record's JSON form: exact text, exact round trips, and what a reader refuses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "game/persistence/PlayerParams.h"

namespace {

using namespace std::chrono_literals;

// Holds negative numbers, the limits of int and float, a negative zero and fractions with no exact
// float form. ArenaSkin, MeatPlatform, RainbowPlatform and GothicCity are not set here, so they
// keep their defaults and show as 0 in kKnownText.
PlayerParams KnownRecord() {
    PlayerParams p;
    p.Faith = 1250;
    p.Crystalls = -3;
    p.Age = 2;
    p.LastTime = 21h + 30min + 5s + 250ms;
    p.UpgradeCount = 17;
    p.Difficult = 0.1f;
    p.PeopleBonus = std::numeric_limits<int>::max();
    p.isDream = true;
    p.durationSessionBonus = 1.f;
    p.lastDiffMod = 4;
    p.skinIndex = 1;
    p.ThickBricks = 1e10f;
    // Plain float comparison treats -0 and 0 as equal, so it is the "-0.0" in the exact text that
    // pins down the sign.
    p.ZeroGravity = -0.f;
    p.Tools = 0.3f;
    p.Cultists = 1.f / 3.f;
    p.PowerBolts = std::numeric_limits<float>::max();
    p.Ads = false;
    p.normalHighscore = 12;
    p.highHighscore = std::numeric_limits<int>::min();
    p.nightmareHighscore = 0;
    p.currentStage = 5;
    p.isRated = true;
    p.TutorialPassed = false;
    p.nextTutorialStage = 9;
    p.currentDailyReward = 3;
    p.lastVisit = -1;
    p.currentPlatform = 2;
    p.currentCitySkin = 1;
    p.Language = 0;
    p.isGDPC = true;
    p.isGDPCAccepted = false;
    p.MoreHouses = 1;
    p.SkillBalance = 2;
    p.StrongDefence = 3;
    p.FaithPower = 4;
    p.StrongBuildings = 5;
    p.Fans = 6;
    p.SkillSupportCrew = 7;
    p.SpeedBuild = 8;
    p.Comfort = 9;
    p.SkillHarves = 10;
    p.SkullSkin = 1;
    p.EyePlatform = 1;
    p.TentaclesPlatform = 1;
    p.PastaPlatform = 1;
    p.CastleCity = 1;
    return p;
}

// The literals join into one line without spaces, with the members in the order the encoder writes
// them. Renaming, adding or moving a field changes this text, and with it the files that players
// already have.
const char* const kKnownText =
    R"({"Faith":1250,"Crystalls":-3,"Age":2,"LastTime":"21:30:05.250","UpgradeCount":17,"Difficult":0.1,)"
    R"("PeopleBonus":2147483647,"isDream":true,"durationSessionBonus":1,"lastDiffMod":4,"skinIndex":1,)"
    R"("ThickBricks":1e+10,"ZeroGravity":-0.0,"Tools":0.3,"Cultists":0.33333334,"PowerBolts":3.4028235e+38,)"
    R"("Ads":false,"normalHighscore":12,"highHighscore":-2147483648,"nightmareHighscore":0,"currentStage":5,)"
    R"("isRated":true,"TutorialPassed":false,"nextTutorialStage":9,"currentDailyReward":3,"lastVisit":-1,)"
    R"("currentPlatform":2,"currentCitySkin":1,"Language":0,"isGDPC":true,"isGDPCAccepted":false,)"
    R"("MoreHouses":1,"SkillBalance":2,"StrongDefence":3,"FaithPower":4,"StrongBuildings":5,"Fans":6,)"
    R"("SkillSupportCrew":7,"SpeedBuild":8,"Comfort":9,"SkillHarves":10,"SkullSkin":1,"ArenaSkin":0,)"
    R"("EyePlatform":1,"MeatPlatform":0,"TentaclesPlatform":1,"RainbowPlatform":0,"PastaPlatform":1,)"
    R"("GothicCity":0,"CastleCity":1})";

// A refused text fails the test with the reader's own message, then yields a default record so
// that the caller can carry on comparing.
PlayerParams Decoded(std::string_view text) {
    auto result = DecodePlayerParams(text);
    EXPECT_TRUE(result) << text << ": " << result.error;
    return result.record.value_or(PlayerParams{});
}

TEST(PlayerParamsJson, KnownRecordHasExactText) {
    EXPECT_EQ(EncodePlayerParams(KnownRecord()), kKnownText);
    EXPECT_EQ(Decoded(kKnownText), KnownRecord());
}

TEST(PlayerParamsJson, TableHoldsEachFieldOnce) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kPlayerParamsFields.size(); ++i) {
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(kPlayerParamsFields[i].name).second) << kPlayerParamsFields[i].name;
        // Pointers to members can be compared for equality but have no order, so they cannot go
        // into a set and are checked pair by pair. Two entries sharing a member would write the
        // same value under two names.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(kPlayerParamsFields[i].member == kPlayerParamsFields[j].member)
                << kPlayerParamsFields[i].name << " and " << kPlayerParamsFields[j].name << " share a member";
    }
}

// Random records with floats drawn from every bit pattern (subnormals, extremes, -0) survive exactly.
TEST(PlayerParamsJson, RandomRecordsRoundTripBitForBit) {
    // The seed is fixed, so a failing round can be repeated exactly.
    std::mt19937_64 rng(20240307);
    for (int round = 0; round < 1000; ++round) {
        PlayerParams p;
        for (const auto& field : kPlayerParamsFields) {
            // The table stores each member pointer in a variant. The visitor is instantiated for
            // each pointer type, and T is the type of the field behind it.
            std::visit(
                [&](auto m) {
                    using T = std::remove_reference_t<decltype(p.*m)>;
                    if constexpr (std::is_same_v<T, float>) {
                        float f;
                        // Takes 32 random bits as a float and draws again on NaN or infinity,
                        // because the encoder replaces those and they could not come back
                        // unchanged.
                        do f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
                        while (!std::isfinite(f));
                        p.*m = f;
                    } else if constexpr (std::is_same_v<T, bool>) {
                        p.*m = rng() & 1;
                    } else if constexpr (std::is_same_v<T, int>) {
                        // Going through 32 unsigned bits reaches the whole range of int, negative
                        // values included.
                        p.*m = static_cast<int>(static_cast<std::uint32_t>(rng()));
                    } else {
                        p.*m = TimeSpan{static_cast<long long>(rng())};
                    }
                },
                field.member);
        }
        std::string text = EncodePlayerParams(p);
        // The text must hold no white space at all, so the values cannot introduce any either.
        ASSERT_EQ(text.find_first_of(" \n\t\r"), std::string::npos) << text;
        ASSERT_EQ(Decoded(text), p) << text;
    }
}

TEST(PlayerParamsJson, FloatsUseTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"}, {1.f, "1"}, {-2.5f, "-2.5"}, {1e10f, "1e+10"}, {16777216.f, "16777216"},
        {1e-45f, "1e-45"}, {1.17549435e-38f, "1.1754944e-38"}, {-0.f, "-0.0"}, {0.f, "0"},
    };
    for (const auto& c : cases) {
        PlayerParams p;
        p.Difficult = c.value;
        // The smallest normal float is given with nine digits above, but eight are enough to read
        // the same bits back, so eight are written. 16777216 is written in full because that is no
        // longer than its exponent form.
        EXPECT_EQ(PlayerParamsFieldText(p, *FindPlayerParamsField("Difficult")), c.text);
    }
}

TEST(PlayerParamsJson, NonFiniteFloatsAreWrittenFiniteAndReported) {
    PlayerParams p;
    p.Tools = std::numeric_limits<float>::quiet_NaN();
    p.Cultists = -std::numeric_limits<float>::infinity();
    std::string warning;
    // JSON has no form for NaN or infinity. NaN becomes 0 and negative infinity becomes the lowest
    // finite float, so the file stays readable, and the warning names both fields.
    auto back = Decoded(EncodePlayerParams(p, &warning));
    EXPECT_EQ(back.Tools, 0.f);
    EXPECT_EQ(back.Cultists, -std::numeric_limits<float>::max());
    EXPECT_NE(warning.find("Tools"), std::string::npos) << warning;
    EXPECT_NE(warning.find("Cultists"), std::string::npos) << warning;
}

TEST(PlayerParamsJson, ReadingTakesAnyOrderIgnoresUnknownAndLeavesMissingFresh) {
    // An old file, members shuffled, with members and nesting this game doesn't know.
    PlayerParams expected;
    expected.Faith = 40;
    expected.isRated = true;
    expected.Difficult = 1.5f;
    expected.LastTime = 6h;
    expected.lastDiffMod = 3;
    // Names must match exactly and at the top level: neither "faith":7 nor the Faith inside
    // "Future" reaches the field. "Extra" is far too large for a float but does no harm, because
    // unknown members are not converted.
    auto got = Decoded(
        R"({"isRated":true,"Future":{"Faith":999,"list":[1,{"x":null}]},"lastDiffMod":3,)"
        R"("LastTime":"06:00:00.000","faith":7,"Difficult":1.5,"Extra":1e300,"Faith":40})");
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Decoded("{}"), PlayerParams{});
    EXPECT_EQ(Decoded(" \n{ \"Faith\" : 1 }\n"), PlayerParams{.Faith = 1});
}

TEST(PlayerParamsJson, ReadingAcceptsWholeNumbersInAnyNumberForm) {
    struct Case {
        const char* text;
        int faith;
        float difficult;
    } cases[] = {
        {R"({"Faith":2147483647})", 2147483647, 0},
        {R"({"Faith":-2147483648})", std::numeric_limits<int>::min(), 0},
        {R"({"Faith":1e3})", 1000, 0},
        {R"({"Faith":7.0})", 7, 0},
        {R"({"Difficult":2})", 0, 2.f},
        {R"({"Difficult":1e-60})", 0, 0.f},
        {R"({"Difficult":3.40282356e38})", 0, std::numeric_limits<float>::max()},
        {R"({"Faith":1,"Faith":2})", 2, 0},
    };
    // Both fields are compared in each case, so the one that is not in the text must still have
    // its default of 0. When a name appears twice, the last value wins. 3.40282356e38 lies
    // slightly above the largest float but rounds to it, so it is accepted, and 1e-60 rounds to 0.
    for (const auto& c : cases) {
        auto got = Decoded(c.text);
        EXPECT_EQ(got.Faith, c.faith) << c.text;
        EXPECT_EQ(got.Difficult, c.difficult) << c.text;
    }
}

TEST(PlayerParamsJson, TextThatIsNotARecordIsRefusedWithTheReason) {
    struct Case {
        std::string text;
        // Matching only a part leaves the rest of the message free to change. The texts that name
        // a field also make sure the player's file can be traced to the faulty member.
        const char* reason;  // part of the error message
    } cases[] = {
        {"", "parse error"},
        {"[1,2]", "must be a JSON object"},
        {"3", "must be a JSON object"},
        {"null", "must be a JSON object"},
        {std::string(kKnownText).substr(0, 300), "parse error"},
        {std::string(kKnownText) + "x", "parse error"},
        {"{\"Faith\":1}{}", "parse error"},
        {"{\"Faith\":1,}", "parse error"},
        {"{\"Faith\":3e10}", "\"Faith\": 3e10 is out of the range"},
        {"{\"Faith\":2147483648}", "\"Faith\": 2147483648 is out of the range"},
        {"{\"Faith\":-2147483649}", "out of the range"},
        {"{\"Faith\":18446744073709551616}", "out of the range"},
        {"{\"Faith\":1.5}", "not a whole number"},
        {"{\"Difficult\":1e39}", "\"Difficult\": 1e39 is out of the range of a 32-bit float"},
        {"{\"Difficult\":1e400}", "number overflow"},
        {"{\"Faith\":\"3\"}", "\"Faith\" must be a whole number"},
        {"{\"isDream\":1}", "\"isDream\" must be true or false"},
        {"{\"Ads\":null}", "\"Ads\" must be true or false"},
        {"{\"Tools\":[1]}", "\"Tools\" must be a number"},
        {"{\"Faith\":{}}", "\"Faith\" must be a whole number"},
        {"{\"LastTime\":5}", "\"LastTime\" must be a time text"},
        {"{\"LastTime\":\"25:61:00\"}", "is not a time of the form"},
        {"{\"Faith\":NaN}", "parse error"},
        {"{\"Faith\":1 // note\n}", "parse error"},
        {"{\"\xff\":1}", "parse error"},
    };
    // Two limits are at work for large numbers: 1e39 fits a double and is refused by the check for
    // a 32-bit float, while 1e400 is already too large for the parser. Whole numbers are refused
    // one step past either end of int, not wrapped round.
    for (const auto& c : cases) {
        auto result = DecodePlayerParams(c.text);
        EXPECT_FALSE(result) << c.text;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.text << " gave: " << result.error;
    }
}

TEST(PlayerParamsJson, TimeSpanText) {
    // The lowest value, -kMax - 1, has a magnitude one greater than kMax, so it cannot be turned
    // into text by negating it first.
    constexpr long long kMax = std::numeric_limits<long long>::max();
    struct Case {
        long long ms;
        const char* text;
    } written[] = {
        {0, "00:00:00.000"},
        {77405250, "21:30:05.250"},
        {86399999, "23:59:59.999"},
        {90000000, "25:00:00.000"},
        {360000000, "100:00:00.000"},
        {-1, "-00:00:00.001"},
        {kMax, "2562047788015:12:55.807"},
        {-kMax - 1, "-2562047788015:12:55.808"},
    };
    // Hours are not carried into days: 90000000 ms is written as 25:00:00.000. Each text must also
    // read back to the same count of milliseconds.
    for (const auto& c : written) {
        EXPECT_EQ(TimeSpanToText(TimeSpan{c.ms}), c.text);
        EXPECT_EQ(TimeSpanFromText(c.text), TimeSpan{c.ms}) << c.text;
    }
    // These shorter forms can be read but are never written, so they are checked in one direction.
    // The digits after the point are a decimal fraction: .5 means 500 ms and .07 means 70 ms.
    Case readOnly[] = {{77405000, "21:30:05"}, {77405500, "21:30:05.5"}, {25200070, "7:00:00.07"}};
    for (const auto& c : readOnly) EXPECT_EQ(TimeSpanFromText(c.text), TimeSpan{c.ms}) << c.text;
    // Minutes and seconds need two digits and stay below 60, and at most three digits may follow
    // the point. 2562047788015:12:55.808 is refused as one millisecond too many, although the same
    // text with a minus sign is the lowest valid value.
    for (const char* bad : {"", "-", "21:30", "21:60:00", "21:30:60", "21:30:05.", "21:30:05.1234", " 21:30:05",
                            "21:30:05Z", "2562047788015:12:55.808", "99999999999999:00:00", "21:3:05", "+1:00:00"})
        EXPECT_FALSE(TimeSpanFromText(bad)) << bad;
}

TEST(PlayerParamsJson, SettingOneFieldFromTextTouchesOnlyThatField) {
    PlayerParams p;
    const auto& faith = *FindPlayerParamsField("Faith");
    // An empty string means success. Otherwise the result is the reason for the refusal.
    EXPECT_EQ(SetPlayerParamsField(p, faith, "12"), "");
    // The text goes on to name a second member, yet only the field that was asked for changes, as
    // the comparison with a whole record shows.
    EXPECT_EQ(SetPlayerParamsField(p, faith, R"(5,"Crystalls":9)"), "");
    EXPECT_EQ(p, PlayerParams{.Faith = 5});
    EXPECT_NE(SetPlayerParamsField(p, faith, "3e10"), "");
    // A refused value leaves the field at its earlier 5.
    EXPECT_EQ(p.Faith, 5);
    // The text is a JSON value, so a time needs its own quotation marks.
    EXPECT_EQ(SetPlayerParamsField(p, *FindPlayerParamsField("LastTime"), "\"22:15:00.000\""), "");
    EXPECT_EQ(p.LastTime, 22h + 15min);
    // The lookup distinguishes upper and lower case and returns null when nothing matches, so only
    // a name known to be in the table may be dereferenced directly as above.
    EXPECT_EQ(FindPlayerParamsField("faith"), nullptr);
}

}  // namespace
