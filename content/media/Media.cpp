#include "content/media/Media.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "MediaStamp.h"
#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "engine/media/MediaCodec.h"

namespace content {

namespace {

// Bump when what a generator's output means changes without its sources changing.
constexpr uint64_t kFormat = 1;

std::atomic<Media*> current{nullptr};

std::string SubFolder(const std::string& root, const char* sub) { return root.empty() ? root : root + "/" + sub; }

}  // namespace

uint64_t MediaVersion() { return VELDRAKE_MEDIA_STAMP ^ (kFormat * 0x9e3779b97f4a7c15ull); }

uint64_t SpriteKey(const std::string& name, uint64_t version) { return engine::MediaKey("sprite", version, name); }

uint64_t ClipKey(const std::string& name, uint64_t version) {
    // A clip's parameters are its name and length.
    return engine::MediaKey("clip", version, name + "/" + std::to_string(ClipSeconds(name)));
}

Media::Media(const std::string& cacheFolder) {
    std::vector<engine::MediaStore<engine::Image>::Entry> sprites;
    for (const std::string& name : SpriteNames())
        sprites.push_back({name, SpriteKey(name), [name] {
                               engine::Image img = MakeSprite(name);
                               engine::BleedEdges(img);  // here, off the main thread, not at upload
                               return img;
                           },
                           [name](engine::MediaSink& sink) { return StreamSprite(name, sink); }});
    std::vector<engine::MediaStore<engine::Pcm>::Entry> clips;
    for (const std::string& name : ClipNames()) {
        clips.push_back({name, ClipKey(name), [name] { return MakeClip(name); }, {}});
        if (Streams(name)) clips.back().stream = [name](engine::MediaSink& sink) { return StreamClip(name, sink); };
    }
    art_ = std::make_unique<engine::MediaStore<engine::Image>>(std::move(sprites), engine::MediaCache(SubFolder(cacheFolder, "art")));
    sound_ = std::make_unique<engine::MediaStore<engine::Pcm>>(std::move(clips), engine::MediaCache(SubFolder(cacheFolder, "sound")));
    Media* none = nullptr;
    current.compare_exchange_strong(none, this);
}

Media::~Media() {
    Media* self = this;
    current.compare_exchange_strong(self, nullptr);
    art_->Stop();
    sound_->Stop();
}

int Media::DefaultThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return int(std::clamp(n == 0 ? 2u : n, 1u, 4u));
}

void Media::Start(const std::vector<std::string>& firstSprites, int threads, size_t holdSprites) {
    art_->Prioritize(firstSprites, holdSprites);
    // Only the menu's theme waits in memory: the mixer keeps its own converted copy of what it
    // plays, and any other clip is read back from disk (a few milliseconds) when first played.
    sound_->Prioritize(ClipNames(), 1);
    // The first screens' sprites take most workers; one starts on the music at once, since the
    // menu's theme alone takes as long as all of them.
    art_->Start(std::max(1, threads - 1));
    sound_->Start(std::max(1, threads / 2));
}

Media* Media::Current() { return current.load(); }

engine::MediaState ClipSamples(const std::string& name, std::shared_ptr<const engine::Pcm>& out) {
    if (Media* m = Media::Current()) return m->sound().Take(name, out);
    engine::Pcm pcm = MakeClip(name);
    if (pcm.samples.empty()) return engine::MediaState::Missing;
    out = std::make_shared<const engine::Pcm>(std::move(pcm));
    return engine::MediaState::Ready;
}

}  // namespace content
