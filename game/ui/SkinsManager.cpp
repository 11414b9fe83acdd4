#include "game/ui/SkinsManager.h"

#include "game/core/MainGameManager.h"
#include "engine/reflect/Reflect.h"

void SkinsManager::Reflect(engine::reflect::Builder<SkinsManager>& b) {
    b.field("currentSkin", &SkinsManager::currentSkin)
        .field("currentPlatform", &SkinsManager::currentPlatform)
        .field("currentCitySkin", &SkinsManager::currentCitySkin)
        .field("skinsPool", &SkinsManager::skinsPool)
        .field("platformsPool", &SkinsManager::platformsPool)
        .field("citySkinsPool", &SkinsManager::citySkinsPool)
        .field("SkullSkin", &SkinsManager::SkullSkin)
        .field("ArenaSkin", &SkinsManager::ArenaSkin)
        .field("EyePlatform", &SkinsManager::EyePlatform)
        .field("MeatPlatform", &SkinsManager::MeatPlatform)
        .field("TentaclesPlatform", &SkinsManager::TentaclesPlatform)
        .field("RainbowPlatform", &SkinsManager::RainbowPlatform)
        .field("PastaPlatform", &SkinsManager::PastaPlatform)
        .field("GothicCity", &SkinsManager::GothicCity)
        .field("CastleCity", &SkinsManager::CastleCity)
        .op("SelectSkin", &SkinsManager::SelectSkin)
        .op("LoadSkins", &SkinsManager::LoadSkins);
}

template <class T>
static T* At(const std::vector<T*>& pool, int i) {
    return (i >= 0 && size_t(i) < pool.size()) ? pool[size_t(i)] : nullptr;
}

void SkinsManager::SelectSkin(int skinIndex, int platformIndex, int citySkinIndex) {
    // An index the pools don't hold (an old or edited record) keeps the first skin.
    currentSkin = At(skinsPool, skinIndex) ? At(skinsPool, skinIndex) : At(skinsPool, 0);
    currentPlatform = At(platformsPool, platformIndex) ? At(platformsPool, platformIndex) : At(platformsPool, 0);
    currentCitySkin = At(citySkinsPool, citySkinIndex) ? At(citySkinsPool, citySkinIndex) : At(citySkinsPool, 0);
    MainGameManager::Instance()->Save();
}

void SkinsManager::LoadSkins() {}
