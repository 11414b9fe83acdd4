/*
 * Builds interface objects in layers: a rectangle first, then a picture, label, button or slider
 * on top of it, and finally whole modal windows. Box is the root of it all and creates its object
 * in the current engine's scene, so an engine must be current before any maker runs. The returned
 * references point at objects and components held by that scene, and callers use them to wire up
 * managers. Offsets grow to the right and downwards, so a negative y moves a piece up.
 */
#include "content/scene/UiKit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/ui/LocalizedText.h"

namespace content::ui {

using engine::Current;

Object& Box(const std::string& name, Object& parent, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) {
    Object& o = Current().scene.CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::UiRect>();
    r.anchor = anchor;
    r.pivot = pivot;
    r.offset = offset;
    r.size = size;
    return o;
}

Object& Box(const std::string& name, Object& parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    return Box(name, parent, anchor, anchor, offset, size);
}

// The size field holds zero, not the parent's extent. Helpers that read it, such as Caption and
// Title, need a box with a real size instead.
Object& Fill(const std::string& name, Object& parent) { return Box(name, parent, kCentre, {0, 0}, {-0.f, -0.f}); }

engine::UiImage& Picture(Object& o, const std::string& sprite, bool sliced) {
    auto& img = o.AddComponent<engine::UiImage>();
    img.sprite = sprite;
    img.sliced = sliced;
    return img;
}

Object& Picture(const std::string& name, Object& parent, const std::string& sprite, Vec2 anchor, Vec2 offset, Vec2 size, bool sliced) {
    Object& o = Box(name, parent, anchor, offset, size);
    Picture(o, sprite, sliced);
    return o;
}

engine::Label& Text(const std::string& name, Object& parent, const std::string& text, TextStyle style, Vec2 anchor, Vec2 offset,
                    Vec2 size) {
    Object& o = Box(name, parent, anchor, offset, size);
    auto& l = o.AddComponent<engine::Label>();
    l.text = text;
    l.fontSize = style.size;
    l.color = style.color;
    l.align = style.align;
    l.bold = style.bold;
    l.wrap = style.wrap;
    l.shrinkToFit = true;
    return l;
}

engine::Label& Words(const std::string& name, Object& parent, const std::string& en, const std::string& ru, TextStyle style,
                     Vec2 anchor, Vec2 offset, Vec2 size) {
    engine::Label& l = Text(name, parent, en, style, anchor, offset, size);
    // The component sits on the label's own object. Both texts are filled in before Refresh, so it
    // never runs with only one language set.
    auto& words = l.object().AddComponent<LocalizedText>();
    words.en = en;
    words.ru = ru;
    words.Refresh();
    return l;
}

Object& Button(const std::string& name, Object& parent, const std::string& sprite, Vec2 anchor, Vec2 offset, Vec2 size,
               std::function<void()> onClick) {
    Object& o = Box(name, parent, anchor, offset, size);
    Picture(o, sprite, true);
    o.AddComponent<engine::Button>().onClick = std::move(onClick);
    return o;
}

namespace {

// The caption's box inside a button: a margin all round, or `left` pixels from the left edge kept for a glyph.
void CaptionBox(Object& button, float left, Vec2& offset, Vec2& size) {
    constexpr float margin = 14;
    Vec2 box = button.GetComponent<engine::UiRect>()->size;
    float from = std::max(left, margin);
    // For a button 290 by 100 with left = 82, the width is 290 - 82 - 14 = 194 and the height 84.
    // With left = 0 the margin of 14 applies on both sides and the width is 262.
    size = {box.x - from - margin, box.y - 16};
    // The box is anchored at the centre, so it shifts by half the difference between the two
    // sides: (82 - 14) / 2 = 34, which makes it span 82 to 276 of 290. Glyph uses the same -3, so
    // icon and caption stay level.
    offset = {(from - margin) * 0.5f, -3};
}

}  // namespace

engine::Label& Caption(Object& button, int size, float left) {
    Vec2 offset, box;
    CaptionBox(button, left, offset, box);
    return Text("Text", button, "", Style(size, kLight, engine::TextAlign::Center, true), kCentre, offset, box);
}

engine::Label& Caption(Object& button, const std::string& en, const std::string& ru, int size, float left) {
    Vec2 offset, box;
    CaptionBox(button, left, offset, box);
    return Words("Text", button, en, ru, Style(size, kLight, engine::TextAlign::Center, true), kCentre, offset, box);
}

Object& Glyph(Object& button, const std::string& sprite, float size, float left) {
    // Box uses the anchor as pivot, so `left` is the distance from the button's left edge to the
    // glyph's left edge.
    if (left > 0) return Picture("Icon", button, sprite, kLeft, {left, -3}, {size, size});
    return Picture("Icon", button, sprite, kCentre, {0, -3}, {size, size});
}

Object& CloseButton(const std::string& name, Object& window, std::function<void()> onClick) {
    // The offset pulls the button 12 pixels in from the window's right and top edges.
    Object& b = Button(name, window, "button_red", kTopRight, {-12, 12}, {84, 84}, std::move(onClick));
    b.GetComponent<engine::UiRect>()->pivot = {1, 0};
    Glyph(b, "icon_close", 48);
    return b;
}

engine::Slider& Slider(const std::string& name, Object& parent, Vec2 anchor, Vec2 offset, Vec2 size, float min, float max,
                       std::function<void(float)> onChange) {
    // The touch area is the whole rectangle; the track, its fill and the knob are drawn inside it.
    Object& o = Box(name, parent, anchor, offset, size);
    // An image with no sprite and zero alpha covers the rectangle without being seen.
    Picture(o, "").color = {0, 0, 0, 0};
    auto& s = o.AddComponent<engine::Slider>();
    s.minValue = min;
    s.maxValue = max;
    s.onValueChanged = std::move(onChange);
    // The bar takes 40 percent of the height, capped at 26: a slider 70 high gets 26 instead of
    // 28, with a knob of 56, while one 50 high gets 20.
    const float bar = std::min(26.f, size.y * 0.4f);
    // Track, fill and knob are created from back to front, so the knob ends up on top.
    Picture("Track", o, "slider_track", kCentre, {0, 0}, {size.x, bar}, true);
    Picture("Fill", o, "bar_fill", kCentre, {0, 0}, {size.x, bar}, true);
    Picture("Handle", o, "slider_knob", kCentre, {0, 0}, {size.y * 0.8f, size.y * 0.8f});
    return s;
}

Object& Modal(const std::string& name, Object& parent, Vec2 windowSize, Vec2 windowOffset) {
    Object& panel = Fill(name, parent);
    auto& cover = Picture(panel, "");
    cover.color = {0.03f, 0.02f, 0.07f, 0.62f};
    cover.raycastTarget = true;
    Object& window = Box("Window", panel, kCentre, windowOffset, windowSize);
    // The frame takes touches as well, so a tap between its buttons does not reach what lies
    // behind.
    Picture(window, "panel", true).raycastTarget = true;
    // The window is a child of the panel, so both start hidden. To show or hide the whole, callers
    // must switch window.parent(), not the returned window.
    panel.SetActive(false);
    return window;
}

engine::Label& Title(const std::string& name, Object& window, const std::string& en, const std::string& ru) {
    // Taking 220 off the width leaves 110 pixels free on each side of the centred title, enough
    // for the close button, which reaches 96 pixels in. A window 860 wide gives a title of 640.
    float w = window.GetComponent<engine::UiRect>()->size.x;
    TextStyle style = Style(40, kTitle, engine::TextAlign::Center, true);
    // Without words no LocalizedText is attached, so nothing here competes with the manager that
    // writes the label.
    if (en.empty()) return Text(name, window, "", style, kTop, {0, 26}, {w - 220, 62});
    return Words(name, window, en, ru, style, kTop, {0, 26}, {w - 220, 62});
}

}  // namespace content::ui
