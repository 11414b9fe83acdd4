// Houses of the three kinds per era and skin, the main house per era, the burnt house and the ruin.
#include <cmath>
#include <string>

#include "content/art/BuildingParts.h"
#include "content/art/Sprites.h"
#include "content/art/Styles.h"
#include "content/art/Textures.h"

namespace content::art {

namespace {

// Sizes are in pixels with y growing downwards, so the drawing code below uses the canvas height
// as the ground line g and subtracts from it to go up.
constexpr int kHouseW = 160, kHouseH = 200;
constexpr int kMainW = 256, kMainH = 300;

// A cottage: one wide storey under a hip roof.
void houseWide(Canvas& c, const Style& s, uint32_t seed) {
    // The house stands on the bottom edge, and top = 200 - 66 = 134 is the eave line that walls,
    // roof and chimney are all measured from.
    const float g = kHouseH, cx = 80;
    float x0 = 30, x1 = 130, top = g - 66;
    float roofH = 50 * s.steep;
    // The chimney goes first because later fills cover earlier ones, so the wall and roof can hide
    // its lower part.
    if (s.chimney) chimney(c, s, 104, top - roofH * 1.02f, 13, top, seed);
    wallBlock(c, s, x0, x1, top, g, seed);
    eaveShadow(c, x0, x1, top);
    if (s.flatRoofs) {
        battlements(c, s, x0, x1, top, seed);
        banner(c, s.accent, hex(0x3b2c20), cx, top - 40, 30, true);
    } else {
        pitchedRoof(c, s, x0 - 10, x1 + 10, top, roofH, 36, seed + 1);
        // The lambda passes a changed copy of the style, so this light is round while the front
        // window further down keeps the style's own shape. Pointed styles get a small spire from
        // the next line instead.
        if (s.ornament >= 2 && s.window != Win::Pointed) window(c, [&] { Style r = s; r.window = Win::Round; return r; }(), cx, top - roofH * 0.42f, 14, 14);
        if (s.window == Win::Pointed) capOn(c, s, cx, 10, top - roofH + 2, 26, Cap::Spire, seed);
    }
    door(c, s, cx - 24, g - 6, 24, 40);
    window(c, s, cx + 22, g - 40, 24, 22);
    // Ornament picks a single prop here: level 0 hangs a lantern, level 1 sets a flower box, and
    // higher levels get neither.
    if (s.ornament == 1) flowerBox(c, cx + 22, g - 26, 30, seed);
    if (s.ornament == 0) lantern(c, cx - 4, g - 50);
}

// A town house: two storeys under a steep gable.
void houseTall(Canvas& c, const Style& s, uint32_t seed) {
    const float g = kHouseH, cx = 80;
    float x0 = 42, x1 = 118, top = g - 112;
    float roofH = 54 * s.steep;
    if (s.chimney) chimney(c, s, 50, top - roofH * 0.6f, 12, top, seed);
    wallBlock(c, s, x0, x1, top, g, seed);
    eaveShadow(c, x0, x1, top);
    if (s.flatRoofs) {
        battlements(c, s, x0, x1, top, seed);
        capOn(c, s, cx, 30, top - 12, 34, Cap::Cone, seed);
    } else {
        // A ridge width of 0 gives the pointed gable, where houseWide passes 36 for a hip roof.
        pitchedRoof(c, s, x0 - 9, x1 + 9, top, roofH, 0, seed + 1);
        Style r = s;
        r.window = Win::Round;
        window(c, r, cx, top - roofH * 0.38f, 14, 14);
    }
    // The upper windows and their flower boxes hang from top, while the door and the small side
    // window are measured from the ground. Changing the wall height therefore moves the upper
    // storey alone.
    window(c, s, cx - 18, top + 30, 18, 24);
    window(c, s, cx + 18, top + 30, 18, 24);
    door(c, s, cx, g - 6, 24, 42);
    window(c, s, cx + 26, g - 36, 12, 18);
    if (s.ornament == 1) {
        flowerBox(c, cx - 18, top + 44, 24, seed);
        flowerBox(c, cx + 18, top + 44, 24, seed + 1);
    }
    if (s.ornament >= 2) banner(c, s.accent, hex(0x3b2c20), x1 + 2, top + 8, 26, true);
}

// A house with a round turret on its side.
void houseTurret(Canvas& c, const Style& s, uint32_t seed) {
    const float g = kHouseH;
    float x0 = 22, x1 = 104, top = g - 74;
    float roofH = 42 * s.steep;
    // This variant does not read the chimney flag, so a style that asks for one has no effect
    // here.
    wallBlock(c, s, x0, x1, top, g, seed);
    eaveShadow(c, x0, x1, top);
    if (s.flatRoofs) battlements(c, s, x0, x1, top, seed);
    else pitchedRoof(c, s, x0 - 9, x1 + 9, top, roofH, 26, seed + 1);
    door(c, s, 48, g - 6, 24, 40);
    window(c, s, 82, g - 42, 22, 22);
    Cap cap = s.cap;
    if (s.flatRoofs) cap = Cap::Battlement;
    // A spire is the tallest cap, so its tower starts 14 px lower to keep the tip in the canvas.
    // The top less the cap height is 78 - 62 = 16 for a spire and 64 - 50 = 14 for a cone.
    float tTop = g - 136 + (cap == Cap::Spire ? 14.f : 0.f);
    float capH = cap == Cap::Dome ? 26.f : (cap == Cap::Spire ? 62.f : 50.f);
    // The turret spans x 107 to 141 and the main roof reaches x 113, so it must be drawn after the
    // roof to stand in front of the eave.
    turret(c, s, 124, 34, tTop, g, cap, capH, seed + 2);
    Style slit = s;
    // The tower windows are only 10 px wide, so the square and shuttered shapes are swapped for an
    // arched one in a copy of the style. The other shapes stay as they are.
    if (slit.window == Win::Square || slit.window == Win::Shutter) slit.window = Win::Arched;
    window(c, slit, 124, tTop + 30, 10, 20);
    window(c, slit, 124, tTop + 72, 10, 20);
    if (cap == Cap::Battlement) banner(c, s.accent, hex(0x3b2c20), 124, tTop - 44, 34, true);
}

// Draws one town house. The era counts from 0 here, and a type other than 1 or 2 falls through to
// the turret house. The seed depends on the arguments alone, so the same house gets the same seed
// on each call: type 2 in era 1 gives 62 + 7 = 69 plus the skin's share.
Canvas house(CitySkin skin, int type, int era) {
    Canvas c(kHouseW, kHouseH);
    Style s = cityStyle(skin, era);
    uint32_t seed = uint32_t(type * 31 + era * 7 + int(skin) * 101);
    if (type == 1) houseWide(c, s, seed);
    else if (type == 2) houseTall(c, s, seed);
    else houseTurret(c, s, seed);
    // The outline must come last, since it is worked out from the finished silhouette and shapes
    // painted later would have none.
    c.outline(s.ink, 2.5f);
    return c;
}

// Main houses -------------------------------------------------------------

void mainHall(Canvas& c, const Style& s) {  // the chief's longhouse with a watchtower
    const float g = kMainH, cx = 128;
    // The watchtower is painted before the hall. Its wall ends at the hall's eave line, 210, and
    // the hall roof then covers its lower part, so it seems to rise from behind.
    wallBlock(c, s, 118, 146, 96, g - 90, 3);
    capOn(c, s, 132, 34, 98, 46, Cap::Cone, 4);
    c.fill(box(112, 120, 152, 126, 2), s.trim);
    banner(c, s.accent, hex(0x3b2c20), 132, 30, 34, true);
    wallBlock(c, s, 44, 212, g - 90, g, 5);
    eaveShadow(c, 44, 212, g - 90);
    pitchedRoof(c, s, 26, 230, g - 90, 78, 90, 6);
    // Crossed gable horns of the longhouse.
    c.fill(capsule({40, g - 96}, {64, g - 176}, 4), s.trim);
    c.fill(capsule({216, g - 96}, {192, g - 176}, 4), s.trim);
    door(c, s, cx, g - 6, 40, 58);
    window(c, s, 78, g - 46, 24, 22);
    window(c, s, 178, g - 46, 24, 22);
    // Fire bowls beside the door.
    for (float x : {96.f, 160.f}) {
        c.fill(box(x - 3, g - 34, x + 3, g - 8), hex(0x4a3020));
        c.fill(ellipse(x, g - 36, 10, 5), hex(0x5a4a3a));
        // The larger orange flame goes first and the smaller yellow one on top of it, sharing one
        // base line so the yellow reads as the core.
        c.fill(polygon({{x - 7, g - 38}, {x, g - 58}, {x + 7, g - 38}}), hex(0xff9a2e));
        c.fill(polygon({{x - 3.5f, g - 38}, {x, g - 50}, {x + 3.5f, g - 38}}), hex(0xffe27a));
    }
}

void mainTownHall(Canvas& c, const Style& s) {  // town hall with a clock tower
    const float g = kMainH, cx = 128;
    wallBlock(c, s, 104, 152, 70, g - 100, 3);
    pitchedRoof(c, s, 96, 160, 72, 56, 0, 4);
    // The pole starts at y 16, which is the roof's base less its height, 72 - 56. Change either of
    // those and the pole must move too.
    c.fill(capsule({cx, 16}, {cx, 4}, 1.5f), s.trim);
    banner(c, s.accent, hex(0x3b2c20), cx, 2, 22, true);
    // Clock face.
    c.fill(circle(cx, 104, 17), s.trim);
    c.fill(circle(cx, 104, 14), radial({cx - 4, 100}, 18, hex(0xfffbe9), hex(0xe5d9b5)));
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart. Sine drives x and minus cosine drives y, so mark 0 is at
        // the top and the rest run clockwise: mark 3 lands at (cx + 11, 104).
        float a = float(i) * 3.14159f / 6.f;
        c.fill(circle(cx + std::sin(a) * 11, 104 - std::cos(a) * 11, 1.1f), hex(0x3b2c20));
    }
    c.fill(capsule({cx, 104}, {cx, 95}, 1.4f), hex(0x2a1c16));
    // The hands are fixed: the long one points straight up and this shorter one about 113 degrees
    // clockwise from the top, so the clock shows nearly four.
    c.fill(capsule({cx, 104}, {cx + 7, 107}, 1.4f), hex(0x2a1c16));
    window(c, s, cx, 150, 16, 22);
    for (float x0 : {30.f, 160.f}) {
        // The wings cover x 30 to 96 and 160 to 226. Their left edge doubles as the seed, which
        // gives the two walls different ones.
        wallBlock(c, s, x0, x0 + 66, g - 96, g, uint32_t(x0));
        eaveShadow(c, x0, x0 + 66, g - 96);
        pitchedRoof(c, s, x0 - 8, x0 + 74, g - 96, 50, 20, uint32_t(x0) + 1);
        window(c, s, x0 + 20, g - 62, 16, 22);
        window(c, s, x0 + 46, g - 62, 16, 22);
        flowerBox(c, x0 + 20, g - 48, 22, 3);
        flowerBox(c, x0 + 46, g - 48, 22, 4);
    }
    // The middle block spans x 92 to 164, overlapping each wing by 4 px. It is drawn after them to
    // cover their inner edges and roof ends.
    wallBlock(c, s, 92, 164, g - 100, g, 9);
    eaveShadow(c, 92, 164, g - 100);
    door(c, s, cx, g - 6, 34, 54);
    lantern(c, 104, g - 60);
    lantern(c, 152, g - 60);
}

// The towers argument is a size step, not a count: 2 draws two round towers, and 3 or more adds a
// smaller outer pair, four in all. Each step above 2 also raises the keep by 10 px, so 3 puts
// keepTop at 90 instead of 100.
void mainKeep(Canvas& c, const Style& s, int towers) {  // stone keep between round towers
    const float g = kMainH, cx = 128;
    float keepTop = 100 - float(towers - 2) * 10;
    wallBlock(c, s, 82, 174, keepTop, g, 3);
    battlements(c, s, 82, 174, keepTop, 4);
    banner(c, s.accent, hex(0x3b2c20), cx, keepTop - 62, 46, true);
    window(c, s, 106, keepTop + 44, 16, 26);
    window(c, s, 150, keepTop + 44, 16, 26);
    Style rw = s;
    rw.window = Win::Round;
    window(c, rw, cx, keepTop + 36, 20, 20);
    Cap cap = s.flatRoofs ? Cap::Battlement : Cap::Cone;
    for (float tx : {56.f, 200.f}) {
        turret(c, s, tx, 46, 150, g, cap, 64, uint32_t(tx));
        window(c, s, tx, 196, 12, 22);
        // The last argument is true for the right-hand tower only, so the two banners fly away
        // from the keep.
        if (cap == Cap::Battlement) banner(c, s.accent, hex(0x3b2c20), tx, 98, 40, tx > cx);
    }
    if (towers >= 3) {
        // The outer towers reach into the inner ones, x 38 against 33 on the left, and being
        // painted later they stand in front.
        turret(c, s, 24, 28, 200, g, cap, 40, 77);
        turret(c, s, 232, 28, 200, g, cap, 40, 78);
    }
    // Gate with portcullis.
    Shape gate = unite(box(108, g - 56, 148, g - 4), circle(cx, g - 56, 20));
    // The grown shape is filled first and the dark opening over it, which leaves a 4 px trim frame
    // round the arch.
    c.fill(inflate(gate, 4), s.trim);
    c.fill(gate, hex(0x2a2018));
    for (float x = 112; x < 148; x += 8) c.fill(box(x, g - 74, x + 2.5f, g - 4), hex(0x5a5048));
    for (float y = g - 66; y < g - 4; y += 10) c.fill(box(108, y, 148, y + 2.5f), hex(0x5a5048));
}

void mainTemple(Canvas& c, const Style& s) {  // temple: portico, dome on a drum, two spires
    const float g = kMainH, cx = 128;
    for (float tx : {44.f, 212.f}) {
        wallBlock(c, s, tx - 12, tx + 12, 80, g - 40, uint32_t(tx));
        capOn(c, s, tx, 24, 82, 40, Cap::Cone, 2);
        c.fill(box(tx - 15, 118, tx + 15, 124, 2), s.gold);
        Style rw = s;
        window(c, rw, tx, 150, 10, 20);
    }
    // Drum and dome.
    wallBlock(c, s, 88, 168, 108, 160, 5);
    // This gives four windows, centred at x 100, 118, 136 and 154.
    for (float x = 96; x < 168; x += 18) window(c, s, x + 4, 132, 9, 22);
    capOn(c, s, cx, 84, 110, 64, Cap::Dome, 6);
    // Portico.
    wallBlock(c, s, 40, 216, g - 112, g - 14, 7);
    Shape pediment = polygon({{32, g - 112}, {cx, g - 150}, {224, g - 112}});
    c.fill(pediment, marble(s.wallColor, g - 150, 8));
    // The ring straddles the edge of the pediment, 2 px inside and 2 px outside.
    c.fill(ring(pediment, 4), s.gold);
    c.fill(circle(cx, g - 126, 8), radial({cx - 2, g - 128}, 9, lighten(s.gold, 0.6f), darken(s.gold, 0.2f)));
    for (int i = 0; i < 6; ++i) {
        // Six columns run from x 54 to 54 + 5 * 29.6 = 202, evenly about the centre at 128.
        // Changing the count or the spacing alone breaks that symmetry.
        float x = 54 + float(i) * 29.6f;
        c.fill(box(x - 7, g - 104, x + 7, g - 16), linear({x - 7, 0}, hex(0xffffff), {x + 7, 0}, hex(0xcfc6b5)));
        c.fill(box(x - 10, g - 108, x + 10, g - 102, 1.5f), s.gold);
        c.fill(box(x - 10, g - 18, x + 10, g - 13, 1.5f), s.trim);
    }
    c.fill(box(28, g - 116, 228, g - 108, 2), s.trim);
    // The door comes after the columns because it overlaps the inner two, at x 113.2 and 142.8.
    door(c, s, cx, g - 14, 34, 56);
    // Each step lies 5 px lower than the one before, reaches 6 px further out on both sides and is
    // a little lighter, so the stairs widen towards the viewer.
    for (int i = 0; i < 3; ++i) c.fill(box(30 - i * 6.f, g - 14 + i * 5.f, 226 + i * 6.f, g - 9 + i * 5.f, 1), lighten(s.foundation, 0.1f * float(i)));
    // Holy glow behind the dome.
    c.glow(alpha(hex(0xfff1b0), 0.55f), 10);
}

void mainCathedral(Canvas& c, const Style& s, int era) {  // the Gothic skin's heart
    const float g = kMainH, cx = 128;
    // The spires grow with the era, counted from 0: spireTop goes 60, 48, 36, 24. The cap height
    // is taken as 122 - spireTop, so it grows from 62 to 98 while the tower walls stay put.
    float spireTop = 60 - float(era) * 12;
    for (float tx : {64.f, 192.f}) {
        wallBlock(c, s, tx - 22, tx + 22, 120, g, uint32_t(tx));
        capOn(c, s, tx, 40, 122, 122 - spireTop, Cap::Spire, 3);
        window(c, s, tx, 170, 14, 34);
        window(c, s, tx, 240, 14, 30);
    }
    wallBlock(c, s, 86, 170, 150, g, 5);
    pitchedRoof(c, s, 82, 174, 152, 60 + float(era) * 6, 0, 6);
    // Rose window.
    c.fill(circle(cx, 190, 26), s.frame);
    c.fill(circle(cx, 190, 22), radial({cx, 190}, 22, lighten(s.glass, 0.5f), darken(s.glass, 0.2f)));
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 3.14159f / 4.f;
        c.fill(capsule({cx, 190}, {cx + std::cos(a) * 22, 190 + std::sin(a) * 22}, 1.5f), s.frame);
        // The coloured dots sit 0.39 radians past each spoke, about half of the 45 degree step, so
        // they fall in the middle of the panes.
        c.fill(circle(cx + std::cos(a + 0.39f) * 14, 190 + std::sin(a + 0.39f) * 14, 3.5f), alpha(s.accent, 0.7f));
    }
    c.fill(circle(cx, 190, 5), s.frame);
    door(c, s, cx, g - 6, 36, 62);
    if (era >= 2) {
        // The rod starts at the gable's peak, so it repeats the roof's base and height: in era 2
        // it runs from 152 - 60 - 12 = 80 up to 56. Keep these numbers in step with the
        // pitchedRoof call.
        c.fill(capsule({cx, 152 - 60 - float(era) * 6}, {cx, 152 - 84 - float(era) * 6}, 1.8f), s.gold);
        finial(c, s, cx, 152 - 86 - float(era) * 6, 3);
    }
    // Flying buttresses.
    for (float bx : {34.f, 222.f}) {
        c.fill(polygon({{bx - 8, g}, {bx - 6, 200}, {bx + 6, 200}, {bx + 8, g}}), stone(s.wallColor, s.mortar, bx, 200, 9, 12, 10));
        capOn(c, s, bx, 12, 202, 26, Cap::Spire, 10);
    }
    // The glow fills uncovered pixels only, so it lies behind the stonework. mainHouse outlines
    // the result afterwards, and the outline spreads weakly from glowing pixels too.
    c.glow(alpha(lighten(s.glass, 0.2f), 0.35f), 8);
}

