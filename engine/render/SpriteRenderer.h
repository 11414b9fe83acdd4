#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// Draws a named sprite at the object's transform. Sprites are named images that the
// renderer asks the game's art for the first time it draws them.
class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
    static void Reflect(reflect::Builder<SpriteRenderer>& b);
    std::string sprite;          // image name; empty draws nothing
    Vec2 size{1, 1};             // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};      // point of the sprite at the object's position (0,0 bottom-left)
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;        // drawn in (layer, order) order, lowest first
    int sortingOrder = 0;
    bool lit = true;             // darkened by the global light
};

}  // namespace engine
