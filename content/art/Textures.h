#pragma once
// Surface paints for walls and roofs: logs, planks, plaster, stone, bricks, marble, thatch, tiles, slate, metal.
#include "content/art/Canvas.h"

namespace content::art {

Paint logs(Color base, float y0, uint32_t seed);
Paint planks(Color base, float x0, uint32_t seed);
Paint plaster(Color base, uint32_t seed);
Paint stone(Color base, Color mortar, float x0, float y0, uint32_t seed, float blockW = 26.f, float blockH = 16.f);
Paint bricks(Color base, Color mortar, float x0, float y0, uint32_t seed);
Paint marble(Color base, float y0, uint32_t seed);
Paint thatch(Color base, float y0, uint32_t seed);
Paint tiles(Color base, float x0, float y0, uint32_t seed);
Paint slate(Color base, float x0, float y0, uint32_t seed);
Paint metal(Color base, float x0, float y0, float y1);
// Multiplies a paint's brightness by k (k < 1 darkens).
Paint scaled(Paint p, float k);

}  // namespace content::art
