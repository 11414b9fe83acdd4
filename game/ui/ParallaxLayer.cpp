/*
 * Each frame this shifts the object's local x from its starting place in proportion to the
 * platform's rotation. With depth 2, rotation 20 and maxAngle 40 the shift is 1 unit.
 */
#include "game/ui/ParallaxLayer.h"

#include "engine/core/Object.h"
#include "game/core/LevelController.h"

void ParallaxLayer::Reflect(engine::reflect::Builder<ParallaxLayer>& b) { b.field("depth", &ParallaxLayer::depth); }

void ParallaxLayer::Update() {
    auto& t = object().transform;
    // Read once only: a later reading would already hold a shift, and the layer would creep away.
    if (!started_) {
        baseX_ = t.localPosition().x;
        started_ = true;
    }
    auto* level = LevelController::Instance();
    const float angle = level->townPlatform ? level->townPlatform->rotation() : 0.f;
    const float limit = level->maxAngle > 0 ? level->maxAngle : 40.f;
    t.SetLocalX(baseX_ + depth * angle / limit);
}
