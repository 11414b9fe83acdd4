#pragma once
// The banner advert at the top of the screen during play.
#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "services/Ads.h"

class BannerController : public Singleton<BannerController> {
public:
    static void Reflect(engine::reflect::Builder<BannerController>& b);

    std::string bannerUnitId;  // editor
    std::shared_ptr<services::BannerView> banner;

    // The client, the first rewarded advert and the banner, once the scene has started.
    void Start() override;
    void RequestBanner();
    void ShowBanner(bool isOn);
    // The no-adverts offer: the banner goes now, and later ShowBanner calls leave it hidden.
    void EndBanner();
    bool bannerVisible() const { return banner && banner->IsVisible(); }
};
