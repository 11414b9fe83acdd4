/*
 * Reads and writes the two volumes as one small JSON object. Reading gives both volumes or none,
 * and fills in problem only when a file exists but can't be used. Writing fills a temporary file
 * beside the target and then renames it over the target, so a write that fails halfway leaves the
 * previous file whole.
 */
#include "game/ui/SettingsFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path FilePath(const std::string& folder) { return fs::path(folder) / "settings.json"; }

bool Volume(const nlohmann::json& root, const char* name, float& out, std::string* problem) {
    auto it = root.find(name);
    // Both ends are allowed: 0 and 1 pass, while 1.2, a string or a missing key is refused.
    if (it == root.end() || !it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 1)) {
        if (problem) *problem = std::string("settings.json: \"") + name + "\" must be a number from 0 to 1";
        return false;
    }
    out = it->get<float>();
    return true;
}

}  // namespace

std::optional<KeptVolumes> ReadKeptVolumes(const std::string& folder, std::string* problem) {
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(FilePath(folder), ec)) return std::nullopt;
    std::ifstream in(FilePath(folder), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text, an empty file included, comes back as a
    // discarded value, which the next check catches.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (problem) *problem = "settings.json: not a JSON object";
        return std::nullopt;
    }
    KeptVolumes v;
    if (!Volume(root, "music", v.music, problem) || !Volume(root, "effects", v.effects, problem)) return std::nullopt;
    return v;
}

bool WriteKeptVolumes(const std::string& folder, const KeptVolumes& v, std::string* problem) {
    // Without a folder there is nowhere to keep anything; this counts as success, so the caller
    // logs nothing.
    if (folder.empty()) return true;
    const fs::path target = FilePath(folder);
    const fs::path tmp = target.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"music", v.music}, {"effects", v.effects}}.dump() << '\n';
        // Flushing brings out errors still held in the buffer before the check below, and the
        // block's end closes the file before it is renamed.
        out.flush();
        if (!out) {
            if (problem) *problem = "settings.json: can't write " + tmp.string();
            return false;
        }
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        if (problem) *problem = "settings.json: can't replace " + target.string();
        // This error is dropped, since the failed rename is already reported; passing it keeps
        // remove from throwing.
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}
