/*
 * Starts the advert client with the scene, then loads and shows the top banner. The application id
 * comes from AdsManager, which also makes its first rewarded request here.
 */
#include "game/ui/BannerController.h"
#include "engine/reflect/Reflect.h"

#include "game/core/MainGameManager.h"
#include "game/ui/AdsManager.h"

void BannerController::Reflect(engine::reflect::Builder<BannerController>& b) {
    using B = BannerController;
    b.tuning("bannerUnitId", &B::bannerUnitId)
        .get("bannerVisible", [](B& c) { return c.bannerVisible(); })
        .op("RequestBanner", &B::RequestBanner)
        .op("ShowBanner", &B::ShowBanner)
        .op("EndBanner", &B::EndBanner);
}

void BannerController::Start() {
    auto* ads = AdsManager::Instance();
    if (auto client = services::PlatformAds()) client->Initialize(ads->applicationId);
    ads->StartRewarded();
    RequestBanner();
}

void BannerController::RequestBanner() {
    auto client = services::PlatformAds();
    if (!client) return;
    banner = client->CreateBanner(bannerUnitId, services::AdSize::Banner(), services::AdPosition::Top);
    if (!banner) return;
    banner->Load(AdsManager::BuildRequest());
    ShowBanner(true);
}

void BannerController::ShowBanner(bool isOn) {
    // The permission guards hiding as well as showing, so with adverts disallowed this call
    // changes nothing.
    if (!MainGameManager::Instance()->isAdsAllowed || !banner) return;
    if (isOn) banner->Show();
    else banner->Hide();
}

// Skips the isAdsAllowed check on purpose: the banner must still go when that flag is already off.
void BannerController::EndBanner() {
    if (banner) banner->Hide();
}
