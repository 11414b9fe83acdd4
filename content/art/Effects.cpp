// Effects: fire frames, weather particles, lightning, the portal rift, the tap marker, indicator plates.
#include <cmath>
#include <string>

#include "content/art/Sprites.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;

Canvas fire(int frame) {
    Canvas c(96, 128);
    const float g = 124, cx = 48;
    // A quarter turn per frame, so the sway repeats after four frames.
    float ph = float(frame) * kPi * 0.5f;
    // Traces one closed outline, up the left side and down the right. The half width reaches 0 at
    // t = 1, where both sides meet in the tip.
    auto tongue = [&](float x, float w, float h, float sway, Color col) {
        std::vector<Vec> pts;
        for (int i = 0; i <= 16; ++i) {
            float t = float(i) / 16.f;
            float yy = g - t * h;
            float half = w * 0.5f * std::pow(1.f - t, 0.85f) * (0.75f + 0.35f * std::sin(kPi * t * 0.8f + 0.4f));
            // Multiplying by t pins the base to the ground line and lets the tip swing most.
            float off = std::sin(ph + t * 4.f + x * 0.05f) * sway * t;
            pts.push_back({x - half + off, yy});
        }
        for (int i = 16; i >= 0; --i) {
            float t = float(i) / 16.f;
            float yy = g - t * h;
            float half = w * 0.5f * std::pow(1.f - t, 0.85f) * (0.75f + 0.35f * std::sin(kPi * t * 0.8f + 0.4f));
            float off = std::sin(ph + t * 4.f + x * 0.05f) * sway * t;
            pts.push_back({x + half + off, yy});
        }
        c.fill(polygon(pts), vertical(g - h, alpha(col, 0.85f), g, col));
    };
    // The heights pulse out of step. On frame 1 k0 is 1.08, so the middle tongue is 108 tall and
    // its tip sits at y 16, still inside the canvas.
    float k0 = 1.f + 0.08f * std::sin(ph), k1 = 1.f + 0.1f * std::cos(ph * 1.3f);
    // Painted from the red back to the pale yellow core; another order would hide the smaller
    // tongues.
    tongue(cx - 18, 34, 60 * k1, 8, hex(0xe8401a));
    tongue(cx + 18, 34, 56 * k0, 8, hex(0xe8401a));
    tongue(cx, 56, 100 * k0, 10, hex(0xf26a1c));
    tongue(cx - 6, 40, 72 * k1, 8, hex(0xffa42a));
    tongue(cx + 4, 26, 46 * k0, 6, hex(0xffe27a));
    for (int i = 0; i < 5; ++i) {
        // Each frame moves a spark a quarter of its climb and fmod sends it back to the start:
        // spark 4 on frame 1 gives 0.92 + 0.25, which wraps to 0.17. It shrinks and fades as it
        // rises.
        float t = std::fmod(float(i) * 0.23f + float(frame) * 0.25f, 1.f);
        float x = cx + std::sin(float(i) * 2.1f + ph) * 24, y = g - 40 - t * 80;
        c.fill(circle(x, y, 2.2f * (1 - t) + 0.6f), alpha(hex(0xffd060), 1.f - t));
    }
    // Comes last because the halo follows the silhouette drawn so far, sparks included.
    c.glow(alpha(hex(0xff8a20), 0.45f), 10);
    return c;
}

Canvas rainDrop() {
    Canvas c(8, 32);
    c.fill(capsule({4, 4}, {4, 28}, 2.2f), vertical(4, alpha(hex(0xd8ecff), 0.1f), 28, alpha(hex(0xe8f4ff), 0.9f)));
    return c;
}

Canvas snowFlake() {
    Canvas c(24, 24);
    const float cx = 12, cy = 12;
    for (int i = 0; i < 3; ++i) {
        // Three lines through the centre, 60 degrees apart, make six arms.
        float a = float(i) * kPi / 3.f;
        Vec d{std::cos(a) * 9, std::sin(a) * 9};
        c.fill(capsule({cx - d.x, cy - d.y}, {cx + d.x, cy + d.y}, 1.3f), hex(0xffffff));
    }
    c.fill(circle(cx, cy, 2.5f), hex(0xffffff));
    c.glow(alpha(hex(0xcfe8ff), 0.6f), 3);
    return c;
}

