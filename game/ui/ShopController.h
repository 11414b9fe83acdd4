#pragma once
// The shop: four lists of offers, one shown at a time as rows, and the customization panel.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"
#include "game/ui/SkinItemHolder.h"
#include "game/ui/StoreStuffItem.h"
#include "game/ui/StoreStuffProfile.h"

class ShopController : public Singleton<ShopController> {
public:
    static void Reflect(engine::reflect::Builder<ShopController>& b);
    using Offers = std::vector<StoreStuffProfile*>;

    Offers Sales, CitySkins, Faith, Crystalls;   // editor
    engine::Ref<engine::Object> rowTemplate;     // editor
    Offers* currentStuffPool = nullptr;
    std::vector<engine::Ref<StoreStuffItem>> storeStuffItems;
    engine::Ref<engine::Object> StuffHolder;     // editor
    StoreStuffProfile* tutorialSale = nullptr;   // editor
    engine::Ref<engine::Object> notEnoughWindow; // editor
    bool isSales = false;
    float rowStep = 90;                          // editor: pixels from one row to the next

    // Customization (the panel opened by the city-skin category).
    engine::Ref<engine::Object> CustomizationPanel;  // editor
    engine::Ref<SkinItemHolder> Skin, Platform, City; // editor
    engine::Ref<engine::Button> OkCust;               // editor
    engine::Ref<engine::Object> bckBtn;               // editor

    void InitMenu();
    void SetCategory(int num);
    void SetStuffs();
    void ClearStuffs();
    void NotEnough();

    void OpenCustomization(bool isOn);
    void CheckSkinSet();
    void BlockOkBtn(bool isOn);
    void SetSkins();

    // Which list is on screen: "Sales", "CitySkins", "Faith", "Crystalls" or "".
    std::string currentStuffPoolName() const;

private:
    void AddRow(StoreStuffProfile* offer);
};
