#pragma once
// One engine per game: the scene and every service, reached through Current().
// The order of one frame is written down in docs/engine.md.
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"

namespace engine {

class Camera;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;

    // One frame of `dt` real seconds: input is already queued by the caller.
    void Step(float dt);

    Time time;
    Device device;
    Input input;
    AudioSystem audio;
    PhysicsWorld physics;
    Scheduler scheduler;
    FrameProfile profile;  // filled by each frame while profile.on
    Scene scene;  // declared last: it is torn down first, while the services still live

    // Runs after the end-of-frame destruction, for backends that draw the frame.
    std::function<void()> onFrameEnd;
    // Runs after input is read and before the per-frame hooks (the UI's button presses).
    std::function<void()> onInput;

    Camera* mainCamera() const;
};

// The engine of this game. Exactly one exists at a time.
Engine& Current();
bool HasCurrent();

}  // namespace engine
