// Defence towers per city skin: a body standing on the platform and a turning crossbow head; the bolt.
#include <cmath>

#include "content/art/BuildingParts.h"
#include "content/art/Sprites.h"
#include "content/art/Styles.h"
#include "content/art/Textures.h"

namespace content::art {

namespace {

// The drawing code below uses the literal centre 48, half of the body width and of the head size,
// so changing either constant means changing those literals as well.
constexpr int kBodyW = 96, kBodyH = 192, kHeadSize = 96;

// Paints from back to front: shaft, openings, foundation, fighting platform, then the extras of
// one skin. Y grows downwards, so g = 192 is the ground line.
Canvas towerBody(CitySkin skin) {
    Canvas c(kBodyW, kBodyH);
    Style s = cityStyle(skin, 2);
    if (skin == CitySkin::Classic) {
        // The style is a local copy, and its wall colour has to change before the stone paints are
        // made, because both the shaft and the platform slab take their colour from it.
        s.wallColor = hex(0xa39f95);
    }
    const float g = kBodyH, cx = 48;
    // Tapered stone shaft.
    Shape shaft = polygon({{cx - 30, g}, {cx - 22, 58}, {cx + 22, 58}, {cx + 30, g}});
    c.fill(shaft, stone(s.wallColor, s.mortar, 0, 58, 17, 18, 14));
    c.fillAtop(shaft, linear({cx - 30, 0}, alpha(hex(0xffffff), 0.14f), {cx + 30, 0}, alpha(hex(0x000000), 0.35f)));
    c.fillAtop(box(0, g - 30, kBodyW, g), vertical(g - 30, alpha(hex(0x000000), 0.f), g, alpha(hex(0x000000), 0.3f)));
    // Arrow slit and door.
    window(c, s, cx, 96, 8, 22);
    Style d = s;
    door(c, d, cx, g - 4, 22, 34);
    // Comes after the door, so the slab covers whatever the door painted in the last 8 px above
    // the ground.
    c.fill(box(cx - 36, g - 8, cx + 36, g, 2), stone(s.foundation, darken(s.foundation, 0.4f), 0, g - 8, 3, 14, 8));
    // Fighting platform the head sits on.
    battlements(c, s, cx - 30, cx + 30, 56, 21);
    // Spans 34 px to each side of the centre while the shaft top spans 22, so the slab overhangs
    // by 12 px a side. It also covers the battlements from y 56 down.
    c.fill(box(cx - 34, 56, cx + 34, 66, 2), stone(lighten(s.wallColor, 0.05f), s.mortar, 0, 56, 9, 12, 10));
    // The shadow under the overhang: darkest at y 64, the last 2 px of the slab, and gone by y 72
    // on the shaft.
    c.fillAtop(box(cx - 34, 64, cx + 34, 72), vertical(64, alpha(hex(0x000000), 0.35f), 72, alpha(hex(0x000000), 0.f)));
    if (skin == CitySkin::Gothic) {
        for (float bx : {cx - 26.f, cx + 26.f}) capOn(c, s, bx, 8, 46, 22, Cap::Spire, 4);
        c.fillAtop(shaft, alpha(hex(0x7a60c0), 0.08f));
    }
    if (skin == CitySkin::Castle) banner(c, s.accent, hex(0x3b2c20), cx + 30, 14, 30, true);
    c.outline(s.ink, 2.5f);
    return c;
}

Canvas towerHead(CitySkin skin) {
    Canvas c(kHeadSize, kHeadSize);
    const float cx = 48, cy = 48;
    Color wood = skin == CitySkin::Gothic ? hex(0x3c3046) : hex(0x7a4b2a);
    Color metal = skin == CitySkin::Gothic ? hex(0x9a8fc0) : (skin == CitySkin::Castle ? hex(0xd8b25a) : hex(0x9aa3ad));
    Color string = hex(0xeee6cf);
    // The crossbow points up: its bow across the top, stock down to the pivot.
    Shape bow = subtract(ellipse(cx, 34, 40, 16), ellipse(cx, 40, 36, 14));
    bow = intersect(bow, box(0, 0, kHeadSize, 36));
    // The two string halves run from the bow tips at y 36 to a point at y 50, where the loaded
    // bolt starts. They go first so that the bow and stock cover their ends.
    c.fill(capsule({cx - 38, 36}, {cx, 50}, 1.2f), string);
    c.fill(capsule({cx + 38, 36}, {cx, 50}, 1.2f), string);
    c.fill(bow, linear({cx, 18}, lighten(metal, 0.35f), {cx, 36}, darken(metal, 0.3f)));
    c.fill(box(cx - 8, 14, cx + 8, 80, 4), planks(wood, cx - 8, 5));
    c.fillAtop(box(cx - 8, 14, cx + 8, 80), linear({cx - 8, 0}, alpha(hex(0xffffff), 0.2f), {cx + 8, 0}, alpha(hex(0x000000), 0.3f)));
    c.fill(box(cx - 12, 28, cx + 12, 38, 3), metal);
    // Loaded bolt.
    c.fill(capsule({cx, 50}, {cx, 10}, 1.8f), hex(0x5a3a22));
    c.fill(polygon({{cx - 5, 12}, {cx, 2}, {cx + 5, 12}}), lighten(metal, 0.2f));
    // Swivel base.
    c.fill(circle(cx, cy, 16), radial({cx - 5, cy - 5}, 20, lighten(metal, 0.3f), darken(metal, 0.45f)));
    c.fill(circle(cx, cy, 6), darken(metal, 0.5f));
    c.fill(circle(cx - 2, cy - 2, 2), alpha(hex(0xffffff), 0.7f));
    c.outline(skin == CitySkin::Gothic ? hex(0x161220) : ink(), 2.2f);
    return c;
}

Canvas bolt() {
    Canvas c(24, 64);
    const float cx = 12;
    c.fill(capsule({cx, 56}, {cx, 14}, 2.0f), vertical(14, hex(0xc98a4a), 56, hex(0x6b4424)));
    // The fourth point, at y 15, notches the back of the arrowhead above its barbs at y 18, and
    // the shaft ends inside the head at y 14.
    c.fill(polygon({{cx - 6, 18}, {cx, 3}, {cx + 6, 18}, {cx, 15}}), vertical(3, hex(0xfff6d0), 18, hex(0x9aa3ad)));
    c.fill(polygon({{cx - 7, 62}, {cx - 1.5f, 46}, {cx - 1.5f, 58}}), hex(0xe8e0ff));
    c.fill(polygon({{cx + 7, 62}, {cx + 1.5f, 46}, {cx + 1.5f, 58}}), hex(0xcfc4f0));
    c.outline(ink(), 1.5f);
    // The glow follows the outline, so the ink is traced around the bolt alone.
    c.glow(alpha(hex(0xfff1a0), 0.8f), 6);
    return c;
}

}  // namespace

// Each entry pairs a sprite name with a function that paints it, so adding the entries draws
// nothing yet.
void addTowers(SpriteList& out) {
    out.push_back({"tower", [] { return towerBody(CitySkin::Classic); }});
    out.push_back({"gothic_tower", [] { return towerBody(CitySkin::Gothic); }});
    out.push_back({"castle_tower", [] { return towerBody(CitySkin::Castle); }});
    out.push_back({"tower_head", [] { return towerHead(CitySkin::Classic); }});
    out.push_back({"gothic_tower_head", [] { return towerHead(CitySkin::Gothic); }});
    out.push_back({"castle_tower_head", [] { return towerHead(CitySkin::Castle); }});
    out.push_back({"bolt", bolt});
}

}  // namespace content::art
