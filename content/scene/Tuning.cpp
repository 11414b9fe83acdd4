/*
 * Reads a JSON tuning file and writes its sections into game objects through their reflected
 * members. The constructor parses the file, Require fetches a part that must exist, and Apply
 * checks a section's keys, assigns its values and holds the numbers to a range chosen by field
 * name. Problems are thrown as ContentError with the place they were found, so loading stops at
 * the first one. FindContentDir picks the folder to read from.
 */
#include "content/scene/Tuning.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

namespace fs = std::filesystem;
using nlohmann::json;

TuningFile::TuningFile(const std::string& dir, const std::string& name) : name_(name) {
    fs::path path = fs::path(dir) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string() + ": can't be read (missing?)");
    std::stringstream ss;
    ss << in.rdbuf();
    // A file of nothing but whitespace gets its own message instead of a parser error.
    if (ss.str().find_first_not_of(" \t\r\n") == std::string::npos) throw ContentError(path.string() + ": is empty");
    try {
        root_ = json::parse(ss.str());
    } catch (const json::parse_error& e) {
        throw ContentError(path.string() + ": not valid JSON: " + e.what());
    }
    if (!root_.is_object()) throw ContentError(path.string() + ": expected a JSON object at the top");
}

// Reads like "ages.json: ages.2.StreetsCount: the platform has 8 streets".
void TuningFile::Fail(const std::string& where, const std::string& problem) const {
    throw ContentError(name_ + ": " + where + ": " + problem);
}

// Returns a reference into obj, not a copy, so obj must stay alive. A key whose value is null
// counts as present.
const json& TuningFile::Require(const json& obj, const std::string& key, const std::string& where) const {
    if (!obj.is_object()) Fail(where, "expected an object");
    auto it = obj.find(key);
    if (it == obj.end()) Fail(where + "." + key, "missing");
    return *it;
}

namespace {

// The range of every number the tuning files hold, by field name. A number outside it would
// stall the game (a cooldown of 0 spawns a house every frame), overflow a sum or give away
// what costs a price; the file is refused instead.
struct Range {
    double lo, hi;
    bool aboveLo = false;  // lo itself is not allowed
};

Range RangeOf(const std::string& field) {
    // Matched by field name alone, whatever type the field belongs to: "cost" has the same limits
    // in a skin offer and in an upgrade.
    static const std::pair<const char*, Range> ranges[] = {
        {"minAngle", {-180, 0, true}},
        {"maxAngle", {0, 180, true}},
        {"houseSpawnCooldown", {0, 3600, true}},
        {"weatherCooldown", {0, 3600, true}},
        {"tapDelay", {0, 60}},
        {"TapSmooth", {0, 1, true}},
        {"TimeSmooth", {0, 1e3, true}},
        {"TapPower", {0, 1e3}},
        {"StageBaseDuration", {0, 3600, true}},
        {"SpecialStageDuration", {0, 3600, true}},
        {"SpecialStageDelay", {1, 1000}},
        {"Normal", {0, 1e3}},
        {"Hard", {0, 1e3}},
        {"Nightmare", {0, 1e3}},
        {"difficultSteps", {0, 1000}},
        {"CheatFaith", {0, 2147483647}},
        {"AgeIndex", {0, 100}},
        {"StreetsCount", {0, 64}},
        {"BuildingsLimit", {0, 10000}},
        {"HumanLimit", {0, 1e6}},
        {"HumanPerBuilding", {0, 10000}},
        {"UpgradeRequest", {0, 10000}},
        {"MaxLevels", {0, 1000}},
        {"MaxLevel", {0, 1000}},
        {"ageParent", {0, 100}},
        {"UpgradeCoef", {0, 100}},
        {"costGrowCoef", {0, 100}},
        {"cost", {0, 1e9}},
        {"idSkin", {0, 64}},
    };
    for (const auto& [name, range] : ranges)
        if (field == name) return range;
    // A field not listed above may hold 0 to 1e6; one that needs negative or larger values must
    // get its own entry.
    return {0, 1e6};
}

// Empty when every number in `value` (a number or a list of them) is inside the field's range.
std::string OutOfRange(const std::string& field, const json& value) {
    Range r = RangeOf(field);
    auto check = [&](const json& v) -> std::string {
        // Text, booleans and nested values have no range and pass.
        if (!v.is_number()) return {};
        double d = v.get<double>();
        // For weatherCooldown, 0 fails because aboveLo is set, giving "0 is out of range (above 0
        // to 3600)", while tapDelay accepts 0.
        if (std::isfinite(d) && d <= r.hi && (r.aboveLo ? d > r.lo : d >= r.lo)) return {};
        std::ostringstream out;
        out << v.dump() << " is out of range (" << (r.aboveLo ? "above " : "from ") << r.lo << " to " << r.hi << ")";
        return out.str();
    };
    if (value.is_array()) {
        for (const auto& v : value)
            if (auto e = check(v); !e.empty()) return e;
        // An empty list passes; how many entries it needs is for the caller to check.
        return {};
    }
    return check(value);
}

}  // namespace

void TuningFile::CheckRange(const std::string& key, const json& value, const std::string& where) const {
    if (auto err = OutOfRange(key, value); !err.empty()) Fail(where + "." + key, err);
}

// Works both ways: a required field missing from the section is refused, and so is a key the type
// doesn't know unless it is in `ignored`, so a misspelt name can't go unnoticed.
void TuningFile::Apply(const engine::reflect::TypeInfo& type, void* target, const json& section, const std::string& where,
                       const std::vector<std::string>& alsoRequired, const std::vector<std::string>& ignored) const {
    if (!section.is_object()) Fail(where, "expected an object");
    std::vector<std::string> required = alsoRequired;
    // Follows the base types too, so inherited tuning members are required as well.
    for (const engine::reflect::TypeInfo* t = &type; t; t = t->base)
        for (auto& [n, m] : t->members)
            if (m.tuning) required.push_back(n);
    for (auto& key : required)
        if (!section.contains(key)) Fail(where + "." + key, "missing");
    for (auto& [key, value] : section.items()) {
        if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
        const engine::reflect::Member* m = type.Find(key);
        if (!m || !m->get) Fail(where + "." + key, "not a known field");
        engine::reflect::Node node = m->get(target);
        if (!node.assign) Fail(where + "." + key, "can't be set");
        if (auto err = node.assign(value); !err.empty()) Fail(where + "." + key, err);
        // Runs after the assignment, so when it throws the target already holds the refused value
        // and should be dropped.
        CheckRange(key, value, where);
    }
}

std::string FindContentDir() {
    // SDL can return null here, and then the fallback is used; otherwise the string is the
    // caller's to release with SDL_free.
    if (char* base = SDL_GetBasePath()) {
        fs::path p = fs::path(base) / "content";
        SDL_free(base);
        // managers.json marks a real content folder; one without it is passed over for the path
        // set at build time.
        if (fs::exists(p / "managers.json")) return p.string();
    }
    return VELDRAKE_SOURCE_CONTENT;
}

}  // namespace content
