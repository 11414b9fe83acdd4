// The background skins' parallax layers and decorations, the platform anchors' variants and the
// tutorial's pointers.
#include <cmath>

#include "content/art/Sprites.h"

namespace content::art {

namespace {

// Paints the wide background bands, small decorations, pivots and tutorial pointers, each as a
// fresh canvas built up from back to front. Generators share no mutable state: the random ones
// advance their own copy of a seed, so a name gives the same picture on every run, which suits a
// cache keyed by name and version. The registration function at the end only pairs names with
// callables, and nothing is painted until an entry's make is called. Several entries reuse one
// painter with different seeds, colours or sizes.
constexpr int kLayerW = 1440;

// Steps the caller's seed in place, so the order of calls decides the picture: adding or removing
// one draw shifts every later value from that seed.
float rnd(uint32_t& s) {
    // Unsigned overflow wraps at 2^32, which serves as the generator's modulus.
    s = s * 1664525U + 1013904223U;
    // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1. Seed 3 steps to 1018897798, which gives about 0.237.
    return float(s >> 8) / float(1 << 24);
}

// A band of soft clouds, for the far layers.
Canvas cloudBand(uint32_t seed, Color top, Color bottom, float opacity) {
    Canvas c(kLayerW, 240);
    for (int i = 0; i < 9; ++i) {
        // Three draws per cloud, in this order: x across the band, y from 70 to 190, scale from
        // 0.7 to 1.8. With seed 3 the first cloud lands at x of about 342.
        float x = rnd(seed) * kLayerW, y = 70 + rnd(seed) * 120, s = 0.7f + rnd(seed) * 1.1f;
        Shape sh = ellipse(x, y, 70 * s, 24 * s);
        sh = unite(sh, circle(x - 30 * s, y - 12 * s, 28 * s));
        sh = unite(sh, circle(x + 14 * s, y - 24 * s, 34 * s));
        // The gradient spans the united shape: the higher puff tops out at y - 58s and the ellipse
        // ends at y + 24s. Filling the union once keeps the overlaps from showing through the
        // partial opacity.
        c.fill(sh, vertical(y - 60 * s, top, y + 24 * s, bottom), opacity);
    }
    return c;
}

// Rolling hills or peaks across the band's bottom, for the middle layers.
Canvas hillBand(uint32_t seed, Color top, Color bottom, float amp, float freq, float opacity) {
    Canvas c(kLayerW, 220);
    Shape hills{[=](float x, float y) {
                    // Samples the noise along a line, with its second coordinate fixed, to get one
                    // ridge height per x. A noise value of 0.5 with amp 70 puts the ridge at y =
                    // 165.
                    float h = 200 - amp * fbm(x * freq, 0.5f, seed, 4);
                    // Negative means inside, and y grows downwards, so everything below the ridge
                    // is filled. This is the vertical gap, not the true distance to a slope.
                    return h - y;
                },
                0, 0, float(kLayerW), 220};
    c.fill(hills, vertical(220 - amp, top, 220, bottom), opacity);
    return c;
}

// The near foreground: a strip along the bottom with a few shapes of its landscape.
Canvas nearBand(int kind) {
    Canvas c(kLayerW, 160);
    // Gives each kind its own sequence: 17 for the sea, 48 for the forest. The arena draws no
    // random numbers.
    uint32_t seed = 17u + uint32_t(kind) * 31u;
    switch (kind) {
        case 0:  // sea: wave crests
            for (int i = 0; i < 14; ++i) {
                float x = float(i) * 110 + rnd(seed) * 40, y = 120 + rnd(seed) * 30;
                c.fill(ellipse(x, y, 60, 10), alpha(hex(0xe8f6ff), 0.55f));
                // The darker ellipse sits lower and covers most of the pale one, leaving a light
                // crest along its top.
                c.fill(ellipse(x + 10, y + 6, 56, 8), alpha(hex(0x2a6fa6), 0.5f));
            }
            break;
        case 1:  // forest: bushes
            for (int i = 0; i < 18; ++i) {
                float x = float(i) * 84 + rnd(seed) * 30, r = 26 + rnd(seed) * 22;
                // The centre is half a radius above the canvas bottom, so the bush's base is cut
                // off and it seems to grow from the edge.
                c.fill(circle(x, 160 - r * 0.5f, r), radial({x - 8, 140 - r}, r * 1.6f, hex(0x4f8a4a), hex(0x254a2a)), 0.9f);
            }
            break;
        // Any kind other than 0 or 1 ends up here too.
        default:  // arena: banners on poles
            for (int i = 0; i < 9; ++i) {
                // The ninth pole stands at 8 * 165 + 60 = 1380, so its banner's tip, 60 further
                // on, just reaches the band's right edge at 1440.
                float x = float(i) * 165 + 60;
                c.fill(box(x - 3, 30, x + 3, 160), hex(0x3a2a20));
                c.fill(polygon({{x + 3, 34}, {x + 60, 46}, {x + 3, 76}}), i % 2 ? hex(0xb8342a) : hex(0xe0b040), 0.95f);
            }
            break;
    }
    return c;
}

// `span` is half the wingspan and stretches the silhouette only sideways; the heights are fixed.
// Above 64 the wing tips would leave the 128-wide canvas.
Canvas bird(Color col, float span) {
    Canvas c(128, 96);
    const float cx = 64, cy = 52;
    c.fill(polygon({{cx - span, cy - 10}, {cx - span * 0.4f, cy - 16}, {cx, cy}, {cx + span * 0.4f, cy - 16}, {cx + span, cy - 10},
                    {cx + span * 0.35f, cy - 8}, {cx, cy + 8}, {cx - span * 0.35f, cy - 8}}),
           col);
    return c;
}

Canvas boat() {
    Canvas c(160, 128);
    c.fill(polygon({{20, 90}, {140, 90}, {120, 116}, {40, 116}}), vertical(90, hex(0x8a5a32), 116, hex(0x4a2e18)));
    // The mast runs 2 units into the hull, which starts at y = 90, so no gap shows between them.
    c.fill(box(78, 20, 84, 92), hex(0x4a2e18));
    c.fill(polygon({{86, 24}, {136, 84}, {86, 84}}), vertical(24, hex(0xfffaf0), 84, hex(0xd8d0c0)));
    c.outline(ink(), 2);
    // The outline takes no shape and works from what is already painted, so it has to follow the
    // fills.
    return c;
}

Canvas balloon() {
    Canvas c(112, 160);
    c.fill(ellipse(56, 56, 44, 52), radial({42, 36}, 70, hex(0xf07a50), hex(0x9a2a20)));
    for (float x : {40.f, 56.f, 72.f}) c.fill(box(x - 2, 12, x + 2, 104), alpha(hex(0xffe0a0), 0.5f));
    // The ropes start about where the envelope's lower edge passes x = 40 and x = 72, and end 2
    // units inside the basket drawn over them.
    c.fill(capsule({40, 104}, {48, 130}, 1.5f), ink());
    c.fill(capsule({72, 104}, {64, 130}, 1.5f), ink());
    c.fill(box(44, 128, 68, 150, 3), hex(0x8a5a32));
    c.outline(ink(), 2);
    return c;
}

Canvas kite() {
    Canvas c(96, 160);
    // The gradient runs sideways between the kite's left and right corners, x = 12 to 84.
    c.fill(polygon({{48, 8}, {84, 50}, {48, 100}, {12, 50}}), linear({12, 0}, hex(0xf0d040), {84, 0}, hex(0x3a90d0)));
    c.fill(capsule({48, 100}, {36, 150}, 1.2f), ink());
    c.outline(ink(), 2);
    return c;
}

Canvas pennant() {
    Canvas c(96, 160);
    c.fill(box(10, 4, 16, 156), hex(0x3a2a20));
    c.fill(polygon({{16, 10}, {90, 26}, {16, 70}}), vertical(10, hex(0xe04a3a), 70, hex(0x8a1a14)));
    c.outline(ink(), 2);
    return c;
}

Canvas lantern() {
    Canvas c(96, 144);
    // The halo goes first so that the lantern covers its middle. Both stops share one colour and
    // only alpha drops, reaching 0 at the rim, so there is no visible edge.
    c.fill(circle(48, 80, 44), radial({48, 80}, 44, alpha(hex(0x9aff9a), 0.5f), alpha(hex(0x9aff9a), 0.f)));
    c.fill(box(30, 52, 66, 108, 8), radial({48, 78}, 34, hex(0xd8ffb0), hex(0x4a8a3a)));
    c.fill(box(26, 44, 70, 54, 3), hex(0x2a2a30));
    c.fill(capsule({48, 8}, {48, 44}, 1.5f), hex(0x2a2a30));
    c.outline(ink(), 2);
    return c;
}

// Stacks discs of radius 30, 11 and 4 with a groove between the outer two. The gradients' centres
// are shifted up and left so the light seems to come from there; `rim` also colours the groove.
Canvas pivotTinted(Color rim, Color hub) {
    Canvas c(96, 96);
    const float cx = 48, cy = 48;
    c.fill(circle(cx, cy, 30), radial({cx - 10, cy - 10}, 40, lighten(rim, 0.4f), darken(rim, 0.4f)));
    c.fill(ring(circle(cx, cy, 22), 3), darken(rim, 0.6f));
    c.fill(circle(cx, cy, 11), radial({cx - 4, cy - 4}, 14, lighten(hub, 0.3f), darken(hub, 0.4f)));
    c.fill(circle(cx, cy, 4), hex(0x1a1010));
    c.outline(ink(), 2.5f);
    return c;
}

// A fat arrow pointing down, for the tutorial's pointers (turned to face anything).
Canvas arrow() {
    Canvas c(96, 128);
    // The points keep 6 units clear of every canvas edge, leaving room for the outline and glow.
    c.fill(polygon({{30, 6}, {66, 6}, {66, 64}, {90, 64}, {48, 122}, {6, 64}, {30, 64}}), vertical(6, hex(0xffe27a), 122, hex(0xf08a20)));
    c.outline(hex(0x4a2208), 3);
    c.glow(alpha(hex(0xfff0b0), 0.8f), 6);
    return c;
}

// The down arrow mirrored top to bottom, each y becoming 128 - y. The gradient's ends are swapped
// as well, so the tail stays pale and the tip orange; a change to one arrow needs the same change
// in the other.
Canvas arrowUp() {
    Canvas c(96, 128);
    c.fill(polygon({{30, 122}, {66, 122}, {66, 64}, {90, 64}, {48, 6}, {6, 64}, {30, 64}}), vertical(122, hex(0xffe27a), 6, hex(0xf08a20)));
    c.outline(hex(0x4a2208), 3);
    c.glow(alpha(hex(0xfff0b0), 0.8f), 6);
    return c;
}

// A finger touching, for the balance stage.
Canvas finger() {
    Canvas c(112, 160);
    c.fill(ring(circle(56, 26, 22), 4), alpha(hex(0xffffff), 0.8f));
    // The rounded tip reaches up to y = 17, inside the touch ring centred at y = 26.
    c.fill(capsule({56, 30}, {56, 96}, 13), vertical(30, hex(0xffe0c8), 96, hex(0xe8b898)));
    c.fill(box(26, 84, 92, 150, 24), vertical(84, hex(0xf8d4b8), 150, hex(0xd8a888)));
    // The folded fingers are painted over the fist, so they must come after it.
    for (float x : {40.f, 58.f, 76.f}) c.fill(capsule({x, 86}, {x, 100}, 8), hex(0xf0c8a8));
    c.fill(ellipse(56, 36, 8, 6), alpha(hex(0xffffff), 0.6f));
    c.outline(hex(0x5a3020), 2.5f);
    return c;
}

}  // namespace

// Appends to the list without clearing it. Painters with parameters are wrapped in lambdas, since
// an entry's callable takes none. The name is part of the sprite's cache key, so a renamed entry
// gets a new key.
void addSkinArt(SpriteList& out) {
    out.push_back({"layer_sea_far", [] { return cloudBand(3, hex(0xffffff), hex(0xcfe4f4), 0.55f); }});
    out.push_back({"layer_sea_mid", [] { return hillBand(5, hex(0x6a9ab8), hex(0x4a7a9a), 70, 0.004f, 0.55f); }});
    out.push_back({"layer_sea_near", [] { return nearBand(0); }});
    out.push_back({"layer_mountain_far", [] { return cloudBand(7, hex(0xffffff), hex(0xd8e4f0), 0.5f); }});
    out.push_back({"layer_mountain_mid", [] { return hillBand(9, hex(0x6a84a4), hex(0x4a6484), 160, 0.006f, 0.6f); }});
    out.push_back({"layer_wood_far", [] { return cloudBand(11, hex(0xffffff), hex(0xdde9f0), 0.5f); }});
    out.push_back({"layer_wood_mid", [] { return hillBand(13, hex(0x5a8a5a), hex(0x3a6a40), 90, 0.005f, 0.6f); }});
    out.push_back({"layer_wood_near", [] { return nearBand(1); }});
    out.push_back({"layer_arena_far", [] { return cloudBand(15, hex(0xffe8c8), hex(0xe0b890), 0.45f); }});
    out.push_back({"layer_arena_near", [] { return nearBand(2); }});
    out.push_back({"layer_skull_far", [] { return cloudBand(19, hex(0x8a7aa0), hex(0x4a3a60), 0.55f); }});
    out.push_back({"layer_skull_mid", [] { return hillBand(21, hex(0x4a3a5a), hex(0x2a2038), 130, 0.007f, 0.7f); }});
    out.push_back({"deco_gull", [] { return bird(hex(0xf4f4f4), 44); }});
    out.push_back({"deco_eagle", [] { return bird(hex(0x5a3a22), 56); }});
    out.push_back({"deco_bird", [] { return bird(hex(0x2a2a3a), 36); }});
    out.push_back({"deco_bat", [] { return bird(hex(0x1a1020), 48); }});
    out.push_back({"deco_boat", boat});
    out.push_back({"deco_balloon", balloon});
    out.push_back({"deco_kite", kite});
    out.push_back({"deco_banner", pennant});
    out.push_back({"deco_lantern", lantern});
    out.push_back({"pivot_dark", [] { return pivotTinted(hex(0x6a4a6a), hex(0xc03a3a)); }});
    out.push_back({"pivot_gold", [] { return pivotTinted(hex(0xd8b050), hex(0x70c0f0)); }});
    out.push_back({"tutorial_arrow", arrow});
    out.push_back({"tutorial_arrow_up", arrowUp});
    out.push_back({"tutorial_finger", finger});
}

}  // namespace content::art
