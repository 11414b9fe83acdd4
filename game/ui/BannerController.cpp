#include "game/ui/BannerController.h"

#include "game/core/MainGameManager.h"

void BannerController::Reflect(engine::reflect::Builder<BannerController>& b) {
    b.get("bannerShown", [](BannerController& c) { return c.bannerShown; })
        .op("ShowBanner", &BannerController::ShowBanner)
        .op("EndBanner", &BannerController::EndBanner);
}

void BannerController::ShowBanner(bool isOn) {
    if (!MainGameManager::Instance()->isAdsAllowed) return;
    bannerShown = isOn;
}

void BannerController::EndBanner() { bannerShown = false; }
