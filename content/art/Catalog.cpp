#include <algorithm>
#include <unordered_map>

#include "content/art/Art.h"
#include "content/art/Sprites.h"
#include "engine/media/MediaCache.h"
#include "engine/media/MediaCodec.h"

namespace content {

namespace {

struct Catalog {
    art::SpriteList list;
    std::unordered_map<std::string, size_t> index;
    std::vector<std::string> names;

    Catalog() {
        art::addBuildings(list);
        art::addTowers(list);
        art::addPlatforms(list);
        art::addSkies(list);
        art::addMonsters(list);
        art::addEffects(list);
        art::addFigures(list);
        art::addIcons(list);
        art::addUi(list);
        art::addLogo(list);
        art::addSkillParts(list);
        art::addSkinArt(list);
        for (size_t i = 0; i < list.size(); ++i) {
            index.emplace(list[i].name, i);
            names.push_back(list[i].name);
        }
    }
};

const Catalog& catalog() {
    static const Catalog c;
    return c;
}

const art::SpriteEntry* Find(const std::string& name) {
    const Catalog& c = catalog();
    auto it = c.index.find(name);
    return it == c.index.end() ? nullptr : &c.list[it->second];
}

// A canvas is 16 bytes a pixel: a full-screen one is 14 MB. Sprites bigger than this are drawn a
// strip of about a megabyte of canvas at a time (their generator run once a strip), smaller ones whole.
constexpr size_t kStripPixels = 128 * 1024;
constexpr size_t kStripCanvasBytes = 1u << 20;

// Draws `e` strip by strip, handing each strip's rows [y0, y1) to `out` in order, bled at the edges
// when `bleed` (the cache's pixels). False when the sprite can't be drawn so (small, or its
// generator needs the whole canvas): nothing was handed on then, unless the generator changed its
// mind midway (`out` saw rows; the caller starts again whole).
template <class Out>
bool Strips(const art::SpriteEntry& e, bool bleed, int& w, int& h, bool& started, Out&& out) {
    started = false;
    {
        // A probe with no rows at all: the size, and whether it draws only pixel by pixel.
        art::Strip probe;
        art::StripScope scope(probe);
        art::Canvas c = e.make();
        if (!c.drawing(probe) || probe.spoilt) return false;
        w = c.width(), h = c.height();
    }
    if (w <= 0 || h <= 0 || size_t(w) * size_t(h) < kStripPixels) return false;
    const int rows = std::max(16, int(kStripCanvasBytes / (size_t(w) * sizeof(art::Color))));
    // Each strip's pixels need one row around them for the transparent pixels' colour, and
    // bleeding one more; so the canvas holds two rows more each side than it hands on.
    std::vector<uint32_t> img, bled;
    for (int y0 = 0; y0 < h; y0 += rows) {
        int y1 = std::min(h, y0 + rows);
        art::Strip s;
        s.y0 = y0 - 2, s.y1 = y1 + 2;
        art::StripScope scope(s);
        art::Canvas c = e.make();
        int i0 = bleed ? std::max(0, y0 - 1) : y0, i1 = bleed ? std::min(h, y1 + 1) : y1;
        img.resize(size_t(w) * size_t(i1 - i0));
        if (c.drawing(s)) c.toRows(i0, i1, img.data());
        if (!c.drawing(s) || s.spoilt) return false;
        const uint32_t* rowsOut = img.data();
        if (bleed) {
            bled.resize(size_t(w) * size_t(y1 - y0));
            for (int y = y0; y < y1; ++y) {
                const uint32_t* row = img.data() + size_t(y - i0) * size_t(w);
                engine::BleedRow(y > 0 ? row - w : nullptr, row, y + 1 < h ? row + w : nullptr, w, bled.data() + size_t(y - y0) * size_t(w));
            }
            rowsOut = bled.data();
        }
        started = true;
        if (!out(y0, y1, rowsOut)) return false;
    }
    return true;
}

}  // namespace

engine::Image MakeSprite(const std::string& name) {
    const art::SpriteEntry* e = Find(name);
    if (!e) return {};
    engine::Image img;
    int w = 0, h = 0;
    bool started = false;
    bool drawn = Strips(*e, false, w, h, started, [&](int y0, int y1, const uint32_t* rows) {
        if (img.empty()) img = engine::Image(w, h);
        std::copy(rows, rows + size_t(w) * size_t(y1 - y0), img.pixels.begin() + std::ptrdiff_t(size_t(y0) * size_t(w)));
        return true;
    });
    if (drawn) return img;
    return e->make().toImage();
}

bool StreamSprite(const std::string& name, engine::MediaSink& sink) {
    const art::SpriteEntry* e = Find(name);
    if (!e) return false;
    int w = 0, h = 0;
    bool started = false, begun = false;
    bool drawn = Strips(*e, true, w, h, started, [&](int y0, int y1, const uint32_t* rows) {
        if (!begun && !(begun = engine::BeginImage(sink, w, h))) return false;
        return sink.Put(rows, size_t(w) * size_t(y1 - y0) * 4);
    });
    if (drawn) return true;
    if (started || begun) return false;  // the sink has pieces: the caller makes it whole
    engine::Image img = e->make().toImage();
    engine::BleedEdges(img);
    return engine::BeginImage(sink, img.width, img.height) && sink.Put(img.pixels.data(), img.pixels.size() * 4);
}

const std::vector<std::string>& SpriteNames() { return catalog().names; }

}  // namespace content
