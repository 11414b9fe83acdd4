// Full-screen backdrops (1280x720) for the background skins and the night, plus overlay layers.
#include <algorithm>
#include <cmath>

#include "content/art/Sprites.h"
#include "content/art/Textures.h"

namespace content::art {

namespace {

// Paints complete scenes in code, back to front: a gradient sky, then sun or moon and clouds, then
// ridges and tree lines, each later fill covering what lies behind it. The small helpers draw into
// a canvas they are handed, while the scene functions create a canvas, fill it and return it.
// Randomness comes from a local generator with a fixed seed, so scenes share no state and can be
// made in any order. The list built at the end stores the functions themselves, so nothing is
// drawn until an entry is called.
constexpr int kW = 1280, kH = 720;

// A linear congruential generator that relies on unsigned wrap-around. A result depends on how
// many draws came before it, so adding or removing a call shifts everything drawn later from the
// same generator.
struct Rng {
    uint32_t s;
    float next() {
        s = s * 1664525U + 1013904223U;
        // Drops the eight low bits, the weakest ones in this kind of generator. The 24 bits left
        // fit a float exactly, so the result reaches 0 but stays below 1.
        return float(s >> 8) / float(1 << 24);
    }
};

// A ridge line across the screen: base height plus fractal bumps; everything below it is inside.
Shape ridge(float base, float amp, float freq, uint32_t seed, float sharp = 0.f) {
    // 256 steps across 1280 pixels put a height sample at each fifth pixel. The extra sample at
    // the end gives the last segment its right-hand point.
    const int n = 256;
    std::vector<float> h(n + 1);
    float top = float(kH);
    for (int i = 0; i <= n; ++i) {
        float x = float(i) * float(kW) / float(n);
        float v = fbm(x * freq, 0.5f, seed, 5);
        // Folds the noise so that its middle value becomes a pointed crest: 0.5 gives 1, while
        // 0.75 with sharp 1.4 gives 0.3. With sharp above 1 the result can go negative, which puts
        // valleys below the base line.
        if (sharp > 0) v = 1.f - std::fabs(v * 2.f - 1.f) * sharp;
        h[size_t(i)] = base - v * amp;
        // Smaller y is higher on screen, so the minimum is the highest crest. It becomes the upper
        // bound of the shape.
        top = std::min(top, h[size_t(i)]);
    }
    auto sdf = [h = std::move(h)](float x, float y) {
        // Stopping just short of n keeps i at 255 or less, so reading i + 1 stays inside the array
        // even at or beyond the right edge.
        float t = std::clamp(x / float(kW) * float(n), 0.f, float(n) - 0.001f);
        int i = int(t);
        float f = t - float(i);
        float a = h[size_t(i)], b = h[size_t(i) + 1];
        float slope = (b - a) * float(n) / float(kW);
        // The result is negative below the line. The root turns the vertical gap into the distance
        // to the sloping segment, so steep flanks get the same edge softness as flat ones.
        return (a + (b - a) * f - y) / std::sqrt(1.f + slope * slope);
    };
    return {sdf, -10, top, float(kW) + 10, float(kH)};
}

void cloud(Canvas& c, float x, float y, float s, Color top, Color bottom, float opacity) {
    // The puffs are joined into one shape and filled once. Separate fills at partial opacity would
    // show darker overlaps.
    Shape sh = ellipse(x, y, 60 * s, 22 * s);
    sh = unite(sh, circle(x - 28 * s, y - 12 * s, 26 * s));
    sh = unite(sh, circle(x + 10 * s, y - 22 * s, 32 * s));
    sh = unite(sh, circle(x + 40 * s, y - 6 * s, 22 * s));
    c.fill(sh, vertical(y - 50 * s, top, y + 22 * s, bottom), opacity);
}

void sun(Canvas& c, float x, float y, float r, Color core, Color halo) {
    // The halo goes first and fades to nothing at four radii, so the disc stays crisp on top of
    // it.
    c.fill(circle(x, y, r * 4), radial({x, y}, r * 4, alpha(halo, 0.45f), alpha(halo, 0.f)));
    c.fill(circle(x, y, r), radial({x - r * 0.2f, y - r * 0.2f}, r, lighten(core, 0.6f), core));
}

void stars(Canvas& c, int n, uint32_t seed, float maxY) {
    Rng r{seed};
    for (int i = 0; i < n; ++i) {
        float x = r.next() * kW, y = r.next() * maxY, b = r.next();
        // Squaring b keeps small stars common and large ones rare: b of 0.5 gives a radius of 1.0,
        // against an upper limit of 2.2. The same b sets the opacity, so big stars are also
        // bright.
        float size = 0.6f + 1.6f * b * b;
        c.fill(circle(x, y, size), alpha(hex(0xffffff), 0.4f + 0.6f * b));
        if (b > 0.9f) {
            c.fill(capsule({x - 6, y}, {x + 6, y}, 0.6f), alpha(hex(0xffffff), 0.7f));
            c.fill(capsule({x, y - 6}, {x, y + 6}, 0.6f), alpha(hex(0xffffff), 0.7f));
        }
    }
}

void pines(Canvas& c, float base, float h, float spacing, Color col, uint32_t seed) {
    Rng r{seed};
    // Starts and ends 20 pixels off screen so that trees are cut by the edges instead of leaving
    // bare margins. The step varies between 0.6 and 1.4 times the spacing, which must be above
    // zero for the loop to end.
    for (float x = -20; x < kW + 20; x += spacing * (0.6f + 0.8f * r.next())) {
        float th = h * (0.7f + 0.6f * r.next());
        float y = base + 10 * r.next();
        c.fill(polygon({{x - th * 0.28f, y}, {x, y - th}, {x + th * 0.28f, y}}), col);
        // The trunk starts 2 pixels inside the crown, so no gap shows between them, and runs 20
        // pixels down into whatever ground is painted next.
        c.fill(box(x - 2, y - 2, x + 2, y + 20), col);
    }
}

Canvas seaDay() {
    Canvas c(kW, kH);
    c.paintAll(vstops({{0, hex(0x3f8fe0)}, {380, hex(0x9fd4f6)}, {520, hex(0xe8f4f4)}}));
    sun(c, 1010, 150, 46, hex(0xfff2b0), hex(0xfff6d0));
    cloud(c, 220, 150, 1.6f, hex(0xffffff), hex(0xd6e8f6), 0.95f);
    cloud(c, 640, 90, 1.1f, hex(0xffffff), hex(0xd6e8f6), 0.8f);
    cloud(c, 880, 260, 1.3f, hex(0xffffff), hex(0xdbe9f5), 0.85f);
    cloud(c, 420, 330, 0.9f, hex(0xffffff), hex(0xdbe9f5), 0.6f);
    // Distant islands on the horizon.
    c.fill(ridge(540, 60, 0.004f, 5), hex(0x8fb6c8));
    // Nearer islands are lower and darker than the ones behind. Both ridges reach the bottom of
    // the screen, and the sea painted next cuts them off at y 545.
    c.fill(ridge(548, 30, 0.009f, 8), hex(0x77a2b8));
    // The sea.
    c.fill(box(0, 545, kW, kH), [](float x, float y) {
        // Runs from 0 at the horizon to 1 at the bottom edge, since 720 - 545 is 175.
        float t = (y - 545) / 175.f;
        Color col = mix(hex(0x5ab0d8), hex(0x1d5f96), t);
        // The inner sine bends the wave fronts so they don't form straight stripes. Only the
        // crests above 0.92 are lightened, and less so towards the viewer.
        float w = std::sin(x * 0.05f + y * 0.4f + std::sin(x * 0.013f) * 3.f);
        if (w > 0.92f) col = lighten(col, 0.35f * (1 - t));
        return col;
    });
    // A pale strip over the join softens the hard edge between islands and water.
    c.fill(box(0, 543, kW, 549), alpha(hex(0xffffff), 0.5f));
    // Glitter under the sun.
    Rng r{3};
    for (int i = 0; i < 60; ++i) {
        // 1010 is the x of the sun above and has to move with it. The two factors multiply to at
        // most 182 pixels either side, with the streaks crowding towards the middle.
        float x = 1010 + (r.next() - 0.5f) * 260 * (0.4f + r.next()), y = 552 + r.next() * 160;
        // Opacity falls from 0.7 at y 552 to about 0.04 at 712, so the glitter dies out before the
        // bottom edge.
        c.fill(capsule({x - 8, y}, {x + 8, y}, 1.2f), alpha(hex(0xfffbe0), 0.7f * (1.f - (y - 552) / 170.f)));
    }
    return c;
}

Canvas mountains() {
    Canvas c(kW, kH);
    c.paintAll(vstops({{0, hex(0x4a86d0)}, {420, hex(0xb6d8ef)}, {600, hex(0xeaf3f0)}}));
    sun(c, 300, 140, 40, hex(0xfff4c0), hex(0xfff8dc));
    cloud(c, 900, 130, 1.5f, hex(0xffffff), hex(0xd8e6f2), 0.85f);
    cloud(c, 560, 220, 1.0f, hex(0xffffff), hex(0xd8e6f2), 0.7f);
    // Kept in a variable because the snow has to be clipped to exactly the same outline.
    Shape far = ridge(470, 260, 0.0035f, 11, 1.4f);
    c.fill(far, vertical(220, hex(0x9db4d0), 470, hex(0x7f98b8)));
    // Snow on the far peaks.
    c.fillAtop(far, [](float x, float y) {
        // The snow line depends on x alone, so it wavers along the range. Below it the paint has
        // zero alpha and the rock gradient shows through.
        float line = 330 + 40 * fbm(x * 0.01f, 0, 4, 3);
        return alpha(hex(0xf4f8ff), y < line ? 0.9f : 0.f);
    });
    c.fill(ridge(560, 200, 0.005f, 21, 1.2f), vertical(360, hex(0x7892b0), 560, hex(0x5c7894)));
    c.fill(ridge(650, 120, 0.006f, 31), vertical(520, hex(0x5d8a6a), 650, hex(0x3f6a50)));
    pines(c, 690, 70, 26, hex(0x2f5440), 5);
    // Same colour as the pines, whose feet lie between y 690 and 700, so trunks and ground merge
    // into one dark mass.
    c.fill(box(0, 700, kW, kH), hex(0x2f5440));
    return c;
}

Canvas forest() {
    Canvas c(kW, kH);
    c.paintAll(vstops({{0, hex(0x5aa0d8)}, {400, hex(0xc8e6ea)}, {560, hex(0xf0f2d8)}}));
    sun(c, 1040, 200, 50, hex(0xfff0a8), hex(0xfff4c8));
    cloud(c, 300, 160, 1.4f, hex(0xffffff), hex(0xdde9f0), 0.9f);
    cloud(c, 720, 110, 1.0f, hex(0xffffff), hex(0xdde9f0), 0.7f);
    c.fill(ridge(520, 90, 0.004f, 41), vertical(430, hex(0x9cc4a0), 520, hex(0x86b08c)));
    // Ridges and tree rows alternate so that each following ridge hides the feet of the row behind
    // it. Trees grow taller, darker and wider apart towards the viewer, which gives the depth.
    pines(c, 540, 60, 18, hex(0x7aa884), 9);
    c.fill(ridge(600, 80, 0.005f, 51), vertical(520, hex(0x6a9a5c), 600, hex(0x53834a)));
    pines(c, 620, 90, 22, hex(0x45744a), 13);
    c.fill(ridge(690, 60, 0.006f, 61), vertical(630, hex(0x3e6a3c), 690, hex(0x2e5230)));
    // With its base at 720, this row has its feet at or below the bottom edge, so it needs no
    // ground in front.
    pines(c, 720, 120, 30, hex(0x264628), 17);
    return c;
}

void moon(Canvas& c, float x, float y, float r) {
    c.fill(circle(x, y, r * 5), radial({x, y}, r * 5, alpha(hex(0xbfd4ff), 0.35f), alpha(hex(0xbfd4ff), 0.f)));
    c.fill(circle(x, y, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.4f, hex(0xfdfbf0), hex(0xd8d4c8)));
    // Crater offsets and sizes are fractions of the radius, so they scale with the moon and stay
    // inside the disc. Only the first entry names the tuple; the others take their type from it.
    for (auto [dx, dy, rr] : {std::tuple{-0.3f, 0.2f, 0.22f}, {0.35f, -0.25f, 0.15f}, {0.1f, 0.45f, 0.12f}})
        c.fill(circle(x + dx * r, y + dy * r, rr * r), alpha(hex(0xb8b4aa), 0.5f));
}

Canvas night() {
    Canvas c(kW, kH);
    c.paintAll(vstops({{0, hex(0x0b0f2e)}, {380, hex(0x24306a)}, {620, hex(0x4a3f7a)}}));
    // Stars come before the moon, clouds and hills, so that those cover them.
    stars(c, 260, 7, 520);
    moon(c, 980, 150, 48);
    cloud(c, 300, 220, 1.5f, hex(0x4a5590), hex(0x2a3266), 0.55f);
    cloud(c, 760, 300, 1.1f, hex(0x4a5590), hex(0x2a3266), 0.45f);
    c.fill(ridge(600, 120, 0.004f, 71), vertical(480, hex(0x232a58), 600, hex(0x1a1f44)));
    c.fill(ridge(680, 80, 0.006f, 81), vertical(600, hex(0x151a38), 680, hex(0x0f1230)));
    pines(c, 710, 90, 26, hex(0x0b0d24), 19);
    return c;
}

Canvas skull() {
    Canvas c(kW, kH);
    c.paintAll(vstops({{0, hex(0x2a0a14)}, {300, hex(0x7a1a1a)}, {560, hex(0xe0602a)}, {720, hex(0xffa040)}}));
    stars(c, 60, 13, 260);
    // A giant skull rising from the horizon.
    const float sx = 640, sy = 380;
    Color bone = hex(0x3a1418);
    // A round cranium joined to a rounded jaw block. The jaw runs down to y 680, below where the
    // lava starts, so the foreground hides its lower edge.
    Shape head = unite(circle(sx, sy, 230), box(sx - 150, sy + 100, sx + 150, sy + 300, 50));
    c.fill(head, vertical(sy - 230, hex(0x4a1c20), sy + 300, hex(0x2a0c10)));
    c.fill(ellipse(sx - 95, sy + 40, 62, 72), radial({sx - 95, sy + 50}, 70, hex(0xffb040), hex(0x7a1a0a)));
    c.fill(ellipse(sx + 95, sy + 40, 62, 72), radial({sx + 95, sy + 50}, 70, hex(0xffb040), hex(0x7a1a0a)));
    c.fill(polygon({{sx - 24, sy + 150}, {sx, sy + 100}, {sx + 24, sy + 150}}), hex(0x1a0608));
    // Seven teeth, 26 pixels wide at a pitch of 34, which leaves gaps of 8. Counting from -3 to 3
    // centres the row on the skull.
    for (int i = -3; i <= 3; ++i) c.fill(box(sx + float(i) * 34 - 13, sy + 200, sx + float(i) * 34 + 13, sy + 250, 5), bone);
    // Comes after the sockets and teeth so that the mottled shadow darkens them together with the
    // bone.
    c.fillAtop(head, [](float x, float y) { return alpha(hex(0x000000), 0.35f * fbm(x * 0.01f, y * 0.01f, 5, 4)); });
    // Jagged rocks and lava glow in front.
    c.fill(ridge(640, 130, 0.006f, 91, 1.6f), vertical(510, hex(0x2a0c0c), 640, hex(0x140606)));
    // Drawn before the last ridge, so the lava shows only above that ridge's jagged line.
    c.fill(box(0, 670, kW, kH), vertical(670, hex(0xff7a20), kH, hex(0xffc050)));
    c.fill(ridge(690, 40, 0.01f, 97, 1.3f), hex(0x100404));
    Rng r{5};
    for (int i = 0; i < 90; ++i) {
        float x = r.next() * kW, y = 300 + r.next() * 400;
        c.fill(circle(x, y, 1 + 2 * r.next()), alpha(hex(0xffc060), 0.4f + 0.5f * r.next()));
    }
    return c;
}

Canvas arena() {
    Canvas c(kW, kH);
    c.paintAll(vstops({{0, hex(0xf0a050)}, {300, hex(0xf8d890)}, {420, hex(0xfbe8b8)}}));
    sun(c, 640, 180, 60, hex(0xfff0c0), hex(0xfff0d0));
    // Tiers of the amphitheatre curving around.
    for (int tier = 0; tier < 4; ++tier) {
        float top = 330 + float(tier) * 70, h = 70;
        Color col = mix(hex(0xc89868), hex(0x8a6040), float(tier) / 3.f);
        Shape band = box(-10, top, kW + 10, top + h);
        // The texture origin is the top of the tier, so its 70 pixels hold exactly two courses of
        // 35. The seed changes per tier to vary the stones.
        c.fill(band, stone(col, darken(col, 0.4f), 0, top, uint32_t(tier) + 3, 60, 35));
        // Odd tiers start 40 pixels further right. Arches are 40 wide at a pitch of 80, so they
        // stand over the piers of the next tier.
        for (float x = 20 + float(tier % 2) * 40; x < kW; x += 80) {
            Shape arch = unite(box(x, top + 26, x + 40, top + h), circle(x + 20, top + 26, 20));
            c.fill(arch, darken(col, 0.55f));
        }
        // Drawn after the band, this ledge covers the seam with the tier above, overlapping it by
        // 4 pixels.
        c.fill(box(-10, top - 4, kW + 10, top + 4), lighten(col, 0.15f));
    }
    // Banners between the tiers.
    Color cloth[3] = {hex(0xb3262e), hex(0x2f5fb3), hex(0xe0b030)};
    for (int i = 0; i < 9; ++i) {
        float x = 70 + float(i) * 142;
        c.fill(box(x - 2, 250, x + 2, 340), hex(0x4a3020));
        Shape f = polygon({{x + 2, 256}, {x + 44, 260}, {x + 36, 280}, {x + 44, 300}, {x + 2, 304}});
        c.fill(f, cloth[i % 3]);
    }
    // Haze pushes the stands back behind the city.
    c.fill(box(0, 240, kW, 630), vertical(240, alpha(hex(0xfbe8c0), 0.25f), 630, alpha(hex(0xfbe8c0), 0.5f)));
    // Sand floor.
    c.fill(box(0, 630, kW, kH), [](float x, float y) {
        return mix(hex(0xe8c88a), hex(0xc89a5a), fbm(x * 0.02f, y * 0.05f, 9, 3));
    });
    c.fill(box(0, 626, kW, 634), hex(0x8a6040));
    return c;
}

Canvas nightClouds() {
    // Only half as tall as the screen, and without a sky fill, because this is a layer of clouds
    // alone.
    Canvas c(kW, 360);
    Rng r{31};
    for (int i = 0; i < 9; ++i) {
        float x = r.next() * kW, y = 80 + r.next() * 220, s = 0.9f + r.next() * 1.3f;
        cloud(c, x, y, s, hex(0x5a64a0), hex(0x2a3066), 0.55f + 0.25f * r.next());
    }
    return c;
}

Canvas starShine() {
    Canvas c(kW, kH);
    Rng r{47};
    for (int i = 0; i < 40; ++i) {
        float x = r.next() * kW, y = r.next() * 480, s = 3 + 6 * r.next();
        // The glow reaches 2.5 s, slightly past the star's tips at 2 s. For s of 5 that is 12.5
        // against 10, with inner corners only 1.5 from either axis.
        c.fill(circle(x, y, s * 2.5f), radial({x, y}, s * 2.5f, alpha(hex(0xfff6d0), 0.5f), alpha(hex(0xfff6d0), 0.f)));
        c.fill(polygon({{x, y - s * 2}, {x + s * 0.3f, y - s * 0.3f}, {x + s * 2, y}, {x + s * 0.3f, y + s * 0.3f}, {x, y + s * 2}, {x - s * 0.3f, y + s * 0.3f}, {x - s * 2, y}, {x - s * 0.3f, y - s * 0.3f}}), alpha(hex(0xffffff), 0.9f));
    }
    return c;
}

Canvas nightBackdrop() {
    Canvas c(kW, kH);
    // The colours are partly transparent, strongest at the top, so this tints what lies beneath
    // instead of replacing it.
    c.paintAll(vstops({{0, alpha(hex(0x0a0c2a), 0.7f)}, {500, alpha(hex(0x1a1a4a), 0.45f)}, {720, alpha(hex(0x1a1a4a), 0.3f)}}));
    stars(c, 120, 91, 360);
    return c;
}

Canvas tutorialBackdrop() {
    Canvas c(kW, kH);
    c.paintAll([](float x, float y) {
        // Each axis is divided by its own screen size, so the dimming follows the screen's
        // proportions. Alpha is 0.45 in the centre, 0.65 at the middle of an edge and about 0.73
        // in a corner.
        float dx = (x - kW * 0.5f) / kW, dy = (y - kH * 0.5f) / kH;
        float v = std::sqrt(dx * dx + dy * dy);
        return alpha(hex(0x0a0814), 0.45f + 0.4f * v);
    });
    return c;
}

}  // namespace

// The generators are local to this source, so these names are the only way to reach them from
// outside. Entries are appended, and whatever the list already holds is kept.
void addSkies(SpriteList& out) {
    out.push_back({"sky_day", seaDay});
    out.push_back({"sky_mountain", mountains});
    out.push_back({"sky_wood", forest});
    out.push_back({"sky_arena", arena});
    out.push_back({"sky_skull", skull});
    out.push_back({"sky_night", night});
    out.push_back({"clouds", nightClouds});
    out.push_back({"stars", starShine});
    out.push_back({"night_backdrop", nightBackdrop});
    out.push_back({"tutorial_backdrop", tutorialBackdrop});
}

}  // namespace content::art