Canvas lightning() {
    Canvas c(160, 480);
    // The fixed seed gives the same bolt on each call.
    uint32_t seed = 17;
    std::vector<Vec> path{{80, 0}};
    float x = 80;
    for (int i = 1; i <= 12; ++i) {
        // Noise lies in 0 to 1, so a step moves at most 30 to either side; the clamp below keeps
        // the path 20 away from the sides. Twelve steps of 40 reach the bottom at 480.
        x += (noise(float(i) * 1.3f, 0.5f, seed) - 0.5f) * 60;
        x = std::fmin(140, std::fmax(20, x));
        path.push_back({x, float(i) * 40});
    }
    // The whole blue sheath goes down before the white core. In a single loop, each segment's blue
    // would cover the end of the previous white one at the joint.
    for (size_t i = 1; i < path.size(); ++i) c.fill(capsule(path[i - 1], path[i], 5), hex(0xbfe0ff));
    for (size_t i = 1; i < path.size(); ++i) c.fill(capsule(path[i - 1], path[i], 2.2f), hex(0xffffff));
    // Side branches.
    for (size_t i : {3u, 6u, 9u}) {
        // Points 3 and 9 branch to the right, point 6 to the left.
        Vec a = path[i], b{a.x + (i % 2 ? 34.f : -34.f), a.y + 50};
        c.fill(capsule(a, b, 2.5f), hex(0xbfe0ff));
        c.fill(capsule(a, b, 1.1f), hex(0xffffff));
    }
    c.glow(alpha(hex(0x8ac4ff), 0.7f), 16);
    return c;
}

Canvas windStreak() {
    Canvas c(256, 32);
    c.fill(capsule({16, 20}, {200, 14}, 2.5f), linear({16, 0}, alpha(hex(0xffffff), 0.f), {200, 0}, alpha(hex(0xffffff), 0.8f)));
    // Cutting a smaller, off-centre circle from a larger one leaves a crescent; the box then keeps
    // its part above y 20.
    Shape curl = subtract(circle(210, 12, 10), circle(207, 14, 7));
    c.fill(intersect(curl, box(200, 0, 230, 20)), alpha(hex(0xffffff), 0.8f));
    c.fill(capsule({60, 27}, {170, 24}, 1.5f), linear({60, 0}, alpha(hex(0xffffff), 0.f), {170, 0}, alpha(hex(0xffffff), 0.55f)));
    return c;
}

Canvas portalRift() {
    Canvas c(192, 192);
    const float cx = 96, cy = 96;
    c.fill(ellipse(cx, cy, 88, 92), radial({cx, cy}, 92, alpha(hex(0x6a2aff), 0.5f), alpha(hex(0x6a2aff), 0.f)));
    c.fill(ellipse(cx, cy, 54, 76), radial({cx, cy}, 76, hex(0x0a0420), hex(0x3a1a8a)));
    // Swirl arms.
    for (int arm = 0; arm < 5; ++arm) {
        for (int i = 0; i < 24; ++i) {
            float t = float(i) / 24.f;
            // The arms start 72 degrees apart and each winds through almost 4 radians from the
            // centre outwards.
            float a = float(arm) * 2.f * kPi / 5.f + t * 4.f;
            float r = 8 + t * 62;
            // Squeezing x by 0.72 matches the dark opening, 54 wide to 76 high, so the dots stay
            // inside it.
            Vec p{cx + std::cos(a) * r * 0.72f, cy + std::sin(a) * r};
            c.fill(circle(p.x, p.y, 1.5f + 3.f * t), alpha(mix(hex(0xe0c8ff), hex(0x5af0ff), t), 0.75f * (1.f - t * 0.5f)));
        }
    }
    // The rims go over the swirl, centred just outside the opening's edge.
    c.fill(ring(ellipse(cx, cy, 56, 78), 5), hex(0x9a6aff));
    c.fill(ring(ellipse(cx, cy, 60, 82), 2), alpha(hex(0x5af0ff), 0.8f));
    c.glow(alpha(hex(0x8a4aff), 0.6f), 12);
    return c;
}

