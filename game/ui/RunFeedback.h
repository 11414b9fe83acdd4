#pragma once
// What a run shows and sounds beyond its rules: the press of a tap beside the platform, the lean
// reddening near a game-over angle with a creak, new houses settling in, and faith floating up
// from the city. It only draws: it changes no state the rules read.
#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class Building;

class RunFeedback : public Singleton<RunFeedback> {
public:
    static void Reflect(engine::reflect::Builder<RunFeedback>& b);
    using ImageRef = engine::Ref<engine::UiImage>;
    using LabelRef = engine::Ref<engine::Label>;

    // Editor: the pieces in the feedback layer.
    std::vector<ImageRef> rings;          // drawn where a finger lands, used in turn
    ImageRef glowLeft, glowRight;         // the touch strips lighting up
    std::vector<LabelRef> faithFloats;    // "+N", used in turn
    engine::Ref<engine::AudioSource> creakSource;
    engine::ClipRef creakClip;
    float ringSeconds = 0.35f;            // editor
    float settleSeconds = 0.4f;           // editor
    float floatSeconds = 1.2f;            // editor
    float creakAt = 0.66f;                // editor: share of the game-over angle
    float redFrom = 0.45f;                // editor: share where the lean starts to redden

    // How near the lean is to a game-over angle, 0 level to 1 over.
    float danger = 0;
    float red = 0;      // how red the lean indicator is, 0 to 1
    int taps = 0;       // presses shown since the start
    int creaks = 0;
    int floats = 0;
    int settling() const { return int(settling_.size()); }

    void Update() override;

private:
    struct Fading { float age = -1; engine::Vec2 at{}; };
    struct Settling { engine::Ref<engine::SpriteRenderer> sprite; engine::Vec2 size{}; float age = 0; };
    void Tap(engine::Vec2 screen, bool right);
    void ShowRings(float dt);
    void ShowLean();
    void SettleHouses(float dt);
    void FloatFaith(float dt);
    // The scene's camera, looked up again only when the one found last is gone or hidden.
    engine::Camera* MainCamera();
    engine::Ref<engine::Camera> camera_;

    std::vector<Fading> ringState_, floatState_;
    size_t nextRing_ = 0, nextFloat_ = 0;
    float glowAge_[2] = {-1, -1};
    bool creakArmed_ = true;
    bool leanTinted_ = false;
    engine::Color handleBase_{}, trackBase_{};
    std::vector<engine::Ref<Building>> seen_;
    std::vector<Settling> settling_;
    int lastFaith_ = 0;
    bool wasRunning_ = false;
};
