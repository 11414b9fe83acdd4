#include "game/ui/LossAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "game/core/LevelController.h"
#include "game/ui/UIManager.h"

using engine::Current;

namespace {

void Collect(engine::Object& o, std::vector<engine::Object*>& out) {
    if (!o.activeSelf()) return;
    out.push_back(&o);
    for (engine::Object* ch : o.children()) Collect(*ch, out);
}

// The scene's transform fields for a matrix made of a turn, a scale (perhaps mirrored) and a move.
void Decompose(const engine::Affine& m, engine::Transform& t) {
    const float det = m.a * m.d - m.b * m.c;
    const float sx = (det < 0 ? -1.f : 1.f) * std::hypot(m.a, m.b);
    const float sy = std::hypot(m.c, m.d);
    t.SetLocalPosition({m.tx, m.ty, 0});
    t.SetLocalRotation(sx != 0 ? std::atan2(m.b / sx, m.a / sx) / engine::kDegToRad : 0.f);
    t.SetLocalScale({sx, sy});
}

engine::Object* ResultWindow() {
    auto& panel = UIManager::Instance()->ResourcesPanel;
    return panel ? panel->FindDeep("Window") : nullptr;
}

}  // namespace

void LossAnimation::Reflect(engine::reflect::Builder<LossAnimation>& b) {
    b.field("enabled", &LossAnimation::enabled)
        .field("seconds", &LossAnimation::seconds)
        .get("playing", [](LossAnimation& l) { return l.playing(); });
}

void LossAnimation::Update() {
    auto* level = LevelController::Instance();
    const bool running = level->isRunning;
    if (running && fallen_) End();  // a new run: the old city's fall is over
    if (wasRunning_ && !running && !level->IsDream && enabled && !pieces_.empty()) Begin();
    wasRunning_ = running;
    if (!fallen_) return;
    age_ += Current().time.unscaledDeltaTime;
    const float t = std::min(1.f, age_ / std::max(0.05f, seconds));
    Step(t);
    if (t >= 1) End();
}

void LossAnimation::CaptureCity() {
    if (auto* level = LevelController::Instance(); level->townPlatform) Snapshot(level->townPlatform->object());
}

void LossAnimation::Snapshot(engine::Object& platform) {
    pieces_.clear();
    platformPose_ = platform.transform.worldMatrix();
    angle_ = platform.transform.rotation();
    const engine::Affine toPlatform = platformPose_.inverse();
    std::vector<engine::Object*> all;
    Collect(platform, all);
    for (engine::Object* o : all) {
        auto* sr = o->GetComponent<engine::SpriteRenderer>();
        if (!sr || !sr->enabled || sr->sprite.empty() || o->isDestroyed()) continue;
        pieces_.push_back({toPlatform * o->transform.worldMatrix(), sr->sprite, sr->size, sr->pivot, sr->color, sr->flipX, sr->flipY,
                           sr->lit, sr->sortingLayer, sr->sortingOrder});
    }
}

void LossAnimation::Begin() {
    auto& scene = Current().scene;
    engine::Object& root = scene.CreateObject("FallingCity");
    Decompose(platformPose_, root.transform);
    for (const Piece& p : pieces_) {
        engine::Object& o = scene.CreateObject("FallingPiece", &root);
        Decompose(p.local, o.transform);
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        sr.sprite = p.sprite;
        sr.size = p.size;
        sr.pivot = p.pivot;
        sr.color = p.color;
        sr.flipX = p.flipX;
        sr.flipY = p.flipY;
        sr.lit = p.lit;
        sr.sortingLayer = p.layer;
        sr.sortingOrder = p.order;
    }
    fallen_.reset(&root);
    age_ = 0;
    // The platform left standing by the rules (level again, houses cleared) waits out of sight.
    hidden_.clear();
    if (auto* level = LevelController::Instance(); level->townPlatform) {
        std::vector<engine::Object*> all;
        Collect(level->townPlatform->object(), all);
        for (engine::Object* o : all)
            if (auto* sr = o->GetComponent<engine::SpriteRenderer>(); sr && sr->enabled) {
                sr->enabled = false;
                hidden_.emplace_back(sr);
            }
    }
    if (engine::Object* w = ResultWindow())
        if (auto* r = w->GetComponent<engine::UiRect>()) panelHome_ = r->offset;
    if (auto& panel = UIManager::Instance()->ResourcesPanel)
        if (auto* dim = panel->GetComponent<engine::UiImage>()) dimHome_ = dim->color.a;
    if (crashSource && crashClip) {
        crashSource->clip = crashClip;
        crashSource->Play();
    }
    pieces_.clear();  // taken: a later end (a sleep) has no fall of its own
}

void LossAnimation::Step(float t) {
    const float side = angle_ >= 0 ? 1.f : -1.f;
    // It goes over first and drops after, faster and faster, down the side it leant to.
    const float turn = std::pow(t, 1.2f), fall = t * t;
    if (fallen_) {
        engine::Transform& tr = fallen_->transform;
        tr.SetLocalRotation(angle_ + side * 70.f * turn);
        tr.SetLocalX(platformPose_.tx - side * 3.5f * fall);
        tr.SetLocalY(platformPose_.ty - 6.5f * fall);
    }
    // The shake is the falling city's own: the camera belongs to the rules' shake and stays put.
    if (fallen_) {
        const float shake = 0.12f * std::max(0.f, 1.f - t * 1.8f);
        fallen_->transform.SetLocalX(fallen_->transform.localPosition().x + (shake * std::sin(age_ * 71.f)));
        fallen_->transform.SetLocalY(fallen_->transform.localPosition().y + (shake * std::cos(age_ * 53.f)));
    }
    // The result panel comes up from below once the city is seen to go, its dimming deepening with it.
    const float late = std::clamp((t - 0.35f) / 0.65f, 0.f, 1.f);
    const float in = 1.f - std::pow(1.f - late, 3.f);
    if (engine::Object* w = ResultWindow())
        if (auto* r = w->GetComponent<engine::UiRect>()) r->offset = {panelHome_.x, panelHome_.y + (1.f - in) * 720.f};
    if (auto& panel = UIManager::Instance()->ResourcesPanel)
        if (auto* dim = panel->GetComponent<engine::UiImage>()) dim->color.a = dimHome_ * in;
}

void LossAnimation::End() {
    Step(1);
    if (fallen_) Current().scene.Destroy(*fallen_);
    fallen_.reset();
    for (auto& sr : hidden_)
        if (sr) sr->enabled = true;
    hidden_.clear();
}
