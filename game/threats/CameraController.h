#pragma once
// Camera shake: the world jitters under a still interface.
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

class CameraController : public Singleton<CameraController> {
public:
    static void Reflect(engine::reflect::Builder<CameraController>& b);

    engine::Vec3 DEFAULT_POSITION{0, 0, -10};
    float shakeSpeed = 1;  // editor
    float smooth = 0.1f;   // editor
    float duration = 0;
    engine::Ref<engine::Object> view;  // editor: the camera that shakes

    void ToogleShake(bool isOn, float _duration);
    bool shaking() const;
    engine::Routine ShakeIt();

private:
    int running_ = 0;
};
