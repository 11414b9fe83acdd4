// Which pairs the physics world keeps: only those someone hears, on layers that meet. Pairs nobody
// hears cost nothing; pairs someone hears are told on both sides as before.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/support/TriggerWorld.h"

using namespace engine;

namespace {

using Heard = TriggerLog;

// Has a hook of its own, but not a trigger one: hears nothing.
struct Deaf : Behaviour<Deaf> {
    int updates = 0;
    void Update() override { ++updates; }
};

// Hears through a base type's hook, as a game component built on a profile does.
struct HeardBase : Component {
    int enters = 0;
    void OnTriggerEnter(Collider2D&) override { ++enters; }
};
struct HeardDerived : Behaviour<HeardDerived, HeardBase> {};

struct TriggerListeners : TriggerWorld {
    Object& Trigger(const std::string& tag, Vec2 at, int layer = 0) {
        Object& o = engine.scene.CreateObject(tag, nullptr);
        o.tag = tag;
        o.transform.SetLocalPosition({at.x, at.y, 0});
        auto& c = o.AddComponent<Collider2D>();
        c.isTrigger = true;
        c.layer = layer;
        return o;
    }
    std::string At(int f, const char* what, const char* tag) { return std::to_string(f) + " " + what + " " + tag; }
};

TEST_F(TriggerListeners, ComponentsSayWhetherTheyHearTriggers) {
    EXPECT_TRUE(Heard().HearsTriggers());
    EXPECT_FALSE(Deaf().HearsTriggers());
    EXPECT_FALSE(Collider2D().HearsTriggers());
    EXPECT_FALSE(Rigidbody2D().HearsTriggers());
    EXPECT_TRUE(HeardDerived().HearsTriggers());
}

TEST_F(TriggerListeners, PairsNobodyHearsAreNotKeptWhileAHeardPairIsToldOnBothSides) {
    // Three overlapping triggers: two deaf ones and one listener.
    Object& a = Trigger("A", {0, 0});
    Object& b = Trigger("B", {0.3f, 0});
    b.AddComponent<Deaf>();
    Frame();
    Frame();
    EXPECT_EQ(engine.physics.trackedPairs(), 0u);
    EXPECT_EQ(engine.physics.touchingPairs(), 0u);

    Object& c = Trigger("C", {0.6f, 0});
    auto& hc = Listen(c);
    Frame();
    // C's pairs with A and B are kept and touching; A-B still isn't.
    EXPECT_EQ(engine.physics.trackedPairs(), 2u);
    EXPECT_EQ(engine.physics.touchingPairs(), 2u);
    EXPECT_EQ(hc.seen, (std::vector<std::string>{At(frame, "enter", "A"), At(frame, "enter", "B")}));
    // A listener added to A later hears C, whose pair already exists: its next call is a stay.
    auto& ha = Listen(a);
    Frame();
    EXPECT_EQ(ha.seen, (std::vector<std::string>{At(frame, "enter", "B"), At(frame, "stay", "C")}));
    EXPECT_EQ(engine.physics.trackedPairs(), 3u);
}

TEST_F(TriggerListeners, AListenerAddedMidOverlapHearsEnterAtTheNextStep) {
    Object& zone = Trigger("Zone", {0, 0});
    Trigger("Rock", {0.2f, 0});
    Frame();
    Frame();
    ASSERT_EQ(engine.physics.trackedPairs(), 0u);
    auto& h = Listen(zone);
    h.enabled = false;  // a disabled listener keeps its pairs too, so enabling it later hears stays
    Frame();
    EXPECT_TRUE(h.seen.empty());
    EXPECT_EQ(engine.physics.touchingPairs(), 1u);
    h.enabled = true;
    Frame();
    EXPECT_EQ(h.seen, (std::vector<std::string>{At(frame, "stay", "Rock")}));

    Object& late = Trigger("Late", {5, 0});
    Trigger("Other", {5.2f, 0});
    Frame();
    auto& hl = Listen(late);
    Frame();
    Frame();
    EXPECT_EQ(hl.seen, (std::vector<std::string>{At(frame - 1, "enter", "Other"), At(frame, "stay", "Other")}));
}

TEST_F(TriggerListeners, IgnoredLayersNeverEnterStayOrExit) {
    engine.physics.IgnoreLayerCollision(3, 3);
    EXPECT_TRUE(engine.physics.IsLayerCollisionIgnored(3, 3));
    EXPECT_FALSE(engine.physics.IsLayerCollisionIgnored(0, 3));
    Object& m1 = Trigger("M1", {0, 0}, 3);
    Object& m2 = Trigger("M2", {0.2f, 0}, 3);
    Object& zone = Trigger("Zone", {0.1f, 0}, 0);
    auto& h1 = Listen(m1);
    auto& h2 = Listen(m2);
    Frame();
    Frame();
    m2.transform.SetLocalX(9);
    Frame();
    // Each monster hears the zone, never the other monster.
    EXPECT_EQ(h1.seen, (std::vector<std::string>{At(1, "enter", "Zone"), At(2, "stay", "Zone"), At(3, "stay", "Zone")}));
    EXPECT_EQ(h2.seen, (std::vector<std::string>{At(1, "enter", "Zone"), At(2, "stay", "Zone"), At(3, "exit", "Zone")}));
    EXPECT_EQ(engine.physics.trackedPairs(), 1u);
    (void)zone;
}

TEST_F(TriggerListeners, ChangingALayerOrTheMatrixWhileTouchingTellsExitAtTheNextStep) {
    Object& a = Trigger("A", {0, 0});
    Object& b = Trigger("B", {0.2f, 0});
    auto& ha = Listen(a);
    auto& hb = Listen(b);
    Frame();
    engine.physics.IgnoreLayerCollision(0, 2);
    b.GetComponent<Collider2D>()->layer = 2;
    Frame();
    Frame();
    EXPECT_EQ(ha.seen, (std::vector<std::string>{At(1, "enter", "B"), At(2, "exit", "B")}));
    EXPECT_EQ(hb.seen, (std::vector<std::string>{At(1, "enter", "A"), At(2, "exit", "A")}));
    // The layers meeting again is a new overlap.
    engine.physics.IgnoreLayerCollision(0, 2, false);
    Frame();
    EXPECT_EQ(ha.seen.back(), At(4, "enter", "B"));
    // And ignoring them again by the matrix alone tells Exit too.
    engine.physics.IgnoreLayerCollision(2, 0);
    Frame();
    EXPECT_EQ(ha.seen.back(), At(5, "exit", "B"));
    EXPECT_EQ(engine.physics.trackedPairs(), 0u);
}

TEST_F(TriggerListeners, IgnoredLayersHaveNoSolidContacts) {
    // Two dynamic solids dropped onto a static floor on a layer the first ignores: it falls through.
    engine.physics.IgnoreLayerCollision(0, 4);
    auto solid = [&](const std::string& name, Vec2 at, Vec2 size, BodyType type, int layer) -> Object& {
        Object& o = engine.scene.CreateObject(name, nullptr);
        o.transform.SetLocalPosition({at.x, at.y, 0});
        auto& c = o.AddComponent<Collider2D>();
        c.size = size;
        c.layer = layer;
        o.AddComponent<Rigidbody2D>().bodyType = type;
        return o;
    };
    solid("Floor", {0, 0}, {20, 1}, BodyType::Static, 4);
    Object& ghost = solid("Ghost", {-3, 2}, {1, 1}, BodyType::Dynamic, 0);
    Object& box = solid("Box", {3, 2}, {1, 1}, BodyType::Dynamic, 5);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_LT(ghost.transform.position().y, -2.f);
    EXPECT_GT(box.transform.position().y, 0.5f);
}

TEST_F(TriggerListeners, LayersOutsideTheMatrixAreRefused) {
    EXPECT_THROW(engine.physics.IgnoreLayerCollision(0, PhysicsWorld::kLayers), std::out_of_range);
    EXPECT_THROW(engine.physics.IgnoreLayerCollision(-1, 0), std::out_of_range);
    EXPECT_FALSE(engine.physics.IsLayerCollisionIgnored(0, 99));
}

}  // namespace
