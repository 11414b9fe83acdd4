/*
 * Registers a specialization's texts, value, type and picture as tuning entries, so that its
 * content is data and only its effect is code.
 */
#include "game/city/SpecializationProfile.h"
#include "engine/reflect/Reflect.h"

void SpecializationProfile::Reflect(engine::reflect::Builder<SpecializationProfile>& b) {
    using P = SpecializationProfile;
    b.tuning("SpecName", &P::SpecName)
        .tuning("SpecNameEN", &P::SpecNameEN)
        .tuning("Description", &P::Description)
        .tuning("DescriptionEN", &P::DescriptionEN)
        .tuning("Value", &P::Value)
        .tuning("Type", &P::Type)
        .tuning("Image", &P::Image);
}
