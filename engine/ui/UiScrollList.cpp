#include "engine/ui/UiScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// A glide slower than this (pixels per frame) has stopped.
constexpr float kRestingSpeed = 0.5f;

float RowHeight(const Object& row) {
    auto* r = row.GetComponent<UiRect>();
    return r ? std::max(0.f, r->size.y) : 0.f;
}

}  // namespace

void UiScrollList::Reflect(reflect::Builder<UiScrollList>& b) {
    b.get("rowCount", [](UiScrollList& l) { return l.rowCount(); })
        .prop("scrollPosition", [](UiScrollList& l) { return l.scrollPosition(); },
              [](UiScrollList& l, float v) { l.SetScrollPosition(v); })
        .get("maxScroll", [](UiScrollList& l) { return l.maxScroll(); })
        .op("ScrollToEnd", &UiScrollList::ScrollToEnd);
}

void UiScrollList::Awake() {
    Object& self = object();
    auto* rect = self.GetComponent<UiRect>();
    if (!rect) rect = &self.AddComponent<UiRect>();
    rect->clipChildren = true;
    // A copied list brings its content (and the rows in it) along; a new one makes its own.
    Object* c = self.Find("Content");
    if (!c) c = &self.scene().CreateObject("Content", &self);
    content_.reset(c);
    auto* cr = c->GetComponent<UiRect>();
    if (!cr) cr = &c->AddComponent<UiRect>();
    cr->anchor = {0, 0};
    cr->pivot = {0, 0};
    cr->size.x = -0.f;  // as wide as the list
    Apply();
}

void UiScrollList::SetRowTemplate(const Object& row) { template_.reset(const_cast<Object*>(&row)); }

int UiScrollList::rowCount() const {
    Object* c = content_.get();
    if (!c) return 0;
    return int(std::count_if(c->children().begin(), c->children().end(), [](Object* o) { return !o->isDestroyed(); }));
}

Object* UiScrollList::Row(int index) const {
    Object* c = content_.get();
    if (!c || index < 0) return nullptr;
    for (Object* o : c->children()) {
        if (o->isDestroyed()) continue;
        if (index-- == 0) return o;
    }
    return nullptr;
}

void UiScrollList::Clear() {
    if (Object* c = content_.get())
        for (Object* o : c->children()) object().scene().Destroy(*o);
    scroll_ = velocity_ = pendingMove_ = 0;
    Apply();
}

Object* UiScrollList::AddRow() {
    const Object* tmpl = template_.get();
    Object* c = content_.get();
    if (!tmpl || !c) return nullptr;
    float top = padding;
    for (Object* o : c->children())
        if (!o->isDestroyed()) top += RowHeight(*o) + spacing;
    Object& row = object().scene().Instantiate(*tmpl, c);
    row.SetActive(true);
    auto* r = row.GetComponent<UiRect>();
    if (!r) r = &row.AddComponent<UiRect>();
    // Across, the row keeps the template's placing; down, it is stacked under the one before.
    r->anchor.y = 0;
    r->pivot.y = 0;
    r->offset.y = top;
    Apply();
    return &row;
}

float UiScrollList::contentHeight() const {
    Object* c = content_.get();
    if (!c) return 0;
    float h = 0;
    int n = 0;
    for (Object* o : c->children()) {
        if (o->isDestroyed()) continue;
        h += RowHeight(*o);
        ++n;
    }
    if (n == 0) return 0;
    return h + spacing * float(n - 1) + padding * 2;
}

float UiScrollList::maxScroll() const {
    auto* rect = object().GetComponent<UiRect>();
    float view = rect ? rect->screenRect().h : 0;
    return std::max(0.f, contentHeight() - view);
}

void UiScrollList::SetScrollPosition(float pixels) {
    float clamped = std::clamp(std::isfinite(pixels) ? pixels : 0.f, 0.f, maxScroll());
    // A glide stops at the ends instead of pressing against them.
    if (clamped != pixels) velocity_ = 0;
    scroll_ = clamped;
    Apply();
}

void UiScrollList::Apply() {
    Object* c = content_.get();
    if (!c) return;
    if (auto* cr = c->GetComponent<UiRect>()) {
        cr->offset = {0, -scroll_};
        cr->size.y = contentHeight();
    }
}

void UiScrollList::BeginDrag() {
    dragging_ = true;
    velocity_ = pendingMove_ = 0;
    for (float& m : recent_) m = 0;
}

void UiScrollList::Remember(float move) {
    for (int i = 3; i > 0; --i) recent_[i] = recent_[i - 1];
    recent_[0] = move;
}

void UiScrollList::DragBy(float dy) {
    // The content follows the finger: moving it up shows the rows below.
    float before = scroll_;
    SetScrollPosition(scroll_ - dy);
    pendingMove_ += scroll_ - before;
}

void UiScrollList::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (pendingMove_ != 0) Remember(pendingMove_);
    pendingMove_ = 0;
    // The fling goes on at the finger's speed over its last frames: a finger that stood still
    // before lifting lets the list rest.
    velocity_ = (recent_[0] + recent_[1] + recent_[2] + recent_[3]) / 4;
    if (std::fabs(velocity_) < kRestingSpeed) velocity_ = 0;
}

void UiScrollList::Update() {
    if (dragging_) {
        Remember(pendingMove_);
        pendingMove_ = 0;
        return;
    }
    if (velocity_ != 0) {
        ScrollBy(velocity_);
        velocity_ *= inertia;
        if (std::fabs(velocity_) < kRestingSpeed) velocity_ = 0;
    } else if (scroll_ > maxScroll()) {
        SetScrollPosition(scroll_);  // rows removed or the list shrank
    }
}

}  // namespace engine
