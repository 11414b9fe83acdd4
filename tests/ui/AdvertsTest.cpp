// Rewarded adverts, the banner and the consent question against the local advertising stand-in.
#include "services/LocalAds.h"
#include "tests/ui/UiGame.h"

namespace {

// Plays the game through text commands and checks adverts from two sides: the state dump, which
// tells what is loaded or on screen, and the advert service's own list of requests. Tests that
// need the consent question open begin with StartGame and answer it themselves; the others begin
// with Boot. Loading takes frames, so a test steps some before it expects an advert to be ready.
struct Adverts : UiGame {
    nlohmann::json Ads() { return Dump()["adverts"]; }
    // The consent flag of every request so far, oldest first.
    std::vector<bool> NonPersonalised() {
        std::vector<bool> out;
        for (auto& r : game().ads().Requests()) out.push_back(r.nonPersonalised);
        return out;
    }
    // The bonus is set after the run has ended, so the amount to be paid is known whatever the run
    // itself earned.
    void EndRunWithBonus(int bonus) {
        StartRun();
        Ok("call LevelController.GameOver(false)");
        Frames(1);
        Ok("set MainGameManager.FaithBonusAmount " + std::to_string(bonus));
    }
};

TEST_F(Adverts, ANewPlayersFirstRequestsAreNotPersonalisedAndLaterOnesFollowTheAnswer) {
    StartGame();
    Frames(3);
    ASSERT_TRUE(Shown("GDPCPanel"));
    // Counted while the question is still open, so it also marks where the answered requests
    // begin: with 2 before, entries 2 and 3 are the ones made after the Yes.
    const size_t before = game().ads().Requests().size();
    ASSERT_GE(before, 2u) << "the banner and the first advert are asked for at the start";
    for (bool np : NonPersonalised()) EXPECT_TRUE(np);
    Ok("press GDPCYesButton");
    Ok("press TutorialNoButton");
    Ok("call AdsManager.RequestRewared()");
    Ok("call BannerController.RequestBanner()");
    auto flags = NonPersonalised();
    ASSERT_EQ(flags.size(), before + 2);
    EXPECT_FALSE(flags[before]);
    EXPECT_FALSE(flags[before + 1]);
}

TEST_F(Adverts, TheDoubledBonusIsPaidWhenTheAdvertOpensEvenIfItIsClosedAtOnce) {
    Boot();
    Frames(40);  // the first advert loads
    EndRunWithBonus(150);
    Frames(30);  // the result panel takes no touch in its first half second
    ASSERT_TRUE(Reachable("DoubleBonusButton")) << "shown once an advert is ready";
    // Read after the run's end, so the difference holds only what the press pays: twice 150 is
    // 300.
    const int faith = int(Num("MainGameManager.faithAmount"));
    Ok("press DoubleBonusButton");
    Frames(1);
    EXPECT_TRUE(Ads()["showing"]);
    EXPECT_EQ(Num("MainGameManager.faithAmount"), faith + 300);
    EXPECT_FALSE(Shown("ResourcesPanel"));
    Ok("press AdvertCloseButton");
    Frames(1);
    EXPECT_FALSE(Ads()["showing"]);
    EXPECT_EQ(Num("MainGameManager.faithAmount"), faith + 300) << "closing early takes nothing back";
    EXPECT_FALSE(Reachable("DoubleBonusButton"));
    Frames(40);
    EXPECT_TRUE(Ads()["loaded"]) << "the next advert is ready soon after";
}

TEST_F(Adverts, AFailedLoadIsAskedAgainAndTheButtonWaitsForALoadedAdvert) {
    StartGame();
    game().ads().Settings().failNextLoads = 3;
    Frames(3);
    Ok("press GDPCYesButton");
    Ok("press TutorialNoButton");
    Frames(200);
    EXPECT_TRUE(Ads()["loaded"]);
    int rewarded = 0;
    // The comparison adds 0 or 1, which keeps banner requests out of the count.
    for (auto& r : game().ads().Requests()) rewarded += r.kind == services::RecordedAdRequest::Kind::Rewarded;
    EXPECT_GE(rewarded, 3) << "each failure is followed by a new request";
    // Asked to show with nothing loaded: a new request, nothing on screen.
    Ok("set AdsManager.isAirship true");
    // The next load is made to fail before it is asked for, so nothing can be ready when
    // ShowRewarded runs. isAirship starts as true so that false afterwards can only come from the
    // call's argument.
    game().ads().Settings().failNextLoads = 1;
    Ok("call AdsManager.RequestRewared()");
    Ok("call AdsManager.ShowRewarded(false)");
    Frames(1);
    EXPECT_FALSE(Ads()["showing"]);
    EXPECT_EQ(Ads()["isAirship"], false) << "the last value asked for";
}

TEST_F(Adverts, TheBannerShowsInARunAndHidesInTheMenusWindows) {
    Boot();
    Frames(40);
    StartRun();
    Frames(1);
    EXPECT_TRUE(Ads()["banner"]);
    Ok("call LevelController.GameOver(false)");
    Frames(1);
    EXPECT_FALSE(Ads()["banner"]) << "the result panel closes the run's panel";
    Ok("press GrabBonusButton");
    // The calendar opens on leaving the result panel and has to be collected before the shop can
    // be pressed.
    Ok("press TakeRewardButton");  // the calendar of a new player
    Ok("press ShopButton");
    EXPECT_FALSE(Ads()["banner"]);
}

TEST_F(Adverts, ChangingTheAnswerInTheSettingsRecordsItWithoutStartingTheGameAgain) {
    Boot();
    Ok("set MainGameManager.needMoreFaith true");
    Ok("set MainGameManager.CheatFaith 777");
    // Faith is put at 5, away from the 777, so the check below can tell a changed answer from a
    // fresh start.
    Ok("set MainGameManager.faithAmount 5");
    Ok("press SettingsButton");
    Ok("press ConsentButton");
    ASSERT_TRUE(Shown("GDPCPanel"));
    EXPECT_EQ(Str("GDPC.textGDPC.text"), Str("GDPC.GDPCEN"));
    Ok("press GDPCPolicyButton");
    EXPECT_EQ(game().engine().device.openedUrls.back(), Str("GDPC.urlGDPC"));
    Ok("press GDPCNoButton");
    EXPECT_FALSE(Shown("GDPCPanel"));
    EXPECT_TRUE(Shown("SettingsPanel")) << "back where the player asked";
    EXPECT_EQ(Num("MainGameManager.faithAmount"), 5) << "the game was not started again";
    EXPECT_EQ(Ok("get MainGameManager.isGDPCAccepted"), "false");
    // The flag belongs to each request, so a new one is needed to see the new answer; back() is
    // the newest.
    Ok("call AdsManager.RequestRewared()");
    EXPECT_TRUE(NonPersonalised().back());
}

}  // namespace
