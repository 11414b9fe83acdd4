/*
 * Update feeds the frame's delta time to Advance, which turns elapsed seconds into a count of
 * frames reached and walks there one frame at a time, showing each and firing its events. Play
 * resets that progress, and Show copies the current frame's name into the object's SpriteRenderer.
 * Clips are found by name again after a callback, since it may have changed the list.
 */
#include "engine/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteAnimator::Reflect(reflect::Builder<SpriteAnimator>& b) {
    b.get("clip", [](SpriteAnimator& a) { return a.current(); })
        .get("frame", [](SpriteAnimator& a) { return a.frame(); })
        .get("finished", [](SpriteAnimator& a) { return a.finished(); })
        .field("speed", &SpriteAnimator::speed)
        .op("Play", &SpriteAnimator::Play)
        .op("SetTrigger", &SpriteAnimator::SetTrigger);
}

// An existing name is refilled in place and keeps its events and next clip. The reference points
// into the vector, so adding another clip can invalidate it.
AnimationClip& SpriteAnimator::AddClip(const std::string& name, std::vector<std::string> frames, float fps, bool loop) {
    AnimationClip* c = Clip(name);
    if (!c) c = &clips.emplace_back();
    c->name = name;
    c->frames = std::move(frames);
    c->fps = fps;
    c->loop = loop;
    return *c;
}

void SpriteAnimator::AddEvent(const std::string& clip, int frame, const std::string& name, std::function<void()> call) {
    if (AnimationClip* c = Clip(clip)) c->events.push_back({frame, name, std::move(call)});
}

AnimationClip* SpriteAnimator::Clip(const std::string& name) {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool SpriteAnimator::Play(const std::string& clip) {
    AnimationClip* c = Clip(clip);
    if (!c) return false;
    current_ = clip;
    time_ = 0;
    // Frame 0 still counts as not entered, so Advance fires its events although Show displays it
    // here.
    entered_ = -1;
    frame_ = 0;
    finished_ = false;
    ++plays_;
    Show();
    return true;
}

void SpriteAnimator::Show() {
    AnimationClip* c = Clip(current_);
    if (!c || c->frames.empty() || !gameObject()) return;
    if (auto* sr = object().GetComponent<SpriteRenderer>()) sr->sprite = c->frames[size_t(frame_) % c->frames.size()];
}

void SpriteAnimator::Advance(float seconds) {
    AnimationClip* c = Clip(current_);
    if (!c || c->frames.empty() || finished_) return;
    const long n = long(c->frames.size());
    time_ += std::max(0.f, seconds * speed);
    // With 4 looping frames at 12 fps, 0.5 seconds reaches 6, shown as frame 6 % 4 = 2. A rate of
    // zero or less stays on frame 0.
    long reached = c->fps > 0 ? long(std::floor(double(time_) * c->fps)) : 0;
    if (!c->loop && reached >= n) {
        reached = n - 1;
        finished_ = true;
    }
    const unsigned play = plays_;
    Ref<Component> self(this);
    const std::string clipName = c->name;
    while (entered_ < reached) {
        ++entered_;
        frame_ = int(entered_ % n);
        Show();
        for (size_t i = 0; i < c->events.size(); ++i) {
            if (c->events[i].frame != frame_) continue;
            auto call = c->events[i].call;  // the callback may change the clip list
            if (call) call();
            else if (onEvent) onEvent(clipName, c->events[i].name);
            // The callback may have destroyed this animator or called Play. The test of self must
            // come first, because plays_ is a member.
            if (!self || plays_ != play) return;
            c = Clip(clipName);
            if (!c) return;
        }
    }
    // The next clip starts at time zero; time past the end is not carried over.
    if (finished_ && !c->next.empty()) Play(c->next);
}

void SpriteAnimator::Prepare() {
    size_t longest = defaultClip.size();
    for (const AnimationClip& c : clips)
        for (const std::string& f : c.frames) longest = std::max(longest, f.size());
    if (auto* sr = gameObject() ? object().GetComponent<SpriteRenderer>() : nullptr) sr->sprite.reserve(longest);
}

void SpriteAnimator::Start() {
    if (current_.empty() && !defaultClip.empty()) Play(defaultClip);
}

void SpriteAnimator::Update() { Advance(Current().time.deltaTime); }

}  // namespace engine
