/*
 * Get and GetFitting build a key from the text and its layout, return the cached texture on a hit,
 * and otherwise render, upload and insert a new one. The list runs from most to least recently
 * used, and the index maps each key to its list node, so lookups reorder the list and evictions
 * take its back. Each hit or insert is stamped with the number given to SetFrame, which has to
 * keep rising for the age-based drops to work. GetFitting also remembers which size fitted, apart
 * from the textures.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <limits>

#include "engine/core/HeapCount.h"

namespace engine {

namespace {
int TtfAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}
// Opening the file up front lets SetFont report a bad path at once instead of at the first draw.
bool Readable(const std::string& path) {
    if (path.empty()) return false;
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
    if (!f) return false;
    SDL_RWclose(f);
    return true;
}
}  // namespace

// A capacity of 0 becomes 1, since Insert evicts while the count is at or above capacity and would
// otherwise pop an empty list.
TextCache::TextCache(SDL_Renderer* renderer, size_t capacity) : renderer_(renderer), capacity_(capacity ? capacity : 1) {
    ttfUp_ = TTF_Init() == 0;
    if (!ttfUp_) std::fprintf(stderr, "veldrake: text is off, SDL_ttf did not start: %s\n", TTF_GetError());
}

// Fonts have to be closed before TTF_Quit. The renderer is not owned and must outlive the cache,
// whose textures belong to it.
TextCache::~TextCache() {
    Clear();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttfUp_) TTF_Quit();
}

bool TextCache::SetFont(const std::string& path, const std::string& boldPath) {
    // Cached textures and fitted sizes depend on the old face, so they go even if the new font
    // fails to load.
    Clear();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    path_.clear();
    boldPath_.clear();
    if (!ttfUp_) return false;
    if (!Readable(path)) {
        std::fprintf(stderr, "veldrake: font file not found or unreadable: '%s' (text will not be drawn)\n", path.c_str());
        return false;
    }
    path_ = path;
    if (!boldPath.empty()) {
        if (Readable(boldPath)) boldPath_ = boldPath;
        else std::fprintf(stderr, "veldrake: bold font file not found: '%s' (using the regular face)\n", boldPath.c_str());
    }
    return true;
}

// A failed open clears path_, which stops Get and GetFitting for every text, cached or not, until
// SetFont succeeds again.
TTF_Font* TextCache::Font(int size, bool bold) {
    if (path_.empty() || size <= 0) return nullptr;
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    bool ownBold = bold && !boldPath_.empty();
    TTF_Font* f = TTF_OpenFont((ownBold ? boldPath_ : path_).c_str(), size);
    if (!f) {
        std::fprintf(stderr, "veldrake: could not open font '%s' at %d: %s\n", path_.c_str(), size, TTF_GetError());
        path_.clear();  // one message, not one per frame
        return nullptr;
    }
    // The style stays on the font object; regular text of this size has its own entry in fonts_
    // and is unaffected.
    if (bold && !ownBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

bool TextCache::Measure(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align, int& w, int& h) {
    TTF_Font* f = Font(size, bold);
    if (!f) return false;
    // A single unwrapped line is measured without drawing. Wrapped or multi-line text is rendered
    // and its surface's size taken.
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) return TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
    TTF_SetFontWrappedAlign(f, TtfAlign(align));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) return false;
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return true;
}

// Bold centred "Play" at size 28 with wrap width 300 gives "28b300a1|Play".
static std::string Key(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align) {
    return std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" + std::to_string(int(align)) + "|" + text;
}

// The pointer stays good while its entry is cached; a later call that inserts a text may evict it.
const TextCache::Text* TextCache::Get(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align) {
    if (text.empty() || path_.empty()) return nullptr;
    std::string key = Key(text, size, bold, wrapWidth, align);
    if (const Text* t = Lookup(key)) return t;
    return Render(key, text, size, bold, wrapWidth, align);
}

const TextCache::Text* TextCache::GetFitting(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align, int fitW,
                                             int fitH) {
    if (text.empty() || path_.empty()) return nullptr;
    std::string fitKey = Key(text, size, bold, wrapWidth, align) + "|" + std::to_string(fitW) + "x" + std::to_string(fitH);
    // Only the size is remembered here, so Get renders again if the texture has been evicted.
    if (auto it = fitSizes_.find(fitKey); it != fitSizes_.end()) return Get(text, it->second, bold, wrapWidth, align);
    int chosen = std::max(size, 1);
    // Sizes drop one point at a time: if 28 is asked and 21 is the first to fit, eight sizes are
    // measured. At kMinFitSize or below the search ends whether or not the text fits.
    for (int s = chosen;; --s) {
        int w = 0, h = 0;
        if (!Measure(text, s, bold, wrapWidth, align, w, h)) return nullptr;
        chosen = s;
        if ((w <= fitW && h <= fitH) || s <= kMinFitSize) break;
    }
    // Dropping the whole map costs only repeated measuring; textures are untouched.
    if (fitSizes_.size() > capacity_ * 4) fitSizes_.clear();
    fitSizes_[fitKey] = chosen;
    return Get(text, chosen, bold, wrapWidth, align);
}

const TextCache::Text* TextCache::Lookup(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing moves the node without copying it, so the iterator held in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->used = frame_;
    return &it->second->text;
}

const TextCache::Text* TextCache::Render(const std::string& key, const std::string& text, int size, bool bold, int wrapWidth,
                                         TextAlign align) {
    TTF_Font* f = Font(size, bold);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, TtfAlign(align));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) return nullptr;
    Text t;
    // Asked before the upload, at four bytes a pixel: 200 x 40 asks for 32000. The new text is not
    // in the list yet, so DropOldest cannot pick it.
    if (makeRoom) makeRoom(size_t(s->w) * size_t(s->h) * 4);
    {
        heap::DriverScope driver;
        t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    }
    t.width = s->w;
    t.height = s->h;
    t.size = size;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    Insert(key, t);
    return &entries_.front().text;
}

// The key must not be cached already, as after a failed Lookup; a duplicate would take over the
// index slot of the older entry.
void TextCache::Insert(const std::string& key, Text t) {
    while (entries_.size() >= capacity_) PopBack();
    entries_.push_front(Entry{key, t, frame_});
    index_[key] = entries_.begin();
    bytes_ += size_t(t.width) * size_t(t.height) * 4;
}

void TextCache::PopBack() {
    Entry& last = entries_.back();
    {
        heap::DriverScope driver;
        SDL_DestroyTexture(last.text.texture);
    }
    bytes_ -= size_t(last.text.width) * size_t(last.text.height) * 4;
    // The key lives in the entry, so the index is erased before the entry is popped.
    index_.erase(last.key);
    entries_.pop_back();
}

// The maximum keeps an empty cache from ever looking like the holder of the oldest texture.
uint64_t TextCache::oldestUse() const { return entries_.empty() ? std::numeric_limits<uint64_t>::max() : entries_.back().used; }

void TextCache::DropOldest() {
    if (!entries_.empty()) PopBack();
}

void TextCache::DropIdle(uint64_t before) {
    while (!entries_.empty() && entries_.back().used < before) PopBack();
}

void TextCache::Clear() {
    {
        heap::DriverScope driver;
        for (auto& e : entries_) SDL_DestroyTexture(e.text.texture);
    }
    entries_.clear();
    index_.clear();
    fitSizes_.clear();
    bytes_ = 0;
}

}  // namespace engine
