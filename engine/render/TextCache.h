#pragma once
// Text as textures: one TTF font per (size, bold), rendered lines cached with a bound.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/Ui.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;  // white on transparent: colour comes from the draw's colour mod
        int width = 0;
        int height = 0;
        int size = 0;  // the point size it was rendered at (smaller than asked when shrunk to fit)
    };

    explicit TextCache(SDL_Renderer* renderer, size_t capacity = 384);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False, with one message naming the path, when the file can't be opened; text is then not drawn.
    // Without a bold file, bold is the regular face emboldened.
    bool SetFont(const std::string& path, const std::string& boldPath = "");
    bool hasFont() const { return !path_.empty(); }

    // `wrapWidth` 0: lines break only at '\n'. Null for empty text or no font.
    const Text* Get(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align);
    // The largest size up to `size` whose lines fit in fitW x fitH (the smallest tried when none does).
    const Text* GetFitting(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align, int fitW, int fitH);

    size_t count() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
    void Clear();

    // Residency, with the renderer's sprites: asked before a new text texture of `bytes` is made.
    std::function<void(size_t bytes)> makeRoom;
    void SetFrame(uint64_t frame) { frame_ = frame; }
    size_t bytes() const { return bytes_; }  // text textures resident now
    uint64_t oldestUse() const;  // the frame the least recently drawn text was last drawn; max when none
    void DropOldest();
    void DropIdle(uint64_t before);  // every text last drawn before that frame

    static constexpr int kMinFitSize = 8;

private:
    struct Entry {
        std::string key;
        Text text;
        uint64_t used = 0;  // frame last drawn
    };
    void PopBack();
    TTF_Font* Font(int size, bool bold);
    const Text* Render(const std::string& key, const std::string& text, int size, bool bold, int wrapWidth, TextAlign align);
    const Text* Lookup(const std::string& key);
    void Insert(const std::string& key, Text t);
    bool Measure(const std::string& text, int size, bool bold, int wrapWidth, TextAlign align, int& w, int& h);

    SDL_Renderer* renderer_;
    size_t capacity_;
    std::string path_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<std::string, int> fitSizes_;  // fit key -> chosen size
    bool ttfUp_ = false;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace engine
