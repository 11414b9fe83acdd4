/*
 * Keeps the chosen background, platform and city skin, puts them on the scene, and carries
 * ownership between the profiles and the saved flags. SelectSkin turns pool positions into current
 * profiles and calls SetSkin, which clears the holders, places fresh copies, passes the city skin
 * to the level and the defence, and saves. Ownership lives in each profile's isOpen while playing;
 * LoadSkins fills it from the int flags and SaveSkins writes it back. Both walk kFlags, so they
 * agree on which flag belongs to which profile.
 */
#include "game/ui/SkinsManager.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"

using engine::Current;

// Each entry ties a flag to a pool and a position in it: {SkullSkin, 0, 4} means skinsPool[4].
// Reordering a pool without changing this table gives ownership to the wrong profile. A new entry
// needs the array size raised here and in the header.
const SkinsManager::Flag SkinsManager::kFlags[9] = {
    {&SkinsManager::SkullSkin, 0, 4},         {&SkinsManager::ArenaSkin, 0, 3},        {&SkinsManager::EyePlatform, 1, 3},
    {&SkinsManager::MeatPlatform, 1, 5},      {&SkinsManager::TentaclesPlatform, 1, 8}, {&SkinsManager::RainbowPlatform, 1, 7},
    {&SkinsManager::PastaPlatform, 1, 6},     {&SkinsManager::GothicCity, 2, 2},       {&SkinsManager::CastleCity, 2, 1},
};

void SkinsManager::Reflect(engine::reflect::Builder<SkinsManager>& b) {
    using S = SkinsManager;
    b.field("skinsPool", &S::skinsPool)
        .field("platformsPool", &S::platformsPool)
        .field("citySkinsPool", &S::citySkinsPool)
        .field("currentSkin", &S::currentSkin)
        .field("currentPlatform", &S::currentPlatform)
        .field("currentCitySkin", &S::currentCitySkin)
        .field("Platform", &S::Platform)
        .field("anchor", &S::anchor)
        .field("background", &S::background)
        .field("firstPlane", &S::firstPlane)
        .field("secondPlane", &S::secondPlane)
        .field("thirdPlane", &S::thirdPlane)
        .field("decorationsWood", &S::decorationsWood)
        .field("decorationsSea", &S::decorationsSea)
        .field("decorationsMountain", &S::decorationsMountain)
        .get("currentDecoPool", [](S& s) { return s.currentDecoPoolName(); })
        .field("tutorial", &S::tutorial)
        .field("SkullSkin", &S::SkullSkin)
        .field("ArenaSkin", &S::ArenaSkin)
        .field("EyePlatform", &S::EyePlatform)
        .field("MeatPlatform", &S::MeatPlatform)
        .field("TentaclesPlatform", &S::TentaclesPlatform)
        .field("RainbowPlatform", &S::RainbowPlatform)
        .field("PastaPlatform", &S::PastaPlatform)
        .field("GothicCity", &S::GothicCity)
        .field("CastleCity", &S::CastleCity)
        .op("SelectSkin", &S::SelectSkin)
        .op("SelectRandomSkin", &S::SelectRandomSkin)
        .op("SetSkin", &S::SetSkin)
        .op("ClearSkin", &S::ClearSkin)
        .op("NextSkin", &S::NextSkin)
        .op("LoadSkins", &S::LoadSkins)
        .op("SaveSkins", &S::SaveSkins)
        .op("SkinPreviewNext", &S::SkinPreviewNext)
        .op("PlatformPreviewNext", &S::PlatformPreviewNext)
        .op("CityPreviewNext", &S::CityPreviewNext)
        .op("TutorialBack", &S::TutorialBack);
}

namespace {

// Gives null for a negative or too large position, so ids from a saved record can be passed in
// unchecked.
template <class T>
T* At(const std::vector<T*>& pool, int i) {
    return (i >= 0 && size_t(i) < pool.size()) ? pool[size_t(i)] : nullptr;
}

// Steps on by one and wraps to the start: in a pool of 5, num 1 gives position 2 and num 4 gives
// position 0. An empty pool gives null.
template <class T>
T* Following(const std::vector<T*>& pool, int num) {
    if (pool.empty()) return nullptr;
    return (num + 1 >= 0 && size_t(num + 1) < pool.size()) ? pool[size_t(num + 1)] : pool[0];
}

// A holder keeps at most one child; every child not already on its way out goes, so two applies
// in one frame still leave one.
void ClearChildren(engine::Object* holder) {
    if (!holder) return;
    // Walks a copy of the child list, so destroying children can't disturb the loop.
    for (engine::Object* child : std::vector<engine::Object*>(holder->children()))
        if (!child->isDestroyed()) Current().scene.Destroy(*child);
}

// An empty original is normal, as a background may lack some layers; the holder then stays empty.
// The copy is switched on whatever state its template is in.
void PlaceCopy(const engine::Ref<engine::Object>& original, engine::Object* holder) {
    if (!original || !holder) return;
    engine::Object& copy = Current().scene.Instantiate(*original, holder);
    copy.SetActive(true);
}

}  // namespace

// Matches the exact lower-case word; anything else gives null, and SelectSkin then keeps the
// earlier anchor set.
SkinsManager::Anchors* SkinsManager::DecorationsFor(const SkinProfile& skin) {
    if (skin.decorationSet == "sea") return &decorationsSea;
    if (skin.decorationSet == "mountain") return &decorationsMountain;
    if (skin.decorationSet == "wood") return &decorationsWood;
    return nullptr;
}

