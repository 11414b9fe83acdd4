// The four monster kinds: walk or fly frames, an attack pose and a death pose. All face left.
#include <cmath>
#include <string>

#include "content/art/Sprites.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;

// The three Move values are the frames of the walk or flight cycle. Each drawing function first
// turns the pose into a few offsets and then places its parts relative to them, so one body of
// code serves the five pictures.
enum class Pose { Move0, Move1, Move2, Attack, Death };

// Turns p about o by a radians. As y grows downwards, a positive angle looks clockwise on screen:
// (1, 0) turned about the origin by a quarter turn becomes (0, 1), which is below it.
Vec rot(Vec p, Vec o, float a) {
    float s = std::sin(a), c = std::cos(a);
    return {o.x + (p.x - o.x) * c - (p.y - o.y) * s, o.y + (p.x - o.x) * s + (p.y - o.y) * c};
}

// Sizes are fractions of r, so the eye scales as a whole. A dead eye gets a cross and returns
// before the iris. With lookX at -1 the iris moves 0.35 r to the left and, being 0.55 r wide from
// its centre, reaches 0.9 r; values much beyond 1 would push it out of the white.
void eyeball(Canvas& c, float x, float y, float r, Color iris, float lookX, bool dead) {
    c.fill(circle(x, y, r), radial({x - r * 0.3f, y - r * 0.3f}, r * 1.4f, hex(0xffffff), hex(0xd8d0d8)));
    if (dead) {
        c.fill(capsule({x - r * 0.5f, y - r * 0.5f}, {x + r * 0.5f, y + r * 0.5f}, r * 0.14f), hex(0x2a1020));
        c.fill(capsule({x - r * 0.5f, y + r * 0.5f}, {x + r * 0.5f, y - r * 0.5f}, r * 0.14f), hex(0x2a1020));
        return;
    }
    float ix = x + lookX * r * 0.35f;
    c.fill(circle(ix, y, r * 0.55f), radial({ix, y}, r * 0.55f, lighten(iris, 0.4f), darken(iris, 0.3f)));
    c.fill(ellipse(ix, y, r * 0.14f, r * 0.4f), hex(0x120608));
    c.fill(circle(ix - r * 0.22f, y - r * 0.25f, r * 0.14f), hex(0xffffff));
}

void greyOut(Canvas& c) {
    c.adjust([](Color p, int, int) {
        // The weights add up to 1, so l stays in the range of the input channels. The grey is
        // tinted slightly towards blue and mixed in at 60%, which keeps a trace of the old colour,
        // and alpha is carried over so the silhouette does not change.
        float l = p.r * 0.3f + p.g * 0.55f + p.b * 0.15f;
        Color g{l * 0.8f + 0.05f, l * 0.78f + 0.05f, l * 0.9f + 0.07f, p.a};
        return mix(p, g, 0.6f);
    });
}

