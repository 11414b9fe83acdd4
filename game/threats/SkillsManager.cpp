/*
 * Turns button presses into skill effects and keeps each button's recharge. SkillButton passes the
 * profile to CheckType, which starts the effect for its archetype, and then starts Recharge for
 * that button. Recharge disables the button, notes when it will be ready and enables it after the
 * delay. rechargeEnds_ holds those times, and DrawButtons reads them every frame for the rings.
 * Start has to run before the first recharge, since it sizes that list.
 */
#include "game/threats/SkillsManager.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/CameraController.h"
#include "game/threats/EnemySpawnController.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"

using engine::Current;
using engine::Wait;

namespace {
// Steps of the recharge ring's pictures (skill_ring_0 .. skill_ring_24).
constexpr int kRingSteps = 24;
}  // namespace

void SkillProfile::Reflect(engine::reflect::Builder<SkillProfile>& b) {
    b.tuning("Archetype", &SkillProfile::Archetype)
        .tuning("Strength", &SkillProfile::Strength)
        .tuning("SkillLevel", &SkillProfile::SkillLevel);
}

void SkillsManager::Reflect(engine::reflect::Builder<SkillsManager>& b) {
    using S = SkillsManager;
    b.field("skillProfiles", &S::skillProfiles)
        .field("buttonsPool", &S::buttonsPool)
        .tuning("skillRechargeDelay", &S::skillRechargeDelay)
        .get("First", [](S& s) { return s.First; })
        .get("Second", [](S& s) { return s.Second; })
        .get("Third", [](S& s) { return s.Third; })
        .get("balanceActive", [](S& s) { return s.balanceActive; })
        .op("Usable", &S::Usable)
        .op("RechargeLeft", &S::RechargeLeft)
        .op("InitSkills", &S::InitSkills)
        .op("SkillButton", &S::SkillButton)
        .op("Recharge", +[](int num) { Instance()->StartRoutine(Instance()->Recharge(num)); })
        .op("ToggleInteractOne", &S::ToggleInteractOne)
        .op("FastRecharge", &S::FastRecharge)
        .op("ToggleInteract", &S::ToggleInteract)
        .op("StopSkills", &S::StopSkills);
}

// The scene is complete by the first frame: the profiles and buttons are set.
void SkillsManager::Start() {
    // A short profile list leaves the later pointers null, and CheckType ignores a null skill.
    First = skillProfiles.size() > 0 ? skillProfiles[0] : nullptr;
    Second = skillProfiles.size() > 1 ? skillProfiles[1] : nullptr;
    Third = skillProfiles.size() > 2 ? skillProfiles[2] : nullptr;
    // Level 0 means locked, so that button starts disabled.
    for (size_t i = 0; i < skillProfiles.size() && i < buttonsPool.size(); ++i)
        if (buttonsPool[i] && skillProfiles[i]) buttonsPool[i]->interactable = skillProfiles[i]->SkillLevel > 0;
    // An end time of 0 stands for no recharge.
    rechargeEnds_.assign(buttonsPool.size(), 0);
}

// The three buttons begin with a full recharge rather than ready to press.
void SkillsManager::InitSkills() {
    for (int i = 0; i < 3; ++i) StartRoutine(Recharge(i));
}

void SkillsManager::SkillButton(int num) {
    if (num == 0) CheckType(First);
    else if (num == 1) CheckType(Second);
    else if (num == 2) CheckType(Third);
    StartRoutine(Recharge(num));
}

void SkillsManager::CheckType(SkillProfile* skill) {
    if (!skill) return;
    switch (skill->Archetype) {
        case SkillType::Balance: StartRoutine(UseBalance(skill)); break;
        case SkillType::Attack: UseAttack(skill); break;
        case SkillType::Support: UseSupport(skill); break;
    }
}

// Strength is a duration here: a value of 5 keeps both level flags on for five seconds.
engine::Routine SkillsManager::UseBalance(SkillProfile* skill) {
    auto* level = LevelController::Instance();
    level->isGodHand = true;
    level->isForceBalance = true;
    ++balanceActive;
    UIManager::Instance()->ToggleSkill(true, 0);
    co_await Wait(skill->Strength);
    level->isGodHand = false;
    level->isForceBalance = false;
    balanceActive = std::max(0, balanceActive - 1);
    UIManager::Instance()->ToggleSkill(false, 0);
}

void SkillsManager::UseAttack(SkillProfile* skill) {
    // Strength goes in with the percentage flag set, so here it is a share and not a number of
    // health points.
    EnemySpawnController::Instance()->DamageAllMonsters(true, skill->Strength);
    CameraController::Instance()->ToogleShake(true, 0.2f);
    StartRoutine(Attack());
}

void SkillsManager::UseSupport(SkillProfile* skill) {
    LevelController::Instance()->BuildEveryHouse(skill->Strength);
    StartRoutine(Support());
}

engine::Routine SkillsManager::Attack() {
    // The interface numbers differ from SkillType: attack is 2 and support is 1 here, while the
    // enum has them the other way round.
    UIManager::Instance()->ToggleSkill(true, 2);
    co_await Wait(4);
    UIManager::Instance()->ToggleSkill(false, 2);
}

