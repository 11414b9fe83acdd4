// Icons in screen pixels: currencies, skills, specialization cards, airship bonuses, daily rewards, shop offers.
#include <cmath>
#include <string>

#include "content/art/IconParts.h"
#include "content/art/Sprites.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;
// The finished pictures below close with an outline in this ink, and its width follows the canvas:
// 2 on 64 px, 2.5 on 128 px, 3 on the cards and the daily cell.
const Color kInk = hex(0x1e1430);

Canvas faith() {
    Canvas c(64, 64);
    faithSigil(c, 32, 32, 28);
    // outline() is given no shape, so it can only work from what is already on the canvas. That is
    // why it follows the fills in each drawing here; a part added after it would get no ink edge.
    c.outline(kInk, 2);
    return c;
}

Canvas crystal() {
    Canvas c(64, 64);
    gem(c, 32, 32, 27, hex(0x3aa8ff));
    c.outline(kInk, 2);
    return c;
}

// Skills: round badges, 128 px.
Canvas skillBalance() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0x3a7ad8));
    // The support's tip at y 58 lies under the beam, which is filled next and spans y 50 to 60, so
    // no gap shows between them.
    c.fill(polygon({{64, 58}, {50, 92}, {78, 92}}), vertical(58, hex(0xfff0c0), 92, hex(0xd8a040)));
    c.fill(box(22, 50, 106, 60, 4), vertical(50, hex(0xffffff), 60, hex(0xc8d8f0)));
    // Both houses take y 50, the top edge of the beam, as their ground line. If the beam moves,
    // these two values must move with it.
    house(c, 38, 50, 18, hex(0xf0e0c0), hex(0xd8503a));
    house(c, 86, 50, 22, hex(0xf0e0c0), hex(0xd8503a));
    c.fill(circle(64, 55, 5), hex(0xf0c040));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas skillAttack() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0xd83a3a));
    // The points go once round the edge of the bolt in order; swapping two would make the outline
    // cross itself. The gradient's 18 and 108 are the top and bottom points, so the full colour
    // range falls inside the bolt.
    std::vector<Vec> bolt = {{72, 18}, {44, 66}, {62, 66}, {52, 108}, {86, 54}, {66, 54}, {80, 18}};
    c.fill(polygon(bolt), vertical(18, hex(0xffffff), 108, hex(0xffd040)));
    c.glow(alpha(hex(0xffe080), 0.5f), 6);
    c.outline(kInk, 2.5f);
    return c;
}

Canvas skillSupport() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0x3ab85a));
    // The triangle's upper corners are placed to meet the lobes. At y 58 the left circle's edge is
    // at 52 - sqrt(256 - 36), about 37.2, and the corner is at 37.5, so the side of the heart has
    // no notch. Uniting the parts first lets one gradient run across the whole heart.
    Shape heart = unite(unite(circle(52, 52, 16), circle(76, 52, 16)), polygon({{37.5f, 58}, {64, 92}, {90.5f, 58}}));
    c.fill(heart, radial({54, 46}, 40, hex(0xffa0b0), hex(0xd82a4a)));
    // The two bars share the centre (64, 62) with the badge, and each is 36 long and 12 wide.
    // Change them together or the cross goes lopsided.
    c.fill(box(58, 44, 70, 80, 2), hex(0xffffff));
    c.fill(box(46, 56, 82, 68, 2), hex(0xffffff));
    c.outline(kInk, 2.5f);
    return c;
}

// Specialization card pictures, 256x192 ----------------------------------------
Canvas card(Color top, Color bottom) {
    // This is a half-finished canvas: the callers draw their scene on it and then add the outline
    // themselves. The white overlay fades to alpha 0 at radius 150 instead of to another colour,
    // so the caller's gradient stays visible under it.
    Canvas c(256, 192);
    c.fill(box(4, 4, 252, 188, 18), vertical(4, top, 188, bottom));
    c.fill(box(4, 4, 252, 188, 18), radial({128, 80}, 150, alpha(hex(0xffffff), 0.25f), alpha(hex(0xffffff), 0.f)));
    return c;
}

