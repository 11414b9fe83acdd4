#pragma once
// The fall, seen: when a run is lost the city tips further and slides off its platform with a
// crash and a shake, while the result panel slides in over it. Only the picture moves: the run
// has already ended by the rules, at the same frame as without it, and what falls is a drawn
// copy of the city as it last stood.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Singleton.h"

class LossAnimation : public Singleton<LossAnimation> {
public:
    static void Reflect(engine::reflect::Builder<LossAnimation>& b);

    bool enabled = true;                              // editor
    float seconds = 1.0f;                             // editor
    engine::Ref<engine::AudioSource> crashSource;     // editor
    engine::ClipRef crashClip;                        // editor

    bool playing() const { return bool(fallen_); }
    void Update() override;
    // The city as it stands when a run is lost: the fall starts from it.
    void CaptureCity();

private:
    struct Piece {
        engine::Affine local;  // relative to the platform
        std::string sprite;
        engine::Vec2 size, pivot;
        engine::Color color;
        bool flipX, flipY, lit;
        int layer, order;
    };
    void Snapshot(engine::Object& platform);
    void Begin();
    void Step(float t);
    void End();

    std::vector<Piece> pieces_;
    engine::Affine platformPose_{};
    float angle_ = 0;
    bool wasRunning_ = false;
    float age_ = 0;
    engine::Ref<engine::Object> fallen_;
    std::vector<engine::Ref<engine::SpriteRenderer>> hidden_;
    engine::Vec2 panelHome_{};
    float dimHome_ = 0;
};
