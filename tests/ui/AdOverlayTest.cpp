// The local advert on the screen of the real game: the panel, its countdown, its close button,
// and the banner; the client's events come through the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AdOverlay.h"
#include "tests/support/GameFixture.h"

namespace {

bool Has(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

struct AdOverlayTest : GameFixture {
    std::shared_ptr<services::RewardedAd> ad;
    std::vector<std::string> heard;

    void SetUp() override {
        GameFixture::SetUp();
        Frames(5);
        auto& ads = game().ads();
        ads.Settings().loadDelayFrames = 2;
        ads.Settings().countdownFrames = 120;
        ads.Initialize("app");
        ad = ads.CreateRewardedAd("unit");
        ad->events.opening = [this] { heard.push_back("opening"); };
        ad->events.earnedReward = [this](const services::AdReward&) { heard.push_back("reward"); };
        ad->events.closed = [this] { heard.push_back("closed"); };
        ad->Load(services::AdRequest::Default());
        Frames(2);
        ASSERT_TRUE(ad->IsLoaded());
    }
};

TEST_F(AdOverlayTest, TheAdvertCoversTheScreenCountsDownAndClosesByATap) {
    EXPECT_FALSE(Has(Dump()["panels"], "AdvertPanel"));
    ad->Show();
    Frames(1);
    auto d = Dump();
    EXPECT_TRUE(Has(d["panels"], "AdvertPanel"));
    EXPECT_EQ(d["labels"]["AdvertTitle"], "Advert");
    EXPECT_EQ(d["labels"]["AdvertCountdown"], "2");
    // Only the close button can be reached; the game's own are under the advert.
    EXPECT_EQ(d["buttons"], nlohmann::json::array({"AdvertCloseButton"}));
    EXPECT_FALSE(d["coveredButtons"].empty());
    EXPECT_EQ(heard, std::vector<std::string>{"opening"});

    // Game time stopped (as the airship's offer does) doesn't stop the advert.
    game().engine().time.timeScale = 0;
    Frames(60);
    EXPECT_EQ(Dump()["labels"]["AdvertCountdown"], "1");

    // The player taps the close button a second before the end: no reward.
    Ok("touch " + std::to_string(1280 - 20 - 44) + " " + std::to_string(20 + 44));
    Frames(3);
    d = Dump();
    EXPECT_FALSE(Has(d["panels"], "AdvertPanel"));
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdOverlayTest, WatchedToTheEndItPaysThenWaitsForTheClose) {
    ad->Show();
    Frames(121);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward"}));
    EXPECT_EQ(Dump()["labels"]["AdvertCountdown"], "");
    EXPECT_TRUE(Has(Dump()["panels"], "AdvertPanel"));
    Ok("press AdvertCloseButton");
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward", "closed"}));
    EXPECT_FALSE(Has(Dump()["panels"], "AdvertPanel"));
}

TEST_F(AdOverlayTest, TheBannerSitsAtTheTopWhileShown) {
    auto banner = game().ads().CreateBanner("banner", services::AdSize::Banner(), services::AdPosition::Top);
    banner->Load(services::AdRequest::NonPersonalised());
    banner->Show();
    Frames(1);
    EXPECT_FALSE(Has(Dump()["panels"], "AdBanner")) << "not loaded yet";
    Frames(2);
    EXPECT_TRUE(Has(Dump()["panels"], "AdBanner"));
    auto* rect = game().engine().scene.FindObject("AdBanner")->GetComponent<engine::UiRect>();
    engine::Rect r = rect->screenRect();
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.w, 320);
    EXPECT_FLOAT_EQ(r.h, 50);
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 640);
    banner->Hide();
    Frames(1);
    EXPECT_FALSE(Has(Dump()["panels"], "AdBanner"));
}

TEST_F(AdOverlayTest, EveryStartHasAFreshClientReachedByTheGame) {
    services::LocalAds* before = &game().ads();
    EXPECT_EQ(services::PlatformAds().get(), before);
    Ok("restart");
    EXPECT_NE(&game().ads(), before);
    EXPECT_EQ(services::PlatformAds().get(), &game().ads());
}

}  // namespace
