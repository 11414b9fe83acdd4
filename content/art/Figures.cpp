// Figures: the merchant airship, the fans, the night guardian and the result pictures.
#include <cmath>

#include "content/art/BuildingParts.h"
#include "content/art/Sprites.h"
#include "content/art/Styles.h"
#include "content/art/Textures.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;

// Faces right (it flies right unmirrored).
Canvas airship() {
    Canvas c(256, 160);
    // Propeller at the stern (left).
    c.fill(ellipse(22, 106, 5, 22), alpha(hex(0xe0e4ea), 0.7f));
    c.fill(capsule({26, 106}, {44, 106}, 3), hex(0x4a4f58));
    // Envelope.
    Shape balloon = ellipse(128, 58, 104, 44);
    c.fill(balloon, [](float x, float y) {
        // Stripes are 26 pixels wide from the envelope's left edge at x = 24: x = 49 is in stripe
        // 0 (cream), x = 50 in stripe 1 (red). floor puts the soft fringe left of 24 in stripe -1,
        // where a plain cast would give 0.
        int stripe = int(std::floor((x - 24) / 26.f));
        Color a = stripe % 2 ? hex(0xd8483a) : hex(0xf2e6cf);
        return a;
    });
    c.fillAtop(balloon, radial({104, 30}, 130, alpha(hex(0xffffff), 0.35f), alpha(hex(0x000000), 0.4f)));
    c.fill(polygon({{26, 58}, {6, 30}, {2, 40}, {18, 62}}), hex(0x8a3428));
    c.fill(polygon({{26, 62}, {6, 88}, {2, 78}, {18, 58}}), hex(0x8a3428));
    c.fill(ring(ellipse(128, 58, 104, 44), 3), hex(0x8a6a40));
    c.fill(box(40, 56, 216, 60), alpha(hex(0x8a6a40), 0.6f));
    // Ropes.
    for (float x : {90.f, 128.f, 166.f}) c.fill(capsule({x, 96}, {x + (x - 128) * 0.2f, 118}, 1.2f), hex(0x5a4a30));
    // Gondola with a little merchant.
    Shape hull = polygon({{76, 116}, {192, 116}, {180, 142}, {88, 142}});
    // The merchant goes in before the hull and the rail, which cover the body from y = 112 down,
    // so the figure appears to stand inside.
    c.fill(box(108, 100, 122, 118, 3), hex(0x3a6ad0));
    c.fill(circle(115, 97, 7), hex(0xf0c8a0));
    c.fill(polygon({{106, 94}, {115, 80}, {124, 94}}), hex(0x6a2a8a));
    c.fill(hull, planks(hex(0x9a653a), 76, 3));
    c.fillAtop(hull, vertical(116, alpha(hex(0xffffff), 0.12f), 142, alpha(hex(0x000000), 0.3f)));
    c.fill(box(72, 112, 196, 118, 2), hex(0xe0b040));
    // Crates and a flag at the bow.
    c.fill(box(140, 102, 156, 116, 2), planks(hex(0xc08850), 140, 5));
    c.fill(box(158, 106, 170, 116, 2), planks(hex(0xa87040), 158, 6));
    c.fill(capsule({190, 116}, {206, 96}, 1.5f), hex(0x4a3020));
    c.fill(polygon({{206, 96}, {226, 100}, {206, 106}}), hex(0xf0c040));
    // Outlining once at the end gives one contour round the joined silhouette instead of lines
    // between the parts.
    c.outline(ink(), 2.5f);
    return c;
}

// Draws one figure standing at ground line g. h scales heights and the head, while limb offsets in
// x are fixed pixels. The head rises above h, to 1.16 h, so h = 62 gives a figure about 72 pixels
// tall. armUp is how far the arm rises above the shoulder, as a share of h.
void person(Canvas& c, float x, float g, float h, Color shirt, float armUp) {
    float head = h * 0.18f;
    c.fill(capsule({x - 5, g - h * 0.45f}, {x - 7, g}, 4), hex(0x3a3a5a));
    c.fill(capsule({x + 5, g - h * 0.45f}, {x + 7, g}, 4), hex(0x3a3a5a));
    c.fill(box(x - 11, g - h * 0.8f, x + 11, g - h * 0.4f, 6), shirt);
    c.fill(capsule({x - 10, g - h * 0.74f}, {x - 18, g - h * (0.74f + armUp)}, 3.5f), shirt);
    c.fill(capsule({x + 10, g - h * 0.74f}, {x + 18, g - h * (0.74f + armUp)}, 3.5f), shirt);
    c.fill(circle(x - 18, g - h * (0.76f + armUp), 3.5f), hex(0xf0c8a0));
    c.fill(circle(x + 18, g - h * (0.76f + armUp), 3.5f), hex(0xf0c8a0));
    c.fill(circle(x, g - h * 0.8f - head, head), radial({x - 3, g - h * 0.8f - head - 3}, head * 1.5f, hex(0xffe0c0), hex(0xe0a880)));
    c.fill(capsule({x - 4, g - h * 0.8f - head * 0.8f}, {x + 4, g - h * 0.8f - head * 0.8f}, 1.3f), hex(0x5a2a1a));
}

