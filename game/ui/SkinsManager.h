#pragma once
// The background, platform and city skins: pools, current choices, ownership.
#include <vector>

#include "game/core/Singleton.h"
#include "game/ui/SkinProfiles.h"

class SkinsManager : public Singleton<SkinsManager> {
public:
    static void Reflect(engine::reflect::Builder<SkinsManager>& b);

    std::vector<SkinProfile*> skinsPool;            // editor
    std::vector<PlatformsProfile*> platformsPool;   // editor
    std::vector<CitySkinProfile*> citySkinsPool;    // editor
    SkinProfile* currentSkin = nullptr;
    PlatformsProfile* currentPlatform = nullptr;
    CitySkinProfile* currentCitySkin = nullptr;

    int SkullSkin = 0;
    int ArenaSkin = 0;
    int EyePlatform = 0;
    int MeatPlatform = 0;
    int TentaclesPlatform = 0;
    int RainbowPlatform = 0;
    int PastaPlatform = 0;
    int GothicCity = 0;
    int CastleCity = 0;

    // Makes the three skins current and asks for a save.
    void SelectSkin(int skinIndex, int platformIndex, int citySkinIndex);
    // Marks the pools' assets owned from the ownership flags.
    void LoadSkins();
};
