// The local advertising stand-in: events in order, failures, consent on every request, the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "services/LocalAds.h"

namespace {

using services::AdPosition;
using services::AdRequest;
using services::AdSize;
using services::LocalAds;
using services::LocalAdsSettings;
using Kind = services::RecordedAdRequest::Kind;

// Each test gets its own client, which answers a load on the third pump and counts a shown advert
// down over ten. Listeners append to `heard` and stamp each entry with `frame`, so comparing one
// vector checks which events came, their order and their timing.
struct LocalAdsTest : ::testing::Test {
    std::shared_ptr<LocalAds> ads = std::make_shared<LocalAds>(LocalAdsSettings{.loadDelayFrames = 3, .countdownFrames = 10});
    std::vector<std::string> heard;
    int frame = 0;

    void SetUp() override { ads->Initialize("app-id"); }

    // An advert whose every event is written down with the frame it came in.
    std::shared_ptr<services::RewardedAd> Listened(const std::string& unit = "rewarded-unit") {
        auto ad = ads->CreateRewardedAd(unit);
        // The handlers outlive this call, so `note` is copied into each of them and holds only the
        // fixture's pointer. `frame` is read when an event arrives, not when the listener is set
        // up.
        auto note = [this](const std::string& what) { heard.push_back(what + "@" + std::to_string(frame)); };
        ad->events.loaded = [note] { note("loaded"); };
        ad->events.failedToLoad = [note](const std::string& e) { note("failedToLoad:" + e); };
        ad->events.opening = [note] { note("opening"); };
        ad->events.earnedReward = [note](const services::AdReward& r) { note("reward:" + r.type + "x" + std::to_string(r.amount)); };
        ad->events.closed = [note] { note("closed"); };
        ad->events.failedToShow = [note](const std::string& e) { note("failedToShow:" + e); };
        return ad;
    }
    // `frame` goes up before the client is pumped, so an event raised inside the nth pump is
    // stamped n. Pumping `ads` directly would leave the stamps behind.
    void Pump(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            ads->Pump();
        }
    }
};

TEST_F(LocalAdsTest, AWatchedAdvertLoadsOpensPaysAndClosesInThatOrder) {
    auto ad = Listened();
    ad->Load(AdRequest::NonPersonalised());
    EXPECT_FALSE(ad->IsLoaded());
    Pump(2);
    EXPECT_TRUE(heard.empty()) << "nothing comes before its delay";
    Pump(1);
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    EXPECT_TRUE(ads->showing());
    EXPECT_FALSE(ad->IsLoaded()) << "an advert shows once";
    EXPECT_EQ(ads->countdownFrames(), 10);
    // The ten countdown frames are used up at frame 13. The two extra pumps show that the advert
    // doesn't close by itself.
    Pump(12);
    EXPECT_EQ(ads->countdownFrames(), 0);
    EXPECT_TRUE(ads->showing()) << "it waits for the player to close it";
    ads->CloseShowing();
    EXPECT_FALSE(ads->showing());
    Pump(2);
    // Show and CloseShowing are heard on the pump after the call: shown after frame 3, it opens at
    // 4; closed after frame 15, it reports at 16. The reward falls at 13, the tenth pump from 4.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded@3", "opening@4", "reward:Rewardx1@13", "closed@16"}));
}

TEST_F(LocalAdsTest, ClosedBeforeItsCountdownEndsItPaysNothing) {
    auto ad = Listened();
    ad->Load(AdRequest::Default());
    Pump(3);
    ad->Show();
    // Only frames 4 to 7 of the ten-frame countdown pass before the close. The twenty pumps after
    // it leave ample time for a late reward, and none may come.
    Pump(4);
    ads->CloseShowing();
    Pump(20);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded@3", "opening@4", "closed@8"}));
    ads->CloseShowing();  // nothing is showing: nothing happens
    Pump(2);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(LocalAdsTest, FailedLoadsAndShowsAreTold) {
    // This counts the loads still to fail: the first load uses it up, so the second one succeeds
    // without the setting being put back.
    ads->Settings().failNextLoads = 1;
    auto ad = Listened();
    ad->Load(AdRequest::Default());
    Pump(3);
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();  // not loaded: it says so and nothing covers the screen
    EXPECT_FALSE(ads->showing());
    // The refusal to show is also delivered by a pump, hence its stamp of 4. The second load then
    // starts after frame 4 and is answered at 7.
    Pump(1);
    ad->Load(AdRequest::Default());  // the next one loads
    Pump(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad:No fill@3", "failedToShow:The advert is not loaded@4",
                                               "loaded@7"}));

    // A client nobody initialised loads nothing.
    auto bare = std::make_shared<LocalAds>(LocalAdsSettings{.loadDelayFrames = 1});
    // Initialize is never called on this client, unlike the fixture's. The refusal still arrives
    // through failedToLoad on the first pump, as its load delay is one frame.
    auto lost = bare->CreateRewardedAd("unit");
    std::string why;
    lost->events.failedToLoad = [&](const std::string& e) { why = e; };
    lost->Load(AdRequest::Default());
    bare->Pump();
    EXPECT_EQ(why, "The client is not initialised");
    EXPECT_FALSE(lost->IsLoaded());
}

