#pragma once
#include <cstdint>

namespace engine {

// Game time: scaled by `timeScale` (0 stops it); the frame loop advances it once per frame.
struct Time {
    float timeScale = 1.f;
    float deltaTime = 0.f;          // scaled duration of this frame
    float unscaledDeltaTime = 0.f;  // real duration of this frame
    float smoothDeltaTime = 1.f / 60.f;
    double time = 0;                // game seconds since start
    double unscaledTime = 0;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;

    void Advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        // Smoothed over about ten frames, as a display of frames per second wants it.
        smoothDeltaTime += (deltaTime - smoothDeltaTime) * 0.1f;
        time += double(deltaTime);
        unscaledTime += double(unscaledDt);
        ++frameCount;
    }
};

}  // namespace engine
