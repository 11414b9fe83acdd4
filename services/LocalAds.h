#pragma once
// Adverts made on this machine, for development and tests: every load answers after a number of
// frames, fails when a test says so (or by a seeded chance), and every request is recorded with
// its consent flag. The full-screen advert "plays" for a countdown of frames and waits for the
// player to close it; the app's overlay draws it and the banner.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "services/Ads.h"
#include "services/GameServices.h"

namespace services {

struct LocalAdsSettings {
    int loadDelayFrames = 30;     // from a load to its answer
    int countdownFrames = 300;    // a rewarded advert pays once it has played this long
    int failNextLoads = 0;        // the next this many loads fail (then it counts down)
    double failureRate = 0;       // the share of the other loads that fail, by a seeded chance
    std::uint64_t seed = 1;       // of that chance
    std::string failure = "No fill";
    AdReward reward{"Reward", 1};
};

struct RecordedAdRequest {
    enum class Kind { Rewarded, Banner };
    Kind kind = Kind::Rewarded;
    std::string unitId;
    bool nonPersonalised = false;
    std::uint64_t frame = 0;      // the Pump count when it was made
};

class LocalAds : public AdsClient, public std::enable_shared_from_this<LocalAds> {
public:
    // Made through std::make_shared: the adverts it hands out keep a weak hold on it.
    explicit LocalAds(LocalAdsSettings settings = {});
    ~LocalAds() override;

    // Tests change delays and failures while the game runs.
    LocalAdsSettings& Settings() { return settings_; }
    const std::vector<RecordedAdRequest>& Requests() const { return requests_; }
    const std::string& applicationId() const { return applicationId_; }
    int initializations() const { return initializations_; }

    // The full-screen advert on the screen, if any.
    bool showing() const { return showing_ != nullptr; }
    // Frames it still plays before it pays; 0 once it has paid.
    int countdownFrames() const { return countdown_; }
    // The player closes it; before its countdown ends it pays nothing.
    void CloseShowing();

    // The banner the player sees, if any (its place on the screen and its size).
    bool bannerVisible() const;
    AdSize bannerSize() const;
    AdPosition bannerPosition() const;

    void Initialize(const std::string& applicationId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void Pump() override;

private:
    class Rewarded;
    class Banner;
    friend class Rewarded;
    friend class Banner;
    // Records a request and decides, when its answer is due, whether it fails (empty: it loads).
    void Request(RecordedAdRequest::Kind kind, const std::string& unitId, const AdRequest& request,
                 std::function<void(const std::string& failure)> answer);
    std::string Outcome();

    LocalAdsSettings settings_;
    std::mt19937_64 chance_;
    std::uint64_t seededWith_;
    std::string applicationId_;
    int initializations_ = 0;
    std::vector<RecordedAdRequest> requests_;
    std::vector<std::weak_ptr<Banner>> banners_;
    std::shared_ptr<Rewarded> showing_;  // kept alive until its close is told, whoever else drops it
    int countdown_ = 0;
    std::uint64_t frame_ = 0;
    AnswerQueue queue_;
};

}  // namespace services
