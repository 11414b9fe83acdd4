#include "engine/media/MediaCodec.h"

#include <cstring>

#include "engine/media/MediaCache.h"

namespace engine {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v;
    std::memcpy(&v, in.data() + at, 4);
    return v;
}

}  // namespace

void Encode(const Image& img, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(8 + img.pixels.size() * 4);
    Put32(out, uint32_t(img.width));
    Put32(out, uint32_t(img.height));
    const auto* p = reinterpret_cast<const uint8_t*>(img.pixels.data());
    out.insert(out.end(), p, p + img.pixels.size() * 4);
}

bool Decode(const std::vector<uint8_t>& in, Image& img) {
    if (in.size() < 8) return false;
    uint32_t w = Get32(in, 0), h = Get32(in, 4);
    if (w > 16384 || h > 16384 || in.size() != 8 + size_t(w) * size_t(h) * 4) return false;
    img.width = int(w);
    img.height = int(h);
    img.pixels.resize(size_t(w) * size_t(h));
    std::memcpy(img.pixels.data(), in.data() + 8, img.pixels.size() * 4);
    return true;
}

void Encode(const Pcm& pcm, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(4 + pcm.samples.size() * 2);
    Put32(out, uint32_t(pcm.sampleRate));
    const auto* p = reinterpret_cast<const uint8_t*>(pcm.samples.data());
    out.insert(out.end(), p, p + pcm.samples.size() * 2);
}

bool Decode(const std::vector<uint8_t>& in, Pcm& pcm) {
    if (in.size() < 4 || (in.size() - 4) % 2 != 0) return false;
    uint32_t rate = Get32(in, 0);
    if (rate == 0 || rate > 384000) return false;
    pcm.sampleRate = int(rate);
    pcm.samples.resize((in.size() - 4) / 2);
    std::memcpy(pcm.samples.data(), in.data() + 4, pcm.samples.size() * 2);
    return true;
}

// Both payloads are a small prefix and the elements: read whole into the elements' own vector,
// one spare element's worth in front, then the elements moved down over the prefix.
template <class Element, class Check>
bool LoadInto(const MediaCache& cache, const std::string& name, uint64_t key, std::vector<Element>& v, size_t prefix, Check check) {
    static_assert(sizeof(Element) <= 4);
    size_t size = 0;
    bool ok = cache.ReadInto(name, key, [&](size_t n) -> uint8_t* {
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

void BleedEdges(Image& img) {
    Image src = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (src.at(x, y) >> 24) continue;
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!src.contains(x + dx, y + dy)) continue;
                    uint32_t p = src.at(x + dx, y + dy);
                    if (!(p >> 24)) continue;
                    r += (p >> 16) & 255, g += (p >> 8) & 255, b += p & 255, ++n;
                }
            if (n) img.at(x, y) = ((r / n) << 16) | ((g / n) << 8) | (b / n);
        }
}

}  // namespace engine
