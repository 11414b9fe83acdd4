/*
 * Builds procedural wall and roof materials as functions that return a colour for a point. Each
 * one locates the point in a repeating row, column or cell, gives that unit its own tone from a
 * seeded hash, then multiplies in grain, highlights and dark edges. The returned functions hold
 * copies of their settings and keep no changing state, so the same point gives the same colour in
 * whatever order pixels are visited.
 */
#include "content/art/Textures.h"

#include <cmath>

namespace content::art {

namespace {

// Flooring keeps the result from 0 up to 1 for negative input too: -0.25 gives 0.75. Patterns
// therefore continue unbroken left of and above their origin.
float frac(float v) { return v - std::floor(v); }

// Feeds whole-number indices to the noise, so all points of one cell get the same value.
float cellHash(int a, int b, uint32_t seed) { return noise(float(a) * 7.31f + 0.5f, float(b) * 3.17f + 0.5f, seed); }

// Scales the colour but leaves alpha alone. Nothing is clamped here, so factors above 1 can push a
// channel past 1.
Color bright(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Where a point falls in a wall of w by h cells laid in rows, every other row shifted half a cell:
// the cell and the point's place in it (u across, v down, both 0..1).
struct Cell {
    int row, col;
    float u, v;
};
Cell staggered(float x, float y, float x0, float y0, float w, float h) {
    float ry = (y - y0) / h;
    int row = int(std::floor(ry));
    // The odd-row test also holds for negative rows. With 60 by 35 cells and origin 0, the point
    // (40, 40) is in row 1, so 30 is added and it falls in column 1 at u 0.17; unshifted it would
    // be in column 0.
    float off = (row & 1) ? w * 0.5f : 0.f;
    float rx = (x - x0 + off) / w;
    return {row, int(std::floor(rx)), frac(rx), frac(ry)};
}

}  // namespace

Paint scaled(Paint p, float k) {
    return [p = std::move(p), k](float x, float y) { return bright(p(x, y), k); };
}

Paint logs(Color base, float y0, uint32_t seed) {
    const float bh = 13.f;
    return [=](float x, float y) {
        float r = (y - y0) / bh;
        int row = int(std::floor(r));
        float v = frac(r);
        float tone = 0.86f + 0.22f * cellHash(row, 0, seed);
        // Brightness follows a half sine across the log, from 0.62 at the edges to 1.07 in the
        // middle, which makes it look round.
        float round = 0.62f + 0.45f * std::sin(3.14159f * v);
        // Noise changes slowly along x and quickly along y, so the grain runs along the log.
        float grain = 0.9f + 0.2f * fbm(x * 0.06f, y * 0.7f, seed, 3);
        if (v < 0.08f || v > 0.94f) round *= 0.55f;
        return bright(base, tone * round * grain);
    };
}

Paint planks(Color base, float x0, uint32_t seed) {
    const float bw = 14.f;
    return [=](float x, float y) {
        float r = (x - x0) / bw;
        int col = int(std::floor(r));
        float u = frac(r);
        float tone = 0.85f + 0.25f * cellHash(col, 1, seed);
        float grain = 0.88f + 0.22f * fbm(x * 0.5f, y * 0.05f, seed + 7, 3);
        float k = tone * grain;
        // A dark gap about 1.3 pixels wide, followed by a lit edge up to 2.8 pixels, makes the
        // boards look separate.
        if (u < 0.09f) k *= 0.5f;
        else if (u < 0.2f) k *= 1.1f;
        return bright(base, k);
    };
}

Paint plaster(Color base, uint32_t seed) {
    return [=](float x, float y) {
        float n = fbm(x * 0.08f, y * 0.08f, seed, 4);
        return bright(base, 0.9f + 0.14f * n);
    };
}

Paint stone(Color base, Color mortar, float x0, float y0, uint32_t seed, float bw, float bh) {
    return [=](float x, float y) {
        Cell c = staggered(x, y, x0, y0, bw, bh);
        // Back to pixels, so joints and bevels keep their width whatever the block size. Mortar is
        // drawn on the left and top only; the neighbouring cells supply the other two sides.
        float u = c.u * bw, v = c.v * bh;
        if (u < 1.6f || v < 1.6f) return mortar;
        float tone = 0.8f + 0.3f * cellHash(c.col, c.row, seed);
        float grit = 0.92f + 0.14f * fbm(x * 0.3f, y * 0.3f, seed + 3, 3);
        float k = tone * grit;
        if (v < 4.f) k *= 1.14f;
        // For bricks 8 pixels high, the light band ends at 4 and the shade starts at 5. Cells
        // under 7 pixels high would make the two overlap.
        if (v > bh - 3.f || u > bw - 2.5f) k *= 0.82f;
        return bright(base, k);
    };
}

Paint bricks(Color base, Color mortar, float x0, float y0, uint32_t seed) {
    return stone(base, mortar, x0, y0, seed, 17.f, 8.f);
}

Paint marble(Color base, float y0, uint32_t seed) {
    return [=](float x, float y) {
        float n = fbm(x * 0.025f, y * 0.04f, seed, 5);
        float vein = std::fabs(n - 0.5f);
        float k = 0.95f + 0.06f * fbm(x * 0.2f, y * 0.2f, seed + 9, 2);
        Color c = bright(base, k);
        // Veins appear where the noise passes close to 0.5. They are strongest on that line and
        // fade to nothing at a distance of 0.018, so they have no hard edge.
        if (vein < 0.018f) c = mix(c, hex(0xb8b3c4), 0.45f * (1.f - vein / 0.018f));
        // Applied after the veins, so the joint at each 26 pixels darkens them as well.
        if (frac((y - y0) / 26.f) * 26.f < 1.2f) c = bright(c, 0.9f);
        return c;
    };
}

Paint thatch(Color base, float y0, uint32_t seed) {
    const float bh = 11.f;
    return [=](float x, float y) {
        float r = (y - y0) / bh;
        int row = int(std::floor(r));
        float v = frac(r);
        // The row number replaces y, so a straw streak runs the full height of its course and
        // breaks at the next.
        float streak = noise(x * 0.7f, float(row) * 5.3f, seed);
        float k = (0.78f + 0.32f * streak) * (1.08f - 0.38f * v * v);
        return bright(base, k);
    };
}

Paint tiles(Color base, float x0, float y0, uint32_t seed) {
    const float bh = 11.f, bw = 15.f;
    return [=](float x, float y) {
        Cell c = staggered(x, y, x0, y0, bw, bh);
        // Remaps u to -1 to 1 so that brightness peaks along the tile's middle and falls off
        // evenly to both sides, giving a curved tile.
        float u = c.u * 2.f - 1.f, v = c.v;
        float edge = 0.72f + 0.28f * (1.f - u * u);
        float k = (0.85f + 0.22f * cellHash(c.col, c.row, seed)) * (1.12f - 0.45f * v * v) * edge;
        if (std::fabs(u) > 0.92f) k *= 0.7f;
        return bright(base, k);
    };
}

Paint slate(Color base, float x0, float y0, uint32_t seed) {
    const float bh = 9.f, bw = 13.f;
    return [=](float x, float y) {
        Cell c = staggered(x, y, x0, y0, bw, bh);
        float u = c.u, v = c.v;
        float k = (0.82f + 0.28f * cellHash(c.col, c.row, seed)) * (1.1f - 0.3f * v);
        if (u < 0.08f || v > 0.9f) k *= 0.6f;
        return bright(base, k);
    };
}

Paint metal(Color base, float x0, float y0, float y1) {
    return [=](float x, float y) {
        float u = frac((x - x0) / 12.f) * 12.f;
        // The lower limit of 1 avoids dividing by zero when the roof has no height. From y0 to y1
        // the factor k falls from 1.15 to 0.8.
        float t = (y - y0) / std::max(1.f, y1 - y0);
        float k = 1.15f - 0.35f * t;
        // Each 12-pixel strip starts with a bright line and a shadow of 1.5 pixels each, which
        // reads as a raised seam.
        if (u < 1.5f) k *= 1.3f;
        else if (u < 3.f) k *= 0.75f;
        return bright(base, k);
    };
}

}  // namespace content::art
