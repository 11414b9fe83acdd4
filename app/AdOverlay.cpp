/*
 * Builds the advert layer once and then updates it from the client's state in every frame. Attach
 * makes the objects, hides the banner and panel, and keeps references to the parts that change;
 * Update pumps the client and then calls Show, which copies what the local client reports into the
 * panel, countdown and banner. Touches go the other way: the close button only tells the client,
 * and the panel goes when a later Show finds nothing showing.
 */
#include "app/AdOverlay.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "services/LocalAds.h"

using engine::Color;
using engine::Object;
using engine::UiRect;

namespace {

constexpr int kFramesPerSecond = 60;

// Anchor and pivot are the same point, so an offset runs between matching corners: the close
// button, with {1, 0} and {-20, 20}, has its top right corner 20 left of and 20 below the panel's.
UiRect& Place(Object& o, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    auto& r = o.AddComponent<UiRect>();
    r.anchor = r.pivot = anchor;
    r.offset = offset;
    r.size = size;
    return r;
}

engine::Label& Text(Object& o, const std::string& text, int size, bool bold = false) {
    auto& l = o.AddComponent<engine::Label>();
    l.text = text;
    l.fontSize = size;
    l.bold = bold;
    return l;
}

}  // namespace

AdOverlay& AdOverlay::Attach(engine::Scene& scene, std::shared_ptr<services::AdsClient> client) {
    Object& layer = scene.CreateObject("AdCanvas");
    layer.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    Place(layer, {0, 0}, {0, 0}, {float(engine::kLogicalWidth), float(engine::kLogicalHeight)});

    // The banner: the client's size, at the top (or bottom) of the screen, in the middle; the
    // full-screen advert, made after it, covers it.
    Object& banner = scene.CreateObject("AdBanner", &layer);
    Place(banner, {0.5f, 0}, {0, 0}, {320, 50});
    auto& strip = banner.AddComponent<engine::UiImage>();
    strip.color = Color::Hex(0x24242e);
    strip.raycastTarget = true;
    Place(scene.CreateObject("AdBannerText", &banner), {0.5f, 0.5f}, {0, 0}, {320, 50});
    Text(*banner.Find("AdBannerText"), "Advert", 22);
    banner.SetActive(false);

    // The full-screen advert: it takes every touch while it is up.
    Object& panel = scene.CreateObject("AdvertPanel", &layer);
    Place(panel, {0, 0}, {0, 0}, {-0.f, -0.f});
    auto& shade = panel.AddComponent<engine::UiImage>();
    shade.color = Color::Hex(0x0b0b12);
    shade.raycastTarget = true;
    Place(scene.CreateObject("AdvertTitle", &panel), {0.5f, 0.5f}, {0, -20}, {600, 110});
    Text(*panel.Find("AdvertTitle"), "Advert", 72, true);
    Object& count = scene.CreateObject("AdvertCountdown", &panel);
    Place(count, {0.5f, 0.5f}, {0, 80}, {400, 60});
    auto& countLabel = Text(count, "", 40);
    countLabel.color = Color::Hex(0xb8b8c8);
    Object& close = scene.CreateObject("AdvertCloseButton", &panel);
    Place(close, {1, 0}, {-20, 20}, {88, 88});
    close.AddComponent<engine::UiImage>().color = Color::Hex(0x3a3a48);
    auto& button = close.AddComponent<engine::Button>();
    Place(scene.CreateObject("Text", &close), {0.5f, 0.5f}, {0, 0}, {88, 88});
    Text(*close.Find("Text"), "×", 56);
    panel.SetActive(false);

    auto& overlay = layer.AddComponent<AdOverlay>();
    overlay.client_ = client;
    // Null for any other client, in which case Show keeps the panel and banner hidden. The plain
    // pointer stays valid because client_ shares ownership of the same object.
    overlay.local_ = dynamic_cast<services::LocalAds*>(client.get());
    overlay.panel_.reset(&panel);
    overlay.banner_.reset(&banner);
    overlay.countdown_.reset(&countLabel);
    std::weak_ptr<services::LocalAds> weak = std::dynamic_pointer_cast<services::LocalAds>(client);
    // With only a weak pointer the button doesn't keep the client alive, and a press after the
    // client is gone does nothing.
    button.onClick = [weak] {
        if (auto local = weak.lock()) local->CloseShowing();
    };
    return overlay;
}

void AdOverlay::Update() {
    if (client_) client_->Pump();
    Show();
}

void AdOverlay::Show() {
    bool showing = local_ && local_->showing();
    if (Object* panel = panel_.get()) panel->SetActive(showing);
    if (auto* label = countdown_.get()) {
        int frames = local_ ? local_->countdownFrames() : 0;
        // Rounds up, so the last second still reads 1: 61 frames give (61 + 59) / 60 = 2, while 60
        // frames and 1 frame both give 1. At 0 the text is empty.
        label->text = showing && frames > 0 ? std::to_string((frames + kFramesPerSecond - 1) / kFramesPerSecond) : "";
    }
    Object* banner = banner_.get();
    if (!banner) return;
    bool visible = local_ && local_->bannerVisible();
    banner->SetActive(visible);
    if (!visible) return;
    auto* rect = banner->GetComponent<UiRect>();
    services::AdSize size = local_->bannerSize();
    float edge = local_->bannerPosition() == services::AdPosition::Top ? 0.f : 1.f;
    rect->anchor = rect->pivot = {0.5f, edge};
    rect->size = {float(size.width), float(size.height)};
}
