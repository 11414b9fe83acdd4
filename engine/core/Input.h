#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // logical screen pixels, origin top-left
    TouchPhase phase = TouchPhase::Began;
    bool overUi = false;  // the interface took this touch; the world doesn't see it
};

// Touches of this frame. Backends (a window's mouse and fingers, the driver) feed it.
class Input {
public:
    int touchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[size_t(i)]; }

    // A new touch begins this frame; it ends on its own next frame unless held.
    void BeginTouch(int fingerId, Vec2 screen, bool held = false);
    void MoveTouch(int fingerId, Vec2 screen);
    void EndTouch(int fingerId);
    // Marks a touch as taken by the interface (a button or slider under it).
    void MarkOverUi(int fingerId);
    // The mouse wheel turned by `notches` (positive: away from the player) with the pointer at
    // `screen`; seen during the next frame only.
    void Wheel(Vec2 screen, float notches);
    float wheelNotches() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelAt_; }
    // Called by the frame loop before the per-frame hooks: ages the phases of last frame.
    void NextFrame();

private:
    struct Held { Touch t; bool held; bool ending; };
    std::vector<Held> held_;
    std::vector<Touch> touches_;
    float wheel_ = 0;
    Vec2 wheelAt_;
    void Publish();
};

}  // namespace engine
