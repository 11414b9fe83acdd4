/*
 * Turns fed events into the touch list that one frame sees. Changes go into held_, and Publish
 * copies them to touches_, which readers get. NextFrame then ages each phase and drops what had
 * ended.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginTouch(int fingerId, Vec2 screen, bool held) {
    std::erase_if(held_, [&](const Held& h) { return h.t.fingerId == fingerId; });
    held_.push_back({{fingerId, screen, TouchPhase::Began}, held, false});
    Publish();
}

void Input::MoveTouch(int fingerId, Vec2 screen) {
    for (auto& h : held_)
        if (h.t.fingerId == fingerId && h.t.phase != TouchPhase::Began) {
            h.t.position = screen;
            h.t.phase = TouchPhase::Moved;
        } else if (h.t.fingerId == fingerId) {
            // A touch still in Began follows the finger but keeps its phase, so its beginning
            // isn't lost.
            h.t.position = screen;
        }
    Publish();
}

void Input::EndTouch(int fingerId) {
    for (auto& h : held_)
        if (h.t.fingerId == fingerId) h.ending = true;
}

void Input::MarkOverUi(int fingerId) {
    for (auto& h : held_)
        if (h.t.fingerId == fingerId) h.t.overUi = true;
    Publish();
}

void Input::Wheel(Vec2 screen, float notches) {
    wheel_ += notches;
    wheelAt_ = screen;
}

void Input::NextFrame() {
    wheel_ = 0;
    // Touches that ended were reported with phase Ended for one frame; drop them now.
    std::erase_if(held_, [](const Held& h) { return h.t.phase == TouchPhase::Ended; });
    for (auto& h : held_) {
        // A touch not held reads Began, then Ended, then is gone.
        if (h.ending || !h.held) h.t.phase = TouchPhase::Ended;
        else h.t.phase = TouchPhase::Stationary;
    }
    Publish();
}

void Input::Publish() {
    touches_.clear();
    for (auto& h : held_) touches_.push_back(h.t);
}

}  // namespace engine
