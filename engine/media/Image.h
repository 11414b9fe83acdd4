#pragma once
// A picture in memory: what the art generators produce and the renderer uploads.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels are 0xAARRGGBB, row-major, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
