#pragma once
// The night: sending the city to sleep, and paying for the time away.
#include "game/core/Singleton.h"

class DreamManager : public Singleton<DreamManager> {
public:
    static void Reflect(engine::reflect::Builder<DreamManager>& b);

    void StartDreaming();
    void CheckBonusTime();
    bool CheckCtulhu();
    void SessionStop();
};
