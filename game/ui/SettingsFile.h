#pragma once
// The player's volumes, kept in "settings.json" beside the record (the record keeps its own
// format and never holds them): {"music": 0.5, "effects": 0.8}, each from 0 to 1.
#include <optional>
#include <string>

struct KeptVolumes {
    float music = 0;
    float effects = 0;
};

// Nothing when the folder has no such file; a file that can't be used gives nothing and says why.
std::optional<KeptVolumes> ReadKeptVolumes(const std::string& folder, std::string* problem);
// Writes a temporary file and renames it over the old one. False with the reason on failure.
bool WriteKeptVolumes(const std::string& folder, const KeptVolumes& v, std::string* problem);
