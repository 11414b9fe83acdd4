#include "game/ui/BannerController.h"

void BannerController::Reflect(engine::reflect::Builder<BannerController>& b) {
}

