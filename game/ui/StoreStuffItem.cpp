/*
 * Draws one shop row from its offer and carries out the purchase. Awake finds the row's parts and
 * ties the button to Buy, while Init, which needs the profile already set, writes the picture,
 * text and price. A press runs Buy, which takes faith or crystals from the totals in
 * MainGameManager and goes on to GetStuff only when the payment went through. GetStuff adds the
 * goods to the same totals, selects new skins, redraws both counters and saves.
 */
#include "game/ui/StoreStuffItem.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "game/core/MainGameManager.h"
#include "game/ui/BannerController.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"

void StoreStuffProfile::Reflect(engine::reflect::Builder<StoreStuffProfile>& b) {
    using P = StoreStuffProfile;
    b.get("name", [](P& p) { return p.name; })
        .field("stuffCategory", &P::stuffCategory)
        .field("StuffIcon", &P::StuffIcon)
        .field("cost", &P::cost)
        .field("moneyType", &P::moneyType)
        .field("valueFaith", &P::valueFaith)
        .field("valueCrystalls", &P::valueCrystalls)
        .field("Skin", &P::Skin)
        .field("Platform", &P::Platform)
        .field("CitySkin", &P::CitySkin)
        .field("Stuff", &P::Stuff)
        .field("description", &P::description)
        .field("descriptionEN", &P::descriptionEN)
        .field("isNoAdsProduct", &P::isNoAdsProduct);
}

void StoreStuffItem::Reflect(engine::reflect::Builder<StoreStuffItem>& b) {
    using S = StoreStuffItem;
    b.field("profile", &S::profile)
        .field("imageStuff", &S::imageStuff)
        .field("descriptionStuff", &S::descriptionStuff)
        .field("buyBtnText", &S::buyBtnText)
        .op("Init", &S::Init)
        .op("Buy", &S::Buy)
        .op("CheckFaith", &S::CheckFaith)
        .op("Crystalls", &S::Crystalls)
        .op("GetStuff", &S::GetStuff);
}

// Keeps at most seven significant digits and drops trailing zeros, so 0.99f prints "0.99" despite
// its inexact float value. From ten million on the result turns to exponent form: 10000000 prints
// "1e+07".
std::string GeneralFormat(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(value));
    return buf;
}

void StoreStuffItem::Awake() {
    engine::Object& row = object();
    for (engine::Object* child : row.children()) {
        // A part that is absent leaves its reference empty, which Init checks before each use.
        if (child->name == "Icon") imageStuff.reset(child->GetComponent<engine::UiImage>());
        else if (child->name == "Description") descriptionStuff.reset(child->GetComponent<engine::Label>());
        else if (child->name == "BuyButton") {
            // The handler holds a bare pointer to this row, so the row must outlive any press of
            // its button.
            if (auto* button = child->GetComponent<engine::Button>()) button->onClick = [this] { Buy(); };
            for (engine::Object* part : child->children())
                if (part->name == "Text") buyBtnText.reset(part->GetComponent<engine::Label>());
                else if (part->name == "Icon") moneyIcon.reset(part->GetComponent<engine::UiImage>());
        }
    }
}

void StoreStuffItem::Init() {
    if (!profile) return;
    const bool english = LocalizationManager::Instance()->Lang != 0;
    if (imageStuff) imageStuff->sprite = profile->StuffIcon;
    if (descriptionStuff) descriptionStuff->text = english ? profile->descriptionEN : profile->description;
    if (moneyIcon) {
        // A real-money price carries its own "$", so the icon beside it is hidden; the other two
        // moneys need it to tell them apart.
        moneyIcon->object().SetActive(profile->moneyType != MoneyType::Real);
        moneyIcon->sprite = profile->moneyType == MoneyType::Faith ? "icon_faith" : "icon_crystal";
    }
    if (!buyBtnText) return;
    // A store purchase shows its price in dollars; a gift says it is free.
    if (profile->moneyType == MoneyType::Real)
        buyBtnText->text = profile->cost > 0 ? "$" + GeneralFormat(profile->cost) : (english ? "Free" : "Даром");
    else
        buyBtnText->text = GeneralFormat(profile->cost);
}

bool StoreStuffItem::CheckFaith() {
    auto* main = MainGameManager::Instance();
    if (!profile || profile->cost > float(main->faithAmount)) return false;
    main->faithAmount -= engine::RoundToInt(profile->cost);
    UIManager::Instance()->SetFaithCurrentCount(main->faithAmount);
    return true;
}

// Follows the same rule as CheckFaith on the crystal total: an exact balance is enough, and false
// leaves it untouched.
bool StoreStuffItem::Crystalls() {
    auto* main = MainGameManager::Instance();
    if (!profile || profile->cost > float(main->crystallsAmount)) return false;
    main->crystallsAmount -= engine::RoundToInt(profile->cost);
    UIManager::Instance()->SetCrystallsCurrentCount(main->crystallsAmount);
    return true;
}

void StoreStuffItem::Buy() {
    if (!profile) return;
    bool paid = false;
    switch (profile->moneyType) {
        case MoneyType::Faith: paid = CheckFaith(); break;
        case MoneyType::Crystalls: paid = Crystalls(); break;
        case MoneyType::Real: paid = true; break;  // a store's purchase flow would grant from its callback
    }
    if (paid) GetStuff();
}

void StoreStuffItem::GetStuff() {
    if (!profile) return;
    auto* main = MainGameManager::Instance();
    // Real as the kind of goods means both currencies: with valueFaith 500 and valueCrystalls 20
    // it adds both, while Faith would add only the 500.
    if (profile->Stuff == MoneyType::Faith || profile->Stuff == MoneyType::Real) main->faithAmount += profile->valueFaith;
    if (profile->Stuff == MoneyType::Crystalls || profile->Stuff == MoneyType::Real) main->crystallsAmount += profile->valueCrystalls;

    auto* skins = SkinsManager::Instance();
    auto* tutorial = TutorialManager::Instance();
    // SetStage does not advance the stage, so an offer with several items just shows the panel of
    // stage 14 again.
    auto hook14 = [&] {
        if (!main->isTutorialPassed && tutorial->currentTutorialStage == 14) tutorial->SetStage();
    };
    if (profile->Skin) {
        hook14();
        profile->Skin->isOpen = true;
        skins->currentSkin = profile->Skin;
        // A skin without decorations of its own keeps the current pool.
        if (auto* deco = skins->DecorationsFor(*profile->Skin)) skins->currentDecoPool = deco;
    }
    if (profile->Platform) {
        hook14();
        profile->Platform->isOpen = true;
        skins->currentPlatform = profile->Platform;
    }
    if (profile->CitySkin) {
        hook14();
        profile->CitySkin->isOpen = true;
        skins->currentCitySkin = profile->CitySkin;
    }
    if (profile->isNoAdsProduct) {
        main->isAdsAllowed = false;
        // A banner on screen now goes too; later ShowBanner calls leave it hidden.
        BannerController::Instance()->EndBanner();
    }
    auto* ui = UIManager::Instance();
    // Drawn again after the payment, because the goods may have raised either total.
    ui->SetCrystallsCurrentCount(main->crystallsAmount);
    ui->SetFaithCurrentCount(main->faithAmount);
    skins->SaveSkins();
    main->Save();
}
