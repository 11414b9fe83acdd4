// Cost of one frame of physics with n moving bodies and n trigger zones among scenery.
#include <benchmark/benchmark.h>

#include <cmath>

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
        body.transform.localPosition = {float(i % side) * 1.5f, float(i / side) * 1.5f, 0};
        auto& rb = body.AddComponent<engine::Rigidbody2D>();
        rb.bodyType = engine::BodyType::Kinematic;
        body.AddComponent<engine::Collider2D>().size = {0.6f, 0.6f};
        movers.push_back(&body);
        engine::Object& zone = eng.scene.CreateObject("zone");
        zone.transform.localPosition = {float(i % side) * 1.5f + 0.75f, float(i / side) * 1.5f, 0};
        zone.AddComponent<engine::Collider2D>().isTrigger = true;
    }
    eng.Step(1.f / 60.f);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->transform.localPosition.x += std::sin(float(frame + int(i)) * 0.05f) * 0.05f;
        eng.physics.Step(1.f / 60.f);
    }
    state.SetLabel(std::to_string(n) + " bodies + " + std::to_string(n) + " triggers");
}
BENCHMARK(PhysicsFrame)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
