/*
 * Converts between logical screen pixels and world units around the view's centre, flipping y both
 * ways; at the default orthographicSize of 3.6, 720 / 7.2 gives 100 pixels a unit.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"

namespace engine {

Vec2 Camera::viewCentre() const { return object().transform.position() + offset; }

Vec2 Camera::ScreenToWorld(Vec2 s) const {
    Vec2 c = viewCentre();
    float ppu = pixelsPerUnit();
    return {c.x + (s.x - kLogicalWidth * 0.5f) / ppu, c.y - (s.y - kLogicalHeight * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
    Vec2 c = viewCentre();
    float ppu = pixelsPerUnit();
    return {kLogicalWidth * 0.5f + (w.x - c.x) * ppu, kLogicalHeight * 0.5f - (w.y - c.y) * ppu};
}

}  // namespace engine
