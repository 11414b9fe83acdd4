/*
 * Registers the era asset's values with reflection and converts milliseconds durations to and from
 * JSON, writing text and reading either that text or a number of seconds.
 */
#include "game/core/GameTypes.h"

#include "game/persistence/PlayerParams.h"
#include "engine/reflect/Reflect.h"

void AgeProfile::Reflect(engine::reflect::Builder<AgeProfile>& b) {
    b.tuning("BuildingsLimit", &AgeProfile::BuildingsLimit)
        .tuning("HumanPerBuilding", &AgeProfile::HumanPerBuilding)
        .tuning("HumanLimit", &AgeProfile::HumanLimit)
        .tuning("FaithCoef", &AgeProfile::FaithCoef)
        .tuning("StreetsCount", &AgeProfile::StreetsCount)
        .tuning("UpgradeRequest", &AgeProfile::UpgradeRequest)
        .tuning("AgeName", &AgeProfile::AgeName)
        .field("AgeNameRU", &AgeProfile::AgeNameRU)
        .tuning("NextName", &AgeProfile::NextName)
        .tuning("AgeIndex", &AgeProfile::AgeIndex);
}

using engine::reflect::json;

json engine::reflect::Codec<std::chrono::milliseconds>::ToJson(const std::chrono::milliseconds& v) { return TimeSpanToText(v); }

// The returned text is the error message, and out is written only when the value was understood.
std::string engine::reflect::Codec<std::chrono::milliseconds>::Parse(const json& j, std::chrono::milliseconds& out) {
    if (j.is_string()) {
        if (auto t = TimeSpanFromText(j.get<std::string>())) {
            out = *t;
            return "";
        }
        return "expected a time of day like \"21:30:00\", got " + j.dump();
    }
    if (j.is_number()) {
        // A number counts seconds, and the cast drops whatever is left below a millisecond: 1.5
        // becomes 1500 ms.
        out = std::chrono::milliseconds(int64_t(j.get<double>() * 1000.0));
        return "";
    }
    return "expected a time of day like \"21:30:00\", got " + j.dump();
}
