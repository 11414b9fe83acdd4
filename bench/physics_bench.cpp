// Cost of one frame of physics with n moving bodies and n trigger zones among scenery.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocCounter.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace {

// Plain scenery: objects without bodies or colliders, as the city's decorations and interface are.
struct Decoration : engine::Behaviour<Decoration> {};

void PhysicsFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::Engine eng;
    for (int i = 0; i < 4 * n; ++i) eng.scene.CreateObject("scenery").AddComponent<Decoration>();
    std::vector<engine::Object*> movers;
    const int side = int(std::ceil(std::sqrt(double(n))));
    for (int i = 0; i < n; ++i) {
        // Bodies drift across a grid of triggers, so contacts begin and end every few frames.
        engine::Object& body = eng.scene.CreateObject("body");
        body.transform.SetLocalPosition({float(i % side) * 1.5f, float(i / side) * 1.5f, 0});
        auto& rb = body.AddComponent<engine::Rigidbody2D>();
        rb.bodyType = engine::BodyType::Kinematic;
        body.AddComponent<engine::Collider2D>().size = {0.6f, 0.6f};
        movers.push_back(&body);
        engine::Object& zone = eng.scene.CreateObject("zone");
        zone.transform.SetLocalPosition({float(i % side) * 1.5f + 0.75f, float(i / side) * 1.5f, 0});
        zone.AddComponent<engine::Collider2D>().isTrigger = true;
    }
    eng.Step(1.f / 60.f);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->transform.SetLocalX(movers[i]->transform.localPosition().x + (std::sin(float(frame + int(i)) * 0.05f) * 0.05f));
        eng.physics.Step(1.f / 60.f);
    }
    state.SetLabel(std::to_string(n) + " bodies + " + std::to_string(n) + " triggers");
}
BENCHMARK(PhysicsFrame)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// The game's own bodies: a kinematic platform turning a little every frame with the houses on it
// (trigger zones following it), the two lift zones, n monsters walking in (kinematic bodies moved by
// their transforms, triggers) and a bolt for every four of them (dynamic, no gravity, triggers).
void CityFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::Engine eng;
    for (int i = 0; i < 200; ++i) eng.scene.CreateObject("scenery").AddComponent<Decoration>();
    engine::Object& platform = eng.scene.CreateObject("Platform");
    platform.transform.SetLocalPosition({0, -1.6f, 0});
    auto& turn = platform.AddComponent<engine::Rigidbody2D>();
    for (int i = 0; i < 16; ++i) {
        engine::Object& house = eng.scene.CreateObject("House", &platform);
        house.transform.SetLocalPosition({float(i % 8) * 1.1f - 3.85f, float(i / 8) * 0.1f + 0.3f, 0});
        auto& c = house.AddComponent<engine::Collider2D>();
        c.isTrigger = true;
        c.size = {0.6f, 0.8f};
        c.offset = {0, 0.4f};
    }
    for (float side : {-5.45f, 5.45f}) {
        engine::Object& zone = eng.scene.CreateObject("LiftZone");
        zone.transform.SetLocalPosition({side, 0, 0});
        auto& c = zone.AddComponent<engine::Collider2D>();
        c.isTrigger = true;
        c.size = {1.9f, 7.2f};
    }
    struct Walker {
        engine::Object* o;
        float speed;
    };
    std::vector<Walker> monsters;
    for (int i = 0; i < n; ++i) {
        engine::Object& m = eng.scene.CreateObject("Monster");
        // Staggered, as a wave comes in: one after another along each side.
        const float far = 9.f + float(i / 2) * 0.35f;
        m.transform.SetLocalPosition({i % 2 ? far : -far, float(i % 7) * 0.6f - 1.f, 0});
        auto& c = m.AddComponent<engine::Collider2D>();
        c.isTrigger = true;
        c.size = {0.5f, 0.6f};
        m.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Kinematic;
        monsters.push_back({&m, 0.02f + 0.001f * float(i % 13)});
    }
    std::vector<engine::Rigidbody2D*> bolts;
    for (int i = 0; i < std::max(1, n / 4); ++i) {
        engine::Object& b = eng.scene.CreateObject("Bolt");
        b.transform.SetLocalPosition({float(i % 8) - 4.f, -1.f, 0});
        auto& rb = b.AddComponent<engine::Rigidbody2D>();
        rb.bodyType = engine::BodyType::Dynamic;
        rb.gravityScale = 0;
        auto& c = b.AddComponent<engine::Collider2D>();
        c.isTrigger = true;
        c.size = {0.14f, 0.38f};
        rb.SetVelocity({std::sin(float(i)) * 2.f, 6.f});
        bolts.push_back(&rb);
    }
    eng.Step(1.f / 60.f);
    int frame = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
        ++frame;
        if (frame == 600) allocs = CurrentAllocs().allocations;  // settled: every list has its size
        turn.MoveRotation(8.f * std::sin(float(frame) * 0.01f));
        for (auto& w : monsters) {
            float x = w.o->transform.localPosition().x;
            x += x > 0 ? -w.speed : w.speed;
            if (std::fabs(x) < 0.2f) x = x > 0 ? -9.f - x * 40.f : 9.f - x * 40.f;  // walked through: back to the far side
            w.o->transform.SetLocalX(x);
        }
        for (size_t i = 0; i < bolts.size(); ++i)
            if (bolts[i]->position().y > 6.f) {
                bolts[i]->object().transform.SetLocalPosition({float(i % 8) - 4.f, -1.f, 0});
                bolts[i]->SetVelocity({std::sin(float(frame + int(i))) * 2.f, 6.f});
            }
        eng.physics.Step(1.f / 60.f);
    }
    if (frame > 600) state.counters["allocs_per_step"] = double(CurrentAllocs().allocations - allocs) / double(frame - 600);
    state.SetLabel(std::to_string(n) + " monsters, " + std::to_string(bolts.size()) + " bolts, 16 houses on a turning platform");
}
BENCHMARK(CityFrame)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