TEST_F(LocalAdsTest, TheFailureRateIsAChanceFixedByItsSeed) {
    // Returns one mark per load, '+' for loaded and '-' for failed, from a fresh client with the
    // given seed. With a delay of one frame, each pump answers the load just made; a longer delay
    // would let the next load replace it unanswered.
    auto outcomes = [](std::uint64_t seed) {
        auto client = std::make_shared<LocalAds>(LocalAdsSettings{.loadDelayFrames = 1, .failureRate = 0.3, .seed = seed});
        client->Initialize("app");
        std::string got;
        auto ad = client->CreateRewardedAd("unit");
        ad->events.loaded = [&] { got += '+'; };
        ad->events.failedToLoad = [&](const std::string&) { got += '-'; };
        for (int i = 0; i < 60; ++i) {
            ad->Load(AdRequest::Default());
            client->Pump();
        }
        return got;
    };
    std::string a = outcomes(7);
    ASSERT_EQ(a.size(), 60u);
    EXPECT_EQ(a, outcomes(7));
    EXPECT_NE(a, outcomes(8));
    auto failures = std::count(a.begin(), a.end(), '-');
    // A rate of 0.3 over 60 loads gives about 18 failures. The limits are wide because they only
    // check that the rate has an effect; the exact sequence is covered by the comparison of equal
    // seeds.
    EXPECT_GT(failures, 5);
    EXPECT_LT(failures, 35);
}

TEST_F(LocalAdsTest, EveryRequestIsRecordedWithItsConsent) {
    auto ad = Listened("full");
    ad->Load(AdRequest::NonPersonalised());
    Pump(1);
    // The first load was due at frame 3, but this one replaces it after one pump and is due at 1 +
    // 3 = 4. Both are still recorded, since a request is noted when it is made, not when it is
    // answered.
    ad->Load(AdRequest::Default());
    auto banner = ads->CreateBanner("strip", AdSize::Banner(), AdPosition::Top);
    banner->Load(AdRequest::NonPersonalised());
    Pump(5);
    const auto& r = ads->Requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, Kind::Rewarded);
    EXPECT_EQ(r[0].unitId, "full");
    EXPECT_TRUE(r[0].nonPersonalised);
    EXPECT_EQ(r[0].frame, 0u);
    EXPECT_FALSE(r[1].nonPersonalised);
    EXPECT_EQ(r[1].frame, 1u);
    EXPECT_EQ(r[2].kind, Kind::Banner);
    EXPECT_EQ(r[2].unitId, "strip");
    EXPECT_TRUE(r[2].nonPersonalised);
    // Loaded again before the first answer: only the last load is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded@4"}));
    EXPECT_EQ(ads->applicationId(), "app-id");
}

TEST_F(LocalAdsTest, TheBannerShowsOnlyWhenLoadedAndAskedFor) {
    auto banner = ads->CreateBanner("strip", AdSize::Banner(), AdPosition::Top);
    bool loaded = false;
    banner->events.loaded = [&] { loaded = true; };
    // Asking before anything is loaded is remembered: the banner appears once the load is
    // answered, with no second Show.
    banner->Show();
    banner->Load(AdRequest::Default());
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FALSE(ads->bannerVisible());
    Pump(3);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_TRUE(ads->bannerVisible());
    EXPECT_EQ(ads->bannerSize(), (AdSize{320, 50}));
    EXPECT_EQ(ads->bannerPosition(), AdPosition::Top);
    banner->Hide();
    EXPECT_FALSE(ads->bannerVisible());
    // Hiding doesn't discard the loaded banner, so showing it again needs neither a new load nor a
    // pump.
    banner->Show();
    EXPECT_TRUE(ads->bannerVisible());
    // A failed reload keeps what was shown; a banner let go of shows nothing.
    ads->Settings().failNextLoads = 1;
    banner->Load(AdRequest::Default());
    Pump(3);
    EXPECT_TRUE(ads->bannerVisible());
    // Letting go of the handle is enough to take the banner off the screen; no Hide is called and
    // no pump is needed.
    banner.reset();
    EXPECT_FALSE(ads->bannerVisible());

    // Never asked to show: loaded, still hidden.
    auto quiet = ads->CreateBanner("strip", AdSize::Banner(), AdPosition::Bottom);
    quiet->Load(AdRequest::Default());
    Pump(3);
    EXPECT_FALSE(quiet->IsVisible());
}

TEST_F(LocalAdsTest, AReplacedAdvertHearsNothingButTheOneOnScreenStillCloses) {
    auto ad = Listened();
    ad->Load(AdRequest::Default());
    Pump(3);
    ad->Show();
    Pump(1);
    // The game makes the next advert at once and lets go of the one on the screen.
    ad = ads->CreateRewardedAd("rewarded-unit");
    // This advert is let go while its load is pending. Its handler refers to a local flag, and the
    // five pumps below run past the three-frame delay, so an answer would have been noticed.
    auto dropped = ads->CreateRewardedAd("rewarded-unit");
    bool droppedHeard = false;
    dropped->events.loaded = [&] { droppedHeard = true; };
    dropped->Load(AdRequest::Default());
    dropped.reset();
    ads->CloseShowing();
    Pump(5);
    EXPECT_FALSE(droppedHeard);
    // The closing event comes from the advert whose handle was overwritten: the client keeps the
    // one on screen going until it has closed. The replacement has no listeners, so it can't add
    // entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded@3", "opening@4", "closed@5"}));
}

}  // namespace
