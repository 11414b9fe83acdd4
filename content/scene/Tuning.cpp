/*
 * Loads a JSON tuning file into memory and copies its sections onto game objects through their
 * reflected members. Problems in reading, parsing or applying end in a ContentError, so callers
 * need no error codes. The directory lookup at the end supplies the path such files are opened
 * from.
 */
#include "content/scene/Tuning.h"

#include <SDL.h>

#include <algorithm>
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
    try {
        root_ = json::parse(ss.str());
    } catch (const json::parse_error& e) {
        throw ContentError(path.string() + ": not valid JSON: " + e.what());
    }
    // A bare array or number is valid JSON too, but root() is searched by key.
    if (!root_.is_object()) throw ContentError(path.string() + ": expected a JSON object at the top");
}

void TuningFile::Fail(const std::string& where, const std::string& problem) const {
    throw ContentError(name_ + ": " + where + ": " + problem);
}

const json& TuningFile::Require(const json& obj, const std::string& key, const std::string& where) const {
    if (!obj.is_object()) Fail(where, "expected an object");
    auto it = obj.find(key);
    if (it == obj.end()) Fail(where + "." + key, "missing");
    return *it;
}

void TuningFile::Apply(const engine::reflect::TypeInfo& type, void* target, const json& section, const std::string& where,
                       const std::vector<std::string>& alsoRequired, const std::vector<std::string>& ignored) const {
    if (!section.is_object()) Fail(where, "expected an object");
    std::vector<std::string> required = alsoRequired;
    // Walking the base chain makes inherited tuning members required as well.
    for (const engine::reflect::TypeInfo* t = &type; t; t = t->base)
        for (auto& [n, m] : t->members)
            if (m.tuning) required.push_back(n);
    // Presence is checked before anything is written, so a missing key leaves the target
    // untouched. A bad value found in the next loop does not undo the members already assigned.
    for (auto& key : required)
        if (!section.contains(key)) Fail(where + "." + key, "missing");
    for (auto& [key, value] : section.items()) {
        if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
        const engine::reflect::Member* m = type.Find(key);
        if (!m || !m->get) Fail(where + "." + key, "not a known field");
        engine::reflect::Node node = m->get(target);
        if (!node.assign) Fail(where + "." + key, "can't be set");
        // assign returns its problem as text, and an empty text means success.
        if (auto err = node.assign(value); !err.empty()) Fail(where + "." + key, err);
    }
}

std::string FindContentDir() {
    // SDL allocates this string, so it is freed once the path has copied it. A null result falls
    // through to the source tree.
    if (char* base = SDL_GetBasePath()) {
        fs::path p = fs::path(base) / "content";
        SDL_free(base);
        // The folder counts only if managers.json is in it; an empty content folder is passed
        // over.
        if (fs::exists(p / "managers.json")) return p.string();
    }
    return VELDRAKE_SOURCE_CONTENT;
}

}  // namespace content
