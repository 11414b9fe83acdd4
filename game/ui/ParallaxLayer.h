#pragma once
// A background layer that slides against the platform's lean, the nearer the more, so the sky
// has depth while the city swings.
#include "engine/core/Component.h"

class ParallaxLayer : public engine::Behaviour<ParallaxLayer> {
public:
    static void Reflect(engine::reflect::Builder<ParallaxLayer>& b);
    float depth = 0;  // world units of slide at the largest lean

    void Update() override;

private:
    float baseX_ = 0;
    bool started_ = false;
};
