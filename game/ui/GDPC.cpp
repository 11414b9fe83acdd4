#include "game/ui/GDPC.h"

void GDPC::Reflect(engine::reflect::Builder<GDPC>& b) {
}

