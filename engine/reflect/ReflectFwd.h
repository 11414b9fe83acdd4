#pragma once
// The console names a component's declaration needs (its `Reflect` and `Type`), without the JSON
// library and the codecs behind them: those are in Reflect.h, for the files that describe a type.
#include <string>
#include <vector>

namespace engine::reflect {

// Enumerations name their values 0..n-1; specialise through VELDRAKE_ENUM_NAMES.
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

struct TypeInfo;
template <class T>
class Builder;
template <class T>
const TypeInfo& TypeOf();

}  // namespace engine::reflect

// Names the values 0..n-1 of an enumeration for the console and the dump (use at global scope).
#define VELDRAKE_ENUM_NAMES(E, ...)                                              \
    template <>                                                                  \
    struct engine::reflect::EnumNames<E> {                                       \
        static constexpr bool defined = true;                                    \
        static const std::vector<std::string>& names() {                         \
            static const std::vector<std::string> n{__VA_ARGS__};                \
            return n;                                                            \
        }                                                                        \
    }
