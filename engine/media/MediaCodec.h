#pragma once
// Pictures and sounds as cache file payloads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/Pcm.h"

namespace engine {

void Encode(const Image& img, std::vector<uint8_t>& out);
bool Decode(const std::vector<uint8_t>& in, Image& img);  // false on a payload of the wrong shape
void Encode(const Pcm& pcm, std::vector<uint8_t>& out);
bool Decode(const std::vector<uint8_t>& in, Pcm& pcm);

// A cached item read straight into its own memory (no second copy of the payload); false when the
// file is missing, damaged or of the wrong shape.
class MediaCache;
bool Load(const MediaCache& cache, const std::string& name, uint64_t key, Image& img);
bool Load(const MediaCache& cache, const std::string& name, uint64_t key, Pcm& pcm);

inline size_t Bytes(const Image& img) { return img.pixels.size() * 4; }
inline size_t Bytes(const Pcm& pcm) { return pcm.samples.size() * 2; }

// Transparent pixels take their opaque neighbours' colour, so smooth scaling leaves no dark fringe.
void BleedEdges(Image& img);

}  // namespace engine