// Picks the main house by skin first and era second: Gothic uses the cathedral in each era and
// Castle the keep, with its outer towers from era 2. Other skins change building with the era, and
// anything beyond the listed eras gets the temple.
Canvas mainHouse(CitySkin skin, int era) {
    Canvas c(kMainW, kMainH);
    Style s = cityStyle(skin, era);
    if (skin == CitySkin::Gothic) mainCathedral(c, s, era);
    else if (skin == CitySkin::Castle) mainKeep(c, s, era >= 2 ? 3 : 2);
    else if (era == 0) mainHall(c, s);
    else if (era == 1) mainTownHall(c, s);
    else if (era == 2) mainKeep(c, s, 2);
    else mainTemple(c, s);
    c.outline(s.ink, 3.f);
    return c;
}

// Damage states ---------------------------------------------------------

Canvas damaged() {
    Canvas c(kHouseW, kHouseH);
    Style s = cityStyle(CitySkin::Classic, 1);
    s.wallColor = hex(0x6b5a4a);
    s.trim = hex(0x241a14);
    s.roofColor = hex(0x4a3a32);
    s.glass = hex(0xff8a3a);
    s.chimney = false;
    const float g = kHouseH, cx = 80;
    wallBlock(c, s, 36, 124, g - 96, g, 41);
    eaveShadow(c, 36, 124, g - 96);
    // A roof with a hole burnt through it.
    Shape roof = polygon({{26, g - 96}, {cx, g - 160}, {134, g - 96}});
    Shape hole = polygon({{cx - 4, g - 150}, {cx + 26, g - 128}, {cx + 14, g - 106}, {cx - 16, g - 112}});
    // The hole is cut out of the shape rather than painted dark, so it stays transparent. The same
    // cut shape is used for the tiles and the charring.
    Shape burnt = subtract(roof, hole);
    c.fill(burnt, tiles(s.roofColor, 26, g - 160, 5));
    c.fillAtop(burnt, [](float x, float y) { return alpha(hex(0x0d0806), 0.5f * fbm(x * 0.05f, y * 0.05f, 12, 3)); });
    // Three bare rafters cross the hole, each starting 10 px further right and 6 px lower than the
    // last.
    for (int i = 0; i < 3; ++i)
        c.fill(capsule({cx - 4 + float(i) * 10, g - 146 + float(i) * 6}, {cx + 6 + float(i) * 10, g - 104}, 2.4f), hex(0x2b1d14));
    window(c, s, cx - 18, g - 72, 18, 22);
    window(c, s, cx + 22, g - 40, 16, 20);
    door(c, s, cx - 14, g - 6, 22, 38);
    // Soot and embers.
    c.fillAtop(box(0, 0, kHouseW, kHouseH), [](float x, float y) {
        float n = fbm(x * 0.04f, y * 0.04f, 77, 4);
        return alpha(hex(0x120a06), std::max(0.f, n - 0.35f) * 1.1f);
    });
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the embers in a fixed pattern without a random source: i = 3
        // gives x 40 + 27 = 67 and y 180 - 39 = 141. Embers that land on empty pixels do not show.
        float ex = 40 + float((i * 37) % 84), ey = g - 20 - float((i * 53) % 120);
        c.fillAtop(circle(ex, ey, 1.6f), hex(0xffa040), 0.9f);
    }
    c.outline(ink(), 2.5f);
    return c;
}

