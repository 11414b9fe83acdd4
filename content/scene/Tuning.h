#pragma once
// Reading the tuning files: strict, so the game never runs on half-read values.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace content {

// One line naming the file and the field that is wrong.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TuningFile {
public:
    // Reads and parses `dir/name`; a missing or malformed file is a ContentError.
    TuningFile(const std::string& dir, const std::string& name);
    const nlohmann::json& root() const { return root_; }
    const std::string& name() const { return name_; }

    // The member `key` of `obj`, which must exist; `where` names it in errors ("LevelController").
    const nlohmann::json& Require(const nlohmann::json& obj, const std::string& key, const std::string& where) const;
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

    // Sets every member of `section` on `target` through its console description. Every member
    // marked as tuning must be present, plus `alsoRequired`; unknown members are errors unless
    // listed in `ignored`.
    void Apply(const engine::reflect::TypeInfo& type, void* target, const nlohmann::json& section, const std::string& where,
               const std::vector<std::string>& alsoRequired = {}, const std::vector<std::string>& ignored = {}) const;

    template <class T>
    void Apply(T& target, const nlohmann::json& section, const std::string& where, const std::vector<std::string>& alsoRequired = {},
               const std::vector<std::string>& ignored = {}) const {
        Apply(engine::reflect::TypeOf<T>(), &target, section, where, alsoRequired, ignored);
    }

private:
    std::string name_;
    nlohmann::json root_;
};

// Where the tuning files are: beside the binary, else the source tree's.
std::string FindContentDir();

}  // namespace content
