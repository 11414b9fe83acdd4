/*
 * Draws one upgrade row and sells its next level. Init binds a profile and fills the labels;
 * BuyUpgrade checks the price, takes crystals for a skill or faith for anything else, and hands
 * the new level to UpgradeManager, which rebuilds the menu. A price that can't be paid goes to
 * Refuse, which starts the flash that Update plays out.
 */
#include "game/city/UpgradeItem.h"

#include <string>

#include "engine/device/Device.h"
#include "game/city/UpgradeManager.h"
#include "game/core/Amounts.h"
#include "game/threats/SkillProfile.h"
#include "game/core/MainGameManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SoundManager.h"

using engine::Current;

namespace {

constexpr float kFlashSeconds = 0.6f;
constexpr engine::Color kRefused{0.9f, 0.12f, 0.1f, 1.f};

// Leaves the reference as it was when the child or its component is missing.
template <class T>
void FindPart(engine::Object& row, const char* name, engine::Ref<T>& out) {
    if (engine::Object* o = row.FindDeep(name))
        if (T* c = o->GetComponent<T>()) out.reset(c);
}

}  // namespace

void UpgradeItem::Reflect(engine::reflect::Builder<UpgradeItem>& b) {
    using U = UpgradeItem;
    b.field("description", &U::description)
        .field("level", &U::level)
        .field("cost", &U::cost)
        .field("Upgrade", &U::Upgrade)
        .field("upgradeImage", &U::upgradeImage)
        .field("faith", &U::faith)
        .field("crystalls", &U::crystalls)
        .field("profile", &U::profile)
        .get("refusedFlash", [](U& u) { return u.refusedFlash; })
        .op("CheckCost", &U::CheckCost)
        .op("BuyUpgrade", &U::BuyUpgrade);
}

void UpgradeItem::Awake() {
    engine::Object& row = object();
    FindPart(row, "description", description);
    FindPart(row, "level", level);
    FindPart(row, "cost", cost);
    FindPart(row, "Upgrade", Upgrade);
    FindPart(row, "upgradeImage", upgradeImage);
    // Remembered before any flash can tint the label, because Update puts this colour back.
    if (cost) costColor_ = cost->color;
    // A copy's button buys this row's upgrade, not the template's.
    if (Upgrade) {
        // The handler tests a Ref instead of capturing this, since rows are removed whenever the
        // menu is rebuilt.
        engine::Ref<UpgradeItem> self;
        self.reset(this);
        Upgrade->onClick = [self] {
            if (self) self->BuyUpgrade();
        };
    }
}

void UpgradeItem::Update() {
    if (refusedFlash <= 0 || !cost) return;
    // Unscaled time lets the blink run on while the game's time scale is changed or stopped.
    refusedFlash -= Current().time.unscaledDeltaTime;
    // Three blinks over the flash, then the plain colour again.
    const bool on = refusedFlash > 0 && int(refusedFlash / (kFlashSeconds / 6.f)) % 2 == 0;
    // Steps last 0.1 s and the even ones are red: 0.45 s left is step 4, red; 0.35 s left is step
    // 3, plain.
    cost->color = on ? kRefused : costColor_;
    if (refusedFlash <= 0) refusedFlash = 0;
}

void UpgradeItem::Init(UpgradeProfile* _profile) {
    profile = _profile;
    if (!profile) return;
    AgeProfile* age = MainGameManager::Instance()->CurrentAge;
    const size_t era = age ? size_t(age->AgeIndex) : 0;
    // An era beyond the table allows no levels: with limits 2 and 4, era 1 allows four and era 2
    // allows none, so the row shows as done.
    profile->MaxLevel = era < profile->MaxLevels.size() ? profile->MaxLevels[era] : 0;
    if (profile->isSkill)
        if (SkillProfile* skill = UpgradeManager::Instance()->SkillOf(profile)) skill->SkillLevel = profile->currentLevel;
    if (upgradeImage) upgradeImage->sprite = profile->isSkill ? crystalls : faith;
    const bool done = profile->currentLevel >= profile->MaxLevel;
    if (Upgrade) Upgrade->interactable = !done;
    if (cost) cost->text = done ? "DONE" : std::to_string(CheckCost());
    if (level) level->text = done ? "MAX" : std::to_string(profile->currentLevel);
    if (description) description->text = LocalizationManager::Instance()->Lang == 0 ? profile->Description : profile->DescriptionEN;
}

// Each level already bought raises the price by a rounded share of the price so far. A cost of 100
// with a growth of 0.5 goes to 150 at level 1 and 225 at level 2.
int UpgradeItem::CheckCost() {
    if (!profile) return 0;
    int p = profile->cost;
    for (int i = 0; i < profile->currentLevel; ++i) p += engine::RoundToInt(profile->costGrowCoef * float(p));
    return p;
}

void UpgradeItem::Refuse() {
    Current().device.Log("Not enough faith");
    SoundManager::Instance()->RefuseSound();
    refusedFlash = kFlashSeconds;
}

void UpgradeItem::BuyUpgrade() {
    if (!profile) return;
    // A row at its era's limit buys nothing, whoever presses it.
    if (profile->currentLevel >= profile->MaxLevel) return;
    // Taken before the level goes up; afterwards CheckCost would give the price of the level after
    // this one.
    const int price = CheckCost();
    auto* main = MainGameManager::Instance();
    if (profile->isSkill) {
        if (main->CurrentCrystallsAmount() < price) return Refuse();
        SoundManager::Instance()->TapSound();
        profile->currentLevel += 1;
        main->UpgradeCount += 1;
        main->SetCrystalls(-price);
    } else {
        if (main->CurrentFaithAmount() < price) return Refuse();
        SoundManager::Instance()->TapSound();
        profile->currentLevel += 1;
        main->UpgradeCount += 1;
        // Paid through SetFaith like every change of the balance; it is no faith earned in a run.
        main->SetFaith(-price);
        amounts::AddTo(main->FaithPerSession, price);
    }
    // Comes last because it saves and redraws from the values changed above, and clears the menu's
    // rows, this one included.
    UpgradeManager::Instance()->UpdateLevel(profile, profile->currentLevel);
}