Canvas cardBolts() {
    Canvas c = card(hex(0xf0a040), hex(0x8a3a1a));
    for (int i = -1; i <= 1; ++i) {
        // Smaller y is higher, so the fabs() term lowers the outer two. For i = -1 the arrow
        // stands at x 84 with its tip at y 54, while the middle one stands at x 128 with its tip
        // at 36.
        float x = 128 + float(i) * 44, y0 = 160, y1 = 36 + std::fabs(float(i)) * 18;
        // The shaft stops at y1 + 20, inside the head that reaches down to y1 + 26. The head and
        // the tail piece are filled afterwards and hide both round ends.
        c.fill(capsule({x, y0}, {x, y1 + 20}, 5), vertical(y1, hex(0xd89a5a), y0, hex(0x6a4424)));
        c.fill(polygon({{x - 14, y1 + 26}, {x, y1}, {x + 14, y1 + 26}}), hex(0xe8eef8));
        c.fill(polygon({{x - 12, y0 + 8}, {x, y0 - 16}, {x + 12, y0 + 8}}), hex(0xf0e8ff));
    }
    c.glow(alpha(hex(0xfff0a0), 0.6f), 8);
    c.outline(kInk, 3);
    return c;
}

Canvas cardBricks() {
    Canvas c = card(hex(0xc88a5a), hex(0x6a3a2a));
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 6; ++col) {
            // Bricks are 36 by 18 on a pitch of 40 by 22, which leaves 4 px of card showing as
            // mortar. Odd rows shift by 20, half a pitch, to break the vertical joints.
            float x = 40 + float(col) * 40 + (row % 2 ? 20.f : 0.f), y = 56 + float(row) * 22;
            // A brick that would not fit wholly between x 30 and 226 is dropped, not cut. Even
            // rows keep x 40, 80, 120 and 160, odd rows keep 60, 100, 140 and 180, so each row has
            // four.
            if (x < 30 || x + 36 > 226) continue;
            c.fill(box(x, y, x + 36, y + 18, 3), vertical(y, hex(0xd8684a), y + 18, hex(0x8a3424)));
        }
    Shape shield = polygon({{128, 40}, {170, 54}, {164, 110}, {128, 150}, {92, 110}, {86, 54}});
    c.fill(shield, vertical(40, hex(0x9ad0ff), 150, hex(0x3a6ad8)));
    // The rim is derived from the same shape as the face, so editing the shield's points changes
    // both at once.
    c.fill(ring(shield, 6), hex(0xf0c040));
    c.outline(kInk, 3);
    return c;
}

Canvas cardGravity() {
    Canvas c = card(hex(0x8ac8ff), hex(0x3a5ab8));
    house(c, 128, 118, 70, hex(0xf0e0c0), hex(0xd8503a));
    // The shadow's centre is 50 px below the house's ground line at y 118. That gap is what makes
    // the house appear to float; bringing the two closer would set it back on the ground.
    c.fill(ellipse(128, 168, 60, 10), alpha(hex(0x000000), 0.25f));
    for (int i = -1; i <= 1; ++i) arrowUp(c, 128 + float(i) * 70, 150 - std::fabs(float(i)) * 10, 16, hex(0xffffff));
    // The remainder scatters the dots without a random source, so the picture is the same each
    // time it is drawn. For example i = 2 gives x 96 and 74 % 50 = 24, so y 64.
    for (int i = 0; i < 8; ++i) c.fill(circle(50 + float(i * 23), 40 + float((i * 37) % 50), 3), alpha(hex(0xffffff), 0.8f));
    c.outline(kInk, 3);
    return c;
}

Canvas cardTools() {
    Canvas c = card(hex(0xa8b8c8), hex(0x4a5a6a));
    // Crossed hammer and wrench.
    c.fill(capsule({80, 160}, {176, 56}, 7), vertical(56, hex(0xc8884a), 160, hex(0x6a4424)));
    c.fill(box(150, 34, 200, 62, 5), vertical(34, hex(0xe0e6ee), 62, hex(0x7a8490)));
    Shape wrench = unite(capsule({176, 160}, {92, 66}, 7), circle(84, 56, 20));
    // The cut starts at y 30, above the top of the round head at y 36, so the jaw is open at the
    // top. Starting it lower would leave a closed hole instead.
    wrench = subtract(wrench, polygon({{74, 30}, {94, 30}, {90, 58}, {78, 58}}));
    c.fill(wrench, vertical(36, hex(0xf0f4f8), 160, hex(0x8a94a0)));
    c.outline(kInk, 3);
    return c;
}

