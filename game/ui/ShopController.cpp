/*
 * Fills the shop with rows of offers from the chosen list and takes them away again. InitMenu or
 * SetCategory points currentStuffPool at a list, then SetStuffs removes the old rows and has
 * AddRow build new ones from rowTemplate. storeStuffItems keeps the items of the rows on show: its
 * size numbers the next row, and ClearStuffs walks it to destroy them. isSales has to be right
 * before SetStuffs runs, because it decides whether the tutorial offer is added.
 */
#include "game/ui/ShopController.h"
#include "engine/reflect/Reflect.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiScrollList.h"
#include "game/core/MainGameManager.h"
#include "game/ui/TutorialManager.h"

using engine::Current;

void ShopController::Reflect(engine::reflect::Builder<ShopController>& b) {
    using S = ShopController;
    b.field("Sales", &S::Sales)
        .field("CitySkins", &S::CitySkins)
        .field("Faith", &S::Faith)
        .field("Crystalls", &S::Crystalls)
        .field("rowTemplate", &S::rowTemplate)
        .get("currentStuffPool", [](S& s) { return s.currentStuffPoolName(); })
        .field("storeStuffItems", &S::storeStuffItems)
        .field("StuffHolder", &S::StuffHolder)
        .field("tutorialSale", &S::tutorialSale)
        .field("notEnoughWindow", &S::notEnoughWindow)
        .field("isSales", &S::isSales)
        .field("rowStep", &S::rowStep)
        .field("CustomizationPanel", &S::CustomizationPanel)
        .field("Skin", &S::Skin)
        .field("Platform", &S::Platform)
        .field("City", &S::City)
        .field("OkCust", &S::OkCust)
        .field("bckBtn", &S::bckBtn)
        .op("InitMenu", &S::InitMenu)
        .op("SetCategory", &S::SetCategory)
        .op("SetStuffs", &S::SetStuffs)
        .op("ClearStuffs", &S::ClearStuffs)
        .op("NotEnough", &S::NotEnough)
        .op("OpenCustomization", &S::OpenCustomization)
        .op("CheckSkinSet", &S::CheckSkinSet)
        .op("BlockOkBtn", &S::BlockOkBtn)
        .op("SetSkins", &S::SetSkins);
}

// Compares addresses, not contents, so two lists with equal offers are still told apart. The
// pointer aims at this object's own members; null gives "".
std::string ShopController::currentStuffPoolName() const {
    if (currentStuffPool == &Sales) return "Sales";
    if (currentStuffPool == &CitySkins) return "CitySkins";
    if (currentStuffPool == &Faith) return "Faith";
    if (currentStuffPool == &Crystalls) return "Crystalls";
    return "";
}

void ShopController::InitMenu() {
    storeStuffItems.clear();
    isSales = false;
    currentStuffPool = &Crystalls;
    SetStuffs();
}

// A number outside 0 to 3 leaves the list and isSales as they are and just rebuilds the same rows.
void ShopController::SetCategory(int num) {
    switch (num) {
        case 0: currentStuffPool = &Sales; isSales = true; break;
        case 1: isSales = false; OpenCustomization(true); break;
        case 2: currentStuffPool = &Crystalls; isSales = false; break;
        case 3: currentStuffPool = &Faith; isSales = false; break;
        default: break;
    }
    SetStuffs();
}

void ShopController::AddRow(StoreStuffProfile* offer) {
    if (!rowTemplate || !StuffHolder || !offer) return;
    // Rows go into the holder's scrolling list when it has one, else straight under it.
    engine::Object* row = nullptr;
    auto* list = StuffHolder->GetComponent<engine::UiScrollList>();
    if (list) {
        list->SetRowTemplate(*rowTemplate);
        row = list->AddRow();
    } else {
        row = &Current().scene.Instantiate(*rowTemplate, StuffHolder.get());
    }
    if (!row) return;
    row->SetActive(true);
    // ClearStuffs empties storeStuffItems first, so numbering starts again at 0 on each rebuild.
    const size_t index = storeStuffItems.size();
    // Rows and their buttons get numbered names, so each can be told apart and pressed by name.
    row->name = "ShopRow" + std::to_string(index);
    for (engine::Object* child : row->children())
        if (child->name == "BuyButton") child->name = "ShopBuyButton" + std::to_string(index);
    // Without a scrolling list the rows are spaced by hand: with rowStep 90, the row at index 2
    // gets offset 180.
    if (!list)
        if (auto* rect = row->GetComponent<engine::UiRect>()) rect->offset.y = rowStep * float(index);
    auto* item = row->GetComponent<StoreStuffItem>();
    if (!item) return;
    // The profile must be in place before Init, so the item already has its offer when it sets
    // itself up.
    item->profile = offer;
    item->Init();
    storeStuffItems.emplace_back(item);
}

void ShopController::SetStuffs() {
    ClearStuffs();
    if (currentStuffPool)
        for (StoreStuffProfile* offer : *currentStuffPool) AddRow(offer);
    auto* tutorial = TutorialManager::Instance();
    // The tutorial offer comes last, and only on the sales list at stage 14 of an unfinished
    // tutorial. AddRow ignores it when tutorialSale is null.
    if (!MainGameManager::Instance()->isTutorialPassed && tutorial->currentTutorialStage == 14 && isSales) AddRow(tutorialSale);
}

void ShopController::ClearStuffs() {
    if (StuffHolder)
        if (auto* list = StuffHolder->GetComponent<engine::UiScrollList>()) list->Clear();
    // A reference may be empty or its object already on its way out, so both are checked before
    // destroying.
    for (auto& item : storeStuffItems)
        if (item && !item->object().isDestroyed()) Current().scene.Destroy(item->object());
    storeStuffItems.clear();
}

void ShopController::NotEnough() {
    if (notEnoughWindow) notEnoughWindow->SetActive(true);
}
