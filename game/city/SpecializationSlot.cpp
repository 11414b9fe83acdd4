/*
 * Shows one specialization profile on a card and passes that profile to SpecializationManager when
 * the card is selected. Init picks the texts by language and skips the parts that Awake could not
 * find.
 */
#include "game/city/SpecializationSlot.h"

#include "engine/core/Object.h"
#include "game/city/SpecializationManager.h"
#include "game/city/SpecializationProfile.h"
#include "game/ui/LocalizationManager.h"
#include "engine/reflect/Reflect.h"

void SpecializationSlot::Reflect(engine::reflect::Builder<SpecializationSlot>& b) {
    b.field("profile", &SpecializationSlot::profile)
        .field("Cover", &SpecializationSlot::Cover)
        .field("SlotName", &SpecializationSlot::SlotName)
        .field("Desc", &SpecializationSlot::Desc)
        .op("Init", &SpecializationSlot::Init)
        .op("SelectSlot", &SpecializationSlot::SelectSlot);
}

void SpecializationSlot::Awake() {
    auto part = [&](const char* name) { return object().FindDeep(name); };
    if (auto* o = part("Cover")) Cover.reset(o->GetComponent<engine::UiImage>());
    if (auto* o = part("SlotName")) SlotName.reset(o->GetComponent<engine::Label>());
    if (auto* o = part("Desc")) Desc.reset(o->GetComponent<engine::Label>());
}

void SpecializationSlot::Init(SpecializationProfile* _profile) {
    profile = _profile;
    // A null profile is still stored, but the card keeps its old picture and texts. Selecting it
    // then applies no effect and just closes the window.
    if (!profile) return;
    if (Cover) Cover->sprite = profile->Image;
    // Language 0 takes the plain texts; any other value takes the EN ones.
    const bool english = LocalizationManager::Instance()->Lang != 0;
    if (SlotName) SlotName->text = english ? profile->SpecNameEN : profile->SpecName;
    if (Desc) Desc->text = english ? profile->DescriptionEN : profile->Description;
}

void SpecializationSlot::SelectSlot() { SpecializationManager::Instance()->ActivateSpecialisation(profile); }
