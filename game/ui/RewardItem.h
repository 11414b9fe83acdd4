#pragma once
// One cell of the daily reward calendar.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"

class RewardItem : public engine::Behaviour<RewardItem> {
public:
    static void Reflect(engine::reflect::Builder<RewardItem>& b);

    engine::Ref<engine::Object> back;        // the current cell's highlight
    engine::Ref<engine::Object> Fade;        // the dimming cover
    engine::Ref<engine::UiImage> backColor;
    std::string blue, green;                 // sprites
    engine::Ref<engine::Button> buttonReward;

    void Current(bool isCurrent);
    void Gathered(bool IsGathered);
};
