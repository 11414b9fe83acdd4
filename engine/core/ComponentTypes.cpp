/*
 * Numbers types by first request: with two already in the map a third gets 3, and asking again
 * returns the stored number.
 */
#include "engine/core/ComponentTypes.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine::types {

uint32_t IdOf(const std::type_info& type) {
    static std::mutex lock;
    static std::unordered_map<std::type_index, uint32_t> ids;
    std::lock_guard<std::mutex> hold(lock);
    auto [it, added] = ids.try_emplace(std::type_index(type), uint32_t(ids.size() + 1));
    return it->second;
}

}  // namespace engine::types
