#pragma once
// A place on a street where one house can stand (as the point's first child).
#include "engine/core/Component.h"

class BuildPoint : public engine::Behaviour<BuildPoint> {
public:
    static void Reflect(engine::reflect::Builder<BuildPoint>& b);
    bool isEmpty = true;
    void Awake() override { isEmpty = true; }
};
