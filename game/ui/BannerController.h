#pragma once
// The banner advert shown during play.
#include "game/core/Singleton.h"

class BannerController : public Singleton<BannerController> {
public:
    static void Reflect(engine::reflect::Builder<BannerController>& b);

    void ShowBanner(bool isOn);
    // The no-adverts offer: the banner goes now, whatever later calls ask.
    void EndBanner();
    bool bannerShown = false;
};