Canvas targetMarker() {
    Canvas c(128, 128);
    const float cx = 64, cy = 64;
    Color red = hex(0xff3a3a);
    c.fill(ring(circle(cx, cy, 44), 6), red);
    c.fill(ring(circle(cx, cy, 24), 4), alpha(red, 0.8f));
    for (int i = 0; i < 4; ++i) {
        float a = float(i) * kPi * 0.5f;
        Vec d{std::cos(a), std::sin(a)};
        // The ticks cross the outer ring. With the round end they reach 62 from the centre, and
        // the outline of 2 takes them to the canvas edge at 64.
        c.fill(capsule({cx + d.x * 34, cy + d.y * 34}, {cx + d.x * 58, cy + d.y * 58}, 4), red);
    }
    c.fill(circle(cx, cy, 5), red);
    c.outline(hex(0x3a0808), 2);
    return c;
}

// Where a finger landed beside the platform: a soft white ring.
Canvas tapRing() {
    Canvas c(128, 128);
    // The ring's outer edge is at 58.5, leaving just enough of the 64 for the glow.
    c.fill(ring(circle(64, 64, 54), 9), alpha(hex(0xffffff), 0.95f));
    c.fill(ring(circle(64, 64, 40), 4), alpha(hex(0xfff1c8), 0.6f));
    c.glow(alpha(hex(0xffe6a0), 0.7f), 6);
    return c;
}

Canvas damagePlate() {
    Canvas c(96, 48);
    c.fill(box(4, 6, 92, 42, 18), vertical(6, hex(0xff5a4a), 42, hex(0xb01e1e)));
    // A pale strip over the upper half gives the plate its shine.
    c.fill(box(10, 9, 86, 20, 8), alpha(hex(0xffffff), 0.25f));
    c.outline(hex(0x3a0808), 2.5f);
    return c;
}

Canvas smoke() {
    Canvas c(64, 64);
    // The gradient's centre sits up and to the left of each puff, so the light seems to come from
    // there.
    for (auto [x, y, r] : {std::tuple{28.f, 36.f, 18.f}, {40.f, 28.f, 16.f}, {24.f, 24.f, 12.f}, {38.f, 42.f, 13.f}})
        c.fill(circle(x, y, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.3f, alpha(hex(0x9a9490), 0.85f), alpha(hex(0x4a4440), 0.6f)));
    return c;
}

Canvas spark() {
    Canvas c(32, 32);
    // Points alternate between tips 14 from the centre and corners 3 off it on both axes, making a
    // four-pointed star.
    c.fill(polygon({{16, 2}, {19, 13}, {30, 16}, {19, 19}, {16, 30}, {13, 19}, {2, 16}, {13, 13}}), hex(0xfff6c0));
    c.glow(alpha(hex(0xffd060), 0.8f), 6);
    return c;
}

}  // namespace

void addEffects(SpriteList& out) {
    // The plain name draws the same picture as fire_0.
    out.push_back({"fire", [] { return fire(0); }});
    // The generators run later, after the loop has ended, so i has to be captured by value.
    for (int i = 0; i < 4; ++i) out.push_back({"fire_" + std::to_string(i), [i] { return fire(i); }});
    out.push_back({"rain_drop", rainDrop});
    out.push_back({"snow_flake", snowFlake});
    out.push_back({"lightning", lightning});
    out.push_back({"wind_streak", windStreak});
    out.push_back({"portal_effect", portalRift});
    out.push_back({"target_marker", targetMarker});
    out.push_back({"tap_ring", tapRing});
    out.push_back({"damage_number_bg", damagePlate});
    out.push_back({"smoke", smoke});
    out.push_back({"spark", spark});
}

}  // namespace content::art
