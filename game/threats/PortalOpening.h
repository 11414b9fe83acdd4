#pragma once
// A portal's opening: each time it is switched on it grows open, stands a moment and closes.
#include "engine/core/Component.h"

class PortalOpening : public engine::Behaviour<PortalOpening> {
public:
    float openSeconds = 0.35f;
    float standSeconds = 1.2f;
    void OnEnable() override { age_ = 0; }
    void Update() override;

private:
    float age_ = 0;
};
