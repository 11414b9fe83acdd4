// The title art: "VELDRAKE" in stroked letters over a tilting platform with a tiny city.
#include <map>

#include "content/art/IconParts.h"
#include "content/art/Sprites.h"

namespace content::art {

namespace {

using Stroke = std::vector<Vec>;

// Letters on a 0..1 box (x right, y down), as polylines.
const std::map<char, std::vector<Stroke>>& glyphs() {
    // The table is built on the first call and then shared. Each letter is a list of strokes, and
    // the pen lifts between strokes. A new title letter needs an entry here, since word() looks
    // letters up with at(), which throws for a missing one.
    static const std::map<char, std::vector<Stroke>> g = {
        {'V', {{{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}}},
        {'E', {{{0.95f, 0.f}, {0.05f, 0.f}, {0.05f, 1.f}, {0.95f, 1.f}}, {{0.05f, 0.5f}, {0.75f, 0.5f}}}},
        {'L', {{{0.05f, 0.f}, {0.05f, 1.f}, {0.95f, 1.f}}}},
        {'D', {{{0.05f, 0.f}, {0.05f, 1.f}, {0.5f, 1.f}, {0.85f, 0.82f}, {0.95f, 0.5f}, {0.85f, 0.18f}, {0.5f, 0.f}, {0.05f, 0.f}}}},
        {'R', {{{0.05f, 1.f}, {0.05f, 0.f}, {0.6f, 0.f}, {0.9f, 0.12f}, {0.92f, 0.35f}, {0.6f, 0.5f}, {0.05f, 0.5f}}, {{0.5f, 0.5f}, {0.95f, 1.f}}}},
        {'A', {{{0.f, 1.f}, {0.5f, 0.f}, {1.f, 1.f}}, {{0.22f, 0.62f}, {0.78f, 0.62f}}}},
        {'K', {{{0.05f, 0.f}, {0.05f, 1.f}}, {{0.95f, 0.f}, {0.1f, 0.58f}}, {{0.35f, 0.42f}, {0.95f, 1.f}}}},
    };
    return g;
}

Shape word(const char* text, float x, float y, float w, float h, float gap, float thick) {
    // unite() needs a shape to start from, so this is a speck far off the canvas that never shows.
    Shape s = circle(-100, -100, 0.1f);
    float px = x;
    for (const char* p = text; *p; ++p) {
        // V and A get 8% more width, 60.48 instead of 56. The title's eight letters and seven gaps
        // of 14 therefore take about 555 px and end near x 595, before stroke thickness.
        float lw = (*p == 'V' || *p == 'A') ? w * 1.08f : w;
        for (const Stroke& st : glyphs().at(*p))
            for (size_t i = 1; i < st.size(); ++i)
                s = unite(s, capsule({px + st[i - 1].x * lw, y + st[i - 1].y * h}, {px + st[i].x * lw, y + st[i].y * h}, thick));
        px += lw + gap;
    }
    return s;
}

Canvas logo() {
    Canvas c(640, 220);
    // A tilted platform with a tiny city under the title.
    Canvas base(640, 220);
    // The city is drawn on its own canvas so that it can have a thin outline before the title's
    // heavier one is applied. The houses use y 176, the platform's top edge.
    base.fill(box(150, 176, 490, 196, 8), vertical(176, hex(0xb07a48), 196, hex(0x6a4424)));
    house(base, 210, 176, 40, hex(0xf0e0c0), hex(0xd8503a));
    house(base, 270, 176, 34, hex(0xf0e0c0), hex(0x4f6a8f));
    house(base, 380, 176, 38, hex(0xf0e0c0), hex(0x3aa0b0));
    house(base, 440, 176, 32, hex(0xf0e0c0), hex(0xd8503a));
    base.fill(box(306, 120, 334, 176, 3), vertical(120, hex(0xf5f0e6), 176, hex(0xd8d0c0)));
    base.fill(ellipse(320, 120, 20, 16), hex(0xe9b949));
    base.fill(capsule({320, 176}, {320, 210}, 2.5f), hex(0x5a5f68));
    base.fill(circle(320, 206, 7), hex(0xe9b949));
    base.outline(ink(), 2.5f);
    c.blit(base, 0, 0);
    Shape title = word("VELDRAKE", 40, 34, 56, 92, 14, 11);
    // The dark copy, 7 px lower, must come first: the title then covers all but its lower edge,
    // which reads as thickness.
    c.fill(moved(title, 0, 7), hex(0x5a2a0a));
    c.fill(title, vstops({{24, hex(0xfff6c0)}, {70, hex(0xffc840)}, {130, hex(0xd86a10)}}));
    c.fillAtop(intersect(title, box(0, 0, 640, 62)), alpha(hex(0xffffff), 0.25f));
    // This runs after the blit, so it works on the city and title together, and the glow follows
    // it.
    c.outline(hex(0x2a1008), 5);
    c.glow(alpha(hex(0xfff0b0), 0.4f), 14);
    return c;
}

}  // namespace

void addLogo(SpriteList& out) { out.push_back({"logo", logo}); }

}  // namespace content::art
