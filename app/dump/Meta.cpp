// The dump's calendar, shop, skins, tutorial and adverts.
#include "app/Game.h"
#include "app/dump/Sections.h"
#include "game/core/MainGameManager.h"
#include "game/ui/AdsManager.h"
#include "game/ui/BannerController.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialPointer.h"
#include "services/LocalAds.h"

using nlohmann::json;

namespace {

// Cells keep the order of the reward list, but an empty slot is skipped, so a position in "cells"
// matches the reward index only while no slot before it is empty. A cell without its back or Fade
// object reports false for that flag.
json Calendar() {
    auto* daily = DailyRewardManager::Instance();
    json cells = json::array();
    for (auto& cell : daily->rewards) {
        if (!cell) continue;
        cells.push_back({{"current", cell->back && cell->back->activeSelf()}, {"faded", cell->Fade && cell->Fade->activeSelf()}});
    }
    return {{"CurrentRewardIndex", daily->CurrentRewardIndex}, {"LastVisit", daily->LastVisit}, {"currentReward", daily->currentReward},
            {"due", daily->IsDue()},          {"cells", cells}};
}

json Shop() {
    auto* shop = ShopController::Instance();
    json rows = json::array();
    for (size_t i = 0; i < shop->storeStuffItems.size(); ++i) {
        auto& item = shop->storeStuffItems[i];
        if (!item || !item->profile) continue;
        // The button number is the row's place in storeStuffItems, not in the output: with slots 0
        // and 2 filled and 1 empty, the second entry still names ShopBuyButton2. Text and price
        // are read from the labels, and a missing label gives an empty string.
        rows.push_back({{"offer", item->profile->name},
                        {"text", item->descriptionStuff ? item->descriptionStuff->text : ""},
                        {"price", item->buyBtnText ? item->buyBtnText->text : ""},
                        {"button", "ShopBuyButton" + std::to_string(i)}});
    }
    json selectors = json::object();
    auto selector = [](SkinItemHolder* h) -> json {
        if (!h) return nullptr;
        // The first item set wins, in the order Skin, Platform, City; a holder with none of them
        // gives an empty name.
        std::string name = h->Skin ? h->Skin->name : h->Platform ? h->Platform->name : h->City ? h->City->name : "";
        return {{"item", name}, {"buyShown", h->buyBtn && h->buyBtn->activeSelf()}, {"price", h->buyBtnText ? h->buyBtnText->text : ""}};
    };
    selectors["Skin"] = selector(shop->Skin.get());
    selectors["Platform"] = selector(shop->Platform.get());
    selectors["City"] = selector(shop->City.get());
    return {{"list", shop->currentStuffPoolName()},
            {"isSales", shop->isSales},
            {"rows", rows},
            {"customization", shop->CustomizationPanel && shop->CustomizationPanel->activeInHierarchy()},
            {"selectors", selectors},
            {"applyUsable", shop->OkCust && shop->OkCust->interactable},
            {"notEnough", shop->notEnoughWindow && shop->notEnoughWindow->activeInHierarchy()}};
}

// Lists the open items in pool order. The item type needs only isOpen and name, so one template
// serves all three skin pools. A pool with nothing open gives an empty array, not null.
template <class T>
json Owned(const std::vector<T*>& pool) {
    json out = json::array();
    for (T* item : pool)
        if (item && item->isOpen) out.push_back(item->name);
    return out;
}

// Each choice wraps both sides in json so that a missing object is written as null instead of
// being converted to the other side's type.
json Skins() {
    auto* skins = SkinsManager::Instance();
    return {{"background", skins->currentSkin ? json(skins->currentSkin->name) : json(nullptr)},
            {"platform", skins->currentPlatform ? json(skins->currentPlatform->name) : json(nullptr)},
            {"city", skins->currentCitySkin ? json(skins->currentCitySkin->name) : json(nullptr)},
            {"decorations", skins->currentDecoPoolName()},
            {"sky", skins->background ? json(skins->background->sprite) : json(nullptr)},
            {"platformSprite", skins->Platform ? json(skins->Platform->sprite) : json(nullptr)},
            {"ownedBackgrounds", Owned(skins->skinsPool)},
            {"ownedPlatforms", Owned(skins->platformsPool)},
            {"ownedCities", Owned(skins->citySkinsPool)}};
}

json Tutorial() {
    auto* tutorial = TutorialManager::Instance();
    // The shown stage is found from the active objects, apart from currentTutorialStage, so a dump
    // can tell when the two differ. If several stages are active the last one wins; -1 means none.
    int shown = -1;
    for (size_t i = 0; i < tutorial->stagesPool.size(); ++i)
        if (tutorial->stagesPool[i] && tutorial->stagesPool[i]->object().activeSelf()) shown = int(i);
    json pointers = json::array();
    // Pointers are searched for only under the shown stage. The test also keeps -1 from becoming a
    // huge index in the cast to size_t.
    if (shown >= 0) {
        std::vector<TutorialPointer*> found;
        tutorial->stagesPool[size_t(shown)]->object().GetComponentsInChildren(found);
        for (TutorialPointer* p : found)
            if (p->showing()) pointers.push_back({{"name", p->object().name}, {"x", p->point().x}, {"y", p->point().y}});
    }
    return {{"stage", tutorial->currentTutorialStage},
            {"passed", MainGameManager::Instance()->isTutorialPassed},
            {"shown", shown < 0 ? json(nullptr) : json(shown)},
            {"pointers", pointers}};
}

json Adverts(Game& game) {
    auto* main = MainGameManager::Instance();
    services::LocalAds& ads = game.ads();
    json requests = json::array();
    // A kind other than Banner is written as "rewarded", so a new kind would need its own text
    // here.
    for (const auto& r : ads.Requests())
        requests.push_back({{"kind", r.kind == services::RecordedAdRequest::Kind::Banner ? "banner" : "rewarded"},
                            {"nonPersonalised", r.nonPersonalised}});
    return {{"isAdsAllowed", main->isAdsAllowed},
            {"isGDPC", main->isGDPC},
            {"isGDPCAccepted", main->isGDPCAccepted},
            {"isAirship", AdsManager::Instance()->isAirship},
            {"loaded", AdsManager::Instance()->isLoaded()},
            {"showing", ads.showing()},
            {"banner", ads.bannerVisible()},
            {"requests", requests}};
}

}  // namespace

// Sets five keys of out, replacing values already under those names. The sections use the managers
// without a null test, so the managers must exist before this is called.
void DumpMeta(Game& game, json& out) {
    out["calendar"] = Calendar();
    out["shop"] = Shop();
    out["skins"] = Skins();
    out["tutorial"] = Tutorial();
    out["adverts"] = Adverts(game);
}