// Flying: a one-eyed bat demon. ------------------------------------------------
Canvas flying(Pose pose) {
    Canvas c(128, 128);
    const bool attack = pose == Pose::Attack, dead = pose == Pose::Death;
    // Negative is up, so the body rises in Move0, when the wings are up, and sinks in Move2, when
    // they are down.
    float bob = pose == Pose::Move0 ? -3.f : pose == Pose::Move2 ? 3.f : 0.f;
    float cx = attack ? 58.f : 64.f, cy = 62.f + bob + (dead ? 8.f : 0.f);
    // Radians of wing turn, where negative lifts and positive droops; the final 0.9 is for the
    // death pose. At -0.7 the wing's far corner moves from (48, -22) to about (22, -48) relative
    // to its root.
    float wing = pose == Pose::Move0 ? -0.7f : pose == Pose::Move1 ? 0.f : pose == Pose::Move2 ? 0.55f : attack ? -0.35f : 0.9f;
    Color skin = hex(0x7a3fa8), skinDark = hex(0x42205e), membrane = hex(0xb06ad0);
    // Tail behind, to the right.
    c.fill(capsule({cx + 18, cy + 14}, {cx + 40, cy + 26}, 4), skinDark);
    c.fill(polygon({{cx + 36, cy + 22}, {cx + 54, cy + 22}, {cx + 44, cy + 36}}), skinDark);
    // Wings.
    for (int side = -1; side <= 1; side += 2) {
        Vec root{cx + float(side) * 14, cy - 4};
        // Offsets are written once for the right wing. side flips both dx and the angle, and
        // flipping only one of them would break the mirror symmetry.
        auto p = [&](float dx, float dy) { return rot({root.x + float(side) * dx, root.y + dy}, root, float(side) * wing); };
        Shape w = polygon({p(0, 0), p(22, -30), p(48, -22), p(44, -4), p(36, 4), p(28, -2), p(20, 10), p(10, 4)});
        c.fill(w, linear(root, membrane, p(48, -10), darken(membrane, 0.35f)));
        // The bones reuse the membrane's corner offsets, so they turn with it. If a corner of the
        // polygon is edited, the matching bone ends need the same edit.
        c.fill(capsule(p(0, 0), p(22, -30), 2.5f), skinDark);
        c.fill(capsule(p(22, -30), p(48, -22), 2.2f), skinDark);
        c.fill(capsule(p(22, -30), p(36, 4), 1.5f), alpha(skinDark, 0.8f));
        c.fill(capsule(p(22, -30), p(20, 10), 1.5f), alpha(skinDark, 0.8f));
    }
    // Horns.
    c.fill(polygon({{cx - 16, cy - 20}, {cx - 26, cy - 42}, {cx - 6, cy - 24}}), hex(0xf0e0c0));
    c.fill(polygon({{cx + 16, cy - 20}, {cx + 22, cy - 42}, {cx + 6, cy - 24}}), hex(0xf0e0c0));
    // Body.
    Shape body = ellipse(cx, cy, 28, 26);
    c.fill(body, radial({cx - 9, cy - 10}, 40, lighten(skin, 0.25f), skinDark));
    c.fill(ellipse(cx + 2, cy + 14, 16, 9), alpha(hex(0xd8a0e8), 0.45f));
    // Claws.
    for (float fx : {-8.f, 8.f}) {
        Vec a{cx + fx, cy + 24}, b{cx + fx + (attack ? -10.f : -2.f), cy + 34};
        c.fill(capsule(a, b, 3), skinDark);
        c.fill(polygon({{b.x - 4, b.y}, {b.x - 2, b.y + 6}, {b.x + 2, b.y}}), hex(0xf0e0c0));
    }
    // Face: one big eye, a fanged mouth.
    eyeball(c, cx - 4, cy - 6, 13, attack ? hex(0xff3a2a) : hex(0xffc02a), -1.f, dead);
    // The slanted brow is drawn after the eye on purpose: it cuts across the top of the eyeball
    // and gives the attack pose its scowl.
    if (attack) c.fill(polygon({{cx - 20, cy - 22}, {cx + 10, cy - 16}, {cx + 10, cy - 12}, {cx - 20, cy - 17}}), skinDark);
    float mouthH = attack ? 10.f : 4.f;
    Shape mouth = ellipse(cx - 4, cy + 12, 11, mouthH);
    c.fill(mouth, hex(0x3a0a1a));
    if (attack) c.fill(ellipse(cx - 4, cy + 16, 6, 4), hex(0xd04a6a));
    // The fangs hang from near the top of the mouth but always end at cy + 15. An open mouth with
    // mouthH 10 makes them 9 px long, a closed one with 4 makes them 5.4.
    for (float fx : {-10.f, 2.f}) c.fill(polygon({{cx + fx - 2.5f, cy + 12 - mouthH * 0.6f}, {cx + fx, cy + 12 + 3}, {cx + fx + 2.5f, cy + 12 - mouthH * 0.6f}}), hex(0xffffff));
    if (dead) c.fill(ellipse(cx - 8, cy + 18, 3.5f, 6), hex(0xe0607a));
    c.outline(hex(0x1e0a2a), 2.5f);
    if (dead) greyOut(c);
    return c;
}