Canvas cardCultists() {
    Canvas c = card(hex(0x6a3a8a), hex(0x2a1440));
    for (int i = 0; i < 3; ++i) {
        // The middle figure is taller and stands slightly further back: i = 1 gives g 170 and h
        // 120, against 176 and 104 for its neighbours. Body heights are fractions of h measured up
        // from g, so its shoulders are at 170 - 84 = 86 and the hood's tip is at 42.
        float x = 80 + float(i) * 48, g = 176 - (i == 1 ? 6.f : 0.f), h = i == 1 ? 120.f : 104.f;
        Shape robe = polygon({{x - 26, g}, {x - 12, g - h * 0.7f}, {x + 12, g - h * 0.7f}, {x + 26, g}});
        Shape hood = unite(circle(x, g - h * 0.74f, 18), polygon({{x - 18, g - h * 0.72f}, {x, g - h - 8}, {x + 18, g - h * 0.72f}}));
        Color robeCol = i == 1 ? hex(0xb83a3a) : hex(0x4a2a6a);
        c.fill(robe, vertical(g - h, lighten(robeCol, 0.2f), g, darken(robeCol, 0.3f)));
        c.fill(hood, lighten(robeCol, 0.1f));
        c.fill(circle(x, g - h * 0.72f, 11), hex(0x140a1e));
        // The eyes repeat the height expression of the dark face circle. Changing 0.72 in one
        // place only would slide them off the face.
        c.fill(circle(x - 4, g - h * 0.72f, 1.8f), hex(0xffd040));
        c.fill(circle(x + 4, g - h * 0.72f, 1.8f), hex(0xffd040));
    }
    // Candle glow.
    c.fill(box(124, 150, 132, 176), hex(0xf0e8d0));
    c.fill(polygon({{124, 150}, {128, 134}, {132, 150}}), hex(0xffc040));
    c.glow(alpha(hex(0xffc060), 0.3f), 10);
    c.outline(kInk, 3);
    return c;
}

Canvas cardRepair() {
    Canvas c = card(hex(0x8ad88a), hex(0x2a7a3a));
    house(c, 118, 164, 90, hex(0xf0e0c0), hex(0xd8503a));
    // Sparkles and a plus.
    c.fill(circle(186, 64, 26), radial({180, 58}, 30, hex(0xffffff), hex(0xd0f0d0)));
    c.fill(box(180, 48, 192, 80, 2), hex(0x2a9a4a));
    c.fill(box(170, 58, 202, 70, 2), hex(0x2a9a4a));
    // Each star alternates points 10 px out with corners only 3 px in on both axes, which gives
    // four thin rays. Only the first list entry names std::pair; the element type is deduced from
    // it and the plain braces convert to it.
    for (auto [x, y] : {std::pair{60.f, 50.f}, {200.f, 130.f}, {40.f, 120.f}}) c.fill(polygon({{x, y - 10}, {x + 3, y - 3}, {x + 10, y}, {x + 3, y + 3}, {x, y + 10}, {x - 3, y + 3}, {x - 10, y}, {x - 3, y - 3}}), hex(0xffffff));
    c.outline(kInk, 3);
    return c;
}

