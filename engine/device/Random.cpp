#include "engine/device/Random.h"

#include <algorithm>
#include <limits>

namespace engine {

int UniformInt(std::mt19937_64& rng, int n) {
    if (n <= 0) return 0;
    const std::uint64_t range = std::uint64_t(n);
    // 2^64 mod n, computed without overflowing: the draws below it would favour small values.
    const std::uint64_t skip = (std::numeric_limits<std::uint64_t>::max() - range + 1) % range;
    std::uint64_t x = rng();
    while (x < skip) x = rng();
    return int(x % range);
}

float UniformReal(std::mt19937_64& rng, float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    constexpr double kTop = double((std::uint64_t(1) << 53) - 1);
    const double u = double(rng() >> 11) / kTop;  // 0 and 1 both reachable
    const double v = double(lo) + u * (double(hi) - double(lo));
    return std::clamp(float(v), lo, hi);
}

}  // namespace engine
