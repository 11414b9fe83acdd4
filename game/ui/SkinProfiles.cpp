#include "game/ui/SkinProfiles.h"
#include "engine/reflect/Reflect.h"

void SkinProfile::Reflect(engine::reflect::Builder<SkinProfile>& b) {
    b.field("indexSkin", &SkinProfile::indexSkin)
        .field("background", &SkinProfile::background)
        .field("isOpen", &SkinProfile::isOpen)
        .field("cost", &SkinProfile::cost)
        .field("nameEN", &SkinProfile::nameEN)
        .field("nameRU", &SkinProfile::nameRU);
}

void PlatformsProfile::Reflect(engine::reflect::Builder<PlatformsProfile>& b) {
    b.field("idPlatform", &PlatformsProfile::idPlatform)
        .field("platform", &PlatformsProfile::platform)
        .field("anchor", &PlatformsProfile::anchor)
        .field("isOpen", &PlatformsProfile::isOpen)
        .field("cost", &PlatformsProfile::cost);
}

void CitySkinProfile::Reflect(engine::reflect::Builder<CitySkinProfile>& b) {
    b.field("idSkin", &CitySkinProfile::idSkin)
        .field("cost", &CitySkinProfile::cost)
        .field("oneEraForLittleHouses", &CitySkinProfile::oneEraForLittleHouses)
        .field("isOpen", &CitySkinProfile::isOpen)
        .field("mainHouse1", &CitySkinProfile::mainHouse1)
        .field("type_1_1", &CitySkinProfile::type_1_1);
}
