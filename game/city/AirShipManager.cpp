/*
 * Flies an airship across the sky, draws the offer it carries and pays out the bonus. Activate
 * picks a side and Update moves the ship while time runs. InitBonus chooses currentProfile, which
 * Bonus and the two grant paths then read, so it has to run before them. Free grants go through
 * FreeBonus, rewards for an advert through AdsBonus, and both finish with StopAirship and a call
 * to LevelController. Timed rewards are coroutines begun by StartTimed, which keeps a handle in
 * timed_ and an end time in due_ under the same index, 0 to 2.
 */
#include "game/city/AirShipManager.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/ui/AdsManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"

using engine::Current;

void AirShipManager::Reflect(engine::reflect::Builder<AirShipManager>& b) {
    using A = AirShipManager;
    // MoreFaith, AmmoGod and Anomaly are bound to StartTimed instead of the coroutines of the same
    // name, so a call by name also cancels the earlier run and sets due_.
    b.field("Airship", &A::Airship)
        .field("sprite", &A::sprite)
        .field("bonusIcon", &A::bonusIcon)
        .field("bonusText", &A::bonusText)
        .field("speedAirship", &A::speedAirship)
        .field("left", &A::left)
        .field("right", &A::right)
        .field("bonusProfiles", &A::bonusProfiles)
        .field("tutorialBonus", &A::tutorialBonus)
        .field("noBtn", &A::noBtn)
        .field("isActive", &A::isActive)
        .field("side", &A::side)
        .field("currentProfile", &A::currentProfile)
        .field("isAdLoaded", &A::isAdLoaded)
        .field("MonsterSpeed", &A::MonsterSpeed)
        .field("FaithExp", &A::FaithExp)
        .field("TuretsPower", &A::TuretsPower)
        .op("Activate", &A::Activate)
        .op("InitBonus", &A::InitBonus)
        .op("Bonus", &A::Bonus)
        .op("FreeBonus", &A::FreeBonus)
        .op("AdsBonus", &A::AdsBonus)
        .op("StopAirship", &A::StopAirship)
        .op("FreeFaith", &A::FreeFaith)
        .op("CrystallsFree", &A::CrystallsFree)
        .op("CrystallsAds", &A::CrystallsAds)
        .op("MoreFaith", +[] { Instance()->StartTimed(0); })
        .op("AmmoGod", +[] { Instance()->StartTimed(1); })
        .op("Anomaly", +[] { Instance()->StartTimed(2); })
        .op("EndBonuses", &A::EndBonuses)
        .op("BonusTimeLeft", &A::BonusTimeLeft);
}

void AirShipManager::Update() {
    if (!isActive || !Airship || MainGameManager::Instance()->isTimeStopped) return;
    const float step = speedAirship * Current().time.smoothDeltaTime;
    if (sprite) sprite->flipX = side > 0;
    // A side of 0, the value before the first Activate, moves right just as -1 does.
    Airship->transform.SetLocalX(Airship->transform.localPosition().x + (side <= 0 ? step : -step));
}

void AirShipManager::Activate() {
    if (!Airship) return;
    Airship->SetActive(true);
    const int a = Current().device.RandomInt(59);
    // An odd draw, say 7, starts at the left point with side -1, which Update turns into movement
    // to the right; an even one mirrors this.
    const bool fromLeft = a % 2 == 1;
    side = fromLeft ? -1 : 1;
    if (const auto& start = fromLeft ? left : right) Airship->transform.SetLocalPosition(start->transform.localPosition());
    if (sprite) sprite->flipX = side > 0;
    isActive = true;
}

void AirShipManager::InitBonus() {
    const bool tutorialOver = MainGameManager::Instance()->isTutorialPassed || TutorialManager::Instance()->currentTutorialStage > 8;
    // The draw indexes entries 0 to 5, so a shorter list falls back to tutorialBonus even after
    // the tutorial.
    if (tutorialOver && bonusProfiles.size() >= 6) currentProfile = bonusProfiles[size_t(Current().device.RandomInt(6))];
    else currentProfile = tutorialBonus;
    MainGameManager::Instance()->TimeStop();
    const bool ads = currentProfile && currentProfile->category == BonusCategory::Ads;
    if (noBtn) noBtn->SetActive(ads);
    if (!currentProfile) return;
    if (bonusIcon) bonusIcon->sprite = currentProfile->BonusSprite;
    if (bonusText)
        bonusText->text = LocalizationManager::Instance()->Lang == 0 ? currentProfile->Description : currentProfile->DescriptionEN;
}

