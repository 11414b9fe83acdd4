#pragma once
// The game's generated art and sound, made on worker threads and cached in the user's cache
// folder (see docs/art.md). The app opens one `Media` for a window; the headless game has none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/MediaStore.h"
#include "engine/media/Pcm.h"

namespace content {

// The generators' version: a hash of their sources, so any change to a drawing or a sound makes
// its cached copy stale.
uint64_t MediaVersion();
uint64_t SpriteKey(const std::string& name, uint64_t version = MediaVersion());
uint64_t ClipKey(const std::string& name, uint64_t version = MediaVersion());

class Media {
public:
    // `cacheFolder` empty: made and held in memory only. Nothing starts until `Start`.
    explicit Media(const std::string& cacheFolder);
    ~Media();

    // Starts the workers: sprites named in `firstSprites` first, in that order, then clips in
    // catalog order (the menu's theme leads), then the other sprites. The first `holdSprites` of them
    // stay in memory until drawn; the others are read back from disk when asked.
    void Start(const std::vector<std::string>& firstSprites, int threads = DefaultThreads(), size_t holdSprites = SIZE_MAX);
    static int DefaultThreads();
    // The game has started: the workers give way to its frames.
    void Yield() {
        art_->Yield();
        sound_->Yield();
    }

    engine::MediaStore<engine::Image>& art() { return *art_; }
    engine::MediaStore<engine::Pcm>& sound() { return *sound_; }

    // The one the app opened, or null (headless): clips and the renderer go through it.
    static Media* Current();

private:
    std::unique_ptr<engine::MediaStore<engine::Image>> art_;
    std::unique_ptr<engine::MediaStore<engine::Pcm>> sound_;
};

// A clip's samples without waiting when a `Media` is open; otherwise made now.
engine::MediaState ClipSamples(const std::string& name, std::shared_ptr<const engine::Pcm>& out);

}  // namespace content