Canvas cardRecharge() {
    Canvas c = card(hex(0x6ad8f0), hex(0x2a5ab8));
    const float cx = 128, cy = 98;
    for (int k = 0; k < 2; ++k) {
        float a0 = float(k) * kPi;
        // A wedge from the centre cuts an arc of 2.8 radians out of the ring, leaving a gap before
        // the other half. The middle point at 1.3 is needed: a straight edge from -0.2 to 2.6
        // would pass about 20 px from the centre and slice through the ring, while the two shorter
        // edges stay about 88 px or more away.
        Shape arc = intersect(ring(circle(cx, cy, 58), 16), polygon({{cx, cy}, {cx + std::cos(a0 - 0.2f) * 120, cy + std::sin(a0 - 0.2f) * 120}, {cx + std::cos(a0 + 1.3f) * 120, cy + std::sin(a0 + 1.3f) * 120}, {cx + std::cos(a0 + 2.6f) * 120, cy + std::sin(a0 + 2.6f) * 120}}));
        c.fill(arc, hex(0xffffff));
        // Despite its name, tip is the middle of the arrowhead's base, just past the end of the
        // arc. The point itself lies 26 px further along dir, the direction of growing angle, and
        // nrm spreads the base 22 px to each side. For k = 0 the base is centred near (74, 120)
        // and the point is near (64, 96).
        Vec tip{cx + std::cos(a0 + 2.75f) * 58, cy + std::sin(a0 + 2.75f) * 58};
        Vec dir{-std::sin(a0 + 2.75f), std::cos(a0 + 2.75f)};
        Vec nrm{std::cos(a0 + 2.75f), std::sin(a0 + 2.75f)};
        c.fill(polygon({{tip.x + nrm.x * 22, tip.y + nrm.y * 22}, {tip.x + dir.x * 26, tip.y + dir.y * 26}, {tip.x - nrm.x * 22, tip.y - nrm.y * 22}}), hex(0xffffff));
    }
    std::vector<Vec> bolt = {{134, 58}, {110, 102}, {126, 102}, {118, 140}, {148, 92}, {130, 92}, {142, 58}};
    c.fill(polygon(bolt), vertical(58, hex(0xffffff), 140, hex(0xffd040)));
    c.outline(kInk, 3);
    return c;
}

// Airship bonuses, 128 px -------------------------------------------------------
Canvas bonusFaith(bool ad, float scale) {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, ad ? hex(0x8a4ad8) : hex(0xe0a030));
    // scale affects only the sigil, not the badge: the free variant passes 0.9 and gets 34 * 0.9 =
    // 30.6.
    faithSigil(c, 64, 60, 34 * scale);
    if (ad) arrowUp(c, 98, 92, 14, hex(0x5ae070));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas bonusAmmo() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0xd85a3a));
    for (int i = -1; i <= 1; ++i) {
        float x = 64 + float(i) * 22;
        c.fill(capsule({x, 100}, {x, 40}, 4), hex(0x8a5a30));
        c.fill(polygon({{x - 9, 42}, {x, 22}, {x + 9, 42}}), hex(0xe8eef8));
    }
    // The tag overlaps the lower part of the right-hand arrow at x 86, so it has to come after the
    // loop.
    c.fill(box(74, 76, 112, 104, 6), hex(0xffd040));
    c.fill(polygon({{80, 84}, {88, 84}, {96, 96}, {104, 84}, {108, 84}, {98, 100}, {92, 100}}), hex(0x8a3a1a));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas bonusAnomaly() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0x3a3a8a));
    for (int i = 0; i < 40; ++i) {
        // One value t drives angle, radius, dot size and colour, winding two turns outwards. At i
        // = 20, t is 0.5, the angle is a full turn and r is 24, so the dot sits at (88, 62) with
        // radius 3.5. The last dot still ends inside the badge's radius of 56.
        float t = float(i) / 40.f, a = t * 4.f * kPi, r = 6 + t * 36;
        c.fill(circle(64 + std::cos(a) * r, 62 + std::sin(a) * r, 2 + 3 * t), alpha(mix(hex(0xffffff), hex(0x5af0ff), t), 0.9f));
    }
    // A snail shell mark: monsters slow down.
    c.fill(ring(circle(64, 62, 12), 4), hex(0xffd040));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas bonusCrystals(bool ad) {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, ad ? hex(0x8a4ad8) : hex(0x2a8ad8));
    gem(c, 48, 70, 20, hex(0x3aa8ff));
    gem(c, 80, 70, 20, hex(0x5ac0ff));
    gem(c, 64, 50, 24, hex(0x4ab4ff));
    if (ad) {
        c.fill(box(84, 86, 114, 108, 4), hex(0xffffff));
        c.fill(polygon({{94, 90}, {106, 97}, {94, 104}}), hex(0xd83a3a));
    }
    c.outline(kInk, 2.5f);
    return c;
}

