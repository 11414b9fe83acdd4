/*
 * Runs one selector of the customization panel: it draws the profile it holds, steps to the next
 * in the pool, and sells it. Stepping changes only the preview; the choice is applied later by
 * ShopController::SetSkins. Steps and purchases both end in Redraw, which also has the shop
 * recheck its apply button, since ownership of what is on show may have changed.
 */
#include "game/ui/SkinItemHolder.h"

#include "game/core/MainGameManager.h"
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"

void SkinItemHolder::Reflect(engine::reflect::Builder<SkinItemHolder>& b) {
    using H = SkinItemHolder;
    b.field("Skin", &H::Skin)
        .field("Platform", &H::Platform)
        .field("City", &H::City)
        .field("imageStuff", &H::imageStuff)
        .field("buyBtn", &H::buyBtn)
        .field("buyBtnText", &H::buyBtnText)
        .op("InitSkin", &H::InitSkin)
        .op("InitPlatform", &H::InitPlatform)
        .op("InitCity", &H::InitCity)
        .op("GetNextSkin", &H::GetNextSkin)
        .op("GetNextPlatform", &H::GetNextPlatform)
        .op("GetNextCity", &H::GetNextCity)
        .op("BuyNew", &H::BuyNew)
        .op("BuyCustomization", &H::BuyCustomization);
}

// The price is written for owned items too, but they hide the buy button.
void SkinItemHolder::Show(const std::string& preview, bool isOpen, int cost) {
    if (imageStuff) imageStuff->sprite = preview;
    if (buyBtn) buyBtn->SetActive(!isOpen);
    if (buyBtnText) buyBtnText->text = std::to_string(cost);
}

void SkinItemHolder::InitSkin() {
    if (Skin) Show(Skin->preview, Skin->isOpen, Skin->cost);
}
void SkinItemHolder::InitPlatform() {
    if (Platform) Show(Platform->preview, Platform->isOpen, Platform->cost);
}
void SkinItemHolder::InitCity() {
    if (City) Show(City->preview, City->isOpen, City->cost);
}

// A holder is meant to carry one kind of profile; if several are set, Skin wins over Platform, and
// Platform over City.
void SkinItemHolder::Redraw() {
    if (Skin) InitSkin();
    else if (Platform) InitPlatform();
    else if (City) InitCity();
    ShopController::Instance()->CheckSkinSet();
}

void SkinItemHolder::GetNextSkin() {
    if (!Skin) return;
    Skin = SkinsManager::Instance()->SkinPreviewNext(Skin->indexSkin);
    Redraw();
}
void SkinItemHolder::GetNextPlatform() {
    if (!Platform) return;
    Platform = SkinsManager::Instance()->PlatformPreviewNext(Platform->idPlatform);
    Redraw();
}
void SkinItemHolder::GetNextCity() {
    if (!City) return;
    City = SkinsManager::Instance()->CityPreviewNext(City->idSkin);
    Redraw();
}

// num picks whose cost is charged: 0 background, 1 platform, 2 city. An unset profile or another
// number ends the purchase before any charge.
void SkinItemHolder::BuyNew(int num) {
    int price = 0;
    switch (num) {
        case 0: if (!Skin) return; price = Skin->cost; break;
        case 1: if (!Platform) return; price = Platform->cost; break;
        case 2: if (!City) return; price = City->cost; break;
        default: return;
    }
    auto* main = MainGameManager::Instance();
    // Having exactly the price is enough: 100 crystals buy an item costing 100, while 99 open the
    // notEnoughWindow.
    if (main->CurrentCrystallsAmount() < price) {
        ShopController::Instance()->NotEnough();
        return;
    }
    // Payment comes before the unlock, so the save reached through BuyCustomization follows both.
    main->SetCrystalls(-price);
    BuyCustomization();
}

// Unlocks without charging. isOpen must be set before SaveSkins, which copies it into the saved
// flags.
void SkinItemHolder::BuyCustomization() {
    if (Skin) Skin->isOpen = true;
    if (Platform) Platform->isOpen = true;
    if (City) City->isOpen = true;
    auto* tutorial = TutorialManager::Instance();
    if (!MainGameManager::Instance()->isTutorialPassed && tutorial->currentTutorialStage == 14) tutorial->SetStage();
    SkinsManager::Instance()->SaveSkins();
    Redraw();
}