// Slender: a tall faceless walker in black. -------------------------------------
Canvas slender(Pose pose) {
    Canvas c(112, 208);
    const bool attack = pose == Pose::Attack, dead = pose == Pose::Death;
    // Only Move0 and Move2 have a stride, with opposite signs. The other poses use 0, which puts
    // both legs straight under the hip.
    float stride = pose == Pose::Move0 ? 1.f : pose == Pose::Move2 ? -1.f : 0.f;
    float hipX = 56, hipY = 124, ground = 204;
    Color suit = hex(0x1c1a26), suitLight = hex(0x3a3650), skin = hex(0xe8e4f0);
    auto leg = [&](float swing, Color col) {
        Vec knee{hipX + swing * 10, hipY + 40};
        // The foot swings 22 px where the knee swings 10, so the leg slants more below than above.
        // With swing 1 the knee is at x 66 and the foot at x 78.
        Vec foot{hipX + swing * 22, ground - 6};
        c.fill(capsule({hipX, hipY}, knee, 6), col);
        c.fill(capsule(knee, foot, 5), col);
        c.fill(capsule({foot.x - 9, foot.y + 2}, {foot.x + 3, foot.y + 2}, 3.5f), hex(0x0c0a10));
    };
    // Drawing goes from back to front: far leg, far arm, torso, near leg, near arm. The far limbs
    // are darkened to set them apart, and each arm gets the opposite sign to the leg on its side,
    // as in a normal walk.
    leg(-stride, darken(suit, 0.3f));
    Vec shoulder{hipX, 70};
    auto arm = [&](float swing, Color col, bool front) {
        Vec elbow, hand;
        // In the attack both arms are raised to the left and swing is ignored. The front offsets
        // of a few pixels keep the two arms from covering each other exactly.
        if (attack) {
            elbow = {shoulder.x - 16, shoulder.y - 24 - (front ? 4.f : 0.f)};
            hand = {shoulder.x - 30, shoulder.y - 44 + (front ? 6.f : 0.f)};
        } else {
            elbow = {shoulder.x + swing * 8 - 2, shoulder.y + 34};
            hand = {shoulder.x + swing * 14 - 6, shoulder.y + 66};
        }
        c.fill(capsule(shoulder, elbow, 4.5f), col);
        c.fill(capsule(elbow, hand, 4), col);
        for (int k = -1; k <= 1; ++k) {
            Vec tip{hand.x - 8 + float(k) * 2, hand.y + (attack ? -8.f : 10.f) + float(k) * 4};
            c.fill(capsule(hand, tip, 1.4f), skin);
        }
    };
    arm(stride, darken(suit, 0.25f), false);
    // Torso: a narrow jacket with a red tie.
    Shape torso = polygon({{hipX - 13, hipY + 4}, {hipX - 16, 66}, {hipX + 16, 66}, {hipX + 13, hipY + 4}});
    c.fill(torso, linear({hipX - 16, 0}, suitLight, {hipX + 16, 0}, suit));
    c.fill(polygon({{hipX - 5, 66}, {hipX, 90}, {hipX + 5, 66}}), hex(0xf4f0f8));
    c.fill(polygon({{hipX - 2.5f, 68}, {hipX, 92}, {hipX + 2.5f, 68}}), hex(0xb81e2e));
    leg(stride, suit);
    arm(-stride, suit, true);
    // Head: a blank pale face with hollow glowing eyes.
    float hx = hipX - 2, hy = 46;
    c.fill(capsule({hx, 64}, {hx, 56}, 4), skin);
    c.fill(ellipse(hx, hy, 15, 19), radial({hx - 5, hy - 7}, 24, hex(0xffffff), hex(0xc8c2d6)));
    Color glowEye = attack ? hex(0xff2a2a) : hex(0xff6a4a);
    for (float ex : {-6.f, 4.f}) {
        // In death the eyes flatten from 4.5 to 1 and lose their glowing dots, leaving thin closed
        // slits.
        c.fill(ellipse(hx + ex, hy - 2, 3.5f, dead ? 1.f : 4.5f), hex(0x160a12));
        if (!dead) c.fill(circle(hx + ex, hy - 2, 1.6f), glowEye);
    }
    if (attack) c.fill(ellipse(hx - 1, hy + 10, 6, 5), hex(0x160a12));
    c.outline(hex(0x07060c), 2.5f);
    c.glow(attack ? alpha(hex(0xff3040), 0.4f) : alpha(hex(0x6a3aa0), 0.35f), 8);
    if (dead) {
        // Buckling to the ground: squashed from the feet up and leaning back.
        Canvas out(112, 208);
        // Works backwards: for each pixel of the new canvas it finds the source pixel in c, so the
        // result has no holes. A second canvas is needed because the source positions differ from
        // the target ones, and writing into c would destroy pixels still to be read.
        out.adjust([&](Color, int x, int y) {
            // h is the height above the feet. Dividing by 0.5 reads the source at twice that
            // height, which halves the figure, and the h * 0.35 term shifts it further right the
            // higher it is. For y 104, h is 100, so row 4 is read and source x 56 lands at x 81.
            float h = ground - float(y);
            int sy = int(ground - h / 0.5f);
            int sx = int(float(x) - h * 0.35f + 10.f);
            // Rows above y 102 and parts of the sides map outside the source. They become
            // transparent before get() is called with a bad index.
            if (sx < 0 || sy < 0 || sx >= 112 || sy >= 208) return Color{};
            return c.get(sx, sy);
        });
        greyOut(out);
        return out;
    }
    return c;
}

