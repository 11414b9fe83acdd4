/*
 * Rectangles are worked out on demand by recursing up to the nearest ancestor with a UiRect, or to
 * the logical screen, so nothing is cached. Buttons and sliders pass changes on through their
 * optional callbacks.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

Rect UiRect::ParentRect(const Object& o) {
    for (Object* p = o.parent(); p; p = p->parent())
        if (auto* pr = p->GetComponent<UiRect>()) return pr->screenRect();
    return {0, 0, float(kLogicalWidth), float(kLogicalHeight)};
}

Rect UiRect::screenRect() const { return LayOut(ParentRect(object())); }

// With a parent at x 0 and 200 wide, size.x -20 and centred anchor and pivot give width 180 and x
// 100 - 90 = 10.
Rect UiRect::LayOut(const Rect& parent) const {
    // A negative size (even -0) stretches: the parent's less that many pixels.
    float w = std::signbit(size.x) ? parent.w + size.x : size.x;
    float h = std::signbit(size.y) ? parent.h + size.y : size.y;
    float ax = parent.x + parent.w * anchor.x + offset.x;
    float ay = parent.y + parent.h * anchor.y + offset.y;
    return {ax - w * pivot.x, ay - h * pivot.y, w, h};
}

bool Button::Press() {
    if (!usable()) return false;
    if (onClick) onClick();
    return true;
}

float Slider::Fit(float v) const {
    // Ordering the bounds meets std::clamp's precondition when minValue exceeds maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);
    return v;
}

void Slider::SetValue(float v) {
    float f = Fit(v);
    // Comparing the fitted value keeps a drag within one whole number from calling the handler
    // again.
    if (f == value_) return;
    value_ = f;
    if (onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Fit(v); }

}  // namespace engine