void AirShipManager::Bonus() {
    if (!isAdLoaded) {
        // No advert to watch: the free fallback, whatever was offered.
        if (bonusProfiles.size() > 3) currentProfile = bonusProfiles[3];
        FreeBonus();
        return;
    }
    if (!currentProfile) return;
    // An advert offer is not paid here; its grant is in AdsBonus, which reads the same
    // currentProfile.
    if (currentProfile->category == BonusCategory::Free) FreeBonus();
    else AdsManager::Instance()->ShowRewarded(true);
}

void AirShipManager::FreeFaith() {
    if (currentProfile) MainGameManager::Instance()->SetFaith(currentProfile->BonusValue);
}

void AirShipManager::CrystallsFree() {
    if (currentProfile) MainGameManager::Instance()->SetCrystalls(currentProfile->BonusValue);
}

void AirShipManager::CrystallsAds() { CrystallsFree(); }

void AirShipManager::FreeBonus() {
    if (currentProfile) {
        switch (currentProfile->bonusType) {
            case BonusType::FreeFaith: FreeFaith(); break;
            case BonusType::FreeCrystals: CrystallsFree(); break;
            default: break;  // an advert's type grants nothing on the free path
        }
    }
    // Reached with no profile or an ungranted type too, so the flight ends whatever was paid.
    StopAirship();
    LevelController::Instance()->AirShipGo();
}

void AirShipManager::AdsBonus() {
    if (currentProfile) {
        switch (currentProfile->bonusType) {
            case BonusType::AdsCrystalls: CrystallsAds(); break;
            case BonusType::MoreFaith: StartTimed(0); break;
            case BonusType::AmmoGod: StartTimed(1); break;
            case BonusType::Anomaly: StartTimed(2); break;
            default: break;  // a free type grants nothing on the advert path
        }
    }
    // Comes after the grant, so if the run is already over, StopAirship also cancels a timed bonus
    // started just above.
    StopAirship();
    LevelController::Instance()->AirShipGo();
}

engine::Routine AirShipManager::MoreFaith() {
    FaithExp = 4;
    co_await engine::Wait(kMoreFaithSeconds);
    FaithExp = 1;
    due_[0] = -1;
}

engine::Routine AirShipManager::AmmoGod() {
    TuretsPower = 2;
    co_await engine::Wait(kAmmoGodSeconds);
    TuretsPower = 1;
    due_[1] = -1;
}

engine::Routine AirShipManager::Anomaly() {
    MonsterSpeed = 2;
    co_await engine::Wait(kAnomalySeconds);
    MonsterSpeed = 1;
    due_[2] = -1;
}

void AirShipManager::StartTimed(int type) {
    if (type < 0 || type > 2) return;
    // A second grant of the same bonus starts its time afresh.
    StopRoutine(timed_[type]);
    const float seconds[] = {kMoreFaithSeconds, kAmmoGodSeconds, kAnomalySeconds};
    // AmmoGod granted at game time 50 gets a due_ of 230. Granted again at 100 it runs to 280; had
    // the first routine been left alive, it would put TuretsPower back to 1 at 230.
    due_[type] = Current().time.time + seconds[type];
    timed_[type] = StartRoutine(type == 0 ? MoreFaith() : type == 1 ? AmmoGod() : Anomaly());
}

void AirShipManager::EndBonuses() {
    for (int i = 0; i < 3; ++i) {
        StopRoutine(timed_[i]);
        due_[i] = -1;
    }
    // A stopped routine never gets to the lines that put its multiplier back, so that is done
    // here.
    MonsterSpeed = FaithExp = TuretsPower = 1;
}

float AirShipManager::BonusTimeLeft(int type) const {
    if (type < 0 || type > 2 || due_[type] < 0) return 0;
    // With due_ at 230 and the time at 200 this gives 30; the clamp covers a due time that has
    // passed before the routine resumed and wrote -1.
    return float(std::max(0.0, due_[type] - Current().time.time));
}

void AirShipManager::StopAirship() {
    UIManager::Instance()->ToggleAirship(false);
    // The multipliers stay with their timed bonuses; only the end of the run ends those.
    if (!LevelController::Instance()->isRunning) EndBonuses();
    isActive = false;
    if (Airship) Airship->SetActive(false);
}
