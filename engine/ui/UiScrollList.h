#pragma once
// A vertical list of rows copied from one row template: the rows are stacked top down inside a
// child named "Content", drawn and touched only inside the list's rectangle, and scrolled by a
// finger's drag (with a little inertia when it lets go) or by the mouse wheel.
//
// A touch that begins on a row's button does not press it at once: it presses when the finger
// lifts without having moved, so a drag that starts on a button never presses it (UiInput).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

class UiScrollList : public Behaviour<UiScrollList> {
public:
    static void Reflect(reflect::Builder<UiScrollList>& b);

    float spacing = 8;          // pixels between two rows
    float padding = 8;          // pixels above the first row and below the last
    float dragThreshold = 12;   // pixels a touch moves before it is a drag and not a tap
    float wheelStep = 72;       // pixels one notch of the wheel scrolls
    float inertia = 0.9f;       // share of the fling's speed kept from one frame to the next

    // The object every row is copied from (usually a template); its UiRect's height is a row's.
    void SetRowTemplate(const Object& row);
    const Object* rowTemplate() const { return template_.get(); }
    // Removes every row (at once for drawing and touches) and goes back to the top.
    void Clear();
    // Copies the template to the end of the list; the game fills the copy's labels. Null without
    // a template.
    Object* AddRow();
    int rowCount() const;
    Object* Row(int index) const;
    Object* content() const { return content_.get(); }

    // Pixels scrolled from the top: 0 shows the first row at the top, maxScroll() the last at
    // the bottom.
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float pixels);
    void ScrollBy(float pixels) { SetScrollPosition(scroll_ + pixels); }
    void ScrollToEnd() { SetScrollPosition(maxScroll()); }
    float maxScroll() const;
    float contentHeight() const;
    // Pixels per frame the list still glides after a fling.
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // A finger's drag, fed by UiInput: `dy` is how far it moved down this time, in pixels.
    void BeginDrag();
    void DragBy(float dy);
    void EndDrag();

    void Awake() override;
    void Update() override;

private:
    void Apply();
    Ref<Object> template_;
    Ref<Object> content_;
    float scroll_ = 0;
    float velocity_ = 0;
    float pendingMove_ = 0;  // scrolled by the finger since the last Update
    float recent_[4] = {};   // scrolled by the finger in each of the last frames, newest first
    void Remember(float move);
    bool dragging_ = false;
};

}  // namespace engine