std::string SkinsManager::currentDecoPoolName() const {
    if (currentDecoPool == &decorationsSea) return "sea";
    if (currentDecoPool == &decorationsMountain) return "mountain";
    if (currentDecoPool == &decorationsWood) return "wood";
    return "";
}

void SkinsManager::SelectSkin(int num, int plat, int city) {
    // Every background names its own anchor set, so the arena and the skull are chosen like the
    // three landscapes. A position the pool doesn't hold (an edited record) keeps what is current,
    // or the first background when nothing is yet.
    SkinProfile* skin = At(skinsPool, num);
    if (!skin && !currentSkin) skin = At(skinsPool, 0);
    if (skin) {
        currentSkin = skin;
        if (Anchors* deco = DecorationsFor(*skin)) currentDecoPool = deco;
    }
    // Platform and city follow the same rule as the background: a bad position keeps the current
    // one, and the first is taken only when there is none.
    if (PlatformsProfile* p = At(platformsPool, plat)) currentPlatform = p;
    else if (!currentPlatform) currentPlatform = At(platformsPool, 0);
    if (CitySkinProfile* c = At(citySkinsPool, city)) currentCitySkin = c;
    else if (!currentCitySkin) currentCitySkin = At(citySkinsPool, 0);
    SetSkin();
}

void SkinsManager::SelectRandomSkin() {
    if (skinsPool.empty()) return;
    const int num = Current().device.RandomInt(int(skinsPool.size()));
    // Passes the current ids back in, so platform and city resolve to the same profiles as long as
    // ids match pool positions.
    SelectSkin(num, currentPlatform ? currentPlatform->idPlatform : 0, currentCitySkin ? currentCitySkin->idSkin : 0);
}

// Clears all three decoration sets, not just the current one, because currentDecoPool may already
// point to the new background's set while the old copies hang on another.
void SkinsManager::ClearSkin() {
    for (ObjectRef* holder : {&firstPlane, &secondPlane, &thirdPlane}) ClearChildren(holder->get());
    for (Anchors* set : {&decorationsWood, &decorationsSea, &decorationsMountain})
        for (ObjectRef& a : *set) ClearChildren(a.get());
}

void SkinsManager::NextSkin() { ClearSkin(); }

void SkinsManager::SetSkin() {
    // Old copies go first; otherwise applying a skin again would stack a second set of layers and
    // decorations in the holders.
    ClearSkin();
    if (currentPlatform) {
        if (Platform) Platform->sprite = currentPlatform->platform;
        if (anchor) anchor->sprite = currentPlatform->anchor;
    }
    auto* level = LevelController::Instance();
    if (currentSkin) {
        // At night the night picture stays; switching the night look off brings the skin's back.
        if (!level->IsDream && background) background->sprite = currentSkin->background;
        PlaceCopy(currentSkin->firstPlane, firstPlane.get());
        PlaceCopy(currentSkin->secondPlane, secondPlane.get());
        PlaceCopy(currentSkin->thirdPlane, thirdPlane.get());
        // Decoration i goes on anchor i and the shorter list sets the limit: 5 decorations on 3
        // anchors place the first 3. An empty decoration leaves its own anchor bare without
        // shifting the rest.
        if (currentDecoPool)
            for (size_t i = 0; i < currentSkin->decorations.size() && i < currentDecoPool->size(); ++i)
                PlaceCopy(currentSkin->decorations[i], (*currentDecoPool)[i].get());
    }
    // These calls run even with no city skin chosen, so both receivers can be handed null.
    level->SetMainSkin(currentCitySkin);
    DefenceManager::Instance()->SetSkin(currentCitySkin);
    // Applying a skin also saves the game, so callers of SelectSkin need no save of their own.
    MainGameManager::Instance()->Save();
}

// Returns a pointer to the profile's isOpen so that LoadSkins can write through it and SaveSkins
// can read it; null means no profile at that place. It can be const because the pools hold
// pointers to changeable profiles.
bool* SkinsManager::Owned(int pool, int position) const {
    switch (pool) {
        case 0: if (auto* s = At(skinsPool, position)) return &s->isOpen; break;
        case 1: if (auto* p = At(platformsPool, position)) return &p->isOpen; break;
        case 2: if (auto* c = At(citySkinsPool, position)) return &c->isOpen; break;
        default: break;
    }
    return nullptr;
}

// Run this after the flags hold their saved values. Profiles without an entry in kFlags keep the
// isOpen they already have.
void SkinsManager::LoadSkins() {
    for (const Flag& f : kFlags)
        if (bool* open = Owned(f.pool, f.position)) *open = this->*f.value != 0;
}

void SkinsManager::SaveSkins() {
    for (const Flag& f : kFlags) {
        bool* open = Owned(f.pool, f.position);
        // Reads as (open && *open) ? 1 : 0, so an entry whose profile is absent is stored as 0.
        this->*f.value = open && *open ? 1 : 0;
    }
    MainGameManager::Instance()->Save();
}

SkinProfile* SkinsManager::SkinPreviewNext(int num) const { return Following(skinsPool, num); }
PlatformsProfile* SkinsManager::PlatformPreviewNext(int num) const { return Following(platformsPool, num); }
CitySkinProfile* SkinsManager::CityPreviewNext(int num) const { return Following(citySkinsPool, num); }

void SkinsManager::TutorialBack(bool isOn) {
    if (tutorial) tutorial->SetActive(isOn);
}
