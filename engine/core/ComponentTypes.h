#pragma once
// Component types as small numbers: a lookup compares integers instead of walking type names the
// way dynamic_cast does. Used on the main thread only, as is all of the engine.
#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace types {

// The number of a type, the same for the whole process; numbers are dense, from 1.
uint32_t IdOf(const std::type_info& type);
template <class T>
uint32_t Id() {
    static const uint32_t id = IdOf(typeid(T));
    return id;
}

// Whether the component type numbered `concrete` is a T (derives from it), asked of one of its
// components the first time and remembered: 0 not asked yet, 1 yes, 2 no.
template <class T>
bool Derives(uint32_t concrete, Component* sample) {
    static std::array<uint8_t, 512> known{};  // a fixed table: a first question in play allocates nothing
    if (concrete >= known.size()) return dynamic_cast<T*>(sample) != nullptr;
    if (!known[concrete]) known[concrete] = dynamic_cast<T*>(sample) ? 1 : 2;
    return known[concrete] == 1;
}

}  // namespace types
}  // namespace engine
