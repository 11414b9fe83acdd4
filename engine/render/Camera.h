#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// The fixed landscape screen every layout is made for; windows scale it, letterboxed.
inline constexpr int kLogicalWidth = 1280;
inline constexpr int kLogicalHeight = 720;

// Orthographic camera: the object's position is the view's centre.
class Camera : public Behaviour<Camera> {
public:
    static void Reflect(reflect::Builder<Camera>& b);
    float orthographicSize = 3.6f;  // half of the view's height in world units
    Color background = Color::Hex(0x101018);
    // Added to the object's position for the view (a shake): the world moves, the interface doesn't.
    Vec2 offset{0, 0};
    Vec2 viewCentre() const;

    float pixelsPerUnit() const { return float(kLogicalHeight) / (2.f * orthographicSize); }
    // Logical screen pixels (origin top-left, y down) to world units (y up) and back.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

// A global light on the world's sprites (the UI is not lit); 1 is full daylight.
class Light2D : public Behaviour<Light2D> {
public:
    static void Reflect(reflect::Builder<Light2D>& b);
    float intensity = 1.f;
    Color color{1, 1, 1, 1};
};

}  // namespace engine
