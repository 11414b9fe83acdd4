#pragma once
// Draws a scene with SDL_Renderer: the world's sprites (and labels not on a canvas) through the main
// camera, then the canvases.
// Windowed, the frame is drawn at the logical size and letterboxed into the window; off-screen, into
// a memory surface (no display needed), for screenshots and tests.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/MediaState.h"
#include "engine/render/Color.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Ui.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Scene;
class Object;
class Camera;
class Slider;
class SpriteRenderer;
class SpriteAnimator;
class Light2D;
class Label;
class Canvas;
class ParticleEmitter;
class ScreenTint;

class Renderer {
public:
    // A memory surface of the logical size; works with SDL_VIDEODRIVER=dummy or no video at all.
    static std::unique_ptr<Renderer> CreateOffscreen(std::string* error = nullptr);
    // Draws into `window` (which must outlive the renderer). Vsync is off: the frame loop paces itself.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Sprite images by name, made when first drawn (waits for them).
    std::function<Image(const std::string&)> imageProvider;
    // Instead of `imageProvider`: answers without waiting. A pending sprite is skipped this frame and
    // asked again the next; its images come with their edges already bled (engine::BleedEdges).
    std::function<MediaState(const std::string&, std::shared_ptr<const Image>&)> imageSource;
    // At most this many bytes of new textures a frame (at least one texture), so no frame hitches.
    size_t uploadBudget = 8u << 20;

    // Texture residency. Sprite and text textures together stay within `textureBudget`: making room
    // drops the least recently drawn first, never one drawn in this frame. A sprite no object of the
    // scene names any more (another era's house, another skin, a screen gone) is dropped once it has
    // not been drawn for `idleFrames` frames; one that is named but hidden (a closed window's art) stays
    // while there is room, and is uploaded ahead of its showing, up to `aheadCeiling` and `aheadBudget`
    // bytes a frame (with `imageSource` only, which never waits). A dropped sprite comes back when drawn.
    size_t textureBudget = 16u << 20;
    size_t aheadCeiling = 12u << 20;
    size_t aheadBudget = 2u << 20;
    int idleFrames = 300;
    int tendEvery = 10;  // frames between two looks at what the scene names
    // False with a message naming the path when it can't be read; labels then draw nothing.
    bool SetFont(const std::string& path, const std::string& boldPath = "");

    // Makes a sprite's texture now rather than at its first draw.
    void Preload(const std::string& sprite);

    // Clears to the main camera's background and draws the whole frame at the logical size.
    void Draw(const Scene& scene);
    // Windowed: shows the drawn frame letterboxed in the window. Off-screen: nothing.
    void Present();
    // The current frame as a PNG file of the logical size.
    bool SavePng(const std::string& path, std::string* error = nullptr);
    // The current frame's pixels (0xAARRGGBB).
    bool ReadFrame(Image& out);

    // Drawing in logical pixels on top of the frame (overlays).
    void FillRect(const Rect& r, Color c);
    // Returns the drawn text's size; nothing is drawn without a font.
    Vec2 DrawText(const std::string& text, const Rect& r, int size, Color c, TextAlign align = TextAlign::Left, bool bold = false,
                  bool wrap = false, bool centreVertically = true);

    // Drops every texture (after the device lost them); they are made again on the next draw.
    void ReloadTextures();

    bool windowed() const { return window_ != nullptr; }
    SDL_Renderer* sdl() const { return renderer_; }
    TextCache& text() { return *text_; }
    size_t spriteTextureCount() const;  // sprite textures resident now
    size_t textureBytes() const { return textureBytes_; }  // sprite textures resident now
    size_t residentBytes() const;  // sprite and text textures resident now
    bool Resident(const std::string& sprite) const;
    std::vector<std::string> ResidentSprites() const;  // sorted
    size_t uploadedThisFrame() const { return uploadedThisFrame_; }
    struct TextureStats {
        size_t peakResident = 0;  // sprites and text, bytes
        size_t peakSprites = 0, peakText = 0;
        size_t uploads = 0;       // sprite textures made
        size_t uploadsAhead = 0;  // of which before their first draw
        size_t reloads = 0;       // of which made again after a drop
        size_t drops = 0;         // sprite textures dropped (idle or for room)
        size_t overBudget = 0;    // uploads that found no room (one frame drawing more than the budget)
    };
    const TextureStats& textureStats() const { return stats_; }
    // What malloc gained while the window's renderer was made: the GL driver's start (glibc; else 0).
    size_t creationHeap() const { return creationHeap_; }

private:
    Renderer() = default;
    struct Tex {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // kept after a drop: what it will take to bring back
        uint64_t lastDrawn = 0;     // frame; 0 when uploaded ahead and not drawn yet
        uint64_t named = 0;         // frame at which the scene last named it
        bool failed = false;        // no image: asked once, reported once
        bool dropped = false;
    };
    const Tex* Sprite(const std::string& name);
    Tex* Upload(const std::string& name, bool ahead);
    void Drop(Tex& t);
    void MakeRoom(size_t bytes);  // drops the least recently drawn until `bytes` more fit
    void Tend();                  // names, idle drops, uploads ahead
    void NoteResident();
    void DrawWorld(const Scene& scene, const Camera& camera);
    void DrawParticles(const ParticleEmitter& e, const Camera& camera, Color light);
    void DrawCanvas(Object& root);
    void DrawUi(Object& o, Color tint, Vec2 shift);
    void DrawUiOwn(Object& o, const Rect& r, Color tint);
    void DrawSlider(Object& o, const Slider& s, const Rect& r, Color tint, Vec2 shift);
    void DrawImage(const std::string& sprite, const Rect& r, Color c, bool sliced);
    void PushClip(const Rect& r);
    void PopClip();
    void BeginTarget();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen pixels
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;    // windowed: the logical-size frame
    std::unique_ptr<TextCache> text_;
    std::unordered_map<std::string, Tex> sprites_;
    std::vector<Rect> clips_;
    // What the frame draws, found again only when the scene's structure changes.
    void Gather(const Scene& scene);
    struct WorldLabel {
        const Label* label;
        std::vector<const Canvas*> canvases;  // on its object and above it
    };
    // A sprite or an emitter, sorted together by (layer, order), ties in the scene's order.
    struct Item {
        const SpriteRenderer* sr;
        const ParticleEmitter* pe;
        int layer, order;
        size_t place;  // in the scene's order: ties in layer and order keep it
    };
    const Scene* gatheredScene_ = nullptr;
    uint64_t gatheredVersion_ = ~0ull;
    std::vector<Item> worldList_;  // sprites and emitters in the scene's order
    std::vector<const ScreenTint*> tintList_;
    std::vector<WorldLabel> labelList_;
    std::vector<Canvas*> canvasList_;
    std::vector<Camera*> cameraList_;  // the first of each object, as FindFirst finds them
    std::vector<Light2D*> lightList_;
    std::vector<const UiImage*> imageList_;
    std::vector<const SpriteAnimator*> animatorList_;
    uint64_t drawCount_ = 0;  // frames drawn
    size_t creationHeap_ = 0;
    std::string aheadWaiting_;  // asked ahead of its draw and still being read back
    TextureStats stats_;
    std::vector<Item> items_;
    std::vector<const Label*> labels_;
    std::vector<Object*> roots_;
    size_t uploadedThisFrame_ = 0;
    size_t textureBytes_ = 0;
};

}  // namespace engine
