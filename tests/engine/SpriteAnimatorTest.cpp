// Clips on game time: a trigger starts a clip, its frames show on the sprite, and an event at a
// frame calls the game back exactly once each pass, even when one long step crosses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Each test gets a fresh engine with one object that carries a sprite renderer and an animator.
// SetUp registers the clips, one event and a callback that gathers what fires into a list as
// "clip:event". The tests then move time either by whole engine steps of 1/60 s or by handing
// seconds straight to the animator, and compare the list, the current clip and the shown sprite.
struct SpriteAnimatorTest : ::testing::Test {
    Engine engine;
    SpriteAnimator* anim = nullptr;
    SpriteRenderer* sprite = nullptr;
    std::vector<std::string> heard;
    void SetUp() override {
        Object& o = engine.scene.CreateObject("Monster");
        sprite = &o.AddComponent<SpriteRenderer>();
        anim = &o.AddComponent<SpriteAnimator>();
        anim->AddClip("Idle", {"idle0", "idle1"}, 4, true);
        // AddClip hands back the clip, so its follower is set here; Death gets none and therefore
        // stays on its last frame.
        anim->AddClip("Attack", {"atk0", "atk1", "atk2", "atk3"}, 10, false).next = "Idle";
        anim->AddClip("Death", {"die0", "die1"}, 10, false);
        anim->AddEvent("Attack", 2, "Hit");
        anim->onEvent = [this](const std::string& clip, const std::string& e) { heard.push_back(clip + ":" + e); };
        anim->defaultClip = "Idle";
    }
    void Frame() { engine.Step(1.f / 60.f); }
};

TEST_F(SpriteAnimatorTest, AnAttackFiresItsHitOnceAtItsFrameThenGoesBackToIdle) {
    Frame();
    EXPECT_EQ(anim->current(), "Idle");
    EXPECT_EQ(sprite->sprite, "idle0");
    // The first frame sprite is expected at once, with no engine step in between.
    anim->SetTrigger("Attack");
    EXPECT_EQ(sprite->sprite, "atk0");
    int firedAt = -1;
    // Attack lasts 24 steps (4 frames at 10 a second), so 40 steps also cover the return to Idle
    // and would catch a second hit.
    for (int f = 1; f <= 40; ++f) {
        Frame();
        if (!heard.empty() && firedAt < 0) {
            firedAt = f;
            EXPECT_EQ(sprite->sprite, "atk2") << "the hit frame shows as it fires";
        }
    }
    EXPECT_EQ(heard, std::vector<std::string>{"Attack:Hit"});
    EXPECT_EQ(firedAt, 12) << "0.2 s of game time at 10 frames a second";
    EXPECT_EQ(anim->current(), "Idle") << "a clip that plays once goes on to the next";
}

TEST_F(SpriteAnimatorTest, ALongStepStillFiresTheEventItCrossesOnceAndStoppedTimeHoldsTheClip) {
    Frame();
    anim->Play("Attack");
    anim->Advance(5);  // far past the whole clip in one step
    EXPECT_EQ(heard, std::vector<std::string>{"Attack:Hit"});
    EXPECT_EQ(anim->current(), "Idle");

    heard.clear();
    anim->AddClip("Walk", {"w0", "w1", "w2", "w3"}, 10, true);
    anim->AddEvent("Walk", 1, "Step");
    anim->Play("Walk");
    // 0.85 s at 10 a second is 8.5 frames: frame 1 is crossed at 1 and 5, and 8 mod 4 leaves frame
    // 0.
    anim->Advance(0.85f);  // frames 0..8: two passes through frame 1
    EXPECT_EQ(heard, (std::vector<std::string>{"Walk:Step", "Walk:Step"})) << "once per pass";
    EXPECT_EQ(anim->frame(), 0);

    engine.time.timeScale = 0;
    // At normal speed these 0.5 s would add 5 frames and end on frame 1.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(anim->frame(), 0) << "game time, stopped";
}

TEST_F(SpriteAnimatorTest, DeathHoldsItsLastFrameAndUnknownClipsChangeNothing) {
    Frame();
    anim->SetTrigger("Death");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(anim->finished());
    EXPECT_EQ(sprite->sprite, "die1");
    EXPECT_FALSE(anim->Play("Dance"));
    EXPECT_EQ(anim->current(), "Death");
}

}  // namespace
