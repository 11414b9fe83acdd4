#pragma once
// Makers for the interface builders: rectangles, pictures, texts in two languages, buttons, sliders,
// and modal windows. Positions are logical screen pixels from the anchor point of the parent.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"

namespace content::ui {

using engine::Object;
using engine::Vec2;

// Common anchors.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 0.f};
inline constexpr Vec2 kBottom{0.5f, 1.f};
inline constexpr Vec2 kTopLeft{0.f, 0.f};
inline constexpr Vec2 kTopRight{1.f, 0.f};
inline constexpr Vec2 kLeft{0.f, 0.5f};
inline constexpr Vec2 kRight{1.f, 0.5f};

// Text colours: light on buttons and over the world, ink and title on the parchment windows.
inline constexpr engine::Color kLight{1.f, 0.97f, 0.9f, 1.f};
inline constexpr engine::Color kGold{1.f, 0.82f, 0.36f, 1.f};
inline constexpr engine::Color kMuted{0.78f, 0.76f, 0.86f, 1.f};
inline constexpr engine::Color kInk{0.23f, 0.14f, 0.08f, 1.f};
inline constexpr engine::Color kTitle{0.5f, 0.13f, 0.08f, 1.f};

// A rectangle; `pivot` defaults to the anchor, so a box anchored top-left hangs from that corner.
Object& Box(const std::string& name, Object& parent, Vec2 anchor, Vec2 offset, Vec2 size);
Object& Box(const std::string& name, Object& parent, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size);
// A stretched rectangle covering the parent.
Object& Fill(const std::string& name, Object& parent);

engine::UiImage& Picture(Object& o, const std::string& sprite, bool sliced = false);
Object& Picture(const std::string& name, Object& parent, const std::string& sprite, Vec2 anchor, Vec2 offset, Vec2 size,
                bool sliced = false);

struct TextStyle {
    int size = 30;
    engine::Color color = kInk;  // on a window
    engine::TextAlign align = engine::TextAlign::Center;
    bool bold = false;
    bool wrap = false;
};
inline TextStyle Style(int size, engine::Color color = kInk, engine::TextAlign align = engine::TextAlign::Center, bool bold = false,
                       bool wrap = false) {
    return {size, color, align, bold, wrap};
}

// A label whose text the game writes.
engine::Label& Text(const std::string& name, Object& parent, const std::string& text, TextStyle style, Vec2 anchor, Vec2 offset,
                    Vec2 size);
// A label with fixed words in both languages.
engine::Label& Words(const std::string& name, Object& parent, const std::string& en, const std::string& ru, TextStyle style,
                     Vec2 anchor, Vec2 offset, Vec2 size);

// A button with a picture; its caption, when it has one, is a child label named "Text".
Object& Button(const std::string& name, Object& parent, const std::string& sprite, Vec2 anchor, Vec2 offset, Vec2 size,
               std::function<void()> onClick);
// The button's caption (a label the localization writes, so no words of its own); `left` pixels
// are kept free for a glyph.
engine::Label& Caption(Object& button, int size, float left = 0);
// The button's caption in both languages.
engine::Label& Caption(Object& button, const std::string& en, const std::string& ru, int size, float left = 0);
// A glyph on a button (left of its caption when `left` is set, else centred).
Object& Glyph(Object& button, const std::string& sprite, float size, float left = 0);

// A square close button in a window's top-right corner.
Object& CloseButton(const std::string& name, Object& window, std::function<void()> onClick);

engine::Slider& Slider(const std::string& name, Object& parent, Vec2 anchor, Vec2 offset, Vec2 size, float min, float max,
                       std::function<void(float)> onChange);

// A full-screen panel: a dim cover that takes every touch, and a framed window in the middle.
// Returns the window; the panel itself is its parent.
Object& Modal(const std::string& name, Object& parent, Vec2 windowSize, Vec2 windowOffset = {0, 0});
// A window's title along its top edge; without words of its own, the localization writes it.
engine::Label& Title(const std::string& name, Object& window, const std::string& en = "", const std::string& ru = "");

}  // namespace content::ui
