// The platform the city stands on, its skins, the pivot and chain it hangs from, and the touch hints.
#include <cmath>

#include "content/art/Sprites.h"
#include "content/art/Textures.h"

namespace content::art {

namespace {

constexpr int kW = 920, kH = 140;
constexpr float kTop = 40, kBottom = 100;  // the deck; the image centre is the deck's centre
// Leaves 10 px free at each side, so the deck is 900 px wide. The 40 px strips above and below it
// hold what sticks out, such as grass, roots and lanterns.
constexpr float kL = 10, kR = kW - 10;

// The skins take their deck from here and vary only the corner radius, so they keep one footprint
// of 900 by 60 whatever hangs around it.
Shape deck(float r = 10) { return box(kL, kTop, kR, kBottom, r); }

// Gives the skins the same light from above. It is called once the deck is decorated, so the
// decoration is shaded too, and before the outline, so the ink is not. The gradient goes from
// faint white to faint black, which leaves the skin's own colours showing.
void deckShade(Canvas& c) {
    c.fillAtop(box(0, kTop, kW, kBottom), vertical(kTop, alpha(hex(0xffffff), 0.18f), kBottom, alpha(hex(0x000000), 0.3f)));
    c.fillAtop(box(0, kTop, kW, kTop + 6), alpha(hex(0xffffff), 0.15f));
}

Canvas wood() {
    Canvas c(kW, kH);
    // Rope fringe and hanging lanterns below the deck.
    for (float x = 40; x < kW - 30; x += 60) {
        c.fill(capsule({x, kBottom - 4}, {x + 30, kBottom + 14}, 2), hex(0xb89a64));
        c.fill(capsule({x + 30, kBottom + 14}, {x + 60, kBottom - 4}, 2), hex(0xb89a64));
    }
    // The lanterns are spread evenly about the centre at x 460. Ropes and cords start at or above
    // the deck's lower edge and are filled before the deck.
    for (float x : {150.f, 460.f, 770.f}) {
        c.fill(capsule({x, kBottom}, {x, kBottom + 18}, 1.2f), hex(0x2b2118));
        c.fill(box(x - 6, kBottom + 18, x + 6, kBottom + 32, 2), hex(0x3a2a1c));
        c.fill(box(x - 4, kBottom + 20, x + 4, kBottom + 30, 1.5f), hex(0xffd36b));
    }
    Shape d = deck(8);
    c.fill(d, [](float x, float y) {
        Paint p = logs(hex(0x9a653a), kTop, 3);
        Color col = p(x, y);
        return col;
    });
    c.fill(box(kL, kTop, kR, kTop + 12, 4), planks(hex(0xb07a48), 0, 9));
    for (float x = 60; x < kW - 40; x += 100) {
        // The iron bands reach 2 px past the deck above and below, so they seem to wrap round it.
        // They run from x 60 to 860, evenly about the centre.
        c.fill(box(x - 7, kTop - 2, x + 7, kBottom + 2, 2), vertical(kTop, hex(0x8a8f98), kBottom, hex(0x4a4f58)));
        c.fill(circle(x, kTop + 20, 2.5f), hex(0xd8dde4));
        c.fill(circle(x, kBottom - 14, 2.5f), hex(0xd8dde4));
    }
    deckShade(c);
    c.outline(ink(), 3);
    return c;
}

Canvas stoneSlab() {
    Canvas c(kW, kH);
    // The underside is a wide triangle with its point at (460, 136). Its top edge is 2 px inside
    // the deck, which is filled over it and hides the seam.
    Shape under = polygon({{kL + 30, kBottom - 2}, {kW * 0.5f, kH - 4}, {kR - 30, kBottom - 2}});
    c.fill(under, stone(hex(0x8d877c), hex(0x4f4a43), 0, kBottom, 4, 30, 12));
    c.fill(deck(6), stone(hex(0xb0aa9c), hex(0x5a554d), 0, kTop, 8, 44, 20));
    for (float x = 80; x < kW - 60; x += 120) {
        c.fill(circle(x, kTop + 32, 9), alpha(hex(0x7fe0ff), 0.25f));
        c.fill(ring(circle(x, kTop + 32, 7), 2), hex(0x66d4f4));
        c.fill(capsule({x - 4, kTop + 32}, {x + 4, kTop + 32}, 1.2f), hex(0x66d4f4));
    }
    deckShade(c);
    c.outline(ink(), 3);
    return c;
}

Canvas island() {
    Canvas c(kW, kH);
    std::vector<Vec> rock;
    rock.push_back({kL, kTop + 20});
    for (int i = 0; i <= 24; ++i) {
        float t = float(i) / 24.f;
        float x = kL + t * (kR - kL);
        // The sine makes the underside shallow at the ends and deep in the middle, and the noise
        // roughens it. At t = 0.5 the sine part alone is 58, so the edge is at about 90 + 58 * 0.7
        // = 130.6, still inside the 140 px canvas.
        float depth = 58 * std::sin(3.14159f * t) + 10 * noise(t * 14, 0, 5);
        rock.push_back({x, kBottom - 10 + depth * 0.7f});
    }
    rock.push_back({kR, kTop + 20});
    c.fill(polygon(rock), [](float x, float y) {
        float n = fbm(x * 0.03f, y * 0.05f, 7, 4);
        // Noise mottles the rock while the second term moves the mix towards the darker brown with
        // depth, by 0.3 at the deck's lower edge.
        return mix(hex(0x7a5a3e), hex(0x4e3a2a), n * 0.9f + (y - kTop) / 200.f);
    });
    c.fill(deck(14), vertical(kTop, hex(0x8b6a48), kBottom, hex(0x6a4e36)));
    c.fill(box(kL, kTop - 2, kR, kTop + 18, 10), vertical(kTop, hex(0x86d05a), kTop + 18, hex(0x4f9a38)));
    for (float x = kL + 8; x < kR - 8; x += 9) {
        // Blade height depends on x through noise, so the grass is uneven but the same in each
        // drawing. The roots are at kTop + 4, inside the turf strip, so no blade hangs loose above
        // it.
        float h = 6 + 6 * noise(x * 0.2f, 1, 3);
        c.fill(polygon({{x - 3, kTop + 4}, {x + 1, kTop - h}, {x + 4, kTop + 4}}), hex(0x6cc04a));
    }
    for (float x = 70; x < kW - 40; x += 130) {
        c.fill(circle(x, kTop + 48, 7), radial({x - 2, kTop + 46}, 8, hex(0xb0a898), hex(0x6d675c)));
    }
    deckShade(c);
    c.outline(ink(), 3);
    return c;
}

Canvas ice() {
    Canvas c(kW, kH);
    for (float x = 40; x < kW - 20; x += 46) {
        // The gradient below ends at kBottom + len, not at a fixed height, so a short icicle still
        // reaches its darkest colour at the tip.
        float len = 14 + 22 * noise(x * 0.1f, 2, 9);
        c.fill(polygon({{x - 9, kBottom - 4}, {x, kBottom + len}, {x + 9, kBottom - 4}}), vertical(kBottom, hex(0xd8f6ff), kBottom + len, hex(0x7ccde8)));
    }
    c.fill(deck(12), [](float x, float y) {
        float n = fbm(x * 0.02f, y * 0.06f, 3, 4);
        return mix(hex(0xc9f1ff), hex(0x6fb8d8), n * 0.8f + (y - kTop) / 120.f);
    });
    c.fill(box(kL, kTop - 3, kR, kTop + 10, 8), hex(0xf4fdff));
    for (int i = 0; i < 30; ++i) {
        // Fixed scatter by remainders, with different multipliers so that the marks do not line
        // up. For i = 1, x is 30 + 97 = 127 and y is 58 + 53 % 36 = 75; y stays between 58 and 93,
        // within the deck.
        float x = kL + 20 + float((i * 97) % 880), y = kTop + 18 + float((i * 53) % 36);
        c.fill(capsule({x - 5, y}, {x + 5, y - 3}, 1), alpha(hex(0xffffff), 0.7f));
    }
    deckShade(c);
    c.outline(hex(0x1d3a52), 3);
    return c;
}

void eye(Canvas& c, float x, float y, float r, uint32_t seed) {
    c.fill(ellipse(x, y, r * 1.25f, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.5f, hex(0xfffdf4), hex(0xd8cbbc)));
    // The seed only chooses how far the gaze is turned sideways. For noise between 0 and 1 the
    // shift is at most 0.3 r, so the iris, 0.55 r in radius, stays inside the white, which is 1.25
    // r wide from its centre.
    float off = (noise(float(seed), 0.5f, 3) - 0.5f) * r * 0.6f;
    c.fill(circle(x + off, y, r * 0.55f), radial({x + off, y}, r * 0.55f, hex(0x7ad0ff), hex(0x1f5a9a)));
    c.fill(circle(x + off, y, r * 0.25f), hex(0x0a0a12));
    c.fill(circle(x + off - r * 0.2f, y - r * 0.2f, r * 0.12f), hex(0xffffff));
    c.fill(ring(ellipse(x, y, r * 1.25f, r), 2.5f), hex(0x8a2f45));
}

Canvas eyes() {
    Canvas c(kW, kH);
    for (float x = 60; x < kW - 40; x += 110) c.fill(capsule({x, kBottom - 6}, {x + 10, kBottom + 26}, 6), hex(0xa8485e));
    c.fill(deck(24), [](float x, float y) {
        float n = fbm(x * 0.03f, y * 0.05f, 17, 4);
        return mix(hex(0xd86a7e), hex(0x8e2f48), n);
    });
    for (int i = 0; i < 9; ++i) {
        float x = 60 + float(i) * 100, r = 12 + 6 * noise(float(i), 3, 7);
        // The index is the seed, so neighbouring eyes can look different ways while the picture
        // stays repeatable.
        eye(c, x, kTop + 30, r, uint32_t(i));
    }
    deckShade(c);
    c.outline(hex(0x3a0e1a), 3);
    return c;
}

Canvas meat() {
    Canvas c(kW, kH);
    for (float x : {kL + 6.f, kR - 6.f}) {
        // One body draws both ends: comparing x with the middle picks the outward direction. The
        // bones are filled before the deck, which covers their inner parts.
        c.fill(capsule({x, kTop + 30}, {x + (x < kW / 2 ? -4.f : 4.f), kTop + 30}, 10), hex(0xf2ead8));
        c.fill(circle(x + (x < kW / 2 ? -10.f : 10.f), kTop + 22, 9), hex(0xf7f0e0));
        c.fill(circle(x + (x < kW / 2 ? -10.f : 10.f), kTop + 38, 9), hex(0xf7f0e0));
    }
    c.fill(deck(26), [](float x, float y) {
        float n = fbm(x * 0.015f, y * 0.05f, 23, 5);
        // The distance of the noise from 0.5 is near zero only along thin winding lines, and those
        // become the veins of fat.
        float fat = std::fabs(fbm(x * 0.01f, y * 0.03f, 41, 4) - 0.5f);
        Color m = mix(hex(0xc8323a), hex(0x7e1620), n);
        // The blend falls to nothing at the threshold, so veins have soft edges. A value of 0.007
        // gives 80% fat colour, 0.035 gives none.
        if (fat < 0.035f) m = mix(m, hex(0xf6e0d0), 1.f - fat / 0.035f);
        return m;
    });
    c.fill(box(kL + 10, kTop - 2, kR - 10, kTop + 8, 6), hex(0xf3d9c8));
    deckShade(c);
    c.outline(hex(0x3a0a0e), 3);
    return c;
}

Canvas pasta() {
    Canvas c(kW, kH);
    // Dangling noodles.
    for (float x = 30; x < kW - 20; x += 26) {
        float len = 14 + 24 * noise(x * 0.13f, 1, 4);
        std::vector<Vec> pts;
        Shape s = capsule({x, kBottom - 4}, {x + 4, kBottom + len * 0.5f}, 2.6f);
        // The second piece starts exactly where the first ends, and uniting them gives one bent
        // noodle without a visible joint.
        s = unite(s, capsule({x + 4, kBottom + len * 0.5f}, {x - 2, kBottom + len}, 2.6f));
        c.fill(s, hex(0xf2c75a));
    }
    c.fill(deck(20), [](float x, float y) {
        float wave = std::sin(x * 0.08f + std::sin(y * 0.2f) * 2.f + y * 0.9f);
        // Brightness swings between 0.64 and 1 with the wave, and the three channels are scaled
        // alike, so the strands differ in shade but not in hue.
        float k = 0.82f + 0.18f * wave;
        return Color{0.96f * k, 0.8f * k, 0.36f * k, 1};
    });
    // Tomato sauce and meatballs on top.
    std::vector<Vec> sauce;
    // The outline starts at the left, follows the wavy lower edge in steps of 21 px, and returns
    // along a straight line just above the deck. The last two points close that top edge.
    sauce.push_back({kL + 30, kTop + 4});
    for (int i = 0; i <= 40; ++i) {
        float x = kL + 30 + float(i) * (kR - kL - 60) / 40.f;
        sauce.push_back({x, kTop + 10 + 10 * noise(float(i) * 0.7f, 2, 8)});
    }
    sauce.push_back({kR - 30, kTop - 2});
    sauce.push_back({kL + 30, kTop - 2});
    c.fill(polygon(sauce), vertical(kTop, hex(0xe0402a), kTop + 20, hex(0xa82418)));
    for (float x = 90; x < kW - 60; x += 150) {
        c.fill(circle(x, kTop + 2, 13), radial({x - 4, kTop - 2}, 15, hex(0xa8684a), hex(0x5a2e1e)));
        c.fill(circle(x - 3, kTop - 3, 2.5f), alpha(hex(0xffffff), 0.5f));
        c.fill(circle(x + 8, kTop - 9, 3), hex(0x4f9a38));
    }
    deckShade(c);
    c.outline(hex(0x4a2a10), 3);
    return c;
}

Canvas rainbow() {
    Canvas c(kW, kH);
    Color bands[6] = {hex(0xff5a5a), hex(0xffa040), hex(0xffe45a), hex(0x6ad870), hex(0x5ab4ff), hex(0xa67aff)};
    c.fill(deck(30), [&](float, float y) {
        // Each band is 10 px high, so y 75 gives 3. The two checks below keep samples at or beyond
        // the deck's edge inside the array; y 100 would otherwise give 6.
        int i = int((y - kTop) / ((kBottom - kTop) / 6.f));
        if (i < 0) i = 0;
        if (i > 5) i = 5;
        return bands[i];
    });
    for (float x : {kL + 10.f, kR - 10.f}) {
        for (int k = 0; k < 4; ++k) {
            // Puffs step inwards from each end by 16 px, alternate between 6 px above and below
            // the line, and shrink from radius 22 to 13.
            float ox = x + (x < kW / 2 ? 1.f : -1.f) * float(k) * 16.f, oy = kTop + 30 + float(k % 2) * 12.f - 6.f;
            c.fill(circle(ox, oy, 22 - float(k) * 3), radial({ox - 5, oy - 6}, 24, hex(0xffffff), hex(0xdce8f8)));
        }
    }
    for (int i = 0; i < 12; ++i) {
        float x = 80 + float(i) * 68, y = kTop + 12 + float((i * 29) % 40);
        c.fill(polygon({{x, y - 5}, {x + 1.5f, y - 1.5f}, {x + 5, y}, {x + 1.5f, y + 1.5f}, {x, y + 5}, {x - 1.5f, y + 1.5f}, {x - 5, y}, {x - 1.5f, y - 1.5f}}), alpha(hex(0xffffff), 0.85f));
    }
    deckShade(c);
    c.outline(hex(0x2a2250), 3);
    return c;
}

Canvas tentacles() {
    Canvas c(kW, kH);
    // Tips curling beneath the deck.
    for (float x = 50; x < kW - 40; x += 90) {
        // Integer division numbers the tentacles and the remainder alternates their curl: x 50
        // gives 0 and curls left, x 140 gives 1 and curls right.
        float dir = (int(x) / 90) % 2 ? 1.f : -1.f;
        // Three pieces with radii 9, 6 and 3.5 share their end points, which makes a tapering,
        // bent arm.
        Shape t = capsule({x, kBottom - 8}, {x + dir * 10, kBottom + 18}, 9);
        t = unite(t, capsule({x + dir * 10, kBottom + 18}, {x + dir * 24, kBottom + 30}, 6));
        t = unite(t, capsule({x + dir * 24, kBottom + 30}, {x + dir * 34, kBottom + 24}, 3.5f));
        c.fill(t, vertical(kBottom, hex(0x9a4ab8), kBottom + 34, hex(0x5a2272)));
    }
    // Two thick tentacles twisted into the deck.
    c.fill(deck(28), [](float x, float y) {
        float phase = x * 0.025f;
        float mid = kTop + 30 + std::sin(phase) * 14;
        // The cosine is the slope of the wave in mid, so the shade changes where the wave turns,
        // about every 126 px. The darker stretches read as the part passing behind.
        bool front = std::cos(phase) > 0;
        float d = std::fabs(y - mid);
        Color a = hex(0xb45ad0), b = hex(0x7a2e98);
        // The distance from mid can reach 44 px at the deck's top edge, so the ratio is capped at
        // 1 to keep the mix in range.
        Color col = mix(a, b, std::min(1.f, d / 30.f));
        if (!front) col = darken(col, 0.15f);
        return col;
    });
    for (float x = 30; x < kW - 20; x += 34) {
        float y = kTop + 46 + 4 * std::sin(x * 0.3f);
        c.fill(ellipse(x, y, 7, 5), hex(0xf0b8e8));
        c.fill(ellipse(x, y, 3.5f, 2.5f), hex(0xb86ab0));
    }
    c.fill(box(kL + 10, kTop - 2, kR - 10, kTop + 8, 6), alpha(hex(0xe8a0f0), 0.6f));
    deckShade(c);
    c.outline(hex(0x2a0e36), 3);
    return c;
}

Canvas pivot() {
    Canvas c(96, 96);
    const float cx = 48, cy = 48;
    c.fill(circle(cx, cy, 30), radial({cx - 10, cy - 10}, 40, hex(0xc9ced6), hex(0x4a5058)));
    c.fill(ring(circle(cx, cy, 22), 3), hex(0x3a3f46));
    for (int i = 0; i < 6; ++i) {
        // Six bolts, 60 degrees apart, sit on the same radius of 22 as the dark ring, so both must
        // change together.
        float a = float(i) * 3.14159f / 3.f;
        c.fill(circle(cx + std::cos(a) * 22, cy + std::sin(a) * 22, 3.2f), radial({cx + std::cos(a) * 22 - 1, cy + std::sin(a) * 22 - 1}, 4, hex(0xf0f2f6), hex(0x6a7078)));
    }
    c.fill(circle(cx, cy, 11), radial({cx - 4, cy - 4}, 14, hex(0xf0c560), hex(0x8a6420)));
    c.fill(circle(cx, cy, 4), hex(0x3a2a10));
    c.outline(ink(), 2.5f);
    return c;
}

Canvas chain() {
    Canvas c(32, 256);
    // Links 32 px apart so the image tiles vertically.
    for (int i = 0; i < 8; ++i) {
        // Eight links of 32 px fill the 256 px height exactly. Open loops and edge-on bars
        // alternate, and the count must stay even so that a loop follows a bar where one tile
        // meets the next.
        float y = float(i) * 32 + 16;
        if (i % 2 == 0) {
            Shape link = ring(box(7, y - 15, 25, y + 15, 9), 5);
            c.fill(link, linear({7, 0}, hex(0xc9ced6), {25, 0}, hex(0x555b64)));
        } else {
            c.fill(box(13, y - 17, 19, y + 17, 3), linear({13, 0}, hex(0xaab0b8), {19, 0}, hex(0x454a52)));
        }
    }
    c.outline(ink(), 1.5f);
    return c;
}

// The platform's anchor: a chain hanging from above the screen down to the hinge hub.
Canvas anchor() {
    Canvas c(60, 540);
    const float cx = 30, hub = 510;
    for (int i = 0; i < 16; ++i) {
        float y = float(i) * 32 + 16;
        // Stops the chain before the hub. The link at y 464 is the last one drawn, since the next
        // would be at 496, past the limit of 490.
        if (y > hub - 20) break;
        if (i % 2 == 0) c.fill(ring(box(cx - 9, y - 15, cx + 9, y + 15, 9), 5), linear({cx - 9, 0}, hex(0xc9ced6), {cx + 9, 0}, hex(0x555b64)));
        else c.fill(box(cx - 3, y - 17, cx + 3, y + 17, 3), linear({cx - 3, 0}, hex(0xaab0b8), {cx + 3, 0}, hex(0x454a52)));
    }
    c.fill(circle(cx, hub, 26), radial({cx - 8, hub - 8}, 34, hex(0xc9ced6), hex(0x4a5058)));
    c.fill(ring(circle(cx, hub, 19), 3), hex(0x3a3f46));
    for (int i = 0; i < 6; ++i) {
        float a = float(i) * 3.14159f / 3.f;
        c.fill(circle(cx + std::cos(a) * 19, hub + std::sin(a) * 19, 2.8f), hex(0xe8ecf2));
    }
    c.fill(circle(cx, hub, 10), radial({cx - 3, hub - 3}, 12, hex(0xf0c560), hex(0x8a6420)));
    c.fill(circle(cx, hub, 3.5f), hex(0x3a2a10));
    c.outline(ink(), 2);
    return c;
}

// 190x720: a full-height strip beside the platform.
Canvas touchHint(bool right) {
    Canvas c(190, 720);
    // The gradient is strongest at this edge and fades to nothing at the other, so the two hints
    // are mirror images.
    float edge = right ? 190.f : 0.f;
    c.fill(box(0, 0, 190, 720, 40), linear({edge, 0}, alpha(hex(0xffffff), 0.16f), {190 - edge, 0}, alpha(hex(0xffffff), 0.0f)));
    const float cx = 95, cy = 430;
    // Rings of radius 22, 40 and 58 get thinner and fainter outwards, with alpha 0.45, 0.33 and
    // 0.21, like a ripple from the touch point.
    for (int i = 0; i < 3; ++i) c.fill(ring(circle(cx, cy, 22 + float(i) * 18), 4 - float(i)), alpha(hex(0xffffff), 0.45f - 0.12f * float(i)));
    c.fill(circle(cx, cy, 12), alpha(hex(0xffffff), 0.55f));
    // A chevron pointing up: a tap lifts this side.
    c.fill(polygon({{cx - 22, cy - 80}, {cx, cy - 104}, {cx + 22, cy - 80}, {cx + 22, cy - 68}, {cx, cy - 90}, {cx - 22, cy - 68}}), alpha(hex(0xffffff), 0.5f));
    return c;
}

}  // namespace

// Stores the drawing functions under their sprite names without running them. The touch hints go
// through lambdas because touchHint() needs to know its side.
void addPlatforms(SpriteList& out) {
    out.push_back({"platform", wood});
    out.push_back({"platform_stone", stoneSlab});
    out.push_back({"platform_island", island});
    out.push_back({"platform_ice", ice});
    out.push_back({"platform_eye", eyes});
    out.push_back({"platform_meat", meat});
    out.push_back({"platform_pasta", pasta});
    out.push_back({"platform_rainbow", rainbow});
    out.push_back({"platform_tentacles", tentacles});
    out.push_back({"pivot", pivot});
    out.push_back({"chain", chain});
    out.push_back({"anchor", anchor});
    out.push_back({"touch_left", [] { return touchHint(false); }});
    out.push_back({"touch_right", [] { return touchHint(true); }});
}

}  // namespace content::art
