// The shop as the player meets it: the lists behind the category buttons, paying in each money,
// what an offer gives, the tutorial's gift and the no-adverts offer.
#include "tests/ui/UiGame.h"

namespace {

// Buys through the shop's own buttons and reads the result from the purse, the labels, the dumped
// skins and the saved record. The rows on screen belong to one category at a time, so a test
// presses the category first and then looks for its offer. Prices in the game's money are taken
// from the purse, while store purchases only add to it. Each test boots a new player, whose empty
// purse makes exact totals possible.
struct Shop : UiGame {
    void SetUp() override { Boot(); }
    nlohmann::json Rows() { return Dump()["shop"]["rows"]; }
    std::vector<std::string> Offers() {
        std::vector<std::string> out;
        for (auto& r : Rows()) out.push_back(r["offer"]);
        return out;
    }
    // The row of the offer named `offer` in the list on screen; fails when it is not there.
    std::string BuyButtonOf(const std::string& offer) {
        for (auto& r : Rows())
            if (r["offer"] == offer) return r["button"];
        // ADD_FAILURE marks the test as failed and lets it go on, which a function that returns a
        // value needs: the ASSERT macros work only in void functions.
        ADD_FAILURE() << offer << " is not on screen";
        return "none";
    }
    int Faith() { return int(Num("MainGameManager.faithAmount")); }
    int Crystals() { return int(Num("MainGameManager.crystallsAmount")); }
};

TEST_F(Shop, OpensOnTheCrystalsAndEachCategoryButtonShowsItsList) {
    Ok("press ShopButton");
    EXPECT_EQ(Dump()["shop"]["list"], "Crystalls");
    EXPECT_EQ(Offers(), (std::vector<std::string>{"Crystals100", "Crystals550", "Crystals1200", "FaithForCrystals"}));
    struct Case { const char* button; const char* list; bool sales; size_t rows; };
    // The button numbers are category numbers: 0 is the sales, 2 the crystals and 3 the faith
    // offers; 1 opens the skins and is tried apart, as it builds no list.
    for (Case c : {Case{"ShopCategory0", "Sales", true, 3}, Case{"ShopCategory3", "Faith", false, 3}, Case{"ShopCategory2", "Crystalls", false, 4}}) {
        SCOPED_TRACE(c.button);
        Ok(std::string("press ") + c.button);
        auto shop = Dump()["shop"];
        EXPECT_EQ(shop["list"], c.list);
        EXPECT_EQ(shop["isSales"], c.sales);
        EXPECT_EQ(shop["rows"].size(), c.rows);
    }
    // The loop ended on the crystals, so the first row is Crystals100 with its store price.
    EXPECT_EQ(Rows()[0]["price"], "$0.99");
    Ok("press ShopCategory3");
    EXPECT_EQ(Rows()[0]["price"], "20") << "a whole price shows no decimals";
    // The city skins open the customization panel; the list stays built behind it.
    Ok("press ShopCategory1");
    EXPECT_TRUE(Dump()["shop"]["customization"]);
    EXPECT_FALSE(Reachable("ShopCloseButton")) << "the shop's own back button hides";
    // Still the list of category 3, pressed just before the skins.
    EXPECT_EQ(Dump()["shop"]["list"], "Faith");
    EXPECT_EQ(Rows().size(), 3u);
    Ok("press CustomizationCloseButton");
    EXPECT_EQ(Dump()["shop"]["list"], "Crystalls") << "closing returns to the crystal offers";
    EXPECT_TRUE(Reachable("ShopCloseButton"));
    Ok("press ShopCloseButton");
    EXPECT_EQ(Rows().size(), 0u) << "closing the shop takes its rows away";
}

TEST_F(Shop, APriceIsRoundedHalfToEvenAndOnlyWhatCanBePaidIsBought) {
    Ok("press ShopButton");
    Ok("press ShopCategory3");
    // The first faith offer, paid in each money at awkward prices.
    struct Case { const char* money; double cost; int have; int paid; };
    // Halves go to the even neighbour: 2.5 costs 2 and 3.5 costs 4. A purse of exactly 20 pays a
    // price of 20 while 19 does not, and 3 is too little for 3.5. A paid amount of 0 stands for a
    // refused purchase.
    for (Case c : {Case{"Faith", 2.5, 10, 2}, Case{"Faith", 3.5, 10, 4}, Case{"Crystalls", 2.5, 10, 2}, Case{"Crystalls", 3.5, 10, 4},
                   Case{"Crystalls", 20, 20, 20}, Case{"Crystalls", 20, 19, 0}, Case{"Faith", 3.5, 3, 0}}) {
        SCOPED_TRACE(std::string(c.money) + " " + std::to_string(c.cost) + " with " + std::to_string(c.have));
        const bool faith = std::string(c.money) == "Faith";
        Ok(std::string("set ShopController.Faith.0.moneyType ") + c.money);
        Ok("set ShopController.Faith.0.cost " + std::to_string(c.cost));
        // The other money is set to zero, so only the one named in the case can pay, and nothing
        // is left over from the case before.
        Ok("set MainGameManager.faithAmount " + std::to_string(faith ? c.have : 0));
        Ok("set MainGameManager.crystallsAmount " + std::to_string(faith ? 0 : c.have));
        Ok("press ShopBuyButton0");
        const bool bought = c.paid > 0;
        // The offer gives 1000 faith. Paid in faith at 2.5, a purse of 10 ends at 10 - 2 + 1000 =
        // 1008; paid in crystals it ends at 8, with the 1000 checked separately below.
        EXPECT_EQ(faith ? Faith() : Crystals(), c.have - c.paid + (faith && bought ? 1000 : 0));
        if (!faith) {
            EXPECT_EQ(Faith(), bought ? 1000 : 0);
        }
        EXPECT_FALSE(Shown("NotEnoughPanel")) << "a short purse does nothing at all";
        if (bought) {
            EXPECT_EQ(Label(faith ? "faithCountUI" : "crystallsCountUI"), ": " + std::to_string(faith ? Faith() : Crystals()));
        }
    }
}

TEST_F(Shop, AStorePurchaseGivesBothAmountsWithoutPaying) {
    Ok("press ShopButton");
    Ok("press ShopCategory0");
    Ok("press " + BuyButtonOf("StarterPack"));
    EXPECT_EQ(Faith(), 5000);
    EXPECT_EQ(Crystals(), 300);
    EXPECT_EQ(Label("crystallsCountUI"), ": 300");
    EXPECT_EQ(Num("MainGameManager.FaithPerSession"), 0) << "not faith earned in a run";
    EXPECT_NE(RecordFile().find("\"Crystalls\":300"), std::string::npos);
}

TEST_F(Shop, AGrantedSkinIsOwnedAndCurrentButShowsOnlyAtTheNextApply) {
    // Just enough for the deal, which leaves the purse at 0.
    Ok("set MainGameManager.crystallsAmount 200");
    Ok("press ShopButton");
    Ok("press ShopCategory0");
    Ok("press " + BuyButtonOf("ArenaDeal"));
    // Taken before the customization panel opens, so it shows what the purchase alone changed:
    // ownership and the current skin, but not the sky.
    auto skins = Dump()["skins"];
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(skins["background"], "Arena");
    EXPECT_EQ(skins["ownedBackgrounds"].back(), "Arena");
    EXPECT_EQ(skins["sky"], "sky_day") << "the scene keeps its look";
    EXPECT_NE(RecordFile().find("\"ArenaSkin\":1"), std::string::npos);
    Ok("press ShopCategory1");
    EXPECT_EQ(Dump()["shop"]["selectors"]["Skin"]["item"], "Arena") << "the panel opens on the current one";
    // Applying is the step that brings the current skin into the scene.
    Ok("press CustomizationApplyButton");
    EXPECT_EQ(Dump()["skins"]["sky"], "sky_arena");
}

TEST_F(Shop, TheGiftRowEndsTheSalesListOnlyAtTutorialStage14) {
    // The gift needs three things at once: stage 14, an unfinished tutorial and the sales
    // category. Each case that expects no gift breaks just one of them.
    struct Case { int stage; bool passed; const char* category; bool gift; };
    for (Case c : {Case{14, false, "ShopCategory0", true}, Case{14, false, "ShopCategory2", false}, Case{14, false, "ShopCategory3", false},
                   Case{13, false, "ShopCategory0", false}, Case{14, true, "ShopCategory0", false}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + c.category);
        Ok("set MainGameManager.isTutorialPassed " + std::string(c.passed ? "true" : "false"));
        Ok("set TutorialManager.currentTutorialStage " + std::to_string(c.stage));
        // The stage and the tutorial flag are set before this call, so the list is built with them
        // in place.
        Ok("call ShopController.InitMenu()");
        // Dropping the 12 letters of the button's name leaves the category number, so
        // ShopCategory0 gives 0.
        Ok("call ShopController.SetCategory(" + std::string(c.category).substr(12) + ")");
        auto offers = Offers();
        EXPECT_EQ(!offers.empty() && offers.back() == "WelcomeGift", c.gift);
    }
}

TEST_F(Shop, TheNoAdvertsOfferEndsTheBannerButTheChosenAdvertsStay) {
    Frames(60);  // the banner and the first advert load
    StartRun();
    Frames(2);
    // The banner has to be seen once before the purchase; otherwise its absence afterwards would
    // say nothing about the offer.
    EXPECT_TRUE(Dump()["adverts"]["banner"]) << "a run shows the banner";
    Ok("call UIManager.GameMode(false)");
    Ok("call UIManager.OpenShop(true)");
    Ok("press ShopCategory0");
    Ok("press " + BuyButtonOf("NoAds"));
    EXPECT_EQ(Ok("get MainGameManager.isAdsAllowed"), "false");
    EXPECT_NE(RecordFile().find("\"Ads\":false"), std::string::npos);
    // The banner is asked for outright and the run's screen comes back, so it stays away because
    // of the purchase and not because nothing called for it.
    Ok("call BannerController.ShowBanner(true)");
    Ok("call UIManager.GameMode(true)");
    Frames(2);
    EXPECT_FALSE(Dump()["adverts"]["banner"]);
    EXPECT_TRUE(Dump()["adverts"]["loaded"]) << "a rewarded advert is still kept ready";
    Ok("call UIManager.EnableAdBonus(true)");
    // The offer stops only the banner: an advert the player chooses to watch still opens.
    Ok("call AdsManager.ShowRewarded(false)");
    Frames(1);
    EXPECT_TRUE(Dump()["adverts"]["showing"]);
}

}  // namespace
