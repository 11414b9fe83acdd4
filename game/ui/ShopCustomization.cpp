// The customization half of the shop: three selectors and the apply button.
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"

// Opening loads the current choices into the selectors, so stepping starts from what is applied.
// Closing returns the shop to the Crystalls list.
void ShopController::OpenCustomization(bool isOn) {
    if (CustomizationPanel) CustomizationPanel->SetActive(isOn);
    if (bckBtn) bckBtn->SetActive(!isOn);
    if (!isOn) {
        currentStuffPool = &Crystalls;
        isSales = false;
        SetStuffs();
        return;
    }
    auto* skins = SkinsManager::Instance();
    if (Skin) {
        Skin->Skin = skins->currentSkin;
        Skin->InitSkin();
    }
    if (Platform) {
        Platform->Platform = skins->currentPlatform;
        Platform->InitPlatform();
    }
    if (City) {
        City->City = skins->currentCitySkin;
        City->InitCity();
    }
    CheckSkinSet();
}

// Enables the apply button only when all three selectors show an owned item; a missing selector or
// profile counts as not owned.
void ShopController::CheckSkinSet() {
    const bool owned = Skin && Skin->Skin && Skin->Skin->isOpen && Platform && Platform->Platform && Platform->Platform->isOpen && City &&
                       City->City && City->City->isOpen;
    BlockOkBtn(owned);
}

// Despite the name, true makes the button usable and false blocks it.
void ShopController::BlockOkBtn(bool isOn) {
    if (OkCust) OkCust->interactable = isOn;
}

// The three ids are used by SelectSkin as positions in the pools.
void ShopController::SetSkins() {
    if (!Skin || !Skin->Skin || !Platform || !Platform->Platform || !City || !City->City) return;
    SkinsManager::Instance()->SelectSkin(Skin->Skin->indexSkin, Platform->Platform->idPlatform, City->City->idSkin);
}
