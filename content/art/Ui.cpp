// Interface pieces in screen pixels: 9-slice buttons and panels, bars, sliders, wind indicators,
// menu icons and the skill effect overlays.
#include <cmath>

#include "content/art/IconParts.h"
#include "content/art/Sprites.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;
// Shared outline colour. The dark panel, the bar fill and the overlays have no outline.
const Color kInk = hex(0x1e1430);

// 96x96, corners within 32 px so it stretches as a 9-slice.
Canvas button(Color base, bool pressed) {
    Canvas c(96, 96);
    // Pressing moves the face without resizing it: it spans y 4 to 83 when up and 9 to 88 when
    // pressed, 79 px both times. The dark base stays at 11 to 90 because top + lip is 11 in both
    // states, so only the visible lip shrinks.
    float lip = pressed ? 2.f : 7.f, top = pressed ? 9.f : 4.f;
    c.fill(box(4, top + lip, 92, 90, 22), darken(base, 0.45f));
    c.fill(box(4, top, 92, 90 - lip, 22), vertical(top, lighten(base, pressed ? 0.1f : 0.3f), 90 - lip, darken(base, pressed ? 0.2f : 0.05f)));
    c.fill(box(12, top + 5, 84, top + 28, 14), alpha(hex(0xffffff), pressed ? 0.12f : 0.3f));
    c.outline(kInk, 3);
    return c;
}

// 128x128, border 40 px: a wooden frame around parchment.
Canvas panel() {
    Canvas c(128, 128);
    // Three nested boxes, each inset 6 px further: the outer frame, a darker inner band and the
    // parchment. The parchment's rounded corners end at 32 px, inside the 40 px border, so
    // stretching leaves them alone.
    c.fill(box(4, 4, 124, 124, 26), vertical(4, hex(0x9a6238), 124, hex(0x5a3418)));
    c.fill(box(10, 10, 118, 118, 20), vertical(10, hex(0x7a4a28), 118, hex(0x4a2a14)));
    c.fill(box(16, 16, 112, 112, 16), [](float x, float y) {
        float n = fbm(x * 0.08f, y * 0.08f, 5, 3);
        return mix(hex(0xfbf0d6), hex(0xe8d4aa), n);
    });
    c.fill(ring(box(16, 16, 112, 112, 16), 2), alpha(hex(0x5a3418), 0.5f));
    // One stud per corner. At 12 px in, a stud pokes slightly past the frame's rounded corner, and
    // since it is painted before the outline, the ink runs around it too.
    for (auto [x, y] : {std::pair{12.f, 12.f}, {116.f, 12.f}, {12.f, 116.f}, {116.f, 116.f}}) c.fill(circle(x, y, 4), radial({x - 1, y - 1}, 5, hex(0xfff0a0), hex(0xb08020)));
    c.outline(kInk, 3);
    return c;
}

Canvas panelDark() {
    Canvas c(128, 128);
    // An alpha of 0.92 lets a little of the scene show through.
    c.fill(box(4, 4, 124, 124, 24), vertical(4, alpha(hex(0x2a2a5a), 0.92f), 124, alpha(hex(0x141432), 0.92f)));
    c.fill(ring(box(8, 8, 120, 120, 20), 3), alpha(hex(0x8a9aff), 0.6f));
    return c;
}

// 256x32 bars, border 16 px.
Canvas barBg() {
    Canvas c(256, 32);
    c.fill(box(3, 3, 253, 29, 13), vertical(3, hex(0x1a1430), 29, hex(0x3a3058)));
    c.fill(box(6, 18, 250, 26, 6), alpha(hex(0xffffff), 0.08f));
    c.outline(kInk, 2);
    return c;
}

Canvas barFill() {
    Canvas c(256, 32);
    // The same box as the trough in barBg, so at equal size and position the fill lies exactly
    // over it. Change both together.
    c.fill(box(3, 3, 253, 29, 13), vertical(3, hex(0xffe070), 29, hex(0xe08a10)));
    c.fill(box(8, 6, 248, 14, 5), alpha(hex(0xffffff), 0.45f));
    return c;
}

Canvas sliderTrack() {
    Canvas c(256, 24);
    c.fill(box(3, 5, 253, 19, 7), vertical(5, hex(0x2a2244), 19, hex(0x4a4070)));
    c.fill(box(6, 8, 250, 11, 2), alpha(hex(0x000000), 0.3f));
    c.outline(kInk, 2);
    return c;
}

