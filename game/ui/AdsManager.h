/*
 * Declares the adverts singleton, with one operation and no fields.
 */
#pragma once
// Rewarded full-screen adverts.
#include "game/core/Singleton.h"

class AdsManager : public Singleton<AdsManager> {
public:
    static void Reflect(engine::reflect::Builder<AdsManager>& b);

    void ShowRewarded(bool _isAirship);
};
