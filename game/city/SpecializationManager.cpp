/*
 * Offers three random specializations and applies the one that is picked. OpenWindow stops the
 * time, shows the window and lets SetSlots deal profiles to the slots; a chosen slot comes back
 * through ActivateSpecialisation, which applies its effect and closes the window. The lasting
 * effects add up in fields of LevelController and DefenceManager until ResetSpecs sets them to
 * zero.
 */
#include "game/city/SpecializationManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/SkillsManager.h"
#include "game/ui/LocalizationManager.h"
#include "engine/reflect/Reflect.h"

using engine::Current;

void SpecializationManager::Reflect(engine::reflect::Builder<SpecializationManager>& b) {
    using S = SpecializationManager;
    b.field("specializationProfiles", &S::specializationProfiles)
        .field("SpecWindow", &S::SpecWindow)
        .field("One", &S::One)
        .field("Two", &S::Two)
        .field("Three", &S::Three)
        .field("title", &S::title)
        .get("isOpen", [](S& s) { return s.isOpen(); })
        .op("OpenWindow", &S::OpenWindow)
        .op("SetSlots", &S::SetSlots)
        .op("ActivateSpecialisation", &S::ActivateSpecialisation)
        .op("Close", &S::Close)
        .op("ResetSpecs", &S::ResetSpecs)
        .op("PowerfullBolts", &S::PowerfullBolts)
        .op("ThickBricks", &S::ThickBricks)
        .op("ZeroGravity", &S::ZeroGravity)
        .op("Tools", &S::Tools)
        .op("Cultists", &S::Cultists)
        .op("Repair", &S::Repair)
        .op("Recharge", &S::Recharge);
}

void SpecializationManager::OpenWindow() {
    MainGameManager::Instance()->TimeStop();
    if (SpecWindow) SpecWindow->SetActive(true);
    SetSlots();
}

void SpecializationManager::SetSlots() {
    if (title) title->text = LocalizationManager::Instance()->Lang != 0 ? "Choose expertise" : "Выберите специализацию";
    std::array<int, 7> list{0, 1, 2, 3, 4, 5, 6};
    size_t left = list.size();
    for (SpecializationSlot* slot : {One.get(), Two.get(), Three.get()}) {
        const int pos = Current().device.RandomInt(int(left));
        const int n = list[size_t(pos)];
        // Closes the gap over the drawn number so that it can't be dealt twice. Drawing position 2
        // first gives 2 and leaves 0 1 3 4 5 6; position 2 again then gives 3.
        std::copy(list.begin() + pos + 1, list.begin() + std::ptrdiff_t(left), list.begin() + pos);
        --left;
        // A number past the end of specializationProfiles leaves its slot with whatever it showed
        // before.
        if (slot && size_t(n) < specializationProfiles.size()) slot->Init(specializationProfiles[size_t(n)]);
    }
}

void SpecializationManager::ActivateSpecialisation(SpecializationProfile* profile) {
    if (profile) {
        switch (profile->Type) {
            case SpecType::PowerfullBolts: PowerfullBolts(profile); break;
            case SpecType::ThickBricks: ThickBricks(profile); break;
            case SpecType::ZeroGravity: ZeroGravity(profile); break;
            case SpecType::Tools: Tools(profile); break;
            case SpecType::Cultists: Cultists(profile); break;
            case SpecType::Repair: Repair(); break;
            case SpecType::Recharge: Recharge(); break;
        }
    }
    // Reached with a null profile too: nothing is applied then, but the window still closes and
    // the time starts again.
    Close();
}

void SpecializationManager::Close() {
    MainGameManager::Instance()->TimeStart();
    if (SpecWindow) SpecWindow->SetActive(false);
    // The difficulty call belongs to closing, not to the pick, so it also happens when Close is
    // called without a choice.
    LevelController::Instance()->RiseDifficult();
}

// Repair and Recharge act at once and keep no total here, so they have nothing to reset.
void SpecializationManager::ResetSpecs() {
    auto* level = LevelController::Instance();
    level->ThickBricks = 0;
    DefenceManager::Instance()->PowerBolts = 0;
    level->ZeroGravity = 0;
    level->Tools = 0;
    level->Cultists = 0;
}

// The five lasting effects add their Value to what is there: picking a profile of Value 2 twice
// gives 4.
void SpecializationManager::PowerfullBolts(SpecializationProfile* p) { if (p) DefenceManager::Instance()->PowerBolts += p->Value; }
void SpecializationManager::ThickBricks(SpecializationProfile* p) { if (p) LevelController::Instance()->ThickBricks += p->Value; }
void SpecializationManager::ZeroGravity(SpecializationProfile* p) { if (p) LevelController::Instance()->ZeroGravity += p->Value; }
void SpecializationManager::Tools(SpecializationProfile* p) { if (p) LevelController::Instance()->Tools += p->Value; }
void SpecializationManager::Cultists(SpecializationProfile* p) { if (p) LevelController::Instance()->Cultists += p->Value; }
void SpecializationManager::Repair() { LevelController::Instance()->Repair(); }
void SpecializationManager::Recharge() { SkillsManager::Instance()->ToggleInteractOne(Current().device.RandomInt(3), true); }
