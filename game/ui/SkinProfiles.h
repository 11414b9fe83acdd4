#pragma once
// The three kinds of skin asset: background, platform and city. Sprites are image names; layers and
// decorations are object templates the scene makes from the tuning file.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

struct SkinProfile {
    std::string name;
    int indexSkin = 0;
    std::string preview;
    std::string background;
    engine::Ref<engine::Object> firstPlane, secondPlane, thirdPlane;  // may be empty
    std::vector<engine::Ref<engine::Object>> decorations;
    bool isOpen = false;
    std::string nameRU, nameEN;
    int cost = 0;
    // Which landscape's decoration anchors this background uses: "sea", "mountain" or "wood".
    std::string decorationSet;
    static void Reflect(engine::reflect::Builder<SkinProfile>& b);
};

struct PlatformsProfile {
    std::string name;
    bool isOpen = false;
    int idPlatform = 0;
    std::string platform;
    std::string anchor;
    std::string preview;
    std::string nameRU, nameEN;
    int cost = 0;
    static void Reflect(engine::reflect::Builder<PlatformsProfile>& b);
};

struct CitySkinProfile {
    std::string name;
    int cost = 0;
    int idSkin = 0;
    std::string preview;
    std::string mainHouse1, mainHouse2, mainHouse3, mainHouse4;
    std::string type_1_1, type_2_1, type_3_1;
    std::string towerBody, towerHead, towerAmmo;
    bool oneEraForLittleHouses = false;
    std::string type_1_2, type_1_3, type_1_4;
    std::string type_2_2, type_2_3, type_2_4;
    std::string type_3_2, type_3_3, type_3_4;
    bool isOpen = false;
    std::string nameRU, nameEN;
    static void Reflect(engine::reflect::Builder<CitySkinProfile>& b);
};