Canvas ruin() {
    Canvas c(kHouseW, kHouseH);
    Style s = cityStyle(CitySkin::Classic, 2);
    s.wallColor = hex(0x8f8a80);
    const float g = kHouseH;
    // A broken wall fragment with an empty window.
    Shape wall = polygon({{36, g}, {36, g - 78}, {48, g - 96}, {58, g - 84}, {70, g - 102}, {80, g - 80}, {92, g - 86}, {100, g - 60}, {100, g}});
    Shape gap = unite(box(56, g - 70, 76, g - 44), circle(66, g - 70, 10));
    c.fill(subtract(wall, gap), stone(s.wallColor, s.mortar, 36, g - 102, 5));
    // The full wall shape can be used for shading, because the window gap holds no paint yet and
    // fillAtop skips it.
    c.fillAtop(wall, linear({36, 0}, alpha(hex(0xffffff), 0.1f), {100, 0}, alpha(hex(0x000000), 0.25f)));
    c.fillAtop(wall, [](float x, float y) { return alpha(hex(0x1a120c), 0.45f * fbm(x * 0.05f, y * 0.06f, 3, 3)); });
    // Charred beams leaning on it.
    c.fill(capsule({92, g - 16}, {132, g - 70}, 4), hex(0x3a2a1e));
    c.fill(capsule({104, g - 10}, {118, g - 56}, 3.5f), hex(0x4a3424));
    // Rubble heap.
    uint32_t seed = 11;
    for (int i = 0; i < 26; ++i) {
        float fx = noise(float(i) * 1.7f, 0.3f, seed), fy = noise(float(i) * 2.3f, 5.1f, seed);
        float x = 18 + fx * 124, r = 5 + 6 * noise(float(i), 9.f, seed);
        // The heap is highest in the middle: at x 80 stones may lie up to 26 px above the base,
        // and near x 18 the formula gives about 3, which the next line raises to 4.
        float h = 26 * (1.f - std::fabs(x - 80) / 70.f);
        float y = g - 4 - fy * std::max(4.f, h);
        Color col = mix(hex(0x7d776d), hex(0xa8a296), noise(float(i) * 3.1f, 1.f, seed));
        // Every fifth stone, starting with the first, takes a brick colour in place of the grey
        // mix.
        if (i % 5 == 0) col = hex(0x9c4a36);
        c.fill(ellipse(x, y, r * 1.3f, r), radial({x - r * 0.4f, y - r * 0.5f}, r * 1.6f, lighten(col, 0.2f), darken(col, 0.3f)));
    }
    c.fill(box(12, g - 6, 148, g, 3), hex(0x6b655c));
    c.outline(ink(), 2.5f);
    return c;
}

}  // namespace

// Registers 50 sprites: three skins, four eras and four buildings each, plus the two damage
// states. Names count eras from 1 while the drawing functions count from 0, so "gothic_house_2_3"
// calls house with type 2 and era 2. The lambdas capture by value because the loop variables and
// the skins table end with this function, and nothing is drawn until an entry is called.
void addBuildings(SpriteList& out) {
    const struct {
        const char* prefix;
        CitySkin skin;
    } skins[] = {{"", CitySkin::Classic}, {"gothic_", CitySkin::Gothic}, {"castle_", CitySkin::Castle}};
    for (auto& k : skins) {
        for (int era = 1; era <= 4; ++era) {
            for (int type = 1; type <= 3; ++type)
                out.push_back({std::string(k.prefix) + "house_" + std::to_string(type) + "_" + std::to_string(era),
                               [skin = k.skin, type, era] { return house(skin, type, era - 1); }});
            out.push_back({std::string(k.prefix) + "main_" + std::to_string(era), [skin = k.skin, era] { return mainHouse(skin, era - 1); }});
        }
    }
    out.push_back({"house_damaged", damaged});
    out.push_back({"house_ruin", ruin});
}

}  // namespace content::art