Canvas fans() {
    Canvas c(128, 128);
    // A banner on poles held by three cheering fans.
    c.fill(capsule({20, 20}, {20, 80}, 2), hex(0x5a3a22));
    c.fill(capsule({108, 20}, {108, 80}, 2), hex(0x5a3a22));
    Shape cloth = polygon({{20, 22}, {108, 22}, {108, 48}, {64, 54}, {20, 48}});
    c.fill(cloth, vertical(22, hex(0xf0d060), 54, hex(0xd8a030)));
    // Heart on the banner.
    Shape heart = unite(unite(circle(58, 34, 7), circle(70, 34, 7)), polygon({{51.5f, 37}, {64, 50}, {76.5f, 37}}));
    c.fill(heart, hex(0xd83a4a));
    // The outer fans' hands sit 18 pixels from the body, at x = 18 and x = 110, next to the poles
    // at 20 and 108. The middle fan is drawn last and stands in front of the others and the
    // banner.
    person(c, 36, 124, 62, hex(0x3a8ad8), 0.3f);
    person(c, 92, 124, 60, hex(0x4ab85a), 0.28f);
    person(c, 64, 126, 68, hex(0xd84a4a), 0.34f);
    c.outline(ink(), 2.5f);
    return c;
}

// The night guardian: a vast, kindly tentacled god looming over the sleeping city.
Canvas ctulhu() {
    Canvas c(512, 512);
    const float cx = 256;
    Color skin = hex(0x3a7a6a), dark = hex(0x1e4a44), light = hex(0x6ab8a0);
    // Wings.
    for (int side = -1; side <= 1; side += 2) {
        // s mirrors every x offset about the centre, so both wings come from one set of numbers.
        float s = float(side);
        Shape w = polygon({{cx + s * 60, 230}, {cx + s * 230, 60}, {cx + s * 250, 200}, {cx + s * 210, 190}, {cx + s * 220, 280}, {cx + s * 170, 260}, {cx + s * 150, 330}});
        c.fill(w, linear({cx, 200}, dark, {cx + s * 250, 100}, hex(0x2a5a60)));
        for (float k : {0.f, 1.f, 2.f}) c.fill(capsule({cx + s * 70, 236}, {cx + s * (230 - k * 30), 70 + k * 60}, 3), alpha(hex(0x0e2a28), 0.8f));
    }
    // Body and arms.
    c.fill(ellipse(cx, 390, 150, 150), radial({cx - 40, 330}, 200, skin, dark));
    // Head.
    Shape head = ellipse(cx, 190, 104, 118);
    c.fill(head, radial({cx - 30, 140}, 160, light, dark));
    // Closed, peaceful eyes and brow ridges.
    for (int side = -1; side <= 1; side += 2) {
        float ex = cx + float(side) * 44;
        c.fill(ellipse(ex, 160, 30, 12), alpha(hex(0x0e2a28), 0.5f));
        // Cutting away an ellipse placed 6 pixels higher leaves a thin crescent, which reads as a
        // closed lid.
        Shape lid = subtract(ellipse(ex, 160, 24, 9), ellipse(ex, 154, 26, 9));
        c.fill(lid, hex(0x0e2a28));
        c.fill(ellipse(ex, 168, 8, 2.5f), alpha(hex(0xfff0a0), 0.7f));
    }
    // Face tentacles.
    for (int i = 0; i < 7; ++i) {
        // t runs from 0 for the leftmost tentacle to 1 for the rightmost. sway bends the left ones
        // to the right and the right ones to the left, and is about zero for the outermost and the
        // middle.
        float t = float(i) / 6.f;
        float x0 = cx - 66 + t * 132;
        float sway = std::sin(t * kPi * 2.f) * 26;
        Vec a{x0, 230}, b{x0 + sway * 0.5f, 330}, d{x0 + sway, 420}, e{x0 + sway * 1.6f + (t - 0.5f) * 40, 470};
        float r = 16 - std::fabs(t - 0.5f) * 8;
        // Neighbouring capsules share an endpoint, so their round ends hide the joint as the
        // radius drops, for the middle tentacle from 16 to 12 to 7.2.
        c.fill(capsule(a, b, r), linear({x0 - r, 0}, light, {x0 + r, 0}, dark));
        c.fill(capsule(b, d, r * 0.75f), linear({x0 - r, 0}, light, {x0 + r, 0}, dark));
        c.fill(capsule(d, e, r * 0.45f), linear({x0 - r, 0}, light, {x0 + r, 0}, dark));
        for (float k : {0.35f, 0.6f, 0.85f}) c.fill(circle(x0 + sway * k, 230 + 220 * k, r * 0.28f), alpha(hex(0xb8e8d0), 0.7f));
    }
    // The outline must precede the glow: both work from what is already drawn, so the other order
    // would put the dark line round the halo.
    c.outline(hex(0x0a1e1c), 4);
    c.glow(alpha(hex(0x9af0d0), 0.35f), 24);
    return c;
}

