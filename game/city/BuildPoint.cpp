#include "game/city/BuildPoint.h"

void BuildPoint::Reflect(engine::reflect::Builder<BuildPoint>& b) { b.field("isEmpty", &BuildPoint::isEmpty); }
