#pragma once
// Building pieces shared by houses, main houses and towers: walls, roofs, turrets, windows, doors, trims.
#include "content/art/Canvas.h"

namespace content::art {

enum class Wall { Logs, Planks, Timber, Stone, Brick, Marble };
enum class Roof { Thatch, Tiles, Slate, Metal };
enum class Win { Shutter, Square, Arched, Pointed, Round };
enum class Cap { Cone, Dome, Battlement, Spire };

struct Style {
    Wall wall = Wall::Planks;
    Color wallColor, mortar, trim, foundation;
    Roof roof = Roof::Thatch;
    Color roofColor, ridge;
    Win window = Win::Square;
    Color glass, frame, door;
    Color accent, gold, ink;
    Cap cap = Cap::Cone;
    float steep = 1.f;      // roof height factor
    int ornament = 0;       // 0..3, grows with the era
    bool chimney = true;
    bool flatRoofs = false; // battlements instead of pitched roofs on small blocks
};

// Walls from top to bottom between x0 and x1, with texture, frame, shading and a foundation strip.
void wallBlock(Canvas& c, const Style& s, float x0, float x1, float top, float bottom, uint32_t seed);
// Pitched roof from an eave line: a gable (ridge width 0) or a hip roof (ridge > 0).
void pitchedRoof(Canvas& c, const Style& s, float x0, float x1, float base, float height, float ridge, uint32_t seed);
void eaveShadow(Canvas& c, float x0, float x1, float base);
void battlements(Canvas& c, const Style& s, float x0, float x1, float top, uint32_t seed);
// Round tower: walls with cylinder shading and a cap.
void turret(Canvas& c, const Style& s, float cx, float w, float top, float bottom, Cap cap, float capH, uint32_t seed);
void capOn(Canvas& c, const Style& s, float cx, float w, float base, float h, Cap cap, uint32_t seed);
void window(Canvas& c, const Style& s, float cx, float cy, float w, float h);
void door(Canvas& c, const Style& s, float cx, float bottom, float w, float h);
void chimney(Canvas& c, const Style& s, float x, float top, float w, float bottom, uint32_t seed);
void banner(Canvas& c, Color cloth, Color pole, float x, float top, float h, bool right);
void finial(Canvas& c, const Style& s, float x, float y, float r);
void flowerBox(Canvas& c, float cx, float y, float w, uint32_t seed);
void lantern(Canvas& c, float x, float y);

}  // namespace content::art