// Slug: a fat green slug on eye stalks. ------------------------------------------
Canvas slug(Pose pose) {
    Canvas c(144, 96);
    const bool attack = pose == Pose::Attack, dead = pose == Pose::Death;
    const float g = 90;
    // Hump and stretch work against each other to give a crawl: long and flat in Move0, short and
    // arched in Move1, in between for the rest.
    float hump = pose == Pose::Move0 ? 0.f : pose == Pose::Move1 ? 10.f : 5.f;
    float stretch = pose == Pose::Move0 ? 6.f : pose == Pose::Move1 ? -4.f : 0.f;
    Color body = hex(0x7acb3a), bodyDark = hex(0x3e7a1c), belly = hex(0xd6ef8a);
    c.fill(ellipse(72, g + 1, 66, 5), alpha(hex(0xb8f060), 0.55f));  // slime
    // The dead slug shares only the slime and colours with the living one, so it is drawn and
    // returned here, before the head and outline are worked out. It does its own outline and
    // greying for that reason.
    if (dead) {
        Shape puddle = unite(ellipse(72, g - 8, 62, 12), ellipse(54, g - 14, 24, 10));
        c.fill(puddle, radial({60, g - 16}, 70, lighten(body, 0.2f), bodyDark));
        eyeball(c, 36, g - 16, 7, hex(0xff9a2a), -1, true);
        eyeball(c, 50, g - 18, 7, hex(0xff9a2a), -1, true);
        c.outline(hex(0x14280a), 2.5f);
        greyOut(c);
        return c;
    }
    // Stretch is subtracted at the head and added at the tail, so the slug lengthens at both ends.
    // The outline's outermost points are 130 px apart in Move0 and 110 px in Move1, before
    // inflation.
    float headX = 34 - stretch, headY = attack ? 38.f : 58.f;
    std::vector<Vec> outline = {{headX - 16, g - 4}, {headX - 18, headY + 6}, {headX - 8, headY - 12}, {headX + 12, headY - 14},
                                {64, g - 40 - hump}, {96 + stretch * 0.5f, g - 34 - hump * 0.5f}, {126 + stretch, g - 14}, {134 + stretch, g - 2}};
    Shape s = unite(polygon(outline), inflate(polygon(outline), 0));
    // Grows the shape by 6 px, so the points above describe a line inside the visible edge, not
    // the edge itself.
    s = inflate(s, 6);
    c.fill(s, radial({60, g - 40}, 90, lighten(body, 0.25f), bodyDark));
    c.fillAtop(s, vertical(g - 14, alpha(belly, 0.f), g, alpha(belly, 0.7f)));
    // Spots and gloss.
    for (auto [x, y, r] : {std::tuple{70.f, g - 30 - hump, 6.f}, {92.f, g - 24, 4.5f}, {56.f, g - 22, 4.f}, {110.f, g - 14, 3.5f}})
        c.fillAtop(circle(x + stretch * 0.3f, y, r), alpha(bodyDark, 0.6f));
    // The gloss and the first spot include hump in their height, so they ride up with the back
    // instead of sliding over it.
    c.fillAtop(capsule({52, g - 44 - hump * 0.8f}, {88, g - 42 - hump * 0.6f}, 3), alpha(hex(0xffffff), 0.45f));
    // Eye stalks.
    for (auto [dx, len] : {std::pair{-4.f, 24.f}, {8.f, 28.f}}) {
        // The stalks hang off the head position, so they follow stretch and the raised attack head
        // by themselves. In Move2 the first one runs from (30, 50) to (24, 26), and an attack
        // leans it 4 px further forward.
        Vec base{headX + dx, headY - 8};
        Vec tip{base.x - 6 + (attack ? -4.f : 0.f), base.y - len};
        c.fill(capsule(base, tip, 3.5f), body);
        eyeball(c, tip.x, tip.y, 7, hex(0xff9a2a), -1, false);
    }
    // Mouth.
    if (attack) {
        c.fill(ellipse(headX - 12, headY + 8, 8, 10), hex(0x3a0e10));
        for (int i = 0; i < 3; ++i) c.fill(polygon({{headX - 18 + float(i) * 4, headY}, {headX - 16 + float(i) * 4, headY + 5}, {headX - 14 + float(i) * 4, headY}}), hex(0xffffff));
    } else {
        c.fill(capsule({headX - 16, headY + 12}, {headX - 6, headY + 14}, 1.6f), hex(0x24420e));
    }
    c.outline(hex(0x14280a), 2.5f);
    return c;
}

