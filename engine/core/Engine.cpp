/*
 * Publishes the one running engine through Current() and drives its frames. Step moves the clocks
 * first, then runs input, hooks, routines, physics and destruction in turn, and ages the touches
 * last. Construction throws while another engine lives.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/render/Camera.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine& Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
bool HasCurrent() { return g_current != nullptr; }

Engine::Engine() {
    if (g_current) throw std::logic_error("an engine is already running");
    g_current = this;
}

Engine::~Engine() {
    // Objects are torn down while g_current is still set, as components reach the scheduler
    // through Current().
    scene.Clear();
    scheduler.Clear();
    g_current = nullptr;
}

void Engine::Step(float dt) {
    using Clock = FrameProfile::Clock;
    const bool timed = profile.on;
    const Clock::time_point start = timed ? Clock::now() : Clock::time_point{};
    physics.box2dSeconds = timed ? 0.0 : -1.0;
    time.Advance(dt);
    scheduler.gameTime = time.time;
    scheduler.frame = time.frameCount;
    device.AdvanceClock(dt);
    audio.Advance(dt);
    if (onInput) onInput();
    Clock::time_point t = timed ? Clock::now() : start;
    scene.RunUpdates();
    if (timed) profile.updates = FrameProfile::Since(t), t = Clock::now();
    scheduler.Tick();
    if (timed) profile.routines = FrameProfile::Since(t), t = Clock::now();
    // With deltaTime at zero no physics runs, though hooks and routines still do.
    if (time.deltaTime > 0) physics.Step(time.deltaTime);
    if (timed) profile.physics = FrameProfile::Since(t), profile.box2d = physics.box2dSeconds;
    scene.FlushDestroyed();
    if (onFrameEnd) onFrameEnd();
    input.NextFrame();
    // What the three phases leave over: a 10 ms frame with 3, 2 and 4 ms in them gives 1.
    if (timed) profile.rest = FrameProfile::Since(start) - profile.updates - profile.routines - profile.physics;
}

Camera* Engine::mainCamera() const { return scene.FindFirst<Camera>(false); }

}  // namespace engine
