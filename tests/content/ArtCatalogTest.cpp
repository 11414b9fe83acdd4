/*
 * Checks the generated sprites through content::SpriteNames(), which lists the names, and
 * content::MakeSprite(), which turns a name into an image. Several tests walk the whole list and
 * make every sprite afresh, so a newly listed name is covered without a change here. The sizes and
 * the required names are written out as tables and have to be kept in step with the art. A pixel
 * is a 32-bit number with its alpha in the top byte, which is why the tests shift by 24. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/Art.h"

namespace {

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

TEST(ArtCatalog, NamesAreUnique) {
    const auto& names = content::SpriteNames();
    // The set drops repeats, so a name listed twice makes it smaller than the list.
    std::set<std::string> seen(names.begin(), names.end());
    EXPECT_EQ(seen.size(), names.size());
}

TEST(ArtCatalog, EveryNameGivesAVisibleImageOfSaneSize) {
    for (const std::string& name : content::SpriteNames()) {
        SCOPED_TRACE(name);
        engine::Image img = content::MakeSprite(name);
        // An ASSERT leaves the test at once, so after one empty image the names behind it in the
        // list aren't looked at.
        ASSERT_FALSE(img.empty());
        EXPECT_GE(img.width, 8);
        EXPECT_GE(img.height, 8);
        EXPECT_LE(img.width, 2048);
        EXPECT_LE(img.height, 2048);
        ASSERT_EQ(img.pixels.size(), size_t(img.width) * size_t(img.height));
        size_t visible = 0;
        // Counts the pixels with an alpha over 16 of 255. More than one percent must pass: a house
        // of 160 x 200 has 32000 pixels and needs at least 321.
        for (uint32_t p : img.pixels) visible += (p >> 24) > 16;
        EXPECT_GT(visible, img.pixels.size() / 100) << "almost fully transparent";
    }
}

TEST(ArtCatalog, GenerationIsDeterministic) {
    for (const std::string& name : content::SpriteNames()) {
        SCOPED_TRACE(name);
        // Makes the image twice and compares every pixel. A drawing that took the time or a new
        // random seed on each call would fail here.
        EXPECT_EQ(content::MakeSprite(name).pixels, content::MakeSprite(name).pixels);
    }
}

TEST(ArtCatalog, UnknownNameGivesEmptyImage) {
    EXPECT_TRUE(content::MakeSprite("").empty());
    // The name has the form of a house, but there is no such house. It must give an empty image
    // and not one drawn from whatever numbers the name holds.
    EXPECT_TRUE(content::MakeSprite("house_9_9").empty());
}

// The scene places and sizes sprites by these; docs/art.md lists the same.
TEST(ArtCatalog, FamiliesKeepTheirDocumentedSizes) {
    const struct {
        const char* name;
        int w, h;
    } cases[] = {
        {"house_1_1", 160, 200},        {"gothic_house_3_4", 160, 200}, {"castle_house_2_2", 160, 200},
        {"house_damaged", 160, 200},    {"house_ruin", 160, 200},       {"main_1", 256, 300},
        {"gothic_main_4", 256, 300},    {"castle_main_3", 256, 300},    {"platform", 920, 140},
        {"platform_tentacles", 920, 140}, {"sky_day", 1280, 720},       {"sky_night", 1280, 720},
        {"tower", 96, 192},             {"castle_tower_head", 96, 96},  {"bolt", 24, 64},
        {"monster_flying_0", 128, 128}, {"monster_slender_attack", 112, 208}, {"monster_slug_death", 144, 96},
        {"monster_portal_2", 128, 128}, {"fire_3", 96, 128},            {"airship", 256, 160},
        {"button", 96, 96},             {"panel", 128, 128},            {"bar_fill", 256, 32},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name that is no longer known gives an empty image, and then fails on the sizes below.
        engine::Image img = content::MakeSprite(c.name);
        EXPECT_EQ(img.width, c.w);
        EXPECT_EQ(img.height, c.h);
    }
}

// Buildings are placed by their bottom centre, so their base must touch the bottom edge.
TEST(ArtCatalog, BuildingsStandOnTheBottomEdge) {
    for (const std::string& name : content::SpriteNames()) {
        // Houses and main houses are found by a part of the name, so "gothic_house_3_4",
        // "house_damaged" and "house_ruin" count too. Towers are compared by the whole name:
        // "castle_tower_head" is no building and needn't reach the bottom edge.
        bool building = name.find("house_") != std::string::npos || name.find("main_") != std::string::npos ||
                        name == "tower" || name == "gothic_tower" || name == "castle_tower";
        if (!building) continue;
        SCOPED_TRACE(name);
        engine::Image img = content::MakeSprite(name);
        int opaque = 0;
        // Looks at the lowest row only and counts pixels that are almost opaque. More than a
        // quarter of the width is needed, for a house 160 wide at least 41, so a soft shadow or a
        // thin post isn't enough.
        for (int x = 0; x < img.width; ++x) opaque += (img.at(x, img.height - 1) >> 24) > 200;
        EXPECT_GT(opaque, img.width / 4);
    }
}

// Other engineers code against these names.
TEST(ArtCatalog, NamesTheGameUsesExist) {
    // A set, because each required name is looked up in it. The lookup is exact, capitals
    // included.
    std::set<std::string> have(content::SpriteNames().begin(), content::SpriteNames().end());
    const char* required[] = {
        "house_1_1", "house_3_4", "main_1", "main_4", "house_damaged", "house_ruin", "gothic_house_2_3", "gothic_main_2",
        "castle_house_1_4", "castle_main_1", "fire_0", "fire_3", "platform", "platform_eye", "platform_meat",
        "platform_tentacles", "platform_rainbow", "platform_pasta", "pivot", "touch_left", "touch_right", "sky_day",
        "sky_night", "sky_skull", "sky_arena", "monster_flying_0", "monster_slender_2", "monster_slug_attack",
        "monster_portal_death", "tower", "gothic_tower", "castle_tower", "bolt", "airship", "rain_drop", "snow_flake",
        "lightning", "wind_streak", "fans", "icon_faith", "icon_crystal", "skill_balance", "skill_attack",
        "skill_support", "card_PowerfullBolts", "card_ThickBricks", "card_ZeroGravity", "card_Tools", "card_Cultists",
        "card_Repair", "card_Recharge", "bonus_MoreFaith", "bonus_AmmoGod", "bonus_Anomaly", "bonus_AdsCrystalls",
        "bonus_FreeCrystals", "bonus_FreeFaith", "daily_1", "daily_7", "button", "button_pressed", "panel", "bar_bg",
        "bar_fill", "slider_track", "slider_knob", "wind_left", "wind_right", "logo",
    };
    for (const char* name : required) EXPECT_TRUE(have.count(name)) << name;
    for (const std::string& name : have) EXPECT_FALSE(startsWith(name, " ")) << name;
}

}  // namespace
