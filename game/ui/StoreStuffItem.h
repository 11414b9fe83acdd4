#pragma once
// One row of the shop: an offer's picture, text and price, and the button that pays and grants.
#include "engine/ui/Ui.h"
#include "game/ui/StoreStuffProfile.h"

class StoreStuffItem : public engine::Behaviour<StoreStuffItem> {
public:
    static void Reflect(engine::reflect::Builder<StoreStuffItem>& b);

    StoreStuffProfile* profile = nullptr;
    engine::Ref<engine::UiImage> imageStuff;
    engine::Ref<engine::Label> descriptionStuff;
    engine::Ref<engine::Label> buyBtnText;
    engine::Ref<engine::UiImage> moneyIcon;  // faith or crystal beside the price

    // A row copied from the template finds its parts by name: "Icon", "Description", "BuyButton".
    void Awake() override;
    void Init();
    void Buy();
    bool CheckFaith();
    bool Crystalls();
    void GetStuff();
};

// A price as a number in general format: 150 reads "150", 2.5 reads "2.5".
std::string GeneralFormat(float value);
