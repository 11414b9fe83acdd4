/*
 * Switches a calendar cell between the look of the day on offer and that of the other days.
 * Current sets highlight, sprite, button and cover together, while Gathered touches the cover
 * alone, so Gathered has to be called after Current for its choice to last.
 */
#include "game/ui/RewardItem.h"
#include "engine/reflect/Reflect.h"

void RewardItem::Reflect(engine::reflect::Builder<RewardItem>& b) {
    using R = RewardItem;
    b.field("back", &R::back)
        .field("Fade", &R::Fade)
        .field("backColor", &R::backColor)
        .field("blue", &R::blue)
        .field("green", &R::green)
        .field("buttonReward", &R::buttonReward)
        .op("Current", &R::Current)
        .op("Gathered", &R::Gathered);
}

void RewardItem::Current(bool isCurrent) {
    if (back) back->SetActive(isCurrent);
    if (isCurrent) {
        // The cell on offer is never dimmed, even when it was shown as a later day before.
        if (Fade) Fade->SetActive(false);
        if (backColor) backColor->sprite = green;
        if (buttonReward) buttonReward->interactable = true;
        return;
    }
    // A cell not on offer starts covered; Gathered(false) can lift the cover, but the button stays
    // off.
    if (Fade) Fade->SetActive(true);
    if (buttonReward) buttonReward->interactable = false;
    if (backColor) backColor->sprite = blue;
}

void RewardItem::Gathered(bool IsGathered) {
    if (Fade) Fade->SetActive(IsGathered);
}
