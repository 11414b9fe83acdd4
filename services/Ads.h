#pragma once
// The advertising client as the game sees it: full-screen rewarded adverts and a banner.
// Every event comes later, through a handler run by Pump() on the main thread; the app pumps the
// client once per frame, so a delay of n frames is n calls and headless runs repeat exactly.
#include <functional>
#include <memory>
#include <string>

namespace services {

// What every request carries: whether the player's data may pick the adverts.
struct AdRequest {
    bool nonPersonalised = false;

    static AdRequest Default() { return {}; }
    static AdRequest NonPersonalised() { return {true}; }
};

struct AdSize {
    int width = 0;
    int height = 0;
    // The standard banner.
    static constexpr AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

struct AdReward {
    std::string type;
    int amount = 0;
};

// One full-screen rewarded advert: loaded once, shown once. A new one replaces it.
class RewardedAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opening;  // it covers the screen now
        std::function<void(const AdReward&)> earnedReward;  // watched to its end
        std::function<void()> closed;   // the player closed it
        std::function<void(const std::string& error)> failedToShow;
    };
    Events events;

    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded advert; one that is not loaded answers failedToShow.
    virtual void Show() = 0;
};

class BannerView {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
    };
    Events events;

    virtual ~BannerView() = default;
    virtual void Load(const AdRequest& request) = 0;
    // Shown once loaded (at once when it already is); hidden until Show().
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
};

class AdsClient {
public:
    virtual ~AdsClient() = default;
    // Once, with the game's application identifier, before any request.
    virtual void Initialize(const std::string& applicationId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    // Runs the events that are due.
    virtual void Pump() = 0;
};

// The advertising client of the platform the game runs on (the local stand-in until the app
// installs another).
void InstallAdsClient(std::shared_ptr<AdsClient> client);
std::shared_ptr<AdsClient> PlatformAds();

}  // namespace services
