/*
 * Turns pictures and sound into cache payloads and back, and gives transparent pixels the colour
 * of their neighbours. A payload is a prefix (width and height, or the sample rate) and then the
 * elements as they lie in memory. BeginImage and BeginPcm promise the full size and put the
 * prefix, after which the caller owes exactly the elements. Both Load overloads go through
 * LoadInto and differ in how they check the prefix.
 */
#include "engine/media/MediaCodec.h"

#include <algorithm>
#include <cstring>

#include "engine/media/MediaCache.h"

namespace engine {

// Both payloads are a small prefix and the elements: read whole into the elements' own vector,
// one spare element's worth in front, then the elements moved down over the prefix.
template <class Element, class Check>
bool LoadInto(const MediaCache& cache, const std::string& name, uint64_t key, std::vector<Element>& v, size_t prefix, Check check) {
    // The prefix is later erased as whole elements, so its size must be a multiple of theirs: 8
    // bytes are two 4-byte pixels.
    static_assert(sizeof(Element) <= 4);
    size_t size = 0;
    bool ok = cache.ReadInto(name, key, [&](size_t n) -> uint8_t* {
        // The first test also keeps n - prefix from wrapping below zero. A 4 by 2 picture has n =
        // 40: 32 bytes of pixels make 8 elements, and 2 more hold the prefix.
        if (n < prefix || (n - prefix) % sizeof(Element)) return nullptr;
        size = n;
        v.resize(prefix / sizeof(Element) + (n - prefix) / sizeof(Element));
        return reinterpret_cast<uint8_t*>(v.data());
    });
    if (!ok) return v.clear(), false;
    uint8_t head[8];
    std::memcpy(head, v.data(), prefix);
    if (!check(head, (size - prefix) / sizeof(Element))) return v.clear(), false;
    v.erase(v.begin(), v.begin() + std::ptrdiff_t(prefix / sizeof(Element)));
    return true;
}

bool Load(const MediaCache& cache, const std::string& name, uint64_t key, Image& img) {
    return LoadInto(cache, name, key, img.pixels, 8, [&](const uint8_t* head, size_t count) {
        uint32_t w, h;
        std::memcpy(&w, head, 4);
        std::memcpy(&h, head + 4, 4);
        // The limits come before the product, keeping it at 2^28 at most and both sides within
        // int.
        if (w > 16384 || h > 16384 || count != size_t(w) * size_t(h)) return false;
        img.width = int(w);
        img.height = int(h);
        return true;
    });
}

bool Load(const MediaCache& cache, const std::string& name, uint64_t key, Pcm& pcm) {
    return LoadInto(cache, name, key, pcm.samples, 4, [&](const uint8_t* head, size_t) {
        uint32_t rate;
        std::memcpy(&rate, head, 4);
        if (rate == 0 || rate > 384000) return false;
        pcm.sampleRate = int(rate);
        return true;
    });
}

bool BeginImage(MediaSink& sink, int width, int height) {
    uint32_t head[2] = {uint32_t(width), uint32_t(height)};
    return sink.Begin(sizeof head + size_t(width) * size_t(height) * 4) && sink.Put(head, sizeof head);
}

bool BeginPcm(MediaSink& sink, int sampleRate, size_t samples) {
    uint32_t head = uint32_t(sampleRate);
    return sink.Begin(sizeof head + samples * 2) && sink.Put(&head, sizeof head);
}

bool Store(const MediaCache& cache, const std::string& name, uint64_t key, const Image& img) {
    MediaCache::Writer w(cache, name, key);
    // If a step fails, Commit is skipped and the Writer's destructor drops the temporary file.
    return BeginImage(w, img.width, img.height) && w.Put(img.pixels.data(), Bytes(img)) && w.Commit();
}

bool Store(const MediaCache& cache, const std::string& name, uint64_t key, const Pcm& pcm) {
    MediaCache::Writer w(cache, name, key);
    return BeginPcm(w, pcm.sampleRate, pcm.samples.size()) && w.Put(pcm.samples.data(), Bytes(pcm)) && w.Commit();
}

// Only pixels with alpha 0 change: they take the average colour of the neighbours with some alpha,
// and stay at alpha 0 themselves. Filled pixels therefore never count as neighbours, and colour
// spreads by one pixel. Two neighbours with red 200 and 101 give 301 / 2 = 150. A null above or
// below stands for the picture's edge.
void BleedRow(const uint32_t* above, const uint32_t* row, const uint32_t* below, int width, uint32_t* out) {
    const uint32_t* rows[3] = {above, row, below};
    for (int x = 0; x < width; ++x) {
        if (row[x] >> 24) {
            out[x] = row[x];
            continue;
        }
        unsigned r = 0, g = 0, b = 0, n = 0;
        for (const uint32_t* line : rows) {
            if (!line) continue;
            for (int dx = -1; dx <= 1; ++dx) {
                if (x + dx < 0 || x + dx >= width) continue;
                uint32_t p = line[x + dx];
                if (!(p >> 24)) continue;
                r += (p >> 16) & 255, g += (p >> 8) & 255, b += p & 255, ++n;
            }
        }
        // With no coloured neighbour the pixel stays as it was, which also avoids dividing by
        // zero.
        out[x] = n ? ((r / n) << 16) | ((g / n) << 8) | (b / n) : row[x];
    }
}

void BleedEdges(Image& img) {
    // Three rows of the picture as it was, rather than a copy of all of it.
    const size_t w = size_t(std::max(0, img.width));
    std::vector<uint32_t> was(3 * w), out(w);
    for (int y = 0; y < img.height; ++y) {
        uint32_t* row = img.pixels.data() + size_t(y) * w;
        uint32_t* prev = was.data() + size_t((y + 2) % 3) * w;  // row y-1 as it was
        uint32_t* cur = was.data() + size_t(y % 3) * w;
        // Saved before the row is overwritten, since the next row reads it as prev: row 3 goes to
        // slot 0, and for y = 4 prev is slot (4 + 2) % 3 = 0.
        std::copy(row, row + w, cur);
        const uint32_t* below = y + 1 < img.height ? row + w : nullptr;  // not bled yet
        BleedRow(y > 0 ? prev : nullptr, cur, below, int(w), out.data());
        std::copy(out.begin(), out.end(), row);
    }
}

}  // namespace engine
