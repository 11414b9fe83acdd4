/*
 * Exposes the build point's isEmpty flag to the reflection layer.
 */
#include "game/city/BuildPoint.h"
#include "engine/reflect/Reflect.h"

void BuildPoint::Reflect(engine::reflect::Builder<BuildPoint>& b) { b.field("isEmpty", &BuildPoint::isEmpty); }
