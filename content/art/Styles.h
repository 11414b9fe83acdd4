#pragma once
// The look of each city skin in each era.
#include "content/art/BuildingParts.h"

namespace content::art {

enum class CitySkin { Classic, Gothic, Castle };

// era 0..3: Village, Town, Castle, Sanctuary.
Style cityStyle(CitySkin skin, int era);

}  // namespace content::art
