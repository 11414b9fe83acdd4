#pragma once
// The choice of one of three specializations after every day stage.
#include "game/core/Singleton.h"

class SpecializationManager : public Singleton<SpecializationManager> {
public:
    static void Reflect(engine::reflect::Builder<SpecializationManager>& b);

    void OpenWindow();
    void ResetSpecs();
};
