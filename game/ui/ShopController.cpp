#include "game/ui/ShopController.h"
#include "engine/reflect/Reflect.h"

void ShopController::Reflect(engine::reflect::Builder<ShopController>& b) {
    b.op("InitMenu", &ShopController::InitMenu).op("ClearStuffs", &ShopController::ClearStuffs);
}

void ShopController::InitMenu() {}
void ShopController::ClearStuffs() {}