Canvas sliderKnob() {
    Canvas c(48, 48);
    // A darker disc 2 px lower than the face shows as a rim along the bottom and gives the knob
    // thickness.
    c.fill(circle(24, 26, 19), hex(0x8a5410));
    c.fill(circle(24, 24, 19), radial({18, 17}, 26, hex(0xfff0a0), hex(0xe09020)));
    c.fill(ellipse(24, 15, 11, 5), alpha(hex(0xffffff), 0.4f));
    c.outline(kInk, 2.5f);
    return c;
}

// Gusts blowing away from the screen edge the indicator sits on.
Canvas wind(bool fromLeft) {
    // The picture is drawn once, blowing to the right, for an indicator on the left edge. The
    // right-edge version is a mirrored copy of the finished picture, so a change to the drawing
    // reaches both.
    Canvas c(128, 128);
    badge(c, 64, 62, 54, hex(0x5a9ad0));
    for (int i = 0; i < 3; ++i) {
        // Three lines at y 40, 62 and 84. The middle one is longer and ends at x 90, the others at
        // x 74.
        float y = 40 + float(i) * 22, len = i == 1 ? 60.f : 44.f;
        float x0 = 30, x1 = x0 + len;
        c.fill(capsule({x0, y}, {x1, y}, 4), hex(0xffffff));
        // The ring's centre is 8 px above the end of the line and its radius is 8, so its lowest
        // point meets the line. The box keeps only the part to the right of that end, which makes
        // the gust curl upwards.
        Shape curl = intersect(ring(circle(x1, y - 8, 8), 7), box(x1, y - 20, x1 + 12, y + 4));
        c.fill(curl, hex(0xffffff));
    }
    c.fill(polygon({{92, 84}, {108, 96}, {92, 108}}), hex(0xffffff));
    c.outline(kInk, 2.5f);
    if (!fromLeft) {
        Canvas m(128, 128);
        m.blit(c, 0, 0, 1.f, true);
        return m;
    }
    return c;
}

// Menu icons, 96 px, white glyphs ready to sit on a button.
Canvas glyph(int kind) {
    // The kind is the position of the icon's name in the list in addUi, so the cases and that list
    // must keep the same order.
    Canvas c(96, 96);
    Color w = hex(0xffffff);
    const float cx = 48, cy = 48;
    switch (kind) {
        case 0:  // play
            c.fill(polygon({{34, 22}, {76, 48}, {34, 74}}), w);
            break;
        case 1: {  // settings gear
            Shape g = circle(cx, cy, 26);
            for (int i = 0; i < 8; ++i) {
                float a = float(i) * kPi / 4.f;
                // Eight teeth, 45 degrees apart. Each starts 22 px from the centre, inside the 26
                // px disc, so it joins the body without a gap; tooth 0 runs from x 70 to x 80. The
                // hole is cut after all teeth are joined.
                g = unite(g, capsule({cx + std::cos(a) * 22, cy + std::sin(a) * 22}, {cx + std::cos(a) * 32, cy + std::sin(a) * 32}, 6));
            }
            c.fill(subtract(g, circle(cx, cy, 11)), w);
            break;
        }
        case 2:  // shop bag
            c.fill(box(22, 38, 74, 80, 8), w);
            // Only the half of the ring above the bag's top edge at y 38 is kept, as the handle.
            c.fill(subtract(ring(circle(cx, 38, 14), 6), box(20, 38, 76, 60)), w);
            break;
        case 3:  // upgrade
            arrowUp(c, cx, cy, 30, w);
            break;
        case 4:  // close
            c.fill(capsule({28, 28}, {68, 68}, 7), w);
            c.fill(capsule({68, 28}, {28, 68}, 7), w);
            break;
        case 5:  // back
            c.fill(polygon({{20, 48}, {48, 22}, {48, 38}, {76, 38}, {76, 58}, {48, 58}, {48, 74}}), w);
            break;
        case 6:  // sleep moon
            // The cutting circle is shifted right and up, so the crescent opens to the upper
            // right, and the small star fits wholly inside that opening.
            c.fill(subtract(circle(cx, cy, 28), circle(cx + 14, cy - 10, 24)), w);
            star(c, 66, 30, 8, w);
            break;
        case 7:  // lock
            c.fill(box(26, 44, 70, 78, 6), w);
            // The shackle is cut off at y 44, exactly where the lock body begins.
            c.fill(intersect(ring(circle(cx, 42, 15), 7), box(20, 16, 76, 44)), w);
            // The keyhole is painted dark over the body rather than cut out, so the button colour
            // doesn't show through it.
            c.fill(circle(cx, 58, 5), hex(0x3a3058));
            break;
        case 8:  // music
            c.fill(ellipse(34, 70, 12, 9), w);
            c.fill(ellipse(66, 62, 12, 9), w);
            c.fill(box(42, 24, 48, 70), w);
            c.fill(box(74, 18, 80, 62), w);
            c.fill(polygon({{42, 24}, {80, 16}, {80, 28}, {42, 36}}), w);
            break;
        case 9:  // sound
            c.fill(polygon({{20, 38}, {34, 38}, {52, 22}, {52, 74}, {34, 58}, {20, 58}}), w);
            // Both sound waves are rings around the speaker's front edge at x 52. The boxes drop
            // everything left of x 56 and x 60, leaving arcs that open from the speaker.
            c.fill(intersect(ring(circle(52, 48, 18), 5), box(56, 20, 90, 76)), w);
            c.fill(intersect(ring(circle(52, 48, 30), 5), box(60, 10, 96, 86)), w);
            break;
        case 10:  // rewarded video
            c.fill(box(18, 28, 62, 68, 6), w);
            c.fill(polygon({{62, 42}, {80, 30}, {80, 66}, {62, 54}}), w);
            break;
        case 11:  // language globe
            c.fill(ring(circle(cx, cy, 28), 6), w);
            c.fill(ring(ellipse(cx, cy, 12, 28), 5), w);
            c.fill(box(20, 45, 76, 51), w);
            break;
        default:  // star
            // Kind 12 lands here, as would any number without a case. This glyph is gold instead
            // of white.
            star(c, cx, cy, 32, hex(0xffd040));
            break;
    }
    c.outline(kInk, 3);
    return c;
}

