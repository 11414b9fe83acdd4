/*
 * Declares the window's owner, which ties the profile list, the three slots and the effects
 * together. Other code enters through OpenWindow, and a slot answers through
 * ActivateSpecialisation.
 */
#pragma once
// The choice of one of three specializations after every day stage.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/city/SpecializationProfile.h"
#include "game/city/SpecializationSlot.h"
#include "game/core/Singleton.h"

class SpecializationManager : public Singleton<SpecializationManager> {
public:
    static void Reflect(engine::reflect::Builder<SpecializationManager>& b);

    // SetSlots draws indices 0 to 6 from a fixed list, so profiles past the seventh are never
    // dealt.
    std::vector<SpecializationProfile*> specializationProfiles;  // editor: at least 7
    engine::Ref<engine::Object> SpecWindow;                      // editor
    engine::Ref<SpecializationSlot> One;                         // editor
    engine::Ref<SpecializationSlot> Two;                         // editor
    engine::Ref<SpecializationSlot> Three;                       // editor
    engine::Ref<engine::Label> title;                            // editor: the window's title

    void OpenWindow();
    void SetSlots();
    // Applies the profile's effect by its Type and closes the window; null just closes it.
    void ActivateSpecialisation(SpecializationProfile* profile);
    void Close();
    void ResetSpecs();
    void PowerfullBolts(SpecializationProfile* profile);
    void ThickBricks(SpecializationProfile* profile);
    void ZeroGravity(SpecializationProfile* profile);
    void Tools(SpecializationProfile* profile);
    void Cultists(SpecializationProfile* profile);
    void Repair();
    void Recharge();

    // Read from the window object itself, so there is no separate flag to keep in step. Without a
    // window it is false.
    bool isOpen() const { return SpecWindow && SpecWindow->activeSelf(); }
};
