#pragma once
// Screen-space interface: rectangles anchored in their parent's, images, labels, buttons, sliders.
// Layout is in logical screen pixels (origin top-left, y down).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Object;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

// Root of a screen layer; layers draw in `sortOrder`, lowest first, after the world.
class Canvas : public Behaviour<Canvas> {
public:
    int sortOrder = 0;
};

class UiRect : public Behaviour<UiRect> {
public:
    Vec2 anchor{0.5f, 0.5f};  // point of the parent's rectangle, 0..1
    Vec2 pivot{0.5f, 0.5f};   // point of this rectangle placed there, 0..1
    Vec2 offset{};            // pixels from the anchor
    Vec2 size{100, 100};      // pixels; a negative value stretches to the parent less that many pixels
    bool clipChildren = false;  // children are drawn and touched only inside this rectangle

    // The rectangle on the logical screen, from the parents' rectangles.
    Rect screenRect() const;
    // The same from the rectangle of the nearest parent that has one (else the screen).
    Rect LayOut(const Rect& parent) const;
    static Rect ParentRect(const Object& o);
};

class UiImage : public Behaviour<UiImage> {
public:
    static void Reflect(reflect::Builder<UiImage>& b);
    std::string sprite;       // empty: a plain coloured rectangle
    Color color;
    float fillAmount = 1.f;   // share drawn, left to right, when `filled`
    bool filled = false;
    bool sliced = false;      // stretch the corners' border as a frame (panels, buttons)
    bool raycastTarget = false;
};

enum class TextAlign { Left, Center, Right };

class Label : public Behaviour<Label> {
public:
    static void Reflect(reflect::Builder<Label>& b);
    std::string text;
    int fontSize = 28;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = true;         // wrap within the rectangle's width
    bool shrinkToFit = true;  // smaller type when the text would not fit
};

class Button : public Behaviour<Button> {
public:
    static void Reflect(reflect::Builder<Button>& b);
    bool interactable = true;
    std::function<void()> onClick;
    Color disabledTint{0.55f, 0.55f, 0.55f, 1};

    // What a tap on it does; a button that is hidden or not usable does nothing.
    bool Press();
    bool usable() const { return interactable && isActiveAndEnabled(); }
};

class Slider : public Behaviour<Slider> {
public:
    static void Reflect(reflect::Builder<Slider>& b);
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); tells the handler when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.f; }

private:
    float Fit(float v) const;
    float value_ = 0;
};

}  // namespace engine