// Full-screen glows at the screen edges while a skill acts.
Canvas overlay(Color col) {
    Canvas c(1280, 720);
    c.paintAll([col](float x, float y) {
        // Distance to the nearest side, as a share of a 160 px band at left and right and a 120 px
        // band at top and bottom. The smaller share wins and is capped at 1, so the middle of the
        // screen stays fully transparent.
        float dx = std::fmin(x, 1280 - x) / 160.f, dy = std::fmin(y, 720 - y) / 120.f;
        float d = std::fmin(1.f, std::fmin(dx, dy));
        // Squaring makes the glow fade quickly inwards. At x 80, y 360 the share is 0.5, so the
        // alpha is 0.25 * 0.6 = 0.15 before the ripple; at the very edge it is 0.6.
        float a = (1.f - d) * (1.f - d) * 0.6f;
        // Despite its name this doesn't change with time: it paints fixed diagonal bands that vary
        // the alpha between 0.7 and 1 times, repeating about every 314 px of x + y.
        float pulse = 0.85f + 0.15f * std::sin((x + y) * 0.02f);
        return alpha(col, a * pulse);
    });
    return c;
}

}  // namespace

void addUi(SpriteList& out) {
    out.push_back({"button", [] { return button(hex(0xf0a030), false); }});
    // Same colour as the plain button, so swapping the two shows only the press. The other colours
    // have no pressed picture.
    out.push_back({"button_pressed", [] { return button(hex(0xf0a030), true); }});
    out.push_back({"button_green", [] { return button(hex(0x4ab85a), false); }});
    out.push_back({"button_blue", [] { return button(hex(0x3a8ad8), false); }});
    out.push_back({"button_red", [] { return button(hex(0xd84a3a), false); }});
    out.push_back({"button_grey", [] { return button(hex(0x8a8a9a), false); }});
    out.push_back({"panel", panel});
    out.push_back({"panel_dark", panelDark});
    out.push_back({"bar_bg", barBg});
    out.push_back({"bar_fill", barFill});
    out.push_back({"slider_track", sliderTrack});
    out.push_back({"slider_knob", sliderKnob});
    out.push_back({"wind_left", [] { return wind(true); }});
    out.push_back({"wind_right", [] { return wind(false); }});
    const char* glyphs[] = {"icon_play", "icon_settings", "icon_shop", "icon_upgrade", "icon_close", "icon_back", "icon_sleep",
                            "icon_lock", "icon_music", "icon_sound", "icon_video", "icon_language", "icon_star"};
    // The count 13 must match the name list. Each function captures i by value and so keeps its
    // own number; a reference would outlive the loop variable.
    for (int i = 0; i < 13; ++i) out.push_back({glyphs[i], [i] { return glyph(i); }});
    out.push_back({"overlay_balance", [] { return overlay(hex(0x5ab0ff)); }});
    out.push_back({"overlay_attack", [] { return overlay(hex(0xff4a3a)); }});
    out.push_back({"overlay_support", [] { return overlay(hex(0x5ae070)); }});
}

}  // namespace content::art
