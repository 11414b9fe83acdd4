/*
 * Turns the time since the object was enabled into a share from 0 to 1, from which Pose works out
 * height and alpha afresh against the resting place Awake stored.
 */
#include "content/scene/FloatingNumber.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace content {

void FloatingNumber::Awake() { home_ = {object().transform.localPosition().x, object().transform.localPosition().y}; }

void FloatingNumber::OnEnable() {
    age_ = 0;
    Pose(0);
}

void FloatingNumber::Update() {
    age_ += engine::Current().time.deltaTime;
    Pose(seconds > 0 ? std::min(age_ / seconds, 1.f) : 1.f);
}

void FloatingNumber::Pose(float k) {
    engine::Object& o = object();
    o.transform.SetLocalX(home_.x);
    o.transform.SetLocalY(home_.y - drop * k);
    // With fadeTo 0.4, halfway through (k = 0.5) alpha is 1 - 0.6 * 0.5 = 0.7.
    const float alpha = 1.f - (1.f - fadeTo) * k;
    if (auto* plate = o.GetComponent<engine::SpriteRenderer>()) plate->color.a = alpha;
    if (auto* label = o.GetComponentInChildren<engine::Label>()) label->color.a = alpha;
}

}  // namespace content
