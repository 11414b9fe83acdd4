#pragma once
// Turns touches into platform pushes, and routes touches on the airship and on monsters.
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "game/core/Singleton.h"

class InputManager : public Singleton<InputManager> {
public:
    static void Reflect(engine::reflect::Builder<InputManager>& b);

    engine::Ref<engine::Collider2D> hit;  // what lay under the last new touch
    engine::Vec3 tap3D{};
    engine::Vec2 tap2D{};
    bool isTapped = false;
    bool isRight = false;
    float tapDelay = 0;                   // editor

    void Update() override;
    engine::Routine TapDelayWait();

private:
    void StartPush(bool right);
    engine::RoutineHandle window_;
};