// Daily rewards: piles of crystals growing day by day, a chest on the seventh.
Canvas daily(int day) {
    Canvas c(128, 128);
    // Day 7 has to leave before the loop below, because spots holds six places and a seventh gem
    // would read past its end. The callers pass 1 to 7.
    if (day == 7) {
        chest(c, 64, 72, 92, true);
        for (int i = 0; i < 3; ++i) gem(c, 44 + float(i) * 20, 58 - float(i % 2) * 6, 11, hex(0x4ab4ff));
        c.outline(kInk, 2.5f);
        return c;
    }
    const Vec spots[6] = {{64, 76}, {44, 86}, {84, 86}, {54, 60}, {76, 60}, {64, 44}};
    // The day is also the number of gems, taken from the front of spots, so each prefix of that
    // table must look like a finished pile. Gems grow a little too, from 16.6 on day 1 to 19.6 on
    // day 6.
    for (int i = 0; i < day; ++i) gem(c, spots[i].x, spots[i].y, 16 + float(day) * 0.6f, hex(0x3aa8ff));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas dailyCell(Color col) {
    Canvas c(160, 200);
    c.fill(box(4, 4, 156, 196, 20), vertical(4, lighten(col, 0.25f), 196, darken(col, 0.2f)));
    c.fill(box(12, 12, 148, 70, 14), alpha(hex(0xffffff), 0.15f));
    c.outline(kInk, 3);
    return c;
}

// Shop offers, 128 px -------------------------------------------------------------
Canvas shopCrystals(int size) {
    Canvas c(128, 128);
    int n = size == 1 ? 1 : size == 2 ? 3 : 6;
    const Vec spots[6] = {{64, 70}, {40, 84}, {88, 84}, {52, 52}, {76, 52}, {64, 32}};
    // The largest offer puts a chest where the lower three gems would be and keeps only spots 3 to
    // 5, moved down 4 px towards it. The smaller offers take one or three gems from the front of
    // the table.
    if (size == 3) {
        chest(c, 64, 86, 96, true);
        for (int i = 3; i < 6; ++i) gem(c, spots[i].x, spots[i].y + 4, 16, hex(0x3aa8ff));
    } else {
        for (int i = 0; i < n; ++i) gem(c, spots[i].x, spots[i].y, size == 1 ? 34.f : 22.f, hex(0x3aa8ff));
    }
    c.outline(kInk, 2.5f);
    return c;
}

Canvas shopFaith(int size) {
    Canvas c(128, 128);
    if (size == 1) faithSigil(c, 64, 64, 44);
    else {
        // Size 2 gets stacks of 3 and 2 coins, size 3 gets 5 and 6. The sigil is drawn after both
        // so that it stays in front of them.
        coinStack(c, 40, 112, 22, size == 2 ? 3 : 5);
        coinStack(c, 88, 112, 22, size == 2 ? 2 : 6);
        faithSigil(c, 64, 44, size == 2 ? 26.f : 34.f);
    }
    c.outline(kInk, 2.5f);
    return c;
}

Canvas shopNoAds() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0x4a4a5a));
    c.fill(box(34, 40, 94, 84, 8), hex(0xffffff));
    c.fill(polygon({{54, 48}, {78, 62}, {54, 76}}), hex(0xd83a3a));
    c.fill(ring(circle(64, 62, 44), 8), hex(0xd83a3a));
    // The slash passes through the ring's centre (64, 62), and its ends are about 42.4 px from it.
    // That is close enough to the ring's radius of 44 for the two to join into one sign.
    c.fill(capsule({34, 32}, {94, 92}, 4.5f), hex(0xd83a3a));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas shopGift() {
    Canvas c(128, 128);
    c.fill(box(20, 56, 108, 116, 8), vertical(56, hex(0xd84a6a), 116, hex(0x8a1a3a)));
    c.fill(box(14, 44, 114, 62, 6), vertical(44, hex(0xf05a7a), 62, hex(0xb82a4a)));
    c.fill(box(56, 44, 72, 116), hex(0xf0c040));
    // The loops mirror each other about x 64, with each hole set 2 px towards the middle. The knot
    // is filled last and covers the place where the loops overlap.
    Shape bowL = subtract(ellipse(48, 34, 18, 12), ellipse(50, 34, 8, 5));
    Shape bowR = subtract(ellipse(80, 34, 18, 12), ellipse(78, 34, 8, 5));
    c.fill(bowL, hex(0xf0c040));
    c.fill(bowR, hex(0xf0c040));
    c.fill(circle(64, 40, 8), hex(0xf8d860));
    c.outline(kInk, 2.5f);
    return c;
}

