/*
 * Holds a colour as four floats, opaque white by default, and unpacks 0xRRGGBB integers into it.
 */
#pragma once
#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    // 0x101018 gives 16/255, 16/255 and 24/255; alpha is passed separately.
    static Color Hex(uint32_t rgb, float alpha = 1.f) {
        return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
    }
};

}  // namespace engine
