#pragma once
// The one-time data-consent question.
#include "game/core/Singleton.h"

class GDPC : public Singleton<GDPC> {
public:
    static void Reflect(engine::reflect::Builder<GDPC>& b);
};
