#include "game/city/SpecializationManager.h"

void SpecializationManager::Reflect(engine::reflect::Builder<SpecializationManager>& b) {
    b.op("OpenWindow", &SpecializationManager::OpenWindow)
        .op("ResetSpecs", &SpecializationManager::ResetSpecs);
}

void SpecializationManager::OpenWindow() {}
void SpecializationManager::ResetSpecs() {}