// Portal: a horned void wraith that floats out of the rifts. -----------------------
Canvas portal(Pose pose) {
    Canvas c(128, 128);
    const bool attack = pose == Pose::Attack, dead = pose == Pose::Death;
    // The steps of 2.1 are about a third of a full turn, so the three frames loop evenly. Attack
    // and death share the last phase. The same value drives the bob, the tail and the resting
    // arms, which keeps them in step.
    float phase = pose == Pose::Move0 ? 0.f : pose == Pose::Move1 ? 2.1f : 4.2f;
    float bob = std::sin(phase) * 3;
    float cx = 62, cy = 52 + bob;
    Color body = hex(0x2a2a6a), bodyLight = hex(0x5a5ac8), rune = hex(0x5af0ff);
    // Trailing wisp tail.
    std::vector<Vec> tail;
    // The outline goes down the left edge here and back up the right edge in the next loop, which
    // must count backwards or the polygon would cross itself. Sway is multiplied by t, so the tail
    // is fixed at the body and moves up to 6 px at its end.
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8.f;
        tail.push_back({cx - 22 + 20 * t + std::sin(phase + t * 5) * 6 * t, cy + 14 + 48 * t});
    }
    for (int i = 8; i >= 0; --i) {
        float t = float(i) / 8.f;
        tail.push_back({cx + 22 + 14 * t + std::sin(phase + t * 5) * 6 * t, cy + 14 + 48 * t - (1 - t) * 2});
    }
    c.fill(polygon(tail), vertical(cy, bodyLight, cy + 62, alpha(body, 0.2f)));
    // Arms.
    for (int side = -1; side <= 1; side += 2) {
        Vec sh{cx + float(side) * 20, cy + 6};
        // In the attack the hands go to (cx - 42, cy - 8) and (cx - 34, cy + 4), on either side of
        // the orb drawn later at (cx - 40, cy). At rest they hang outwards and drift with the
        // phase.
        Vec hand = attack ? Vec{cx - 38 + float(side) * 4, cy - 2 + float(side) * 6} : Vec{sh.x + float(side) * 10, sh.y + 22 + std::sin(phase + float(side)) * 4};
        c.fill(capsule(sh, hand, 5), body);
        c.fill(circle(hand.x, hand.y, 6), bodyLight);
    }
    // Head and horns.
    c.fill(polygon({{cx - 16, cy - 20}, {cx - 30, cy - 50}, {cx - 6, cy - 26}}), vertical(cy - 50, hex(0xb0f8ff), cy - 20, hex(0x4ab0d0)));
    c.fill(polygon({{cx + 16, cy - 20}, {cx + 28, cy - 50}, {cx + 6, cy - 26}}), vertical(cy - 50, hex(0xb0f8ff), cy - 20, hex(0x4ab0d0)));
    Shape head = ellipse(cx, cy, 26, 28);
    c.fill(head, radial({cx - 8, cy - 10}, 40, bodyLight, body));
    // Runes on the body.
    c.fillAtop(capsule({cx + 8, cy - 14}, {cx + 14, cy + 4}, 1.4f), rune);
    c.fillAtop(capsule({cx + 14, cy + 4}, {cx + 6, cy + 16}, 1.4f), rune);
    c.fillAtop(circle(cx - 12, cy + 14, 2.2f), rune);
    // Face: two slit eyes, a glowing mouth.
    for (float ex : {-12.f, 2.f}) {
        c.fill(polygon({{cx + ex - 6, cy - 8}, {cx + ex + 6, cy - 12}, {cx + ex + 4, cy - 5}}), dead ? hex(0x303050) : hex(0xffffff));
        if (!dead) c.fill(circle(cx + ex + 1, cy - 8, 1.8f), rune);
    }
    float mh = attack ? 9.f : 4.f;
    c.fill(ellipse(cx - 6, cy + 8, 10, mh), dead ? hex(0x303050) : rune);
    if (!dead) c.fill(ellipse(cx - 6, cy + 8, 6, mh * 0.5f), hex(0xe8ffff));
    if (attack) {
        Vec orb{cx - 40, cy};
        c.fill(circle(orb.x, orb.y, 10), radial(orb, 10, hex(0xffffff), rune));
    }
    c.outline(hex(0x0a0a24), 2.5f);
    if (!dead) c.glow(alpha(rune, 0.4f), 7);
    if (dead) {
        // Dissolving: the lower part breaks into motes.
        c.adjust([](Color p, int x, int y) {
            // A pixel is cleared where the noise is below fade, and fade grows downwards: 0 at y
            // 30, 0.5 at y 75, 1 at y 120. The top therefore stays whole and the loss increases
            // towards the tail. Each pixel depends only on itself, so this can work in place.
            float n = noise(float(x) * 0.25f, float(y) * 0.25f, 9);
            float fade = (float(y) - 30.f) / 90.f;
            if (n < fade) p.a = 0;
            return p;
        });
        // The motes come after the dissolve so that it cannot eat them, and before greyOut() so
        // that they fade with the body. The remainders give a fixed scatter; i = 1 lands at (71,
        // 89).
        for (int i = 0; i < 18; ++i) {
            float x = 30 + float((i * 41) % 70), y = 60 + float((i * 29) % 60);
            c.fill(circle(x, y, 2 + float(i % 3)), alpha(rune, 0.8f));
        }
        greyOut(c);
    }
    return c;
}

}  // namespace

void addMonsters(SpriteList& out) {
    // Names and drawing functions are crossed with the poses below, giving 4 * 5 = 20 sprites such
    // as monster_slug_attack. A new kind needs one row here and a function that handles each Pose.
    const struct {
        const char* name;
        Canvas (*draw)(Pose);
    } kinds[] = {{"monster_flying", flying}, {"monster_slender", slender}, {"monster_slug", slug}, {"monster_portal", portal}};
    const struct {
        const char* suffix;
        Pose pose;
    } poses[] = {{"_0", Pose::Move0}, {"_1", Pose::Move1}, {"_2", Pose::Move2}, {"_attack", Pose::Attack}, {"_death", Pose::Death}};
    // The lambda copies the function pointer and pose, because both tables are locals that are
    // gone when the entries are run. Drawing is put off until then.
    for (auto& k : kinds)
        for (auto& p : poses) out.push_back({std::string(k.name) + p.suffix, [draw = k.draw, pose = p.pose] { return draw(pose); }});
}

}  // namespace content::art
