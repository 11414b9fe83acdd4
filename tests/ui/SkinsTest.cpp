// Skins as the player meets them in the customization panel: stepping through the pools, buying
// with crystals, applying a set, and what survives a restart.
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ui/UiGame.h"

namespace {

// Drives the skins through console commands and reads the result back from the dump, from single
// fields by path and from the saved record. SetUp boots a game, then a test opens the
// customization panel and steps a selector until the wanted item is on show; the price and the buy
// button refer to that item, the apply button to all three. Buying and applying are separate
// steps, and the checks keep them apart. The night and touch tests go round the panel, one calling
// SelectSkin directly, the other playing a run.
struct Skins : UiGame {
    void SetUp() override { Boot(); }
    void OpenCustomization() {
        Ok("press ShopButton");
        Ok("press ShopCategory1");
    }
    // Takes a new dump at each call, so a check after a press sees the state after it. The kind is
    // also the word that begins the button names.
    nlohmann::json Selector(const std::string& kind) { return Dump()["shop"]["selectors"][kind]; }
    nlohmann::json SkinsNow() { return Dump()["skins"]; }
    void Crystals(int n) { Ok("set MainGameManager.crystallsAmount " + std::to_string(n)); }
    // Twelve presses are more than the longest pool's nine items, so any item is reached from any
    // start and a wrong name ends in the assertion instead of an endless loop. A fatal assertion
    // leaves only this helper; the calling test runs on with the failure recorded.
    void StepTo(const std::string& kind, const std::string& item) {
        for (int i = 0; i < 12 && Selector(kind)["item"] != item; ++i) Ok("press " + kind + "NextButton");
        ASSERT_EQ(Selector(kind)["item"], item);
    }
};

TEST_F(Skins, TheArrowOnThePoolsLastItemShowsTheFirst) {
    OpenCustomization();
    struct Case { const char* kind; const char* pool; };
    for (Case c : {Case{"Skin", "skinsPool"}, Case{"Platform", "platformsPool"}, Case{"City", "citySkinsPool"}}) {
        SCOPED_TRACE(c.kind);
        const int n = int(Num(std::string("SkinsManager.") + c.pool + ".length"));
        const std::string first = Str(std::string("SkinsManager.") + c.pool + ".0.name");
        const std::string last = Str(std::string("SkinsManager.") + c.pool + "." + std::to_string(n - 1) + ".name");
        EXPECT_EQ(Selector(c.kind)["item"], first) << "opens on the current one";
        // With five skins, four presses go from index 0 to 4, and the fifth, after the loop, must
        // come round to 0.
        for (int i = 0; i < n - 1; ++i) Ok(std::string("press ") + c.kind + "NextButton");
        EXPECT_EQ(Selector(c.kind)["item"], last);
        Ok(std::string("press ") + c.kind + "NextButton");
        EXPECT_EQ(Selector(c.kind)["item"], first);
    }
    // The loop takes its lengths from the game and would pass with a shorter pool, so the sizes
    // are pinned here.
    EXPECT_EQ(Num("SkinsManager.skinsPool.length"), 5);
    EXPECT_EQ(Num("SkinsManager.platformsPool.length"), 9);
    EXPECT_EQ(Num("SkinsManager.citySkinsPool.length"), 3);
}

TEST_F(Skins, OneCrystalShortOpensTheNotEnoughWindowAndExactlyThePriceBuysWithoutApplying) {
    OpenCustomization();
    StepTo("Skin", "Arena");
    // Arena has index 3, which is why the paths below name skinsPool.3. The cost is read from the
    // game, so a changed price does not break the test.
    const int price = int(Num("SkinsManager.skinsPool.3.cost"));
    EXPECT_EQ(Selector("Skin")["price"], std::to_string(price));
    EXPECT_TRUE(Selector("Skin")["buyShown"]);

    Crystals(price - 1);
    Ok("press SkinBuyButton");
    EXPECT_TRUE(Shown("NotEnoughPanel"));
    EXPECT_EQ(Num("MainGameManager.crystallsAmount"), price - 1);
    EXPECT_EQ(Ok("get SkinsManager.skinsPool.3.isOpen"), "false");
    Ok("press NotEnoughCloseButton");
    EXPECT_FALSE(Shown("NotEnoughPanel"));

    Crystals(price);
    // The refusal and the closed window leave the selector on Arena, so the same button now buys
    // the same item.
    Ok("press SkinBuyButton");
    EXPECT_FALSE(Shown("NotEnoughPanel"));
    EXPECT_EQ(Num("MainGameManager.crystallsAmount"), 0);
    EXPECT_EQ(Label("crystallsCountUI"), ": 0");
    EXPECT_EQ(Ok("get SkinsManager.skinsPool.3.isOpen"), "true");
    EXPECT_FALSE(Selector("Skin")["buyShown"]);
    EXPECT_NE(RecordFile().find("\"ArenaSkin\":1"), std::string::npos) << "the flag is saved at once";
    EXPECT_EQ(SkinsNow()["background"], "Sea") << "bought, not applied";
    EXPECT_EQ(SkinsNow()["sky"], "sky_day");
}

TEST_F(Skins, TheApplyButtonWaitsUntilAllThreeShownItemsAreOwned) {
    OpenCustomization();
    // The items shown on opening are already owned, so the button starts out reachable.
    EXPECT_TRUE(Reachable("CustomizationApplyButton"));
    StepTo("Platform", "Eye");
    EXPECT_FALSE(Reachable("CustomizationApplyButton"));
    StepTo("City", "Castle");
    // More than both purchases need, so only ownership can hold the button back.
    Crystals(10000);
    Ok("press PlatformBuyButton");
    EXPECT_FALSE(Reachable("CustomizationApplyButton")) << "the city skin is still locked";
    Ok("press CityBuyButton");
    EXPECT_TRUE(Reachable("CustomizationApplyButton"));
    Ok("press CustomizationApplyButton");
    auto s = SkinsNow();
    EXPECT_EQ(s["platform"], "Eye");
    EXPECT_EQ(s["platformSprite"], "platform_eye");
    EXPECT_EQ(s["city"], "Castle");
    EXPECT_EQ(Str("LevelController.mainHouse.spriteBuilding.sprite"), "castle_main_1");
    // The record keeps the platform as a number, not by name.
    EXPECT_NE(RecordFile().find("\"currentPlatform\":3"), std::string::npos);
}

TEST_F(Skins, AtNightAnApplyLeavesTheNightPictureButChangesEverythingElse) {
    Ok("set LevelController.IsDream true");
    Ok("call UIManager.ToggleNight(true)");
    // Without the night picture already up, finding it unchanged after the apply would prove
    // nothing.
    ASSERT_EQ(SkinsNow()["sky"], "sky_night");
    // Zero-based indices of skin, platform and city: 4 is Skull, 8 and 2 are the last items of
    // their pools. The call needs no purchase.
    Ok("call SkinsManager.SelectSkin(4, 8, 2)");
    auto s = SkinsNow();
    EXPECT_EQ(s["sky"], "sky_night");
    EXPECT_EQ(s["background"], "Skull");
    EXPECT_EQ(s["decorations"], "wood") << "the skull rock hangs its decorations on the forest's anchors";
    EXPECT_EQ(s["platformSprite"], "platform_tentacles");
    EXPECT_EQ(Str("LevelController.mainHouse.spriteBuilding.sprite"), "gothic_main_1");
    Frames(1);  // the replaced layers and decorations are gone at the frame's end
    auto* scene = &game().engine().scene;
    // Looks at direct children only and skips those without a sprite. The holder must exist in the
    // scene, since the found object is used unchecked.
    auto childSprites = [&](const std::string& holder) {
        std::vector<std::string> out;
        for (engine::Object* c : scene->FindObject(holder)->children())
            if (auto* sr = c->GetComponent<engine::SpriteRenderer>()) out.push_back(sr->sprite);
        return out;
    };
    // Comparing whole lists shows both that the new layer came and that the old one left.
    EXPECT_EQ(childSprites("FirstPlane"), std::vector<std::string>{"layer_skull_far"});
    EXPECT_EQ(childSprites("SecondPlane"), std::vector<std::string>{"layer_skull_mid"});
    EXPECT_TRUE(childSprites("ThirdPlane").empty()) << "the skull rock has no near layer";
    EXPECT_EQ(childSprites("DecorationWood1"), std::vector<std::string>{"deco_lantern"});
    EXPECT_TRUE(childSprites("DecorationSea1").empty()) << "the sea's boat went with the sea";
    Ok("set LevelController.IsDream false");
    Ok("call UIManager.ToggleNight(false)");
    EXPECT_EQ(SkinsNow()["sky"], "sky_skull") << "the skin's picture comes back with the day";
}

TEST_F(Skins, BoughtAndAppliedSkinsSurviveARestartAndOtherAssetsStayLocked) {
    OpenCustomization();
    Crystals(1000);
    StepTo("Skin", "Skull");
    Ok("press SkinBuyButton");
    StepTo("Platform", "Pasta");
    Ok("press PlatformBuyButton");
    Ok("press CustomizationApplyButton");
    Ok("restart");
    Frames(3);
    // Taken after the restart, so these values come from what was saved.
    auto s = SkinsNow();
    EXPECT_EQ(s["background"], "Skull");
    EXPECT_EQ(s["platform"], "Pasta");
    EXPECT_EQ(s["sky"], "sky_skull");
    // Only Skull was bought here; the other three come with a new game, and Arena, which precedes
    // Skull in the pool, must not slip in.
    EXPECT_EQ(s["ownedBackgrounds"], nlohmann::json({"Sea", "Mountain", "Wood", "Skull"}));
    EXPECT_EQ(s["ownedPlatforms"], nlohmann::json({"Wood", "Stone", "Island", "Ice", "Pasta"}));
    EXPECT_EQ(Num("SkinsManager.SkullSkin"), 1);
    EXPECT_EQ(Num("SkinsManager.ArenaSkin"), 0);
}

TEST_F(Skins, EachTouchAreaLiesBesideTheEndItsPushLifts) {
    Ok("press StartButton");
    Ok("press NormalButton");
    Frames(1);
    Ok("call UIManager.CloseAll()");  // nothing of the interface over the areas
    auto* scene = &game().engine().scene;
    struct Case { const char* tag; bool besideLeftEnd; };
    // The tag is not the side of the screen: the area tagged Right lies at negative x, and
    // touching it must lift the left end.
    for (Case c : {Case{"Right", true}, Case{"Left", false}}) {
        SCOPED_TRACE(c.tag);
        engine::Object* zone = nullptr;
        for (auto& o : scene->objects())
            if (o->tag == c.tag && o->GetComponent<engine::Collider2D>()) zone = o.get();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->transform.position().x < 0, c.besideLeftEnd);
        // Levels the platform before each touch; otherwise the second case could start from the
        // tilt the first one left.
        Ok("set LevelController.isGameOver true");
        Ok("call LevelController.townPlatform.MoveRotation(0)");
        Frames(1);
        Ok("set LevelController.isGameOver false");
        Ok("set LevelController.mainHouse.weight 0");
        Ok(std::string("touch-tag ") + c.tag);
        Frames(6);
        const double angle = Num("LevelController.townPlatform.rotation");
        // Positive is counter-clockwise: the right end up. Below zero the left end is up.
        EXPECT_EQ(angle < 0, c.besideLeftEnd) << angle;
    }
}

}  // namespace