Canvas shopSkins() {
    Canvas c(128, 128);
    badge(c, 64, 62, 56, hex(0x3ab8b0));
    // A paint brush over a tiny palette.
    c.fill(ellipse(58, 72, 38, 28), hex(0xf0e0c0));
    Color dabs[4] = {hex(0xd83a3a), hex(0x3a7ad8), hex(0xf0c040), hex(0x3ab85a)};
    for (int i = 0; i < 4; ++i) c.fill(circle(36 + float(i) * 14, 64 + float(i % 2) * 10, 6), dabs[i]);
    c.fill(capsule({70, 80}, {104, 30}, 5), hex(0x8a5a30));
    c.fill(polygon({{64, 84}, {70, 72}, {78, 78}, {70, 92}}), hex(0xd83a3a));
    c.outline(kInk, 2.5f);
    return c;
}

}  // namespace

// Nothing is drawn here: each entry pairs a name with a callable that returns a fresh Canvas when
// it is run. Functions without parameters go in directly; the others are wrapped in a lambda that
// fixes their arguments.
void addIcons(SpriteList& out) {
    out.push_back({"icon_faith", faith});
    out.push_back({"icon_crystal", crystal});
    out.push_back({"skill_balance", skillBalance});
    out.push_back({"skill_attack", skillAttack});
    out.push_back({"skill_support", skillSupport});
    out.push_back({"card_PowerfullBolts", cardBolts});
    out.push_back({"card_ThickBricks", cardBricks});
    out.push_back({"card_ZeroGravity", cardGravity});
    out.push_back({"card_Tools", cardTools});
    out.push_back({"card_Cultists", cardCultists});
    out.push_back({"card_Repair", cardRepair});
    out.push_back({"card_Recharge", cardRecharge});
    out.push_back({"bonus_MoreFaith", [] { return bonusFaith(true, 1.f); }});
    out.push_back({"bonus_AmmoGod", bonusAmmo});
    out.push_back({"bonus_Anomaly", bonusAnomaly});
    out.push_back({"bonus_AdsCrystalls", [] { return bonusCrystals(true); }});
    out.push_back({"bonus_FreeCrystals", [] { return bonusCrystals(false); }});
    out.push_back({"bonus_FreeFaith", [] { return bonusFaith(false, 0.9f); }});
    // d is captured by value because the lambda outlives the loop; a reference would dangle by the
    // time the picture is drawn.
    for (int d = 1; d <= 7; ++d) out.push_back({"daily_" + std::to_string(d), [d] { return daily(d); }});
    // This gives the same picture as daily_7 under a second name, so a change to the day 7 branch
    // shows in both.
    out.push_back({"daily_chest", [] { return daily(7); }});
    out.push_back({"daily_cell_blue", [] { return dailyCell(hex(0x3a6ab8)); }});
    out.push_back({"daily_cell_green", [] { return dailyCell(hex(0x3aa85a)); }});
    for (int s = 1; s <= 3; ++s) {
        out.push_back({"shop_crystals_" + std::to_string(s), [s] { return shopCrystals(s); }});
        out.push_back({"shop_faith_" + std::to_string(s), [s] { return shopFaith(s); }});
    }
    out.push_back({"shop_noads", shopNoAds});
    out.push_back({"shop_gift", shopGift});
    out.push_back({"shop_skins", shopSkins});
}

}  // namespace content::art
