/*
 * Draws the motifs that icons are built from onto a canvas the caller supplies. Sizes scale with
 * the radius or width passed in, apart from some offsets and corners in fixed pixels. The
 * functions share no state and do not call one another, so the caller's order alone decides which
 * motif covers which.
 */
#include "content/art/IconParts.h"

#include <cmath>

namespace content::art {

namespace {
constexpr float kPi = 3.14159265f;
}

void badge(Canvas& c, float cx, float cy, float r, Color base) {
    // The darker disc sits 3 pixels lower and shows as a rim, so a badge reaches r + 3 below cy.
    c.fill(circle(cx, cy + 3, r), darken(base, 0.55f));
    c.fill(circle(cx, cy, r), radial({cx - r * 0.3f, cy - r * 0.4f}, r * 1.6f, lighten(base, 0.35f), darken(base, 0.25f)));
    c.fill(ring(circle(cx, cy, r - 3), 3), alpha(hex(0xffffff), 0.35f));
    c.fill(ellipse(cx, cy - r * 0.5f, r * 0.65f, r * 0.3f), alpha(hex(0xffffff), 0.18f));
}

void gem(Canvas& c, float cx, float cy, float r, Color base) {
    Vec top{cx, cy - r}, ul{cx - r * 0.8f, cy - r * 0.35f}, ur{cx + r * 0.8f, cy - r * 0.35f}, bot{cx, cy + r};
    Vec il{cx - r * 0.35f, cy - r * 0.35f}, ir{cx + r * 0.35f, cy - r * 0.35f};
    // The whole shape is filled first so that the soft edges between the six facets show gem
    // colour and not the background.
    c.fill(polygon({top, ur, bot, ul}), base);
    c.fill(polygon({top, ir, il}), lighten(base, 0.55f));
    c.fill(polygon({top, ul, il}), lighten(base, 0.3f));
    c.fill(polygon({top, ur, ir}), lighten(base, 0.15f));
    c.fill(polygon({ul, il, bot}), lighten(base, 0.1f));
    c.fill(polygon({il, ir, bot}), base);
    c.fill(polygon({ir, ur, bot}), darken(base, 0.35f));
    c.fill(capsule({cx - r * 0.45f, cy - r * 0.5f}, {cx - r * 0.2f, cy - r * 0.72f}, r * 0.06f), alpha(hex(0xffffff), 0.9f));
}

void star(Canvas& c, float cx, float cy, float r, Color col) {
    std::vector<Vec> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is up because y grows downwards, and steps 36 degrees; odd
        // points lie at 0.45 r, giving five tips.
        float a = -kPi * 0.5f + float(i) * kPi / 5.f;
        float rr = i % 2 ? r * 0.45f : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.fill(polygon(pts), radial({cx - r * 0.2f, cy - r * 0.3f}, r * 1.3f, lighten(col, 0.5f), darken(col, 0.2f)));
}

void faithSigil(Canvas& c, float cx, float cy, float r) {
    // A radiant golden sun with a white flame at its heart.
    std::vector<Vec> rays;
    for (int i = 0; i < 24; ++i) {
        float a = float(i) * kPi / 12.f;
        // The 24 points alternate between r and 0.72 r, which makes twelve rays; the 0.6 r disc
        // leaves their roots visible.
        float rr = i % 2 ? r * 0.72f : r;
        rays.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.fill(polygon(rays), radial({cx, cy}, r, hex(0xfff3b0), hex(0xf0a020)));
    c.fill(circle(cx, cy, r * 0.6f), radial({cx - r * 0.2f, cy - r * 0.25f}, r * 0.8f, hex(0xffe680), hex(0xe08a10)));
    // The triangle's base corners meet the circle's edge: with r = 100 both reach about 25 to each
    // side at that height, so the flame has no step.
    Shape flame = unite(circle(cx, cy + r * 0.12f, r * 0.26f), polygon({{cx - r * 0.25f, cy + r * 0.05f}, {cx + r * 0.05f, cy - r * 0.48f}, {cx + r * 0.25f, cy + r * 0.05f}}));
    c.fill(flame, vertical(cy - r * 0.5f, hex(0xffffff), cy + r * 0.4f, hex(0xfff0c0)));
}

void chest(Canvas& c, float cx, float cy, float w, bool open) {
    float h = w * 0.62f, x0 = cx - w * 0.5f, x1 = cx + w * 0.5f;
    float lidY = cy - h * 0.15f;
    if (open) {
        c.fill(box(x0 + 2, lidY - h * 0.6f, x1 - 2, lidY, 6), vertical(lidY - h * 0.6f, hex(0xa86a34), lidY, hex(0x6a3c1a)));
        c.fill(ellipse(cx, lidY + 2, w * 0.42f, h * 0.16f), radial({cx, lidY}, w * 0.4f, hex(0xfff6c0), hex(0xf0b030)));
        // The glow surrounds everything on the canvas so far, including what the caller drew
        // earlier; the chest body is added afterwards and gets no halo of its own.
        c.glow(alpha(hex(0xfff0a0), 0.6f), 10);
    }
    c.fill(box(x0, lidY, x1, cy + h * 0.5f, 5), vertical(lidY, hex(0xb8783c), cy + h * 0.5f, hex(0x6a3c1a)));
    if (!open) c.fill(box(x0, cy - h * 0.5f, x1, lidY + 4, 10), vertical(cy - h * 0.5f, hex(0xc8884a), lidY, hex(0x8a5428)));
    Color gold = hex(0xf0c040);
    c.fill(box(x0, lidY - 2, x1, lidY + 4), gold);
    c.fill(box(x0 + w * 0.14f, cy - h * 0.5f, x0 + w * 0.22f, cy + h * 0.5f), gold);
    c.fill(box(x1 - w * 0.22f, cy - h * 0.5f, x1 - w * 0.14f, cy + h * 0.5f), gold);
    c.fill(box(cx - w * 0.08f, lidY - 4, cx + w * 0.08f, lidY + 10, 2), lighten(gold, 0.3f));
    c.fill(circle(cx, lidY + 4, w * 0.025f), hex(0x3a2a10));
}

void arrowUp(Canvas& c, float cx, float cy, float s, Color col) {
    Shape a = polygon({{cx, cy - s}, {cx + s * 0.8f, cy - s * 0.1f}, {cx + s * 0.32f, cy - s * 0.1f}, {cx + s * 0.32f, cy + s},
                       {cx - s * 0.32f, cy + s}, {cx - s * 0.32f, cy - s * 0.1f}, {cx - s * 0.8f, cy - s * 0.1f}});
    c.fill(a, vertical(cy - s, lighten(col, 0.4f), cy + s, darken(col, 0.2f)));
}

void coinStack(Canvas& c, float cx, float bottom, float r, int n) {
    for (int i = 0; i < n; ++i) {
        // Coins go from the bottom up, so each covers the back of the one below. With r = 25 the
        // first centre is 10 above bottom and the next 18; n of zero or less draws nothing.
        float y = bottom - r * 0.4f - float(i) * r * 0.32f;
        c.fill(ellipse(cx, y + r * 0.12f, r, r * 0.4f), hex(0xb07a10));
        c.fill(ellipse(cx, y, r, r * 0.4f), radial({cx - r * 0.3f, y - r * 0.1f}, r * 1.2f, hex(0xfff0a0), hex(0xe0a020)));
    }
}

void house(Canvas& c, float cx, float bottom, float w, Color wall, Color roof) {
    float h = w * 0.7f, x0 = cx - w * 0.5f, x1 = cx + w * 0.5f;
    c.fill(box(x0, bottom - h, x1, bottom, 3), vertical(bottom - h, lighten(wall, 0.2f), bottom, darken(wall, 0.15f)));
    // The eaves start 2 pixels below the wall top to hide the seam. With w = 100 the walls are 70
    // high and the roof tip is 125 above bottom.
    c.fill(polygon({{x0 - w * 0.12f, bottom - h + 2}, {cx, bottom - h - w * 0.55f}, {x1 + w * 0.12f, bottom - h + 2}}), vertical(bottom - h - w * 0.5f, lighten(roof, 0.2f), bottom - h, darken(roof, 0.2f)));
    c.fill(box(cx - w * 0.12f, bottom - h * 0.55f, cx + w * 0.12f, bottom, 3), hex(0x6a4228));
    c.fill(box(x0 + w * 0.1f, bottom - h * 0.8f, x0 + w * 0.3f, bottom - h * 0.55f, 2), hex(0xffd36b));
}

}  // namespace content::art
