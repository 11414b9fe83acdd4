/*
 * Paints the parts of a building onto a Canvas; for the parts that take a Style, it picks
 * materials, colours and ornament. Y grows downward, so a top is a smaller number than its bottom.
 * The parts work by layering: a base fill first, then tints through fillAtop and trims over it, so
 * the order of calls inside a part decides what is visible. Larger parts build on smaller ones:
 * turret goes through battlements or capOn, and capOn through battlements or finial.
 */
#include "content/art/BuildingParts.h"

#include <algorithm>
#include <cmath>

#include "content/art/Textures.h"

namespace content::art {

namespace {

Paint wallPaint(const Style& s, float x0, float top, uint32_t seed) {
    switch (s.wall) {
        case Wall::Logs: return logs(s.wallColor, top, seed);
        case Wall::Planks: return planks(s.wallColor, x0, seed);
        // Only the plaster between the beams; wallBlock draws the timber frame over it.
        case Wall::Timber: return plaster(s.wallColor, seed);
        case Wall::Stone: return stone(s.wallColor, s.mortar, x0, top, seed);
        case Wall::Brick: return bricks(s.wallColor, s.mortar, x0, top, seed);
        case Wall::Marble: return marble(s.wallColor, top, seed);
    }
    return solid(s.wallColor);
}

Paint roofPaint(const Style& s, float x0, float top, float bottom, uint32_t seed) {
    switch (s.roof) {
        case Roof::Thatch: return thatch(s.roofColor, top, seed);
        case Roof::Tiles: return tiles(s.roofColor, x0, top, seed);
        case Roof::Slate: return slate(s.roofColor, x0, top, seed);
        case Roof::Metal: return metal(s.roofColor, x0, top, bottom);
    }
    return solid(s.roofColor);
}

// Light comes from the upper left: the right side and the ground line fall into shade.
void shadeBlock(Canvas& c, float x0, float x1, float top, float bottom) {
    Shape area = box(x0 - 1, top - 1, x1 + 1, bottom + 1);
    c.fillAtop(area, linear({x0, 0}, alpha(hex(0xffffff), 0.10f), {x1, 0}, alpha(hex(0x000000), 0.22f)));
    c.fillAtop(box(x0 - 1, bottom - 18, x1 + 1, bottom + 1),
               vertical(bottom - 18, alpha(hex(0x000000), 0.f), bottom, alpha(hex(0x000000), 0.25f)));
}

}  // namespace

void eaveShadow(Canvas& c, float x0, float x1, float base) {
    // Darkest at the eave and gone 12 units below it. It has to come after the wall, whose fill
    // would otherwise cover it.
    c.fillAtop(box(x0, base - 1, x1, base + 12), vertical(base, alpha(hex(0x000000), 0.4f), base + 12, alpha(hex(0x000000), 0.f)));
}

void wallBlock(Canvas& c, const Style& s, float x0, float x1, float top, float bottom, uint32_t seed) {
    c.fill(box(x0, top, x1, bottom), wallPaint(s, x0, top, seed));
    if (s.wall == Wall::Timber) {
        float beam = 5.f;
        Color b = s.trim;
        c.fill(box(x0, top, x0 + beam, bottom), b);
        c.fill(box(x1 - beam, top, x1, bottom), b);
        c.fill(box(x0, top, x1, top + beam), b);
        float mid = top + (bottom - top) * 0.5f;
        if (bottom - top > 70) c.fill(box(x0, mid - beam * 0.5f, x1, mid + beam * 0.5f), b);
        // One bay per full 34 units: a wall 120 wide gets 3 bays of 40, and one narrower than 34
        // still gets 1, which keeps the division below valid.
        int bays = std::max(1, int((x1 - x0) / 34.f));
        float bw = (x1 - x0) / float(bays);
        for (int i = 1; i < bays; ++i) c.fill(box(x0 + bw * i - beam * 0.5f, top, x0 + bw * i + beam * 0.5f, bottom), b);
        // Braces stay in the upper storey when there is a middle beam: with top 100 and bottom 200
        // levelBottom is 150, so they run from y 148 up to 107.
        float levelTop = top, levelBottom = bottom - (bottom - top > 70 ? (bottom - top) * 0.5f : 0.f);
        for (int i = 0; i < bays; ++i) {
            float a = x0 + bw * i + beam, z = x0 + bw * (i + 1) - beam;
            c.fill(capsule({a, levelBottom - 2}, {z, levelTop + beam + 2}, 2.2f), b);
        }
    }
    if (s.wall == Wall::Stone || s.wall == Wall::Marble || s.wall == Wall::Brick) {
        // Corner quoins and a cornice frame the block.
        Color q = lighten(s.trim, 0.1f);
        // Within each 16 units the left stone takes the first 7 and the right one starts at 8, so
        // the corners alternate.
        for (float y = top + 2; y < bottom - 10; y += 16) {
            c.fill(box(x0, y, x0 + 9, y + 7, 1), q);
            c.fill(box(x1 - 9, y + 8, x1, y + 15, 1), q);
        }
        c.fill(box(x0 - 3, top, x1 + 3, top + 5, 1.5f), s.trim);
    }
    if (s.wall == Wall::Logs) {
        // Log ends stick out at the corners.
        for (float y = top + 6.5f; y < bottom - 8; y += 13) {
            c.fill(circle(x0 + 1, y, 5.5f), radial({x0, y - 1}, 6, lighten(s.wallColor, 0.35f), darken(s.wallColor, 0.2f)));
            c.fill(circle(x1 - 1, y, 5.5f), radial({x1 - 2, y - 1}, 6, lighten(s.wallColor, 0.35f), darken(s.wallColor, 0.2f)));
        }
    }
    // Shading waits until the beams, quoins and log ends are painted, so they darken with the
    // wall. The foundation follows it, keeps its own colour and covers the foot of the wall.
    shadeBlock(c, x0, x1, top, bottom);
    c.fill(box(x0 - 3, bottom - 9, x1 + 3, bottom), stone(s.foundation, darken(s.foundation, 0.45f), x0, bottom - 9, seed + 11, 14, 9));
}

void pitchedRoof(Canvas& c, const Style& s, float x0, float x1, float base, float height, float ridge, uint32_t seed) {
    float cx = (x0 + x1) * 0.5f, top = base - height;
    // A positive ridge gives a flat top: x 0 to 100, base 80, height 40 and ridge 20 make the
    // corners (0,80), (40,40), (60,40), (100,80). Zero or less gives a triangle.
    Shape roof = ridge > 0 ? polygon({{x0, base}, {cx - ridge * 0.5f, top}, {cx + ridge * 0.5f, top}, {x1, base}})
                           : polygon({{x0, base}, {cx, top}, {x1, base}});
    c.fill(roof, roofPaint(s, x0, top, base, seed));
    // Sunlit left slope, shaded right slope, dark eave lip.
    c.fillAtop(roof, linear({cx - 30, 0}, alpha(hex(0xffffff), 0.12f), {cx + 30, 0}, alpha(hex(0x000000), 0.22f)));
    c.fill(box(x0 - 2, base - 4, x1 + 2, base + 1, 2), darken(s.roofColor, 0.45f));
    if (ridge > 0) c.fill(box(cx - ridge * 0.5f - 2, top - 3, cx + ridge * 0.5f + 2, top + 2, 2), s.ridge);
    else c.fill(circle(cx, top + 1, 3.5f), s.ridge);
    if (s.ornament >= 3) {
        c.fill(capsule({x0 + 2, base - 2}, {cx - ridge * 0.5f, top}, 1.8f), s.gold);
        c.fill(capsule({x1 - 2, base - 2}, {cx + ridge * 0.5f, top}, 1.8f), s.gold);
    }
}

void battlements(Canvas& c, const Style& s, float x0, float x1, float top, uint32_t seed) {
    float h = 12.f;
    c.fill(box(x0 - 4, top, x1 + 4, top + 8, 1.5f), stone(lighten(s.wallColor, 0.05f), s.mortar, x0, top, seed, 14, 8));
    // Slots are about 16 wide and the even ones get a merlon: from 0 to 100 the span is 108,
    // giving 6 slots of 18 with merlons in 0, 2 and 4. The minimum of 2 slots leaves one merlon
    // and one gap.
    int n = std::max(2, int((x1 - x0 + 8) / 16.f));
    float step = (x1 - x0 + 8) / float(n);
    for (int i = 0; i < n; i += 1) {
        if (i % 2) continue;
        float a = x0 - 4 + step * i;
        c.fill(box(a, top - h, a + step, top + 1, 1.5f), stone(s.wallColor, s.mortar, a, top - h, seed + uint32_t(i), 14, 12));
    }
    c.fillAtop(box(x0 - 5, top - h - 1, x1 + 5, top + 8), linear({x0, 0}, alpha(hex(0xffffff), 0.1f), {x1, 0}, alpha(hex(0x000000), 0.2f)));
}

// base is the lower edge and h the rise above it; a spire's needle and the finials go higher
// still. A battlement has a fixed height and ignores h.
void capOn(Canvas& c, const Style& s, float cx, float w, float base, float h, Cap cap, uint32_t seed) {
    switch (cap) {
        case Cap::Cone:
        case Cap::Spire: {
            float over = cap == Cap::Spire ? 3.f : 6.f;
            Shape cone = polygon({{cx - w * 0.5f - over, base}, {cx, base - h}, {cx + w * 0.5f + over, base}});
            c.fill(cone, roofPaint(s, cx - w, base - h, base, seed));
            c.fillAtop(cone, linear({cx - w * 0.3f, 0}, alpha(hex(0xffffff), 0.15f), {cx + w * 0.4f, 0}, alpha(hex(0x000000), 0.3f)));
            c.fill(box(cx - w * 0.5f - over - 1, base - 4, cx + w * 0.5f + over + 1, base + 1, 2), darken(s.roofColor, 0.45f));
            if (cap == Cap::Spire) c.fill(capsule({cx, base - h}, {cx, base - h - 10}, 1.5f), s.gold);
            // The ball sits at the tip: with base 200 and h 60 a spire's needle runs from 140 to
            // 130 and its ball is centred at 130, while a cone's is at 139.
            finial(c, s, cx, base - h - (cap == Cap::Spire ? 10.f : 1.f), cap == Cap::Spire ? 2.5f : 3.5f);
            break;
        }
        case Cap::Dome: {
            // The ellipse is centred on the base line, so the box cuts away its lower half.
            Shape dome = intersect(ellipse(cx, base, w * 0.5f + 3, h), box(cx - w, base - h - 2, cx + w, base));
            c.fill(dome, radial({cx - w * 0.18f, base - h * 0.7f}, w * 0.9f, lighten(s.roofColor, 0.45f), darken(s.roofColor, 0.3f)));
            for (int i = -2; i <= 2; ++i) {
                float xr = cx + float(i) * w * 0.18f;
                c.fillAtop(capsule({xr, base}, {cx + float(i) * w * 0.05f, base - h}, 0.9f), alpha(darken(s.roofColor, 0.4f), 0.6f));
            }
            c.fill(box(cx - w * 0.5f - 4, base - 3, cx + w * 0.5f + 4, base + 2, 2), s.gold);
            c.fill(capsule({cx, base - h}, {cx, base - h - 9}, 1.6f), s.gold);
            finial(c, s, cx, base - h - 10, 3.5f);
            break;
        }
        case Cap::Battlement: battlements(c, s, cx - w * 0.5f, cx + w * 0.5f, base, seed); break;
    }
}

void turret(Canvas& c, const Style& s, float cx, float w, float top, float bottom, Cap cap, float capH, uint32_t seed) {
    float x0 = cx - w * 0.5f, x1 = cx + w * 0.5f;
    Style round = s;
    // The beams of a timber wall are drawn by wallBlock, which is not used here, so a timber
    // turret gets planks instead. The change is made on a copy because the caller's style is
    // const.
    if (round.wall == Wall::Timber) round.wall = Wall::Planks;
    // Brick has no branch of its own and ends up as stone.
    Paint wp = round.wall == Wall::Logs ? logs(s.wallColor, top, seed)
             : round.wall == Wall::Planks ? planks(s.wallColor, x0, seed)
             : round.wall == Wall::Marble ? marble(s.wallColor, top, seed)
             : stone(s.wallColor, s.mortar, x0, top, seed, 16, 13);
    c.fill(box(x0, top, x1, bottom), wp);
    // Cylinder shading: highlight left of centre, deep shade on the right edge.
    c.fillAtop(box(x0 - 1, top - 1, x1 + 1, bottom + 1), [=](float x, float) {
        // u runs from 0 at the left edge to 1 at the right. The light is capped at 0.2 between
        // about 0.2 and 0.5 and fades out near 0.8; from there shade takes over, reaching its cap
        // of 0.45 before the right edge.
        float u = (x - x0) / w;
        float k = std::sin(3.14159f * std::clamp(u, 0.f, 1.f));
        float light = 0.3f * (1.f - std::fabs(u - 0.35f) * 2.2f);
        if (light > 0) return alpha(hex(0xffffff), std::min(0.2f, light));
        return alpha(hex(0x000000), std::min(0.45f, (1.f - k) * 0.5f + (u > 0.5f ? (u - 0.5f) * 0.4f : 0.f)));
    });
    c.fill(box(x0 - 2, bottom - 8, x1 + 2, bottom), stone(s.foundation, darken(s.foundation, 0.45f), x0, bottom - 8, seed + 3, 12, 8));
    if (cap == Cap::Battlement) battlements(c, s, x0, x1, top, seed + 1);
    else {
        c.fill(box(x0 - 3, top - 3, x1 + 3, top + 4, 1.5f), s.trim);
        capOn(c, s, cx, w, top - 2, capH, cap, seed + 2);
    }
}

void window(Canvas& c, const Style& s, float cx, float cy, float w, float h) {
    float x0 = cx - w * 0.5f, x1 = cx + w * 0.5f, y0 = cy - h * 0.5f, y1 = cy + h * 0.5f;
    Shape frame, glass;
    switch (s.window) {
        case Win::Shutter:
        case Win::Square:
            frame = box(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 2);
            glass = box(x0, y0, x1, y1, 1);
            break;
        case Win::Arched:
            // The box begins half a width below y0 and the circle fills the rest: for w 20 and y0
            // 100 the glass box starts at 110 and the arch peaks at 100.
            frame = unite(box(x0 - 3, y0 + w * 0.5f, x1 + 3, y1 + 3, 1), circle(cx, y0 + w * 0.5f, w * 0.5f + 3));
            glass = unite(box(x0, y0 + w * 0.5f, x1, y1, 1), circle(cx, y0 + w * 0.5f, w * 0.5f));
            break;
        case Win::Pointed: {
            float r = w;
            // Each circle is centred on the opposite edge, a width below y0, so together they
            // leave a pointed lens; for w 20 its tip is about 2.7 below y0.
            Shape arch = intersect(circle(x0 + r, y0 + w, r), circle(x1 - r, y0 + w, r));
            // The lens is cut at its widest line, and the body starts 5% of a width higher so the
            // two overlap without a seam.
            arch = intersect(arch, box(x0, y0 - w, x1, y0 + w));
            glass = unite(arch, box(x0, y0 + w * 0.95f, x1, y1));
            frame = inflate(glass, 3);
            break;
        }
        case Win::Round:
            frame = circle(cx, cy, w * 0.5f + 3);
            glass = circle(cx, cy, w * 0.5f);
            break;
    }
    if (s.window == Win::Shutter) {
        // Shutters come before the frame, which covers the 1 unit they reach under it.
        c.fill(box(x0 - w * 0.55f - 2, y0 - 2, x0 - 2, y1 + 2, 1.5f), planks(darken(s.door, 0.05f), x0 - w, 7));
        c.fill(box(x1 + 2, y0 - 2, x1 + w * 0.55f + 2, y1 + 2, 1.5f), planks(darken(s.door, 0.05f), x1, 9));
    }
    c.fill(frame, s.frame);
    c.fill(glass, vertical(y0, lighten(s.glass, 0.45f), y1, darken(s.glass, 0.15f)));
    c.fill(glass, radial({cx, cy + h * 0.2f}, std::max(w, h) * 0.7f, alpha(lighten(s.glass, 0.6f), 0.5f), alpha(s.glass, 0.f)));
    if (s.window == Win::Pointed && s.ornament >= 2) {
        // Stained glass: a few coloured panes.
        c.fillAtop(intersect(glass, box(x0, y0 - w, cx, cy)), alpha(s.accent, 0.35f));
        c.fillAtop(intersect(glass, box(cx, cy, x1, y1)), alpha(s.accent, 0.35f));
    }
    Color bar = darken(s.frame, 0.15f);
    // The vertical bar is sized by h but the round glass by w, so a round window should be called
    // with both equal.
    if (s.window == Win::Round) {
        c.fill(capsule({cx - w * 0.5f, cy}, {cx + w * 0.5f, cy}, 1.2f), bar);
        c.fill(capsule({cx, cy - h * 0.5f}, {cx, cy + h * 0.5f}, 1.2f), bar);
    } else {
        c.fill(box(cx - 1.3f, y0 - 1, cx + 1.3f, y1), bar);
        c.fill(box(x0, cy + h * 0.08f - 1.2f, x1, cy + h * 0.08f + 1.2f), bar);
    }
    c.fill(box(x0 - 5, y1 + 1, x1 + 5, y1 + 5, 1.5f), lighten(s.frame, 0.1f));
    // Glint on the upper left pane.
    c.fill(capsule({x0 + 3, y0 + h * 0.45f}, {x0 + w * 0.3f, y0 + h * 0.2f}, 1.0f), alpha(hex(0xffffff), 0.55f));
}

void door(Canvas& c, const Style& s, float cx, float bottom, float w, float h) {
    float x0 = cx - w * 0.5f, x1 = cx + w * 0.5f, top = bottom - h;
    Shape arch = unite(box(x0, top + w * 0.5f, x1, bottom), circle(cx, top + w * 0.5f, w * 0.5f));
    if (s.window == Win::Pointed) {
        Shape p = intersect(intersect(circle(x0 + w, top + w, w), circle(x1 - w, top + w, w)), box(x0, top - 2, x1, top + w));
        arch = unite(box(x0, top + w * 0.95f, x1, bottom), p);
    }
    c.fill(inflate(arch, 3.5f), s.frame);
    c.fill(arch, planks(s.door, x0, 21));
    c.fillAtop(arch, vertical(top, alpha(hex(0x000000), 0.25f), bottom, alpha(hex(0x000000), 0.f)));
    c.fill(box(x0, top + h * 0.35f, x1, top + h * 0.35f + 3), darken(s.door, 0.45f));
    c.fill(box(x0, bottom - h * 0.25f, x1, bottom - h * 0.25f + 3), darken(s.door, 0.45f));
    c.fill(circle(x1 - w * 0.22f, top + h * 0.6f, 2.2f), s.ornament >= 3 ? s.gold : hex(0xd9b25a));
    c.fill(box(x0 - 6, bottom - 4, x1 + 6, bottom, 1.5f), lighten(s.foundation, 0.15f));
}

// x is the left edge here, while window, door and turret take the centre.
void chimney(Canvas& c, const Style& s, float x, float top, float w, float bottom, uint32_t seed) {
    c.fill(box(x, top, x + w, bottom), bricks(hex(0x9c4a36), hex(0x5b3026), x, top, seed));
    c.fillAtop(box(x, top, x + w, bottom), linear({x, 0}, alpha(hex(0xffffff), 0.1f), {x + w, 0}, alpha(hex(0x000000), 0.3f)));
    c.fill(box(x - 3, top - 4, x + w + 3, top + 3, 1.5f), hex(0x6e3a2c));
}

void banner(Canvas& c, Color cloth, Color pole, float x, float top, float h, bool right) {
    float dir = right ? 1.f : -1.f;
    c.fill(capsule({x, top}, {x, top + h}, 1.6f), pole);
    float fw = h * 0.55f, fh = h * 0.38f;
    // The outer edge is notched at 78% of the length: for h 100 the cloth is 55 long with the
    // notch at about 43. dir mirrors it to the left.
    Shape flag = polygon({{x, top + 2}, {x + dir * fw, top + 2 + fh * 0.15f}, {x + dir * fw * 0.78f, top + 2 + fh * 0.5f},
                          {x + dir * fw, top + 2 + fh * 0.85f}, {x, top + 2 + fh}});
    c.fill(flag, linear({x, 0}, lighten(cloth, 0.1f), {x + dir * fw, 0}, darken(cloth, 0.25f)));
    c.fillAtop(flag, [=](float xx, float) {
        // The sine makes folds about 18 units long, half light and half dark; on a flag to the
        // left the sign flips, so it starts with a dark fold.
        float k = std::sin((xx - x) * 0.35f);
        return alpha(k > 0 ? hex(0xffffff) : hex(0x000000), std::fabs(k) * 0.12f);
    });
    c.fill(circle(x, top, 2.6f), hex(0xf0c550));
}

void finial(Canvas& c, const Style& s, float x, float y, float r) {
    c.fill(circle(x, y, r), radial({x - r * 0.4f, y - r * 0.4f}, r * 1.6f, lighten(s.gold, 0.6f), darken(s.gold, 0.25f)));
}

void flowerBox(Canvas& c, float cx, float y, float w, uint32_t seed) {
    c.fill(box(cx - w * 0.5f, y, cx + w * 0.5f, y + 6, 1.5f), hex(0x7a4a2a));
    Color petals[3] = {hex(0xe8506a), hex(0xf4d24a), hex(0xf08ad0)};
    // Width 40 gives 6 flowers 6.8 apart, from 17 left of centre to 17 right. Below 6 units the
    // box stays empty.
    int n = int(w / 6);
    for (int i = 0; i < n; ++i) {
        // With a single flower n - 1 is 0, so the divisor is held at 1.
        float px = cx - w * 0.5f + 3 + float(i) * (w - 6) / float(std::max(1, n - 1));
        c.fill(circle(px, y - 1, 3.2f), hex(0x4f8f3a));
        c.fill(circle(px + 0.5f, y - 3, 2.0f), petals[(seed + uint32_t(i)) % 3]);
    }
}

void lantern(Canvas& c, float x, float y) {
    c.fill(capsule({x, y - 8}, {x, y - 2}, 0.9f), hex(0x2b2118));
    // The glow goes under the body; painted later it would tint the lantern itself.
    c.fill(circle(x, y + 3, 9), alpha(hex(0xffd36b), 0.25f));
    c.fill(box(x - 3.5f, y - 2, x + 3.5f, y + 7, 1.5f), hex(0x3a2a1c));
    c.fill(box(x - 2.2f, y - 0.5f, x + 2.2f, y + 5.5f, 1), hex(0xffe08a));
}

}  // namespace content::art
