#include "game/ui/SettingsController.h"

void SettingsController::Reflect(engine::reflect::Builder<SettingsController>& b) {
}

