#pragma once
// Particles for weather, portals, fire, hits and trails: a fixed pool, emitted at a rate and in
// bursts, moving under gravity, fading in colour and size over their life. Drawn with the world's
// sprites in their sorting order. Its own seeded generator keeps effects out of the game's draws.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class ParticleEmitter : public Behaviour<ParticleEmitter> {
public:
    static void Reflect(reflect::Builder<ParticleEmitter>& b);
    struct Burst {
        float time = 0;  // seconds after the start of a cycle
        int count = 0;
    };
    struct Particle {
        Vec2 position;  // world units (the emitter's space when not `worldSpace`)
        Vec2 velocity;
        float age = 0, lifetime = 1;
        bool alive = false;
    };

    bool playing = true;
    bool loop = true;
    float duration = 1.f;   // one cycle; bursts repeat each cycle while looping
    float rate = 10.f;      // particles a second
    std::vector<Burst> bursts;
    float lifetime = 1.f;
    float lifetimeSpread = 0.f;  // ± seconds
    float speedMin = 1.f, speedMax = 2.f;
    float direction = 90.f;  // degrees, in the emitter's rotation
    float spread = 30.f;     // total cone width in degrees
    Vec2 area{0, 0};         // emission box around the object, world units
    Vec2 gravity{0, 0};
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float startSize = 0.2f, endSize = 0.05f;
    std::string sprite;  // empty: plain squares
    int maxParticles = 64;
    bool worldSpace = true;  // particles stay where they were emitted when the emitter moves
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool lit = true;

    // Restarts the generator: the same seed gives the same particles.
    void Seed(uint64_t seed) { rng_ = seed ? seed : 0x9E3779B97F4A7C15ull; }
    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    // Moves every particle on by `seconds` of game time and emits what the rate and bursts ask.
    void Advance(float seconds);

    int aliveCount() const;
    uint64_t emittedCount() const { return emitted_; }
    uint64_t expiredCount() const { return expired_; }
    const std::vector<Particle>& particles() const { return pool_; }
    // A particle's share of its life, colour and size now.
    static float LifeShare(const Particle& p) { return p.lifetime > 0 ? p.age / p.lifetime : 1.f; }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Update() override;
    void Prepare() override { pool_.reserve(size_t(std::max(0, maxParticles))); }

private:
    float Random01();
    uint64_t rng_ = 0x9E3779B97F4A7C15ull;
    std::vector<Particle> pool_;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    uint64_t emitted_ = 0, expired_ = 0;
};

}  // namespace engine
