/*
 * Scales an object up, holds it and shrinks it again while it spins, then switches it off.
 */
#include "game/threats/PortalOpening.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void PortalOpening::Update() {
    age_ += engine::Current().time.deltaTime;
    // With the default times the closing starts at 1.55 s and the object goes off at 1.9 s.
    const float close = openSeconds + standSeconds;
    float s = 1;
    if (age_ < openSeconds) s = age_ / openSeconds;
    else if (age_ > close) s = 1 - (age_ - close) / openSeconds;
    if (s <= 0 && age_ > close) {
        object().SetActive(false);
        return;
    }
    s = std::clamp(s, 0.05f, 1.f);
    object().transform.SetLocalScale({s, s});
    object().transform.SetLocalRotation(object().transform.localRotation() + 90.f * engine::Current().time.deltaTime);
}
