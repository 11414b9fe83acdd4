#pragma once
// An arrow (or a finger) on a tutorial stage that points at what the stage talks about: a control
// of the interface found by name, or a thing of the world found by name or by tag. It follows its
// target every frame and hides while the target is not on screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TutorialPointer : public engine::Behaviour<TutorialPointer> {
public:
    static void Reflect(engine::reflect::Builder<TutorialPointer>& b);

    std::string targetName;  // an object's name
    std::string targetTag;   // or the first active object with this tag
    engine::Vec2 offset{};   // world units from a world target's centre
    bool fromBelow = false;  // a finger touching from below instead of an arrow from above

    void Update() override;
    // Whether it points at something now.
    bool showing() const { return showing_; }
    engine::Vec2 point() const { return point_; }

private:
    bool showing_ = false;
    engine::Vec2 point_{};
    float phase_ = 0;
};
