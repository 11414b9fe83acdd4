#pragma once
// The background, platform and city skins: pools, current choices, ownership, and the scene
// objects that show the background and the platform.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Singleton.h"
#include "game/ui/SkinProfiles.h"

class SkinsManager : public Singleton<SkinsManager> {
public:
    static void Reflect(engine::reflect::Builder<SkinsManager>& b);
    using ObjectRef = engine::Ref<engine::Object>;
    using Anchors = std::vector<ObjectRef>;

    std::vector<SkinProfile*> skinsPool;            // editor
    std::vector<PlatformsProfile*> platformsPool;   // editor
    std::vector<CitySkinProfile*> citySkinsPool;    // editor
    SkinProfile* currentSkin = nullptr;
    PlatformsProfile* currentPlatform = nullptr;
    CitySkinProfile* currentCitySkin = nullptr;
    engine::Ref<engine::SpriteRenderer> Platform;   // editor
    engine::Ref<engine::SpriteRenderer> anchor;     // editor
    engine::Ref<engine::SpriteRenderer> background; // editor
    ObjectRef firstPlane, secondPlane, thirdPlane;  // editor: the layer holders
    Anchors decorationsWood, decorationsSea, decorationsMountain;  // editor
    Anchors* currentDecoPool = nullptr;
    ObjectRef tutorial;                             // editor

    int SkullSkin = 0;
    int ArenaSkin = 0;
    int EyePlatform = 0;
    int MeatPlatform = 0;
    int TentaclesPlatform = 0;
    int RainbowPlatform = 0;
    int PastaPlatform = 0;
    int GothicCity = 0;
    int CastleCity = 0;

    void SelectSkin(int num, int plat, int city);
    // A random background, platform and city skin unchanged.
    void SelectRandomSkin();
    void SetSkin();
    void ClearSkin();
    void NextSkin();
    void LoadSkins();
    void SaveSkins();
    SkinProfile* SkinPreviewNext(int num) const;
    PlatformsProfile* PlatformPreviewNext(int num) const;
    CitySkinProfile* CityPreviewNext(int num) const;
    void TutorialBack(bool isOn);

    // The anchor set a background's decorations go on (by its `decorationSet`).
    Anchors* DecorationsFor(const SkinProfile& skin);
    std::string currentDecoPoolName() const;

private:
    struct Flag {
        int SkinsManager::*value;
        int pool;  // 0 backgrounds, 1 platforms, 2 city skins
        int position;
    };
    static const Flag kFlags[9];
    bool* Owned(int pool, int position) const;
};
