#include "engine/core/Math.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

// The angle and scale of the last matrices read, by their turning part's bits, in a small table
// indexed by a hash of those bits. Per thread, as art is drawn on workers too.
struct Reading {
    uint32_t key[4];
    bool made = false, scaled = false;
    float angle = 0;
    Vec2 scale{};
};
constexpr size_t kReadings = 64;
thread_local Reading readings[kReadings];

Reading& ReadingOf(const Affine& m) {
    const uint32_t k[4] = {std::bit_cast<uint32_t>(m.a), std::bit_cast<uint32_t>(m.b), std::bit_cast<uint32_t>(m.c),
                           std::bit_cast<uint32_t>(m.d)};
    const uint64_t h = (uint64_t(k[0]) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(k[1]) * 0xC2B2AE3D27D4EB4Full) ^
                       (uint64_t(k[2]) * 0x165667B19E3779F9ull) ^ (uint64_t(k[3]) * 0x27D4EB2F165667C5ull);
    Reading& r = readings[(h >> 58) & (kReadings - 1)];
    if (!r.made || r.key[0] != k[0] || r.key[1] != k[1] || r.key[2] != k[2] || r.key[3] != k[3]) {
        r.key[0] = k[0], r.key[1] = k[1], r.key[2] = k[2], r.key[3] = k[3];
        r.angle = (m.a * m.d - m.b * m.c >= 0 ? Affine::Atan2(m.b, m.a) : Affine::Atan2(-m.c, m.d)) / kDegToRad;
        r.made = true;
        r.scaled = false;
    }
    return r;
}

}  // namespace

float Affine::angleDegrees() const { return ReadingOf(*this).angle; }

Vec2 Affine::scale() const {
    Reading& r = ReadingOf(*this);
    if (!r.scaled) {
        float t = r.angle * kDegToRad, cs = 1, sn = t;
        if (t != 0) cs = std::cos(t), sn = std::sin(t);
        r.scale = {a * cs + b * sn, d * cs - c * sn};
        r.scaled = true;
    }
    return r.scale;
}

}  // namespace engine
