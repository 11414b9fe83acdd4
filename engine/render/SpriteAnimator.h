#pragma once
// Sprite animation: named clips of frames shown on the object's SpriteRenderer, started by name
// ("Attack", "Death"), with events at frames that call back into the game (a hit's sound).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClip {
    struct Event {
        int frame = 0;
        std::string name;
        std::function<void()> call;  // else the animator's onEvent gets the name
    };
    std::string name;
    std::vector<std::string> frames;  // sprite names
    float fps = 12.f;
    bool loop = true;
    std::string next;  // a clip that plays once goes on to this one; empty: it holds its last frame
    std::vector<Event> events;
};

class SpriteAnimator : public Behaviour<SpriteAnimator> {
public:
    static void Reflect(reflect::Builder<SpriteAnimator>& b);
    std::vector<AnimationClip> clips;
    std::string defaultClip;  // played from Start
    float speed = 1.f;
    // Events without a callback of their own: (clip, event).
    std::function<void(const std::string&, const std::string&)> onEvent;

    AnimationClip& AddClip(const std::string& name, std::vector<std::string> frames, float fps, bool loop);
    void AddEvent(const std::string& clip, int frame, const std::string& name, std::function<void()> call = {});
    AnimationClip* Clip(const std::string& name);

    // From its first frame; false when there is no clip of that name (the current one goes on).
    bool Play(const std::string& clip);
    // A trigger starts the clip of its name ("Attack", "Death") from the beginning.
    void SetTrigger(const std::string& name) { Play(name); }

    const std::string& current() const { return current_; }
    int frame() const { return frame_; }
    // A clip that plays once has shown its last frame to the end.
    bool finished() const { return finished_; }

    // Moves on by `seconds` of game time: each frame entered shows, and each of its events fires,
    // once per pass through the clip, even when one long step crosses several frames.
    void Advance(float seconds);

    // Room in its renderer's sprite name for the longest frame's.
    void Prepare() override;
    void Start() override;
    void Update() override;

private:
    void Show();
    std::string current_;
    float time_ = 0;      // seconds into the clip
    long entered_ = -1;   // frames entered since it started, less one
    int frame_ = 0;
    bool finished_ = false;
    unsigned plays_ = 0;  // tells an event that started another clip
};

}  // namespace engine
