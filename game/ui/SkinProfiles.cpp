/*
 * Publishes the members of the three skin profiles to the reflection builder under string names.
 * The profiles hold only data: SkinItemHolder reads their preview, isOpen and cost to show and
 * sell them, and SkinsManager puts the chosen ones on the scene.
 */
#include "game/ui/SkinProfiles.h"
#include "engine/reflect/Reflect.h"

// indexSkin has to equal the profile's position in skinsPool, because SkinsManager looks it up by
// that number and steps to the next from it. Decorations are matched to anchors by order, so
// reordering them moves them on the scene.
void SkinProfile::Reflect(engine::reflect::Builder<SkinProfile>& b) {
    using S = SkinProfile;
    // The name is given through a getter, while the other members are bound as fields.
    b.get("name", [](S& s) { return s.name; })
        .field("indexSkin", &S::indexSkin)
        .field("preview", &S::preview)
        .field("background", &S::background)
        .field("firstPlane", &S::firstPlane)
        .field("secondPlane", &S::secondPlane)
        .field("thirdPlane", &S::thirdPlane)
        .field("decorations", &S::decorations)
        .field("isOpen", &S::isOpen)
        .field("nameRU", &S::nameRU)
        .field("nameEN", &S::nameEN)
        .field("cost", &S::cost)
        .field("decorationSet", &S::decorationSet);
}

// idPlatform doubles as the position in platformsPool; if the two differ, a different platform is
// applied than the one previewed.
void PlatformsProfile::Reflect(engine::reflect::Builder<PlatformsProfile>& b) {
    using P = PlatformsProfile;
    b.get("name", [](P& p) { return p.name; })
        .field("isOpen", &P::isOpen)
        .field("idPlatform", &P::idPlatform)
        .field("platform", &P::platform)
        .field("anchor", &P::anchor)
        .field("preview", &P::preview)
        .field("nameRU", &P::nameRU)
        .field("nameEN", &P::nameEN)
        .field("cost", &P::cost);
}

// idSkin must likewise match the position in citySkinsPool. The scene code receives the whole
// profile, not single sprites.
void CitySkinProfile::Reflect(engine::reflect::Builder<CitySkinProfile>& b) {
    using C = CitySkinProfile;
    b.get("name", [](C& c) { return c.name; })
        .field("cost", &C::cost)
        .field("idSkin", &C::idSkin)
        .field("preview", &C::preview)
        .field("mainHouse1", &C::mainHouse1)
        .field("mainHouse2", &C::mainHouse2)
        .field("mainHouse3", &C::mainHouse3)
        .field("mainHouse4", &C::mainHouse4)
        .field("type_1_1", &C::type_1_1)
        .field("type_2_1", &C::type_2_1)
        .field("type_3_1", &C::type_3_1)
        .field("towerBody", &C::towerBody)
        .field("towerHead", &C::towerHead)
        .field("towerAmmo", &C::towerAmmo)
        .field("oneEraForLittleHouses", &C::oneEraForLittleHouses)
        .field("type_1_2", &C::type_1_2)
        .field("type_1_3", &C::type_1_3)
        .field("type_1_4", &C::type_1_4)
        .field("type_2_2", &C::type_2_2)
        .field("type_2_3", &C::type_2_3)
        .field("type_2_4", &C::type_2_4)
        .field("type_3_2", &C::type_3_2)
        .field("type_3_3", &C::type_3_3)
        .field("type_3_4", &C::type_3_4)
        .field("isOpen", &C::isOpen)
        .field("nameRU", &C::nameRU)
        .field("nameEN", &C::nameEN);
}
