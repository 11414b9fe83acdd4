/*
 * Declares the camera singleton, which carries only its reflection hook.
 */
#pragma once
// Camera shake.
#include "game/core/Singleton.h"

class CameraController : public Singleton<CameraController> {
public:
    static void Reflect(engine::reflect::Builder<CameraController>& b);
};
