#pragma once
// A number shown over a house when it is hit: from the moment it is shown it drops a little and
// fades over its time. Showing it again (off and on) starts it over.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content {

class FloatingNumber : public engine::Behaviour<FloatingNumber> {
public:
    float seconds = 2.f;   // the time it drops and fades over
    float drop = 0.45f;    // world units
    float fadeTo = 0.4f;   // alpha at the end

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Pose(float share);
    engine::Vec2 home_{};
    float age_ = 0;
};

}  // namespace content
