/*
 * Simulates particles in a reused pool: Update hands the frame's time to Advance, which ages and
 * moves the living, then calls Emit for due bursts and for the whole particles the rate has saved
 * up. Emit fills dead slots, so a particle's index says nothing of its age. Draws from Random01
 * come in a fixed order, so the same seed, settings and steps repeat the same particles.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

void ParticleEmitter::Reflect(reflect::Builder<ParticleEmitter>& b) {
    b.field("playing", &ParticleEmitter::playing)
        .field("rate", &ParticleEmitter::rate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .get("alive", [](ParticleEmitter& e) { return e.aliveCount(); })
        .op("Emit", &ParticleEmitter::Emit)
        .op("Play", &ParticleEmitter::Play);
}

// splitmix64: a fixed sequence on every platform, reduced to [0, 1) by its top 24 bits.
float ParticleEmitter::Random01() {
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A float holds 24 bits exactly, so the quotient can't round up to 1.
    return float(z >> 40) / float(1u << 24);
}

void ParticleEmitter::Play() {
    playing = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
    playing = false;
    if (!clear) return;
    for (auto& p : pool_)
        if (p.alive) p.alive = false, ++expired_;
}

int ParticleEmitter::aliveCount() const {
    return int(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleEmitter::Emit(int count) {
    // Comes before the count check, so a changed maxParticles takes effect even on a call that
    // emits nothing.
    if (pool_.size() != size_t(std::max(0, maxParticles))) pool_.resize(size_t(std::max(0, maxParticles)));
    if (count <= 0) return;  // most steps of a steady rate emit nothing
    Affine m = gameObject() ? object().transform.worldMatrix() : Affine{};
    float turn = m.angleDegrees();
    for (int i = 0; i < count; ++i) {
        // A full pool drops the newcomer rather than cutting a live particle short.
        auto it = std::find_if(pool_.begin(), pool_.end(), [](const Particle& p) { return !p.alive; });
        if (it == pool_.end()) return;
        Particle& p = *it;
        Vec2 local{(Random01() - 0.5f) * area.x, (Random01() - 0.5f) * area.y};
        // The emitter's rotation is added only in world space; otherwise the renderer turns the
        // position with the whole world matrix.
        float angle = (direction + (Random01() - 0.5f) * spread + (worldSpace ? turn : 0.f)) * kDegToRad;
        float speed = speedMin + (speedMax - speedMin) * Random01();
        p.position = worldSpace ? m.apply({0, 0}) + local : local;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps the life positive when the spread exceeds the lifetime.
        p.lifetime = std::max(1e-3f, lifetime + (Random01() * 2 - 1) * lifetimeSpread);
        p.age = 0;
        p.alive = true;
        ++emitted_;
    }
}

void ParticleEmitter::Advance(float dt) {
    if (dt <= 0) return;
    for (auto& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.lifetime) {
            p.alive = false;
            ++expired_;
            continue;
        }
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    if (!playing) return;
    float from = cycleTime_, to = cycleTime_ + dt;
    for (const Burst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    // The fraction is carried over: at rate 10 and steps of 0.016 s each adds 0.16, so the seventh
    // reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += rate * dt;
    int n = int(rateCarry_);
    rateCarry_ -= float(n);
    Emit(n);
    cycleTime_ = to;
    if (duration > 0 && cycleTime_ >= duration) {
        if (loop) {
            // The overshoot is kept: with duration 1, a step ending at 1.02 goes on from 0.02. The
            // next step's window starts there, so bursts fired below aren't repeated.
            cycleTime_ = std::fmod(cycleTime_, duration);
            // Bursts at the start of the next cycle that this step already reached.
            for (const Burst& b : bursts)
                if (b.time < cycleTime_) Emit(b.count);
        } else {
            playing = false;
        }
    }
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    float t = std::clamp(LifeShare(p), 0.f, 1.f);
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    float t = std::clamp(LifeShare(p), 0.f, 1.f);
    return startSize + (endSize - startSize) * t;
}

void ParticleEmitter::Update() { Advance(Current().time.deltaTime); }

}  // namespace engine