engine::Routine SkillsManager::Support() {
    UIManager::Instance()->ToggleSkill(true, 1);
    co_await Wait(3);
    UIManager::Instance()->ToggleSkill(false, 1);
}

engine::Routine SkillsManager::Recharge(int num) {
    ToggleInteractOne(num, false);
    // The stored time only feeds the ring; the wait below is what enables the button again. At
    // time 40 with a delay of 15 it stores 55.
    if (num >= 0 && size_t(num) < rechargeEnds_.size()) rechargeEnds_[size_t(num)] = Current().time.time + double(skillRechargeDelay);
    co_await Wait(skillRechargeDelay);
    ToggleInteractOne(num, true);
}

void SkillsManager::ToggleInteractOne(int num, bool isOn) {
    // Num must have both a profile slot and a button slot; other numbers are ignored.
    if (num < 0 || size_t(num) >= skillProfiles.size() || size_t(num) >= buttonsPool.size()) return;
    // Only switching on is refused for a locked or absent skill, so a finished recharge can't
    // unlock a button. Switching off goes through at any level.
    if (isOn && (!skillProfiles[size_t(num)] || skillProfiles[size_t(num)]->SkillLevel == 0)) return;
    if (buttonsPool[size_t(num)]) buttonsPool[size_t(num)]->interactable = isOn;
    // A button made usable before its recharge ends shows no ring.
    if (isOn && size_t(num) < rechargeEnds_.size()) rechargeEnds_[size_t(num)] = 0;
    // Tutorial hook 11: the balance skill is ready to be shown.
    if (num == 0 && isOn && !MainGameManager::Instance()->isTutorialPassed && TutorialManager::Instance()->currentTutorialStage == 11)
        TutorialManager::Instance()->SetStage();
}

void SkillsManager::FastRecharge(int num) { ToggleInteractOne(num, true); }

// Leaves rechargeEnds_ as it is, so a running ring keeps filling.
void SkillsManager::ToggleInteract(bool isOn) {
    for (auto& b : buttonsPool)
        if (b) b->interactable = isOn;
}

void SkillsManager::StopSkills() {
    // Stopping UseBalance midway skips the lines after its wait, so the level flags and the count
    // are reset by hand below.
    StopAllRoutines();
    auto* level = LevelController::Instance();
    level->isGodHand = false;
    level->isForceBalance = false;
    balanceActive = 0;
    std::fill(rechargeEnds_.begin(), rechargeEnds_.end(), 0);
}

bool SkillsManager::Usable(int num) const {
    return num >= 0 && size_t(num) < buttonsPool.size() && buttonsPool[size_t(num)] && buttonsPool[size_t(num)]->interactable;
}

float SkillsManager::RechargeLeft(int num) const {
    if (num < 0 || size_t(num) >= rechargeEnds_.size()) return 0;
    // Past or zero end times give a negative difference, which becomes 0. An end of 55 read at
    // time 43 gives 12.
    return std::max(0.f, float(rechargeEnds_[size_t(num)] - Current().time.time));
}

void SkillsManager::Update() { DrawButtons(); }

// Each button shows a padlock while its skill is locked, and a ring that fills as it recharges.
// The parts are looked up once per button, and the ring's picture is named only when its step changes.
void SkillsManager::DrawButtons() {
    if (parts_.size() != buttonsPool.size()) parts_.resize(buttonsPool.size());
    for (size_t i = 0; i < buttonsPool.size(); ++i) {
        engine::Button* b = buttonsPool[i].get();
        if (!b) continue;
        ButtonParts& p = parts_[i];
        // A slot whose button was replaced looks up its parts again. Step -1 matches no picture,
        // so the next visible ring sets its sprite.
        if (p.button.get() != b) {
            p.button.reset(b);
            p.padlock.reset(b->object().Find("Padlock"));
            p.ring.reset(b->object().Find("Ring"));
            p.ringImage.reset(p.ring ? p.ring->GetComponent<engine::UiImage>() : nullptr);
            p.step = -1;
        }
        // A button without a profile counts as locked and shows the padlock.
        const bool locked = i >= skillProfiles.size() || !skillProfiles[i] || skillProfiles[i]->SkillLevel == 0;
        if (p.padlock) p.padlock->SetActive(locked);
        engine::Object* ring = p.ring.get();
        if (!ring) continue;
        const float left = RechargeLeft(int(i));
        // The test for a positive delay also protects the division below.
        const bool show = !locked && left > 0 && skillRechargeDelay > 0;
        ring->SetActive(show);
        if (!show) continue;
        // With 12 of 15 seconds left the share is 0.2, and 0.2 of 24 steps is 4.8, which rounds
        // down to picture 4.
        const float share = std::clamp(1.f - left / skillRechargeDelay, 0.f, 1.f);
        const int step = int(std::floor(share * float(kRingSteps)));
        if (engine::UiImage* img = p.ringImage.get(); img && step != p.step) {
            img->sprite = "skill_ring_" + std::to_string(step);
            p.step = step;
        }
    }
}
