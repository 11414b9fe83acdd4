#include "engine/ui/UiInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"

namespace engine {

namespace {

// Checks the component's own flag only; whether the object is active is tested in Collect.
template <class T>
T* Enabled(const Object& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled ? c : nullptr;
}

bool Targetable(const Object& o) {
    if (!o.GetComponent<UiRect>()) return false;
    if (Enabled<Button>(o) || Enabled<Slider>(o) || Enabled<UiScrollList>(o)) return true;
    auto* img = Enabled<UiImage>(o);
    return img && img->raycastTarget;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The topmost target under `p` in the subtree of `o`, walking it backwards from the last drawn:
// the children from the last, each before its parent. `parent` is the rectangle of the nearest
// object above with one; `clip` what the clipping rectangles above leave of the screen.
Object* TopmostAt(Object& o, Vec2 p, const Rect& parent, Rect clip) {
    if (!o.activeSelf() || o.isDestroyed()) return nullptr;
    const UiRect* r = o.GetComponent<UiRect>();
    const Rect own = r ? r->LayOut(parent) : parent;
    const Rect inner = r && r->clipChildren ? Intersect(clip, own) : clip;
    const auto& kids = o.children();
    for (size_t i = kids.size(); i-- > 0;)
        if (Object* hit = TopmostAt(*kids[i], p, own, inner)) return hit;
    return r && Targetable(o) && clip.Contains(p) && own.Contains(p) ? &o : nullptr;
}

}  // namespace

std::vector<Object*> CanvasRootsInOrder(const Scene& scene) {
    std::vector<Canvas*> all;
    scene.FindAll(all, true);
    std::vector<Object*> out;
    CanvasRootsInOrder(all, out);
    return out;
}

void CanvasRootsInOrder(const std::vector<Canvas*>& canvases, std::vector<Object*>& out) {
    thread_local std::vector<Canvas*> roots;  // kept between frames: drawing allocates nothing
    roots.clear();
    out.clear();
    for (Canvas* c : canvases) {
        const Object& o = c->object();
        if (!c->enabled || o.isTemplate() || o.isDestroyed() || !o.activeInHierarchy()) continue;
        bool nested = false;
        for (Object* p = o.parent(); p && !nested; p = p->parent())
            if (Enabled<Canvas>(*p)) nested = true;
        if (!nested) roots.push_back(c);
    }
    // A stable insertion sort: ties keep creation order, and unlike std::stable_sort it needs no
    // buffer of its own (a handful of canvases).
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && roots[j]->sortOrder < roots[j - 1]->sortOrder; --j) std::swap(roots[j], roots[j - 1]);
    for (Canvas* c : roots) out.push_back(c->gameObject());
}

UiHit HitTestUi(const Scene& scene, Vec2 p) {
    thread_local std::vector<Canvas*> canvases;  // kept between calls: a test allocates nothing
    thread_local std::vector<Object*> roots;
    canvases.clear();
    scene.FindAll(canvases, true);
    CanvasRootsInOrder(canvases, roots);
    // Outside any clipping rectangle nothing is cut away.
    const Rect everywhere{-1e9f, -1e9f, 2e9f, 2e9f};
    for (size_t k = roots.size(); k-- > 0;) {
        Object* o = TopmostAt(*roots[k], p, UiRect::ParentRect(*roots[k]), everywhere);
        if (!o) continue;
        UiHit hit;
        hit.object = o;
        // A picture inside a control acts for the control, as its visuals do.
        for (Object* up = o; up; up = up->parent()) {
            if ((hit.button = Enabled<Button>(*up))) break;
            if ((hit.slider = Enabled<Slider>(*up))) break;
            if (Enabled<Canvas>(*up)) break;
        }
        for (Object* up = o; up; up = up->parent()) {
            if ((hit.list = Enabled<UiScrollList>(*up))) break;
            if (Enabled<Canvas>(*up)) break;
        }
        return hit;
    }
    return {};
}

float UiInput::SliderValueAt(const Slider& s, float x) {
    auto* rect = s.object().GetComponent<UiRect>();
    if (!rect) return s.value();
    Rect r = rect->screenRect();
    if (r.w <= 0) return s.value();
    float t = std::clamp((x - r.x) / r.w, 0.f, 1.f);
    // For a rectangle at x 100, 200 wide, and a range of 0 to 10, a touch at 150 gives t = 0.25
    // and the value 2.5.
    return s.minValue + t * (s.maxValue - s.minValue);
}

bool UiInput::Owns(int fingerId) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.fingerId == fingerId; });
}

bool UiInput::Process(Scene& scene, const Input& input) {
    bool took = false;
    // Touches that are gone (ended last frame, or never ended by the backend) release what they held.
    std::erase_if(held_, [&](const Held& h) {
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.GetTouch(i).fingerId == h.fingerId) return false;
        if (h.dragging && h.list) h.list->EndDrag();
        return true;
    });
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.GetTouch(i);
        if (t.phase == TouchPhase::Began) {
            std::erase_if(held_, [&](const Held& h) { return h.fingerId == t.fingerId; });
            UiHit hit = HitTestUi(scene, t.position);
            lastOverUi_ = bool(hit);
            if (!hit) continue;
            took = true;
            Held h;
            h.fingerId = t.fingerId;
            if (hit.list && !hit.slider) {
                // Inside a list a touch may yet become a drag: its button waits for the lift.
                h.list.reset(hit.list);
                h.button.reset(hit.button);
                h.start = h.last = t.position;
                held_.push_back(h);
                continue;
            }
            if (hit.button) {
                hit.button->Press();
            } else if (hit.slider && hit.slider->interactable && hit.slider->isActiveAndEnabled()) {
                h.slider.reset(hit.slider);
                hit.slider->SetValue(SliderValueAt(*hit.slider, t.position.x));
            }
            held_.push_back(h);
            continue;
        }
        for (auto& h : held_) {
            if (h.fingerId != t.fingerId) continue;
            if (h.list) {
                FollowInList(h, t);
                continue;
            }
            Slider* s = h.slider.get();
            if (s && s->interactable && s->isActiveAndEnabled()) s->SetValue(SliderValueAt(*s, t.position.x));
        }
        if (t.phase == TouchPhase::Ended)
            std::erase_if(held_, [&](const Held& h) { return h.fingerId == t.fingerId; });
    }
    if (float notches = input.wheelNotches(); notches != 0)
        if (UiHit hit = HitTestUi(scene, input.wheelPosition()); hit.list) hit.list->ScrollBy(-notches * hit.list->wheelStep);
    return took;
}

void UiInput::FollowInList(Held& h, const Touch& t) {
    UiScrollList* list = h.list.get();
    if (!list) return;
    if (!h.dragging && (std::fabs(t.position.y - h.start.y) > list->dragThreshold ||
                        std::fabs(t.position.x - h.start.x) > list->dragThreshold)) {
        h.dragging = true;
        list->BeginDrag();
    }
    if (h.dragging) list->DragBy(t.position.y - h.last.y);
    h.last = t.position;
    if (t.phase != TouchPhase::Ended) return;
    if (h.dragging) {
        list->EndDrag();
        return;
    }
    // A tap: the button is pressed if the finger lifts over it, as it still is under the finger.
    Button* b = h.button.get();
    if (b && b->usable() && HitTestUi(list->object().scene(), t.position).button == b) b->Press();
}

}  // namespace engine
