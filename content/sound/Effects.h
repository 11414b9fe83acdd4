#pragma once
// Short sound effects. Each renders exactly the length it is listed with in the catalog.
#include "content/sound/Synth.h"

namespace content::sound {

Track tap(float seconds);
Track buttonClick(float seconds);
// A low double buzz: the price can't be paid.
Track refuse(float seconds);
Track hitFlying(float seconds);
Track hitSlender(float seconds);
Track hitSlug(float seconds);
Track hitPortal(float seconds);
Track wind(float seconds, uint32_t seed);
Track danger(float seconds);
Track death(float seconds);
Track coin(float seconds);
Track crystal(float seconds);
Track attack(float seconds);
Track spawnFlying(float seconds);
Track spawnSlender(float seconds);
Track spawnSlug(float seconds);
Track spawnPortal(float seconds);
Track build(float seconds);
Track upgrade(float seconds);
Track thunder(float seconds);
Track reward(float seconds);
Track creak(float seconds);     // Strain.cpp
Track collapse(float seconds);  // Strain.cpp

}  // namespace content::sound
