// The skill buttons' padlock and recharge ring, and the weather's overlays.
#include <cmath>

#include "content/art/Sprites.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265358979f;

Canvas padlock() {
    Canvas c(64, 64);
    c.fill(ring(box(18, 6, 46, 36, 13), 5), hex(0xc9ccd4));
    c.fill(box(12, 26, 52, 58, 6), vertical(26, hex(0xf2c14e), 58, hex(0xb07a1c)));
    c.fill(circle(32, 40, 5), hex(0x3a2a10));
    c.fill(box(30, 40, 34, 50, 1), hex(0x3a2a10));
    c.outline(hex(0x1e1610), 2.5f);
    return c;
}

// The part of the ring that has filled, clockwise from the top: `share` of it.
Canvas rechargeRing(float share) {
    Canvas c(128, 128);
    const float cx = 64, cy = 64, r = 56, w = 9;
    c.fill(ring(circle(cx, cy, r), w), alpha(hex(0x10141c), 0.55f));
    Shape arc{[=](float x, float y) {
                  const float d = std::fabs(std::hypot(x - cx, y - cy) - r) - w;
                  // Angle from straight up, clockwise, 0..1 of a turn (y grows downwards).
                  float a = std::atan2(x - cx, cy - y) / (2 * kPi);
                  if (a < 0) a += 1;
                  return a <= share ? d : std::max(d, 1.f);
              },
              0, 0, 128, 128};
    c.fill(arc, hex(0x7fe3ff));
    return c;
}

Canvas tintPlate(uint32_t rgb, float a) {
    Canvas c(16, 16);
    c.paintAll(solid(hex(rgb, a)));
    return c;
}

}  // namespace

void addSkillParts(SpriteList& out) {
    out.push_back({"padlock", padlock});
    for (int i = 0; i <= kRingSteps; ++i)
        out.push_back({"skill_ring_" + std::to_string(i), [i] { return rechargeRing(float(i) / float(kRingSteps)); }});
    out.push_back({"tint_storm", [] { return tintPlate(0x1c2438, 0.38f); }});
    out.push_back({"tint_snow", [] { return tintPlate(0xdce8ff, 0.22f); }});
    out.push_back({"tint_dust", [] { return tintPlate(0xb8864a, 0.3f); }});
}

}  // namespace content::art
