#pragma once
// A full-screen colour over the world and under the interface (the night, a storm's gloom); its
// alpha is its strength.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class ScreenTint : public Behaviour<ScreenTint> {
public:
    static void Reflect(reflect::Builder<ScreenTint>& b);
    Color color{0, 0, 0, 0};
};

}  // namespace engine
