#pragma once
// The merchant airship: its flight across the sky, the bonus it offers, the grants and the three
// multipliers the timed bonuses raise.
//
// A timed bonus holds for its whole time once granted: the end of the flight that granted it (and
// of any later flight) leaves it alone; a game over ends it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/city/AirShipBonusProfile.h"
#include "game/core/Singleton.h"

class AirShipManager : public Singleton<AirShipManager> {
public:
    static void Reflect(engine::reflect::Builder<AirShipManager>& b);

    engine::Ref<engine::Object> Airship;            // editor: tagged "Bonus", hidden when idle
    engine::Ref<engine::SpriteRenderer> sprite;     // editor
    engine::Ref<engine::UiImage> bonusIcon;         // editor
    engine::Ref<engine::Label> bonusText;           // editor: the offer in words
    float speedAirship = 0;                         // editor, world units a second
    engine::Ref<engine::Object> left, right;        // editor: the start points
    std::vector<AirShipBonusProfile*> bonusProfiles;  // editor: 0..5 are drawn, 3 is the fallback
    AirShipBonusProfile* tutorialBonus = nullptr;   // editor
    engine::Ref<engine::Object> noBtn;              // editor
    bool isActive = false;
    int side = 0;
    AirShipBonusProfile* currentProfile = nullptr;
    bool isAdLoaded = false;  // set by the advert manager

    int MonsterSpeed = 1;
    int FaithExp = 1;
    int TuretsPower = 1;

    // The timed bonuses' lengths in game seconds.
    static constexpr float kMoreFaithSeconds = 120.f;
    static constexpr float kAmmoGodSeconds = 180.f;
    static constexpr float kAnomalySeconds = 120.f;

    void Update() override;

    void Activate();
    void InitBonus();
    void Bonus();
    void FreeBonus();
    void AdsBonus();
    void StopAirship();
    void FreeFaith();
    void CrystallsFree();
    void CrystallsAds();
    engine::Routine MoreFaith();
    engine::Routine AmmoGod();
    engine::Routine Anomaly();

    // Ends the timed bonuses at once (a game over).
    void EndBonuses();
    // Game seconds left of a timed bonus (0 MoreFaith, 1 AmmoGod, 2 Anomaly); 0 when not running.
    float BonusTimeLeft(int type) const;

private:
    void StartTimed(int type);
    engine::RoutineHandle timed_[3]{};
    double due_[3] = {-1, -1, -1};
};
