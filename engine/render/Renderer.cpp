/*
 * Draws a scene at the logical size through SDL, into an off-screen surface or a frame texture
 * that Present scales to the window. Draw gathers the scene's components into cached lists, then
 * paints background, sprites with particles, world labels, tints and canvases, in that order.
 * Sprite textures are uploaded when first drawn or ahead of need by Tend, and share one byte
 * budget with the text cache. The draw counter is the common clock: each use is stamped with it,
 * so MakeRoom can drop what was drawn longest ago and spare the current frame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/HeapCount.h"
#include "engine/core/Scene.h"
#include "engine/media/MediaCodec.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

// Clamped first, since converting an out-of-range float to Uint8 is undefined; the added half
// rounds to nearest, so 0.5 gives 128. Light brighter than 1 therefore saturates here.
Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The modulation stays on the texture, which many objects may share, so it is set anew before each
// copy.
void Modulate(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// A missing component and a disabled one look the same to the caller: null.
template <class T>
T* Enabled(const Object& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled ? c : nullptr;
}

// All malloc holds now (glibc), the C libraries' and drivers' included; 0 where it can't be told.
size_t MallocHeld() {
#if defined(__GLIBC__)
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence the
    // sum.
    struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
#else
    return 0;
#endif
}

Rect Shifted(Rect r, Vec2 s) { return {r.x + s.x, r.y + s.y, r.w, r.h}; }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give a zero width or height, never a negative one; PushClip tests
    // for that.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateOffscreen(std::string* error) {
    // Each piece is stored in the renderer as soon as it is made, so an early return frees what
    // exists through the destructor.
    std::unique_ptr<Renderer> r(new Renderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) return SetError(error, "off-screen surface"), nullptr;
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) return SetError(error, "software renderer"), nullptr;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->text_ = std::make_unique<TextCache>(r->renderer_);
    // Lets the text cache claim room from the budget it shares with the sprites. The raw pointer
    // stays valid because the renderer owns the cache and lives on the heap, so moving the
    // unique_ptr doesn't move it.
    r->text_->makeRoom = [p = r.get()](size_t bytes) { p->MakeRoom(bytes); };
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    heap::DriverScope driver;  // the GL context, its shaders and the frame texture
    const size_t before = MallocHeld();
    r->window_ = window;
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Without an accelerated driver the software one is tried; both need target textures, as the
    // frame is drawn into one.
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r->renderer_) return SetError(error, "window renderer"), nullptr;
    // Drawn at the logical size and scaled once at Present: SDL then never rewrites event coordinates,
    // so the window-to-logical mapping is ours alone (engine/platform/Letterbox.h).
    r->frame_ = SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kLogicalWidth, kLogicalHeight);
    if (!r->frame_) return SetError(error, "frame texture"), nullptr;
    SDL_SetTextureScaleMode(r->frame_, SDL_ScaleModeLinear);
    // The finished frame replaces the window's pixels whatever alpha it holds; the renderer's own
    // blend mode below is what makes translucent FillRect calls mix.
    SDL_SetTextureBlendMode(r->frame_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    // The subtraction is capped because size_t would wrap if the heap had shrunk meanwhile; where
    // malloc can't be asked, the result is 0.
    r->creationHeap_ = MallocHeld() - std::min(before, MallocHeld());
    r->text_ = std::make_unique<TextCache>(r->renderer_);
    r->text_->makeRoom = [p = r.get()](size_t bytes) { p->MakeRoom(bytes); };
    return r;
}

Renderer::~Renderer() {
    heap::DriverScope driver;
    // The text cache goes first, by hand: members are destroyed only after this body, when the
    // renderer its textures belong to would be gone. The sprites and the frame precede the
    // renderer for the same reason.
    text_.reset();
    for (auto& [name, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Renderer::SetFont(const std::string& path, const std::string& boldPath) { return text_->SetFont(path, boldPath); }

void Renderer::ReloadTextures() {
    heap::DriverScope driver;
    for (auto& [name, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    // Erasing the entries also forgets which names failed, so those are tried again at their next
    // draw.
    sprites_.clear();
    textureBytes_ = 0;
    text_->Clear();
}

size_t Renderer::spriteTextureCount() const {
    size_t n = 0;
    for (auto& [name, t] : sprites_) n += t.texture != nullptr;
    return n;
}

// The figure held against textureBudget and aheadCeiling: sprites at four bytes a pixel, plus what
// the text cache reports.
size_t Renderer::residentBytes() const { return textureBytes_ + text_->bytes(); }

bool Renderer::Resident(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    return it != sprites_.end() && it->second.texture;
}

std::vector<std::string> Renderer::ResidentSprites() const {
    std::vector<std::string> out;
    for (auto& [name, t] : sprites_)
        if (t.texture) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

// Finds a sprite's texture, uploading it if it was never made or has been dropped. A failed name
// isn't tried again until ReloadTextures. Null means there is nothing to draw this time, perhaps
// only because the pixels are pending or the frame's upload budget is spent. The stamp protects
// the texture from MakeRoom for the rest of the frame.
const Renderer::Tex* Renderer::Sprite(const std::string& name) {
    auto it = sprites_.find(name);
    Tex* t = it == sprites_.end() ? nullptr : &it->second;
    if (!t || (!t->texture && !t->failed)) t = Upload(name, false);
    if (!t || !t->texture) return nullptr;
    t->lastDrawn = drawCount_;
    return t;
}

// Makes the texture for a name and returns its entry, or null. A null for budget or pending pixels
// leaves the name unfailed, so a later call tries again; a missing image or a refused texture
// marks it failed. With `ahead` (from Tend) the limits are stricter, and nothing resident is
// dropped to make the new texture fit.
Renderer::Tex* Renderer::Upload(const std::string& name, bool ahead) {
    std::shared_ptr<const Image> shared;
    Image own;
    const Image* img = &own;
    if (imageSource) {
        // Tested before the upload and charged after it, so the last image of a frame may
        // overshoot the budget. That lets an image larger than the whole budget through when
        // nothing was uploaded before it.
        if (uploadedThisFrame_ >= (ahead ? aheadBudget : uploadBudget)) return nullptr;  // a later frame
        if (ahead) {
            // Known from an earlier upload: only what fits under the ceiling is taken from the store.
            auto it = sprites_.find(name);
            // Drop keeps an entry's width and height for this: a 256 by 256 sprite counts as
            // 262144 bytes before its pixels are asked for. An unknown name counts as 0, so only
            // the present total is tested.
            size_t known = it == sprites_.end() ? 0 : size_t(it->second.width) * size_t(it->second.height) * 4;
            if (residentBytes() + known > aheadCeiling) return nullptr;
        }
        if (ahead && !aheadWaiting_.empty() && aheadWaiting_ != name) return nullptr;  // one read back at a time
        MediaState state = imageSource(name, shared);
        if (ahead) {
            if (state == MediaState::Pending) aheadWaiting_ = name;
            else aheadWaiting_.clear();
        }
        if (state == MediaState::Pending) return nullptr;
        if (state == MediaState::Ready && shared) img = shared.get();
    } else if (imageProvider) {
        if (ahead) return nullptr;  // it would wait: made at its first draw only
        own = imageProvider(name);
        BleedEdges(own);
    }
    Tex& t = sprites_[name];
    // When no image was ready, `img` still points at the empty `own` and the name fails here. The
    // pixel count is checked because SDL_UpdateTexture reads width times height pixels from the
    // buffer.
    if (img->empty() || img->pixels.size() < size_t(img->width) * size_t(img->height)) {
        t.failed = true;
        std::fprintf(stderr, "veldrake: no image for sprite '%s'\n", name.c_str());
        return nullptr;
    }
    size_t bytes = size_t(img->width) * size_t(img->height) * 4;
    if (ahead && residentBytes() + bytes > textureBudget) return nullptr;  // ahead never drops anything
    MakeRoom(bytes);
    // MakeRoom gives up when everything resident was drawn in this frame; the upload then goes
    // ahead over budget and is only counted.
    if (residentBytes() + bytes > textureBudget) ++stats_.overBudget;
    {
        heap::DriverScope driver;
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img->width, img->height);
        if (t.texture) SDL_UpdateTexture(t.texture, nullptr, img->pixels.data(), img->width * 4);
    }
    if (!t.texture) {
        t.failed = true;
        std::fprintf(stderr, "veldrake: texture for sprite '%s' failed: %s\n", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.width = img->width;
    t.height = img->height;
    // Zero marks it as not drawn yet, so a sprite loaded ahead is among the first to go when room
    // is needed. For a sprite being drawn, Sprite sets the real stamp right after.
    t.lastDrawn = 0;
    ++stats_.uploads;
    stats_.uploadsAhead += ahead;
    stats_.reloads += t.dropped;
    t.dropped = false;
    uploadedThisFrame_ += bytes;
    textureBytes_ += bytes;
    NoteResident();
    return &t;
}

// Frees the texture but keeps the entry: its size serves the ceiling check in Upload, and
// `dropped` makes the next upload count as a reload. The texture must be resident, or its bytes
// would be subtracted twice.
void Renderer::Drop(Tex& t) {
    {
        heap::DriverScope driver;
        SDL_DestroyTexture(t.texture);
    }
    t.texture = nullptr;
    t.dropped = true;
    textureBytes_ -= size_t(t.width) * size_t(t.height) * 4;
    ++stats_.drops;
}

// Drops the least recently used texture, sprite or text, until `bytes` more would fit. In frame
// 50, a sprite last drawn in frame 35 goes before text last used in frame 40; on a tie the sprite
// goes. Whatever carries the current frame's stamp is spared, as it may be drawn again, so the
// budget can still be exceeded on return.
void Renderer::MakeRoom(size_t bytes) {
    while (residentBytes() + bytes > textureBudget) {
        Tex* oldest = nullptr;
        for (auto& [name, t] : sprites_)
            if (t.texture && t.lastDrawn < drawCount_ && (!oldest || t.lastDrawn < oldest->lastDrawn)) oldest = &t;
        uint64_t textUse = text_->oldestUse();
        if (textUse < drawCount_ && (!oldest || textUse < oldest->lastDrawn)) text_->DropOldest();
        else if (oldest) Drop(*oldest);
        else return;  // all of it is drawn in this frame
    }
}

// Called after each sprite upload and at the end of each Draw; growth of the text cache shows in
// the peaks only at those moments.
void Renderer::NoteResident() {
    stats_.peakSprites = std::max(stats_.peakSprites, textureBytes_);
    stats_.peakText = std::max(stats_.peakText, text_->bytes());
    stats_.peakResident = std::max(stats_.peakResident, residentBytes());
}

// Housekeeping between draws: marks the sprites the scene names with the current count, uploads
// absent ones within the limits for loading ahead, then sweeps out idle textures. The mark has to
// come before the sweep, since a named sprite is kept however long it has gone undrawn.
void Renderer::Tend() {
    // Every sprite the scene names (on shown and hidden objects, and the frames of their animations).
    bool waitingNamed = false;
    auto name = [this, &waitingNamed](const std::string& sprite) {
        if (sprite.empty()) return;
        waitingNamed = waitingNamed || sprite == aheadWaiting_;
        auto it = sprites_.find(sprite);
        if (it != sprites_.end() && (it->second.texture || it->second.failed)) {
            it->second.named = drawCount_;
            return;
        }
        if (imageSource && Upload(sprite, true)) sprites_[sprite].named = drawCount_;
    };
    // Activity isn't asked, so the art of a hidden object can be loaded before it is shown.
    auto live = [](const Component& c) { return !c.object().isDestroyed(); };
    for (const Item& it : worldList_) {
        if (it.sr && live(*it.sr)) name(it.sr->sprite);
        if (it.pe && live(*it.pe)) name(it.pe->sprite);
    }
    for (const UiImage* img : imageList_)
        if (live(*img)) name(img->sprite);
    for (const SpriteAnimator* a : animatorList_)
        if (live(*a))
            for (const AnimationClip& clip : a->clips)
                for (const std::string& f : clip.frames) name(f);
    if (!waitingNamed) aheadWaiting_.clear();  // nothing names it any more: let it go
    for (auto& [n, t] : sprites_)
        if (t.texture && t.named != drawCount_ && drawCount_ - t.lastDrawn > uint64_t(idleFrames)) Drop(t);
    // Text may idle six times as long as sprites. The comparison guards the unsigned subtraction
    // in early frames: with idleFrames 100, frame 500 passes 0 and frame 700 passes 100.
    text_->DropIdle(drawCount_ > uint64_t(idleFrames) * 6 ? drawCount_ - uint64_t(idleFrames) * 6 : 0);
}

void Renderer::Preload(const std::string& sprite) {
    // Ready for the first screen: counts as drawn now, so making room never drops it first.
    Sprite(sprite);
}

void Renderer::BeginTarget() {
    heap::DriverScope driver;
    // An off-screen renderer has no frame texture and draws straight to its surface.
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
}

// Sorts the scene's components into lists by kind, so that Draw needn't walk every object each
// frame. The lists hold raw pointers and are rebuilt only for another scene or a new
// structureVersion. States such as enabled, active and destroyed are therefore tested where the
// lists are used, not here.
void Renderer::Gather(const Scene& scene) {
    if (gatheredScene_ == &scene && gatheredVersion_ == scene.structureVersion()) return;
    gatheredScene_ = &scene;
    gatheredVersion_ = scene.structureVersion();
    worldList_.clear();
    tintList_.clear();
    labelList_.clear();
    canvasList_.clear();
    cameraList_.clear();
    lightList_.clear();
    imageList_.clear();
    animatorList_.clear();
    for (auto& o : scene.objects()) {
        if (o->isTemplate()) continue;
        if (auto* cam = o->GetComponent<Camera>()) cameraList_.push_back(cam);
        if (auto* light = o->GetComponent<Light2D>()) lightList_.push_back(light);
        for (auto& c : o->components()) {
            // The list's size before the push serves as the item's place, a running number that
            // later settles ties in the sort.
            if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) worldList_.push_back({sr, nullptr, 0, 0, worldList_.size()});
            else if (auto* pe = dynamic_cast<const ParticleEmitter*>(c.get())) worldList_.push_back({nullptr, pe, 0, 0, worldList_.size()});
            else if (auto* tint = dynamic_cast<const ScreenTint*>(c.get())) tintList_.push_back(tint);
            else if (auto* l = dynamic_cast<const Label*>(c.get())) {
                WorldLabel wl{l, {}};
                // The canvases on the label's object and its ancestors are found once here;
                // DrawWorld then only has to look at their enabled flags.
                for (const Object* p = o.get(); p; p = p->parent())
                    if (auto* canvas = p->GetComponent<Canvas>()) wl.canvases.push_back(canvas);
                labelList_.push_back(std::move(wl));
            }
            if (auto* canvas = dynamic_cast<Canvas*>(c.get())) canvasList_.push_back(canvas);
            if (auto* img = dynamic_cast<const UiImage*>(c.get())) imageList_.push_back(img);
            else if (auto* anim = dynamic_cast<const SpriteAnimator*>(c.get())) animatorList_.push_back(anim);
        }
    }
}

namespace {
// The first of `list` on a live, active object: what Scene::FindFirst(false) finds.
template <class T>
T* FirstActive(const std::vector<T*>& list) {
    for (T* t : list)
        if (!t->object().isDestroyed() && t->object().activeInHierarchy()) return t;
    return nullptr;
}
}  // namespace

void Renderer::Draw(const Scene& scene) {
    uploadedThisFrame_ = 0;
    // Advanced before anything is drawn: textures stamped in earlier frames become droppable, and
    // the text cache stamps its uses with the same number.
    text_->SetFrame(++drawCount_);
    Gather(scene);
    BeginTarget();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Camera* cam = FirstActive(cameraList_);
    Color bg = cam ? cam->background : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    // Without an active camera the world is left out, but tints and canvases are still drawn, over
    // black.
    if (cam) DrawWorld(scene, *cam);
    // Tints lie over the whole world and under every canvas.
    for (const ScreenTint* t : tintList_)
        if (t->enabled && !t->object().isDestroyed() && t->object().activeInHierarchy())
            FillRect({0, 0, float(kLogicalWidth), float(kLogicalHeight)}, t->color);
    CanvasRootsInOrder(canvasList_, roots_);
    for (Object* root : roots_) DrawCanvas(*root);
    NoteResident();
    // Runs after the drawing, so the visible sprites have had first claim on the frame's upload
    // budget; a tendEvery of 0 or less turns it off.
    if (tendEvery > 0 && drawCount_ % uint64_t(tendEvery) == 0) Tend();
}

// Filters the gathered lists by their present state, sorts sprites and emitters together by layer,
// order and place, and draws them lit; labels follow on top, unlit. The working lists are members,
// so their storage is reused from frame to frame.
void Renderer::DrawWorld(const Scene& scene, const Camera& cam) {
    auto live = [](const Object& o) { return !o.isDestroyed() && o.activeInHierarchy(); };
    std::vector<Item>& items = items_;
    std::vector<const Label*>& labels = labels_;  // labels in the world, not on a canvas: drawn over the sprites
    items.clear();
    labels.clear();
    for (const Item& it : worldList_) {
        if (it.sr && it.sr->enabled && !it.sr->sprite.empty() && live(it.sr->object()))
            items.push_back({it.sr, nullptr, it.sr->sortingLayer, it.sr->sortingOrder, it.place});
        else if (it.pe && it.pe->enabled && live(it.pe->object()))
            items.push_back({nullptr, it.pe, it.pe->sortingLayer, it.pe->sortingOrder, it.place});
    }
    for (const WorldLabel& wl : labelList_) {
        const Label* l = wl.label;
        if (!l->enabled || l->text.empty() || !live(l->object())) continue;
        bool onCanvas = false;
        // One enabled canvas above the label is enough to leave it to the canvas pass; if all of
        // them are disabled it is drawn here as a world label.
        for (const Canvas* c : wl.canvases) onCanvas = onCanvas || c->enabled;
        if (!onCanvas) labels.push_back(l);
    }
    // Ordered by the scene's place on ties, as a stable sort would, without its buffer each frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.place < b.place;
    });

    Color light{1, 1, 1, 1};
    // Only the first active light counts. With none, or with that one disabled, lit sprites keep
    // full daylight; a negative intensity is treated as 0.
    if (auto* l = FirstActive(lightList_); l && l->enabled) {
        float k = std::max(0.f, l->intensity);
        light = {l->color.r * k, l->color.g * k, l->color.b * k, 1};
    }
    float ppu = cam.pixelsPerUnit();

    for (const Item& it : items) {
        if (it.pe) {
            DrawParticles(*it.pe, cam, light);
            continue;
        }
        const SpriteRenderer& sr = *it.sr;
        if (sr.color.a <= 0) continue;  // invisible: its art needn't be resident
        const Tex* tex = Sprite(sr.sprite);
        if (!tex) continue;
        // Mirroring is a negative scale about the pivot, folded into the world matrix.
        Affine m = sr.object().transform.worldMatrix() * Affine::Make({0, 0}, 0, {sr.flipX ? -1.f : 1.f, sr.flipY ? -1.f : 1.f});
        float sx = std::hypot(m.a, m.b);
        if (sx <= 0) continue;
        // The matrix is split into turn and scale: (a, b) is the image of the x axis, its length
        // the width scale and its direction the angle. The determinant over that length is the
        // signed height scale, so a mirror on either axis ends up in the sign of sy. The zero test
        // above keeps this division defined.
        float sy = (m.a * m.d - m.b * m.c) / sx;  // negative: mirrored across the sprite's own x axis
        float angle = std::atan2(m.b, m.a) / kDegToRad;
        float w = sr.size.x * sx * ppu, h = sr.size.y * std::fabs(sy) * ppu;
        if (w <= 0 || h <= 0) continue;
        // The sprite's rectangle around the pivot in its rotated frame (y up).
        float xlo = -sr.pivot.x * w;
        // Under a mirrored y axis the pivot counts from the opposite edge: with pivot.y 0 the
        // sprite hangs from its pivot, from -h to 0.
        float ylo = sy >= 0 ? -sr.pivot.y * h : -(1 - sr.pivot.y) * h;
        int flip = sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        // A half turn is both mirrors: keeps upright sprites on the exact, unrotated copy.
        if (angle > 90.f || angle <= -90.f) {
            // Take flipX alone, pivot (0.25, 0), w 100, h 50: sx is 1, sy -1, the angle 180, xlo
            // -25, ylo -50 and the flip vertical. The half turn makes the angle 0, xlo -75 and ylo
            // 0, and leaves only the horizontal flip, so the sprite spans -75 to 25 about its
            // pivot.
            angle += angle > 0 ? -180.f : 180.f;
            xlo = -(xlo + w);
            ylo = -(ylo + h);
            flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        }
        Vec2 p = cam.WorldToScreen(m.apply({0, 0}));
        // The screen's y runs down, so the top edge is the pivot's y less the upper extent. The
        // rotation centre is the pivot measured from this rectangle's corner.
        SDL_FRect dst{p.x + xlo, p.y - (ylo + h), w, h};
        SDL_FPoint centre{-xlo, ylo + h};
        Color c = sr.color;
        if (sr.lit) c = {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
        Modulate(tex->texture, c);
        // The tolerance absorbs rounding in the angle, so upright sprites take the plain copy. SDL
        // turns clockwise for positive angles and the world counter-clockwise, hence the minus
        // sign in the other one.
        if (std::fabs(angle) < 1e-4f && flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
        else SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, -angle, &centre, SDL_RendererFlip(flip));
    }

    if (!text_->hasFont()) return;
    for (const Label* l : labels) {
        // Centred on the object, upright, at its font size scaled by the object's height scale.
        const Transform& tr = l->object().transform;
        Affine m = tr.worldMatrix();
        float scale = std::hypot(m.c, m.d);
        // The text is rendered at its final size instead of being stretched: font size 24 under a
        // height scale of 1.5 asks for 36. The floor of 1 covers objects scaled to nothing.
        int size = std::max(1, int(std::lround(float(l->fontSize) * scale)));
        const TextCache::Text* t = text_->Get(l->text, size, l->bold, 0, l->align);
        if (!t) continue;
        Vec2 p = cam.WorldToScreen(tr.position());
        SDL_Rect dst{int(std::lround(p.x - t->width * 0.5f)), int(std::lround(p.y - t->height * 0.5f)), t->width, t->height};
        Modulate(t->texture, l->color);
        SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
    }
}

void Renderer::DrawParticles(const ParticleEmitter& e, const Camera& cam, Color light) {
    bool any = false;
    for (const auto& p : e.particles()) any = any || p.alive;
    if (!any) return;  // nothing to show: its art needn't be resident
    const Tex* tex = e.sprite.empty() ? nullptr : Sprite(e.sprite);
    // A named sprite that can't be had now hides the particles for this frame; plain squares are
    // only for emitters that name none.
    if (!e.sprite.empty() && !tex) return;
    Affine m = e.object().transform.worldMatrix();
    float ppu = cam.pixelsPerUnit();
    for (const auto& p : e.particles()) {
        if (!p.alive) continue;
        Vec2 at = cam.WorldToScreen(e.worldSpace ? p.position : m.apply(p.position));
        // The size depends on the particle's age and the camera alone; the emitter's scale and
        // rotation affect where a particle is, not how large or how turned it is drawn.
        float s = e.SizeOf(p) * ppu;
        if (s <= 0) continue;
        Color c = e.ColorOf(p);
        if (e.lit) c = {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
        Rect r{at.x - s * 0.5f, at.y - s * 0.5f, s, s};
        if (!tex) {
            FillRect(r, c);
            continue;
        }
        Modulate(tex->texture, c);
        SDL_FRect dst{r.x, r.y, r.w, r.h};
        SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
    }
}

void Renderer::DrawCanvas(Object& root) { DrawUi(root, Color{1, 1, 1, 1}, {0, 0}); }

// Draws an object's own image and label, then its children over them, depth first. The tint
// multiplies down the tree, so a disabled button dims everything inside it. `shift` moves a whole
// subtree on screen without touching its layout, which DrawSlider uses for the knob. An inactive
// or destroyed object hides its subtree.
void Renderer::DrawUi(Object& o, Color tint, Vec2 shift) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    if (auto* b = Enabled<Button>(o); b && !b->interactable) tint = Mul(tint, b->disabledTint);
    auto* rect = o.GetComponent<UiRect>();
    if (auto* s = Enabled<Slider>(o); s && rect) {
        DrawSlider(o, *s, Shifted(rect->screenRect(), shift), tint, shift);
        // DrawSlider has already drawn the children, so going on would draw them twice.
        return;
    }
    if (rect) DrawUiOwn(o, Shifted(rect->screenRect(), shift), tint);
    bool clip = rect && rect->clipChildren;
    // Set after the object's own image and label, so only the children are cut.
    if (clip) PushClip(Shifted(rect->screenRect(), shift));
    for (Object* ch : o.children()) DrawUi(*ch, tint, shift);
    if (clip) PopClip();
}

void Renderer::DrawUiOwn(Object& o, const Rect& r, Color tint) {
    if (auto* img = Enabled<UiImage>(o)) {
        Color c = Mul(img->color, tint);
        if (img->filled) {
            float f = std::clamp(img->fillAmount, 0.f, 1.f);
            if (f > 0) {
                // The art is cut, not squeezed: a fill of 0.25 on a 200 wide image shows its left
                // 50 pixels at their normal scale.
                PushClip({r.x, r.y, r.w * f, r.h});
                DrawImage(img->sprite, r, c, img->sliced);
                PopClip();
            }
        } else {
            DrawImage(img->sprite, r, c, img->sliced);
        }
    }
    if (auto* l = Enabled<Label>(o); l && !l->text.empty() && text_->hasFont()) {
        // 0 stands for no wrapping here, so a wrapped label in a very narrow rectangle asks for a
        // width of at least 1.
        int wrapW = l->wrap ? std::max(1, int(r.w)) : 0;
        const TextCache::Text* t = l->shrinkToFit
                                       ? text_->GetFitting(l->text, l->fontSize, l->bold, wrapW, l->align, int(r.w + 0.5f), int(r.h + 0.5f))
                                       : text_->Get(l->text, l->fontSize, l->bold, wrapW, l->align);
        if (t) {
            float x = l->align == TextAlign::Left ? r.x : l->align == TextAlign::Right ? r.x + r.w - t->width : r.x + (r.w - t->width) * 0.5f;
            float y = r.y + (r.h - t->height) * 0.5f;
            SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), t->width, t->height};
            Modulate(t->texture, Mul(l->color, tint));
            SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
        }
    }
}

// Draws the slider's track and then its children, treating the first child named as a fill and the
// first named as a handle specially; further children with those names are drawn like any other.
// Plain rectangles stand in for a track, fill or handle that is absent.
void Renderer::DrawSlider(Object& o, const Slider& s, const Rect& r, Color tint, Vec2 shift) {
    float v = std::clamp(s.normalized(), 0.f, 1.f);
    Object* fill = nullptr;
    Object* handle = nullptr;
    for (Object* ch : o.children()) {
        if (ch->name == "Fill" && !fill) fill = ch;
        else if ((ch->name == "Handle" || ch->name == "Knob") && !handle) handle = ch;
    }
    // Track: the slider's own image, else a default bar through the middle.
    Rect bar{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.4f};
    if (Enabled<UiImage>(o)) DrawUiOwn(o, r, tint);
    else FillRect(bar, Mul(Color{0.15f, 0.15f, 0.2f, 0.9f}, tint));
    if (!fill && v > 0) FillRect({bar.x, bar.y, bar.w * v, bar.h}, Mul(Color{0.95f, 0.75f, 0.3f, 1}, tint));
    if (!handle) {
        float k = r.h;
        // The default handle is half as wide as the slider is high and centred on the value: at
        // height 40 it is 20 wide and starts 10 to the left.
        FillRect({r.x + r.w * v - k * 0.25f, r.y, k * 0.5f, k}, Mul(Color{0.95f, 0.95f, 0.95f, 1}, tint));
    }
    for (Object* ch : o.children()) {
        if (ch == fill) {
            // The fill shows the share of the track up to the value.
            if (v <= 0) continue;
            // The child keeps its full size and is cut at the value, so its art doesn't stretch as
            // the slider moves.
            PushClip({r.x, r.y, r.w * v, r.h});
            DrawUi(*ch, tint, shift);
            PopClip();
        } else if (ch == handle) {
            // The knob's centre rides at the value's place along the track.
            auto* hr = ch->GetComponent<UiRect>();
            Vec2 extra{0, 0};
            if (hr) {
                Rect h = hr->screenRect();
                // `r` already includes the shift and the knob's screenRect doesn't, so it is taken
                // off here and added back in the call. With no shift, a track from 100, 200 wide,
                // at value 0.25 puts the centre at 150; a knob laid out at 200 gets -50.
                extra.x = (r.x - shift.x + r.w * v) - (h.x + h.w * 0.5f);
            }
            DrawUi(*ch, tint, {shift.x + extra.x, shift.y});
        } else {
            DrawUi(*ch, tint, shift);
        }
    }
}

void Renderer::DrawImage(const std::string& sprite, const Rect& r, Color c, bool sliced) {
    // Returns before Sprite is asked, so an image that can't be seen doesn't bring its texture in.
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    if (sprite.empty()) {
        FillRect(r, c);
        return;
    }
    const Tex* t = Sprite(sprite);
    if (!t) return;
    Modulate(t->texture, c);
    if (!sliced) {
        SDL_FRect dst{r.x, r.y, r.w, r.h};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
        return;
    }
    // Nine pieces: corners unscaled, edges stretched one way, the middle both.
    int b = std::max(1, std::min(t->width, t->height) / 4);
    // Corners shrink when the rectangle can't hold them: a 64 pixel square texture has 16 pixel
    // borders, but drawn 20 high its corners become 10, so they meet instead of overlapping.
    float d = std::min({float(b), r.w * 0.5f, r.h * 0.5f});
    int sxs[4] = {0, b, t->width - b, t->width};
    int sys[4] = {0, b, t->height - b, t->height};
    float dxs[4] = {r.x, r.x + d, r.x + r.w - d, r.x + r.w};
    float dys[4] = {r.y, r.y + d, r.y + r.h - d, r.y + r.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
            SDL_FRect dst{dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]};
            // Pieces can vanish: a rectangle exactly two corners wide has no middle column, and a
            // texture one pixel wide gives a middle source width of -1.
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(renderer_, t->texture, &src, &dst);
        }
}

void Renderer::FillRect(const Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &f);
}

// Returns the size of the text drawn, or zeros when the cache has none to give. The wrap width
// comes from the rectangle, but its height doesn't cut the text.
Vec2 Renderer::DrawText(const std::string& s, const Rect& r, int size, Color c, TextAlign align, bool bold, bool wrap,
                        bool centreVertically) {
    const TextCache::Text* t = text_->Get(s, size, bold, wrap ? std::max(1, int(r.w)) : 0, align);
    if (!t) return {0, 0};
    float x = align == TextAlign::Left ? r.x : align == TextAlign::Right ? r.x + r.w - t->width : r.x + (r.w - t->width) * 0.5f;
    float y = centreVertically ? r.y + (r.h - t->height) * 0.5f : r.y;
    SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), t->width, t->height};
    Modulate(t->texture, c);
    SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
    return {float(t->width), float(t->height)};
}

// Each entry is already intersected with the one below it, so the top is the whole clip in force
// and nesting can only narrow it. Every push needs its PopClip, which relies on the stack not
// being empty.
void Renderer::PushClip(const Rect& r) {
    Rect c = clips_.empty() ? r : Intersect(clips_.back(), r);
    clips_.push_back(c);
    // Rounded outward so partly covered pixels stay visible: an extent from 10.4 to 20.2 becomes
    // 10 to 21, a width of 11.
    SDL_Rect s{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.x + c.w)) - int(std::floor(c.x)),
               int(std::ceil(c.y + c.h)) - int(std::floor(c.y))};
    if (c.w <= 0 || c.h <= 0) s = {-1, -1, 1, 1};  // empty: an all-clipping rectangle off screen
    SDL_RenderSetClipRect(renderer_, &s);
}

void Renderer::PopClip() {
    clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL remembers just one clip rectangle, so the enclosing one is set again, rounded as in
    // PushClip.
    const Rect& c = clips_.back();
    SDL_Rect s{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.x + c.w)) - int(std::floor(c.x)),
               int(std::ceil(c.y + c.h)) - int(std::floor(c.y))};
    SDL_RenderSetClipRect(renderer_, &s);
}

void Renderer::Present() {
    if (!window_) return;
    heap::DriverScope driver;  // the driver draws the frame's commands here
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Null selects the window. It stays the target afterwards, which is why Draw and ReadFrame
    // begin with BeginTarget. Clearing to black colours the bars that the letterboxed copy leaves
    // uncovered.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Letterbox lb = Letterbox::Fit(float(ow), float(oh));
    SDL_FRect dst{lb.view.x, lb.view.y, lb.view.w, lb.view.h};
    SDL_RenderCopyF(renderer_, frame_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

bool Renderer::ReadFrame(Image& out) {
    // Selects the frame texture again after a Present, so the pixels are read at the logical size,
    // without the window's scaling or bars. On failure `out` is left empty.
    BeginTarget();
    heap::DriverScope driver;
    SDL_RenderSetClipRect(renderer_, nullptr);
    out = Image(kLogicalWidth, kLogicalHeight);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), kLogicalWidth * 4) == 0;
    if (!ok) out = Image{};
    return ok;
}

bool Renderer::SavePng(const std::string& path, std::string* error) {
    Image frame;
    if (!ReadFrame(frame)) return SetError(error, "reading the frame"), false;
    // The surface borrows the frame's pixels without copying them, so `frame` must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32, frame.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return SetError(error, "frame surface"), false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok && error) *error = "could not write '" + path + "': " + IMG_GetError();
    return ok;
}

}  // namespace engine
