#pragma once
// Touches to interface actions: a touch that begins on a button presses it, one that begins on a
// slider drags it while held, one that begins in a scroll list drags the list (a button in a
// list presses when the finger lifts without having moved); the wheel scrolls the list under the
// pointer. Logic only, shared by the window and the headless driver.
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiScrollList.h"

namespace engine {

class Scene;
class Object;

// Canvas roots in drawing order: lowest sortOrder first, creation order on ties. Hidden ones are left out.
std::vector<Object*> CanvasRootsInOrder(const Scene& scene);
// The same from a list of the scene's canvases in creation order (inactive ones are skipped); `out` is refilled.
void CanvasRootsInOrder(const std::vector<Canvas*>& canvases, std::vector<Object*>& out);

// What a point on the screen lands on, topmost (last drawn) first.
struct UiHit {
    Object* object = nullptr;  // the topmost button, slider or raycast-target image under the point
    Button* button = nullptr;  // the button it belongs to (itself or an ancestor), if any
    Slider* slider = nullptr;  // likewise for a slider
    UiScrollList* list = nullptr;  // the scroll list it lies in, if any
    explicit operator bool() const { return object != nullptr; }
};
UiHit HitTestUi(const Scene& scene, Vec2 screen);

class UiInput {
public:
    // Handles this frame's touches. True when a touch that began this frame landed on the interface
    // (pressed a button, grabbed a slider, or was swallowed by an unusable control or a panel).
    bool Process(Scene& scene, const Input& input);
    // Whether the latest touch to begin was taken by the interface.
    bool lastTouchOverUi() const { return lastOverUi_; }
    // Whether `fingerId` is a touch the interface holds (a slider drag, or a touch that began on it).
    bool Owns(int fingerId) const;
    // Slider value at a screen x across its rectangle.
    static float SliderValueAt(const Slider& slider, float screenX);

private:
    struct Held {
        int fingerId = 0;
        Ref<Slider> slider;  // empty: a touch the interface took without dragging anything
        Ref<UiScrollList> list;  // a touch in a list: a tap on `button` or a drag of the list
        Ref<Button> button;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };
    void FollowInList(Held& h, const Touch& t);
    std::vector<Held> held_;
    bool lastOverUi_ = false;
};

}  // namespace engine
