/*
 * Requests a rewarded advert, shows it and turns its events into game effects. StartRewarded sets
 * up the client and makes the first request; load events then switch the bonus button and the
 * airship's isAdLoaded flag together. ShowRewarded records in isAirship which offer the advert
 * belongs to, and the opening and closing handlers read it to choose the reward and what to close
 * afterwards. Opening stops the game's time and closing starts it again.
 */
#include "game/ui/AdsManager.h"
#include "engine/reflect/Reflect.h"

#include "engine/core/Engine.h"
#include "game/city/AirShipManager.h"
#include "game/core/MainGameManager.h"
#include "game/ui/UIManager.h"

using engine::Current;

void AdsManager::Reflect(engine::reflect::Builder<AdsManager>& b) {
    using A = AdsManager;
    b.field("isAirship", &A::isAirship)
        .tuning("applicationId", &A::applicationId)
        .tuning("rewardedUnitId", &A::rewardedUnitId)
        .get("isLoaded", [](A& a) { return a.isLoaded(); })
        .get("requestsMade", [](A& a) { return a.requestsMade(); })
        .op("StartRewarded", &A::StartRewarded)
        .op("RequestRewared", &A::RequestRewared)
        .op("ShowRewarded", &A::ShowRewarded)
        .op("HandleAdLoaded", &A::HandleAdLoaded)
        .op("HandleAdOpening", &A::HandleAdOpening)
        .op("HandleRewardedAdClosed", &A::HandleRewardedAdClosed);
}

// Consent is read at each request, so a changed answer affects the next advert and not one already
// requested. The banner uses this too.
services::AdRequest AdsManager::BuildRequest() {
    return MainGameManager::Instance()->isGDPCAccepted ? services::AdRequest::Default() : services::AdRequest::NonPersonalised();
}

void AdsManager::StartRewarded() {
    if (auto client = services::PlatformAds()) client->Initialize(applicationId);
    RequestRewared();
}

void AdsManager::RequestRewared() {
    auto client = services::PlatformAds();
    if (!client) return;
    // The advert being replaced may be the one whose event is running now: it stays alive until
    // that handler returns.
    auto previous = rewarded;
    rewarded = client->CreateRewardedAd(rewardedUnitId);
    if (!rewarded) return;
    // The handlers are attached before Load, so an event raised during the load is not missed.
    rewarded->events.loaded = [] { Instance()->HandleAdLoaded(); };
    rewarded->events.failedToLoad = [](const std::string& e) { Instance()->HandleFailesToLoad(e); };
    rewarded->events.opening = [] { Instance()->HandleAdOpening(); };
    rewarded->events.closed = [] { Instance()->HandleRewardedAdClosed(); };
    // Counts only requests for which the client gave an advert object.
    ++requests_;
    rewarded->Load(BuildRequest());
}

void AdsManager::ShowRewarded(bool _isAirship) {
    isAirship = _isAirship;
    if (!isLoaded()) RequestRewared();
    if (rewarded) rewarded->Show();
}

void AdsManager::HandleAdLoaded() {
    Current().device.Log("HandleAdLoaded event received");
    UIManager::Instance()->EnableAdBonus(true);
    AirShipManager::Instance()->isAdLoaded = true;
}

void AdsManager::HandleFailesToLoad(const std::string& error) {
    Current().device.Log("HandleFailedToReceiveAd event received with message: " + error);
    UIManager::Instance()->EnableAdBonus(false);
    AirShipManager::Instance()->isAdLoaded = false;
    RequestRewared();
}

// The offer is withdrawn before the new request. If that request reported a load at once,
// HandleAdLoaded would switch the offer on, and clearing it afterwards would wrongly hide it.
void AdsManager::Spent() {
    UIManager::Instance()->EnableAdBonus(false);
    AirShipManager::Instance()->isAdLoaded = false;
    RequestRewared();
}

void AdsManager::HandleAdOpening() {
    Current().device.Log("HandleAdOpening event received");
    // The advert covers the screen: the game waits under it, as it would behind a phone's advert.
    MainGameManager::Instance()->TimeStop();
    // Paid on opening: a player who closes the advert at once keeps the reward.
    if (isAirship) AirShipManager::Instance()->AdsBonus();
    else MainGameManager::Instance()->GetDoubleBonus();
    Spent();
}

void AdsManager::HandleRewardedAdClosed() {
    Current().device.Log("HandleRewardedAdClosed event received");
    MainGameManager::Instance()->TimeStart();
    // Reads the same isAirship that chose the reward at opening, so it must keep its value while
    // the advert is up.
    if (isAirship) AirShipManager::Instance()->StopAirship();
    else UIManager::Instance()->ToggleResources(false, false, false);
    Spent();
}
