/*
 * Registers one engine as the current one for the whole program and runs its frames: Step sets the
 * clocks before any hook runs and ages input last.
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
    // Destruction hooks may still call Current(), so g_current is cleared last.
    scene.Clear();
    scheduler.Clear();
    g_current = nullptr;
}

void Engine::Step(float dt) {
    time.Advance(dt);
    // Routines started by a hook read this clock at their first wait.
    scheduler.gameTime = time.time;
    scheduler.frame = time.frameCount;
    device.AdvanceClock(dt);
    audio.Advance(dt);
    if (onInput) onInput();
    scene.RunUpdates();
    scheduler.Tick();
    if (time.deltaTime > 0) physics.Step(time.deltaTime);
    scene.FlushDestroyed();
    if (onFrameEnd) onFrameEnd();
    input.NextFrame();
}

Camera* Engine::mainCamera() const { return scene.FindFirst<Camera>(false); }

}  // namespace engine
