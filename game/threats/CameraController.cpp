#include "game/threats/CameraController.h"
#include "engine/reflect/Reflect.h"

void CameraController::Reflect(engine::reflect::Builder<CameraController>& b) {
}

