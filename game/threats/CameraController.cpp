/*
 * The reflection hook of CameraController, which registers no fields or operations.
 */
#include "game/threats/CameraController.h"

void CameraController::Reflect(engine::reflect::Builder<CameraController>& b) {
}