Canvas resultWon() {
    Canvas c(256, 256);
    c.fill(circle(128, 128, 120), radial({128, 100}, 130, hex(0x3a4a9a), hex(0x141a4a)));
    for (int i = 0; i < 24; ++i) {
        // The angle step of 2.39 radians and the remainder scatter the stars, the same way on
        // every call; i = 2 gives 74 % 70 = 4, so r = 44.
        float a = float(i) * 2.39f, r = 40 + float((i * 37) % 70);
        c.fill(circle(128 + std::cos(a) * r, 96 + std::sin(a) * r * 0.6f, 1.2f + float(i % 3) * 0.5f), hex(0xffffff));
    }
    Shape moonShape = subtract(circle(150, 80, 34), circle(166, 70, 30));
    c.fill(moonShape, radial({140, 80}, 40, hex(0xfff8d0), hex(0xf0d070)));
    // Sleeping houses on a little platform.
    Style s = cityStyle(CitySkin::Classic, 1);
    s.glass = hex(0x4a4a70);
    // The houses get a canvas of their own, so drawing steps that depend on existing pixels see
    // the town and not the sky.
    Canvas town(256, 256);
    wallBlock(town, s, 60, 110, 150, 196, 3);
    pitchedRoof(town, s, 52, 118, 150, 40, 0, 4);
    wallBlock(town, s, 124, 190, 160, 196, 5);
    pitchedRoof(town, s, 116, 198, 160, 34, 20, 6);
    window(town, s, 85, 172, 16, 18);
    window(town, s, 157, 178, 16, 16);
    town.fill(box(40, 196, 216, 212, 6), logs(hex(0x9a653a), 196, 2));
    c.blit(town, 0, 0);
    // Zzz.
    for (int i = 0; i < 3; ++i) {
        float x = 190 + float(i) * 14, y = 130 - float(i) * 18, k = 6 + float(i) * 2;
        // The Z is one ten-point outline with 3 pixel bars; k is half its size, 6, 8 and 10, as
        // the letters climb to the upper right.
        c.fill(polygon({{x - k, y - k}, {x + k, y - k}, {x + k, y - k + 3}, {x - k + 4, y + k - 3}, {x + k, y + k - 3}, {x + k, y + k}, {x - k, y + k}, {x - k, y + k - 3}, {x + k - 4, y - k + 3}, {x - k, y - k + 3}}), hex(0xffffff));
    }
    c.outline(hex(0x0a0c24), 3);
    return c;
}

Canvas resultLost() {
    Canvas c(256, 256);
    c.fill(circle(128, 128, 120), radial({128, 100}, 130, hex(0xf0a060), hex(0x8a3a2a)));
    // A tipped platform with houses sliding off.
    Canvas scene(256, 256);
    Style s = cityStyle(CitySkin::Classic, 0);
    wallBlock(scene, s, 70, 120, 120, 160, 3);
    pitchedRoof(scene, s, 62, 128, 120, 36, 14, 4);
    wallBlock(scene, s, 132, 176, 110, 160, 5);
    pitchedRoof(scene, s, 126, 182, 110, 34, 0, 6);
    scene.fill(box(40, 160, 216, 176, 6), logs(hex(0x9a653a), 160, 2));
    // tilted must be separate from scene: rotating in place would read pixels already replaced.
    Canvas tilted(256, 256);
    tilted.adjust([&](Color, int x, int y) {
        // Works backwards from each target pixel to its source, so the result has no holes. The
        // turn of 0.45 radians goes about the platform's middle, (128, 168), and lowers the right
        // end: target (200, 203) has dx = 72, dy = 35 and reads scene at (208, 168).
        float a = 0.45f, cx = 128, cy = 168;
        float dx = float(x) - cx, dy = float(y) - cy;
        int sx = int(cx + dx * std::cos(a) + dy * std::sin(a)), sy = int(cy - dx * std::sin(a) + dy * std::cos(a));
        // Targets whose source falls outside the scene become fully transparent.
        if (sx < 0 || sy < 0 || sx >= 256 || sy >= 256) return Color{};
        return scene.get(sx, sy);
    });
    c.blit(tilted, 0, 0);
    // Dust clouds at the low end.
    for (auto [x, y, r] : {std::tuple{200.f, 214.f, 22.f}, {178.f, 224.f, 16.f}, {222.f, 196.f, 14.f}, {60.f, 206.f, 10.f}})
        c.fill(circle(x, y, r), alpha(hex(0xe8d8c0), 0.85f));
    c.outline(hex(0x2a0c08), 3);
    return c;
}

}  // namespace

void addFigures(SpriteList& out) {
    out.push_back({"airship", airship});
    out.push_back({"fans", fans});
    out.push_back({"ctulhu", ctulhu});
    out.push_back({"result_won", resultWon});
    out.push_back({"result_lost", resultLost});
}

}  // namespace content::art
