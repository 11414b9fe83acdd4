#pragma once
// The night's guardian rises from below the platform each time it is shown, then sways slowly.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"

namespace content {

class GuardianRise : public engine::Behaviour<GuardianRise> {
public:
    float fromY = -4.2f;
    float toY = 0.4f;
    float seconds = 2.5f;  // real seconds: the rise goes on while a window stops game time

    void Update() override {
        auto& time = engine::Current().time;
        // Not shown last frame: it has just been shown, so it starts from below again.
        if (!seen_ || time.frameCount != lastFrame_ + 1) risen_ = 0;
        seen_ = true;
        lastFrame_ = time.frameCount;
        risen_ = std::min(seconds, risen_ + time.unscaledDeltaTime);
        const float t = risen_ / seconds;
        const float ease = 1.f - (1.f - t) * (1.f - t) * (1.f - t);
        sway_ += time.unscaledDeltaTime;
        object().transform.SetLocalY(fromY + (toY - fromY) * ease + (t >= 1.f ? 0.08f * std::sin(sway_ * 0.9f) : 0.f));
    }

private:
    uint64_t lastFrame_ = 0;
    bool seen_ = false;
    float risen_ = 0;
    float sway_ = 0;
};

}  // namespace content
