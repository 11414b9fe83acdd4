// Dynamic bodies as bolts use them: pushes given the frame a body is copied from its template
// wait for its physics body and act from that step on, exactly as on a body that is already there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Each test starts from a template without gravity and with mass 2, so an impulse of 4 gives a
// velocity of 2 and nothing else changes the speed.
struct Bodies : ::testing::Test {
    Engine engine;
    Object* bolt = nullptr;
    void SetUp() override {
        Object& t = engine.scene.CreateTemplate("Bolt");
        auto& rb = t.AddComponent<Rigidbody2D>();
        rb.bodyType = BodyType::Dynamic;
        rb.mass = 2;  // its unit box alone would weigh 1
        rb.gravityScale = 0;
        t.AddComponent<Collider2D>();
        bolt = &t;
    }
    void Frame() { engine.Step(1.f / 60.f); }
};

// Each push is given once to a copy that has no physics body yet and once to a copy that has been
// through a step. Both must report the same velocity right away and after the next step.
TEST_F(Bodies, PushesActTheSameInTheCopyFrameAndOnAnOldBody) {
    struct Case {
        std::string name;
        std::function<void(Rigidbody2D&)> give;
        Vec2 now;    // velocity() right after giving
        Vec2 after;  // after one step
    };
    // The speed one step of gravity adds, about -0.1635.
    const float g = -9.81f / 60.f;
    // An impulse changes the velocity at once by impulse / mass: 4 / 2 = 2. A force only acts over
    // the step: 120 / 2 / 60 = 1, so velocity() still reads 0 before it. Order counts: 3 - 2 / 2 =
    // 2 when the impulse comes last, but a velocity set last replaces what came before.
    const Case cases[] = {
        {"impulse", [](Rigidbody2D& rb) { rb.AddImpulse({4, 0}); }, {2, 0}, {2, 0}},
        {"two impulses in order", [](Rigidbody2D& rb) { rb.AddImpulse({4, 0}); rb.AddImpulse({0, 2}); }, {2, 1}, {2, 1}},
        {"force", [](Rigidbody2D& rb) { rb.AddForce({120, 0}); }, {0, 0}, {1, 0}},
        {"velocity then impulse", [](Rigidbody2D& rb) { rb.SetVelocity({3, 1}); rb.AddImpulse({-2, 0}); }, {2, 1}, {2, 1}},
        {"impulse then velocity", [](Rigidbody2D& rb) { rb.AddImpulse({-2, 0}); rb.SetVelocity({3, 1}); }, {3, 1}, {3, 1}},
        {"gravity switched on", [](Rigidbody2D& rb) { rb.SetGravityScale(1); }, {0, 0}, {0, g}},
        {"heavier", [](Rigidbody2D& rb) { rb.SetMass(4); rb.AddImpulse({4, 0}); }, {1, 0}, {1, 0}},
        {"mass written directly", [](Rigidbody2D& rb) { rb.mass = 8; rb.AddImpulse({8, 0}); }, {1, 0}, {1, 0}},
        {"kinematic ignores impulses and gravity",
         [](Rigidbody2D& rb) { rb.SetBodyType(BodyType::Kinematic); rb.SetGravityScale(1); rb.SetVelocity({1, 0}); rb.AddImpulse({4, 0}); },
         {1, 0}, {1, 0}},
        {"back to dynamic keeps its mass",
         [](Rigidbody2D& rb) { rb.SetBodyType(BodyType::Kinematic); rb.SetBodyType(BodyType::Dynamic); rb.AddImpulse({4, 0}); },
         {2, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        for (bool old : {false, true}) {
            SCOPED_TRACE(c.name + (old ? " on an old body" : " in the copy frame"));
            Object& o = engine.scene.Instantiate(*bolt);
            auto& rb = *o.GetComponent<Rigidbody2D>();
            if (old) Frame();
            // The physics body is made during a step, so this confirms that the two runs really
            // differ.
            EXPECT_EQ(rb.body() != nullptr, old);
            Vec2 start = o.transform.position();
            c.give(rb);
            EXPECT_NEAR(rb.velocity().x, c.now.x, 1e-4);
            EXPECT_NEAR(rb.velocity().y, c.now.y, 1e-4);
            Frame();
            EXPECT_NEAR(rb.velocity().x, c.after.x, 1e-4);
            EXPECT_NEAR(rb.velocity().y, c.after.y, 1e-4);
            // It moved that step, by its new velocity.
            EXPECT_NEAR(o.transform.position().x - start.x, c.after.x / 60.f, 1e-4);
            // The step changes the velocity first and then moves by the new one, so gravity
            // already shows in the position: -0.1635 / 60 is about -0.0027, well above the
            // tolerance.
            EXPECT_NEAR(o.transform.position().y - start.y, c.after.y / 60.f, 1e-4);
            engine.scene.Destroy(o);
            Frame();
        }
    }
}

// Awake runs inside Instantiate, before the copy has a physics body, so the impulse has to be kept
// until the step. Turned by 90 degrees, {6, 0} becomes {0, 6}, and divided by mass 2 it gives an
// upward speed of 3.
TEST_F(Bodies, ABoltLaunchedInItsCreationHookFliesFromItsFirstFrame) {
    struct Launch : Behaviour<Launch> {
        void Awake() override { object().GetComponent<Rigidbody2D>()->AddRelativeImpulse({6, 0}); }
    };
    bolt->transform.SetLocalRotation(90);
    bolt->AddComponent<Launch>();
    Object& o = engine.scene.Instantiate(*bolt);
    auto& rb = *o.GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb.velocity().y, 3, 1e-4) << "along its own axis, turned up";
    Frame();
    EXPECT_NEAR(o.transform.position().y, 3.f / 60.f, 1e-4);
    EXPECT_NEAR(o.transform.position().x, 0, 1e-4);
}

TEST_F(Bodies, ACopyOfALiveBodyGetsABodyOfItsOwn) {
    Object& first = engine.scene.Instantiate(*bolt);
    Frame();
    // Copied from an object whose body already exists: the settings come along, but the pointer to
    // the body must not.
    Object& second = engine.scene.Instantiate(first);
    auto& a = *first.GetComponent<Rigidbody2D>();
    auto& b = *second.GetComponent<Rigidbody2D>();
    EXPECT_EQ(b.body(), nullptr) << "made at its first step, not shared";
    b.AddImpulse({4, 0});
    Frame();
    ASSERT_NE(b.body(), nullptr);
    EXPECT_NE(a.body(), b.body());
    EXPECT_NEAR(a.velocity().x, 0, 1e-6) << "the original is not pushed";
    engine.scene.Destroy(first);
    Frame();
    Frame();
    EXPECT_NEAR(b.velocity().x, 2, 1e-4) << "and lives on when the original goes";
}

}  // namespace
