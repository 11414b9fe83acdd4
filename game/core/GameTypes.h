#pragma once
// Enumerations and the era asset shared by the whole game.
#include <chrono>
#include <string>

#include "engine/reflect/Reflect.h"

enum class CurrentAge { Village = 0, Town = 1, Castle = 2, Sanctuary = 3 };
enum class DifficultMode { Normal = 0, Hard = 1, Nightmare = 2 };
enum class CurrentAngleZone { A = 0, B = 1, C = 2 };

VELDRAKE_ENUM_NAMES(CurrentAge, "Village", "Town", "Castle", "Sanctuary");
VELDRAKE_ENUM_NAMES(DifficultMode, "Normal", "Hard", "Nightmare");
VELDRAKE_ENUM_NAMES(CurrentAngleZone, "A", "B", "C");

// One era's tuning, read from the tuning files.
struct AgeProfile {
    std::string name;
    int BuildingsLimit = 0;
    int HumanPerBuilding = 0;
    int HumanLimit = 0;
    float FaithCoef = 0;
    int StreetsCount = 0;
    int UpgradeRequest = 0;
    std::string AgeName;
    std::string AgeNameRU;  // the name in Russian, when the interface speaks it
    std::string NextName;
    int AgeIndex = 0;

    static void Reflect(engine::reflect::Builder<AgeProfile>& b);
};

// A time of day reads and prints as "HH:MM:SS" (milliseconds after a dot when present).
template <>
struct engine::reflect::Codec<std::chrono::milliseconds> {
    static json ToJson(const std::chrono::milliseconds& v);
    static std::string Parse(const json& j, std::chrono::milliseconds& out);
};
