#include "game/ui/ShopController.h"

void ShopController::Reflect(engine::reflect::Builder<ShopController>& b) {
}

