#pragma once
// Offers of faith, crystals and skins.
#include "game/core/Singleton.h"

class ShopController : public Singleton<ShopController> {
public:
    static void Reflect(engine::reflect::Builder<ShopController>& b);

    void InitMenu();
    void ClearStuffs();
};
