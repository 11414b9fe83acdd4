#pragma once
// One card of the specialization window: picture, title and text of a profile.
#include "engine/core/Component.h"
#include "engine/ui/Ui.h"

struct SpecializationProfile;

class SpecializationSlot : public engine::Behaviour<SpecializationSlot> {
public:
    static void Reflect(engine::reflect::Builder<SpecializationSlot>& b);

    SpecializationProfile* profile = nullptr;
    engine::Ref<engine::UiImage> Cover;
    engine::Ref<engine::Label> SlotName;
    engine::Ref<engine::Label> Desc;

    // Finds its parts by child name: "Cover", "SlotName", "Desc".
    void Awake() override;
    void Init(SpecializationProfile* _profile);
    void SelectSlot();
};
