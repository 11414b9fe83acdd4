// Particles are emitted at their rate and in bursts into a fixed pool, age on game time and
// expire; their own generator leaves the game's random draws alone and repeats with its seed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"

using namespace engine;

namespace {

struct ParticlesTest : ::testing::Test {
    Engine engine;
    ParticleEmitter& Emitter() {
        auto& e = engine.scene.CreateObject("Rain").AddComponent<ParticleEmitter>();
        e.rate = 30;
        e.lifetime = 0.5f;
        e.maxParticles = 100;
        e.duration = 1;
        return e;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    }
};

TEST_F(ParticlesTest, EmittedAtTheRateAndExpiredAfterTheirLifetime) {
    auto& e = Emitter();
    e.bursts = {{0.f, 10}};
    // Of the 40 emitted in this second, the 10 of the burst and the rate's first 15 have outlived
    // half a second, so 25 have expired and 30 * 0.5 = 15 remain.
    Frames(60);  // one second
    EXPECT_EQ(e.emittedCount(), 30u + 10u) << "the rate's 30 and the burst at the start";
    EXPECT_EQ(e.aliveCount(), 15) << "half a second's worth still alive";
    EXPECT_EQ(e.expiredCount(), e.emittedCount() - 15);
    e.Stop();
    // 31 frames are about 0.517 s, just over the lifetime, so even a particle born in the last
    // frame before Stop is gone.
    Frames(31);
    EXPECT_EQ(e.aliveCount(), 0);
    EXPECT_EQ(e.expiredCount(), e.emittedCount());
}

TEST_F(ParticlesTest, AFullPoolDropsNewcomersAndGravityPullsParticles) {
    auto& e = Emitter();
    // Switching off playing keeps the rate out of the count, so the 8 come from Emit alone; the
    // particles still fall in the frames below.
    e.playing = false;
    e.maxParticles = 8;
    e.speedMin = e.speedMax = 0;
    e.gravity = {0, -10};
    e.lifetime = 10;
    e.Emit(20);
    EXPECT_EQ(e.aliveCount(), 8);
    EXPECT_EQ(e.emittedCount(), 8u);
    Frames(30);
    // Half a second of fall from rest at 10 units per second squared is about 1.25 units, so -1
    // leaves some margin.
    for (const auto& p : e.particles()) EXPECT_LT(p.position.y, -1.f);
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    auto& a = Emitter();
    auto& b = Emitter();
    a.Seed(42);
    b.Seed(42);
    a.playing = b.playing = false;
    a.Emit(5);
    b.Emit(5);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        EXPECT_EQ(a.particles()[i].lifetime, b.particles()[i].lifetime);
    }
    // Two neighbours must differ, or a generator giving one constant value would pass the
    // comparisons above.
    EXPECT_NE(a.particles()[0].velocity, a.particles()[1].velocity);
}

}  // namespace
