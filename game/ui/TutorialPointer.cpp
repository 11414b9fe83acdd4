/*
 * Places an arrow or finger on its target every frame. Update looks the target up afresh, turns
 * its position into a screen point, and sets the image's visibility and place from that.
 */
#include "game/ui/TutorialPointer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/reflect/Reflect.h"

using engine::Current;

void TutorialPointer::Reflect(engine::reflect::Builder<TutorialPointer>& b) {
    b.field("targetName", &TutorialPointer::targetName)
        .field("targetTag", &TutorialPointer::targetTag)
        .get("showing", [](TutorialPointer& p) { return p.showing(); });
}

namespace {

// A name takes precedence over a tag. The tag search skips inactive objects itself; for a named
// one Update makes that check.
engine::Object* FindTarget(const std::string& name, const std::string& tag) {
    auto& scene = Current().scene;
    if (!name.empty()) return scene.FindObject(name);
    for (auto& o : scene.objects())
        if (o->tag == tag && !o->isTemplate() && !o->isDestroyed() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

}  // namespace

void TutorialPointer::Update() {
    auto* rect = object().GetComponent<engine::UiRect>();
    auto* image = object().GetComponent<engine::UiImage>();
    if (!rect || !image) return;
    engine::Object* target = FindTarget(targetName, targetTag);
    showing_ = false;
    if (target && target->activeInHierarchy()) {
        if (auto* r = target->GetComponent<engine::UiRect>()) {
            const engine::Rect s = r->screenRect();
            // Screen y grows downwards, so s.y + s.h is the target's lower edge.
            point_ = fromBelow ? engine::Vec2{s.x + s.w * 0.5f, s.y + s.h} : engine::Vec2{s.x + s.w * 0.5f, s.y};
            showing_ = true;
        } else if (engine::Camera* cam = Current().mainCamera()) {
            const engine::Vec2 w = target->transform.position();
            point_ = cam->WorldToScreen({w.x + offset.x, w.y + offset.y});
            showing_ = true;
        }
    }
    // Hiding by alpha leaves the object active.
    image->color.a = showing_ ? 1.f : 0.f;
    // A gentle bob towards the target, in real frames so it moves while the clock is stopped.
    phase_ += 0.12f;
    // Swings between 0 and 16, so the tip backs away from the point but never crosses it.
    const float bob = 8.f + 8.f * std::sin(phase_);
    rect->anchor = {0, 0};
    // Pins the edge that faces the target.
    rect->pivot = fromBelow ? engine::Vec2{0.5f, 0} : engine::Vec2{0.5f, 1};
    rect->offset = {point_.x, fromBelow ? point_.y + bob : point_.y - bob};
}
