// Mirrored objects (a monster turned round by a negative x scale) stay upright: they read their
// real turn, walk along their own axis the way they face in the world's terms, keep their pose
// through physics, and their colliders sit where the mirrored sprite is.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

TEST(Mirror, PlainMirroredAndMirroredUnderATurnedParent) {
    struct Case {
        std::string name;
        float parentTurn;
        Vec2 scale;
        float rotation;  // as read
        Vec2 move;       // where Translate((1, 0)) along its own axes goes
        Vec2 offset;     // the collider's (0.5, 0) offset in the world
    };
    const Case cases[] = {
        {"plain", 0, {1, 1}, 0, {1, 0}, {0.5f, 0}},
        {"mirrored", 0, {-1, 1}, 0, {1, 0}, {-0.5f, 0}},
        {"mirrored under a turned parent", 90, {-1, 1}, 90, {0, 1}, {0, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Object& parent = engine.scene.CreateObject("Path");
        parent.transform.SetLocalPosition({1, 2, 0});
        parent.transform.SetLocalRotation(c.parentTurn);
        Object& m = engine.scene.CreateObject("Monster", &parent);
        m.transform.SetLocalScale(c.scale);
        m.AddComponent<Rigidbody2D>();
        auto& col = m.AddComponent<Collider2D>();
        col.size = {0.4f, 0.4f};
        col.offset = {0.5f, 0};

        EXPECT_NEAR(m.transform.rotation(), c.rotation, 1e-4);
        Vec2 start = m.transform.position();
        m.transform.Translate({1, 0});
        Vec2 moved = m.transform.position() - start;
        EXPECT_NEAR(moved.x, c.move.x, 1e-5);
        EXPECT_NEAR(moved.y, c.move.y, 1e-5);

        Vec2 before = m.transform.position();
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
        EXPECT_NEAR(m.transform.rotation(), c.rotation, 1e-3) << "physics writes back no half turn";
        EXPECT_NEAR(m.transform.localRotation(), 0, 1e-3);
        EXPECT_EQ(m.transform.localScale(), c.scale);
        EXPECT_NEAR(m.transform.position().x, before.x, 1e-4);
        EXPECT_NEAR(m.transform.position().y, before.y, 1e-4);
        EXPECT_NEAR(m.GetComponent<Rigidbody2D>()->rotation(), c.rotation, 1e-3);

        Vec2 centre = col.worldCenter();
        EXPECT_NEAR(centre.x, before.x + c.offset.x, 1e-4);
        EXPECT_NEAR(centre.y, before.y + c.offset.y, 1e-4);
        EXPECT_TRUE(col.OverlapPoint(before + c.offset));
        EXPECT_FALSE(col.OverlapPoint(before - c.offset)) << "not on the unmirrored side";
    }
}

TEST(Mirror, AChildTurnedUnderAMirroredParentReadsTheTurnItShows) {
    Engine engine;
    Object& parent = engine.scene.CreateObject("Monster");
    parent.transform.SetLocalScale({-1, 1});
    Object& arm = engine.scene.CreateObject("Arm", &parent);
    arm.transform.SetLocalRotation(30);
    EXPECT_NEAR(arm.transform.rotation(), -30, 1e-4) << "a mirrored 30 degrees up is 30 degrees down the other way";
    arm.transform.SetRotation(-50);
    EXPECT_NEAR(arm.transform.localRotation(), 50, 1e-4);
    EXPECT_NEAR(arm.transform.rotation(), -50, 1e-4);
}

}  // namespace
