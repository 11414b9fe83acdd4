#pragma once
// Random numbers that are the same on every platform for the same seed. std::mt19937_64's
// sequence is fixed by the C++ standard, but the standard's distributions are not (each standard
// library reduces the draws its own way), so the game reduces them itself, here.
#include <cstdint>
#include <random>

namespace engine {

// Uniform whole number in [0, n); 0 when n <= 0. Draws above the largest multiple of n are
// drawn again, so every value is equally likely.
int UniformInt(std::mt19937_64& rng, int n);

// Uniform real number in the closed range [lo, hi] (either order): 53 bits of one draw, spread
// over [0, 1] with both ends included.
float UniformReal(std::mt19937_64& rng, float lo, float hi);

}  // namespace engine
