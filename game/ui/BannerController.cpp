#include "game/ui/BannerController.h"
#include "engine/reflect/Reflect.h"

void BannerController::Reflect(engine::reflect::Builder<BannerController>& b) {
    b.op("ShowBanner", &BannerController::ShowBanner);
}

void BannerController::ShowBanner(bool) {}

