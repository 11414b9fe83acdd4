#pragma once
// Faith and crystals are 32-bit whole numbers: sums and multiples stop at the ends of the
// int range instead of wrapping (a wrapped balance would turn a rich player into a debtor).
#include <cstdint>
#include <limits>

namespace amounts {

constexpr int Clamp(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

constexpr int SaturatingAdd(int a, int b) { return Clamp(std::int64_t{a} + b); }

constexpr int SaturatingMul(int a, int b) { return Clamp(std::int64_t{a} * b); }

// Adds `b` to `a` in place and returns the new value.
constexpr int AddTo(int& a, int b) { return a = SaturatingAdd(a, b); }

}  // namespace amounts
