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
    // The member `key` of `obj` as a T (text, flag or whole number in its field's range).
    template <class T>
    T Read(const nlohmann::json& obj, const std::string& key, const std::string& where) const {
        const nlohmann::json& v = Require(obj, key, where);
        if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) Fail(where + "." + key, "expected a text, got " + v.dump());
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) Fail(where + "." + key, "expected true or false, got " + v.dump());
        } else {
            static_assert(std::is_same_v<T, int>);
            if (!v.is_number_integer()) Fail(where + "." + key, "expected a whole number, got " + v.dump());
            CheckRange(key, v, where);
        }
        return v.get<T>();
    }
    // Fails unless every number in `value` is inside the range the field `key` may take.
    void CheckRange(const std::string& key, const nlohmann::json& value, const std::string& where) const;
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
