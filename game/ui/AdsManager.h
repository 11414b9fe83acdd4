#pragma once
// Rewarded full-screen adverts: one kept loaded, its reward paid when it opens.
#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "services/Ads.h"

class AdsManager : public Singleton<AdsManager> {
public:
    static void Reflect(engine::reflect::Builder<AdsManager>& b);

    bool isAirship = false;
    std::string applicationId;     // editor
    std::string rewardedUnitId;    // editor
    std::shared_ptr<services::RewardedAd> rewarded;

    void StartRewarded();
    void RequestRewared();
    void ShowRewarded(bool _isAirship);
    void HandleAdLoaded();
    void HandleFailesToLoad(const std::string& error);
    void HandleAdOpening();
    void HandleRewardedAdClosed();

    // Every request carries the player's consent: without a yes, adverts are not personalised.
    static services::AdRequest BuildRequest();
    bool isLoaded() const { return rewarded && rewarded->IsLoaded(); }
    int requestsMade() const { return requests_; }

private:
    void Spent();
    int requests_ = 0;
};
