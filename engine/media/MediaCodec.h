#pragma once
// Pictures and sounds as cache file payloads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/Pcm.h"

namespace engine {

// A cached item read straight into its own memory (no second copy of the payload); false when the
// file is missing, damaged or of the wrong shape.
class MediaCache;
class MediaSink;
bool Load(const MediaCache& cache, const std::string& name, uint64_t key, Image& img);
bool Load(const MediaCache& cache, const std::string& name, uint64_t key, Pcm& pcm);
// Written from the item's own memory (no encoded copy); false when it can't be.
bool Store(const MediaCache& cache, const std::string& name, uint64_t key, const Image& img);
bool Store(const MediaCache& cache, const std::string& name, uint64_t key, const Pcm& pcm);
// An image's or a clip's payload head (what precedes its pixels or samples), for a maker that
// streams the rest into a MediaSink itself.
bool BeginImage(MediaSink& sink, int width, int height);
bool BeginPcm(MediaSink& sink, int sampleRate, size_t samples);

inline size_t Bytes(const Image& img) { return img.pixels.size() * 4; }
inline size_t Bytes(const Pcm& pcm) { return pcm.samples.size() * 2; }

// Transparent pixels take their opaque neighbours' colour, so smooth scaling leaves no dark fringe.
void BleedEdges(Image& img);
// One row of it: `row` bled into `out` from the rows around it as they were before any bleeding
// (`above` or `below` null at an edge). Lets a maker bleed a picture a strip at a time.
void BleedRow(const uint32_t* above, const uint32_t* row, const uint32_t* below, int width, uint32_t* out);

}  // namespace engine
