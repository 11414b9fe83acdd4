// The physics the game leans on: turning a body at the next step, triggers between any two
// colliders, the point query of a touch.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Writes down the trigger callbacks in the order they come, with the other collider's tag, so a
// test can compare a whole history such as enter, stay, exit with one vector.
struct Contacts : Behaviour<Contacts> {
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider2D& o) override { seen.push_back("enter " + o.object().tag); }
    void OnTriggerStay(Collider2D& o) override { seen.push_back("stay " + o.object().tag); }
    void OnTriggerExit(Collider2D& o) override { seen.push_back("exit " + o.object().tag); }
};

struct PhysicsTest : ::testing::Test {
    Engine engine;
    void Frame() { engine.Step(1.f / 60.f); }
    // Adds a collider and no Rigidbody2D; a test that wants a body adds one to the returned
    // object. The tag doubles as the object's name and is what Contacts writes down. With a
    // parent, the position is local to it.
    Object& Box(const std::string& tag, Vec2 at, bool trigger, Object* parent = nullptr) {
        Object& o = engine.scene.CreateObject(tag, parent);
        o.tag = tag;
        o.transform.SetLocalPosition({at.x, at.y, 0});
        o.AddComponent<Collider2D>().isTrigger = trigger;
        return o;
    }
};

TEST_F(PhysicsTest, MoveRotationTakesEffectAtTheNextStepAndTheLastRequestWins) {
    Object& p = engine.scene.CreateObject("platform");
    auto& rb = p.AddComponent<Rigidbody2D>();
    Frame();
    rb.MoveRotation(10);
    rb.MoveRotation(-7.5f);
    EXPECT_EQ(rb.rotation(), 0) << "not before the step";
    Frame();
    // The body gives back the asked angle itself, so equality is exact; the transform's turn is
    // read through its matrix and gets a tolerance.
    EXPECT_EQ(rb.rotation(), -7.5f) << "read back exactly as asked";
    EXPECT_NEAR(p.transform.rotation(), -7.5f, 1e-4);
}

TEST_F(PhysicsTest, BodiesAndTransformsFollowEachOtherWhicheverMovesAndStayPutWhenNeitherDoes) {
    // Under a parent, so the copy back goes through the parent's matrix.
    Object& holder = engine.scene.CreateObject("holder");
    // The holder adds (2, 1) to the mover's local place: local x 0 reads as 2 in the world and
    // local x 1 as 3.
    holder.transform.SetLocalPosition({2, 1, 0});
    Object& o = engine.scene.CreateObject("mover", &holder);
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.gravityScale = 0;
    auto at = [&] { return rb.position(); };
    Frame();
    EXPECT_FLOAT_EQ(at().x, 2);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FLOAT_EQ(at().x, 2) << "nothing moved: nothing moves";
    o.transform.SetLocalX(1);
    Frame();
    EXPECT_FLOAT_EQ(at().x, 3) << "the transform moved: the body follows";
    // 60 units per second for one frame of 1/60 s is one unit, taking the world x from 3 to 4 and
    // the local x from 1 to 2.
    rb.SetVelocity({60, 0});
    Frame();
    EXPECT_NEAR(o.transform.position().x, 4, 1e-4) << "the body moved: the transform follows";
    rb.SetVelocity({0, 0});
    Frame();
    EXPECT_NEAR(o.transform.position().x, 4, 1e-4);
    // Local x 1 is the value the mover had before the velocity carried it to 2. A copy that
    // compared the transform with that older pose instead of the last one written back would see
    // no change and leave the body at 4.
    o.transform.SetLocalX(1);  // where it was two steps ago
    Frame();
    EXPECT_FLOAT_EQ(at().x, 3) << "moved back: the body goes back too";
    holder.transform.SetLocalY(5);
    Frame();
    EXPECT_FLOAT_EQ(at().y, 5) << "the parent moved";
    rb.MovePosition({-1, 5});
    Frame();
    EXPECT_NEAR(o.transform.position().x, -1, 1e-5) << "an asked-for pose reaches the transform";
    Frame();
    EXPECT_NEAR(at().x, -1, 1e-5);
}

TEST_F(PhysicsTest, TimeStoppedMeansNoStep) {
    Object& p = engine.scene.CreateObject("platform");
    auto& rb = p.AddComponent<Rigidbody2D>();
    Frame();
    engine.time.timeScale = 0;
    // The request outlives the frame without a step: it is still pending when time runs again and
    // is carried out then.
    rb.MoveRotation(5);
    Frame();
    EXPECT_EQ(rb.rotation(), 0);
    engine.time.timeScale = 1;
    Frame();
    EXPECT_EQ(rb.rotation(), 5);
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitBetweenBodiesThatBox2dIgnores) {
    Object& zone = Box("ClearZone", {0, 0}, true);
    auto& c = zone.AddComponent<Contacts>();
    Object& monster = Box("Monster", {5, 0}, false);
    Frame();
    EXPECT_TRUE(c.seen.empty());
    // Neither box has a Rigidbody2D. Half a unit apart they overlap: the first frame gives enter,
    // the second stay, and moving away gives one exit.
    monster.transform.SetLocalPosition({0.5f, 0, 0});
    Frame();
    Frame();
    monster.transform.SetLocalPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"enter Monster", "stay Monster", "exit Monster"}));
}

// Box2D is given only what it can do something with: a body at rest holding only triggers stays out
// of its broad phase, and comes in once it falls, moves by a velocity or holds a solid. Its
// triggers are heard all the same, and a solid still stops what falls on it.
TEST_F(PhysicsTest, BodiesAtRestWithOnlyTriggersAreLeftOutOfBox2dAndComeBackWhenTheyMove) {
    struct Case {
        const char* name;
        bool trigger;
        int body;  // -1: none of its own (a follower), else a BodyType
        // Sets a velocity after the first frame, so the body has been at rest once before it must
        // come in.
        bool push;
        bool on;
    };
    const Case cases[] = {
        {"a follower trigger", true, -1, false, false},
        {"a follower solid", false, -1, false, true},
        {"a kinematic trigger at rest", true, int(BodyType::Kinematic), false, false},
        {"a kinematic trigger given a velocity", true, int(BodyType::Kinematic), true, true},
        {"a static trigger", true, int(BodyType::Static), false, false},
        {"a dynamic trigger", true, int(BodyType::Dynamic), false, true},
        {"a kinematic solid", false, int(BodyType::Kinematic), false, true},
    };
    // Entry i belongs to cases[i]. The pointers are borrowed from the scene, and the test destroys
    // none of these objects while it uses them.
    struct Made {
        Object* o;
        Rigidbody2D* rb;
        Collider2D* collider;
        Contacts* heard;
    };
    std::vector<Made> made;
    float x = 0;
    for (const Case& c : cases) {  // side by side, far apart
        Object& o = engine.scene.CreateObject(c.name);
        o.transform.SetLocalPosition({x, 0, 0});
        Rigidbody2D* rb = nullptr;
        if (c.body >= 0) {
            rb = &o.AddComponent<Rigidbody2D>();
            rb->bodyType = BodyType(c.body);
            rb->gravityScale = 0;
        }
        auto& collider = o.AddComponent<Collider2D>();
        collider.isTrigger = c.trigger;
        auto& heard = o.AddComponent<Contacts>();
        // A trigger half a unit away gives each case something to hear, while the 10 units between
        // cases keep the pairs apart.
        Object& other = engine.scene.CreateObject("Other");
        other.tag = "Other";
        other.transform.SetLocalPosition({x + 0.5f, 0, 0});
        other.AddComponent<Collider2D>().isTrigger = true;
        made.push_back({&o, rb, &collider, &heard});
        x += 10;
    }
    Frame();
    for (size_t i = 0; i < made.size(); ++i)
        if (cases[i].push) made[i].rb->SetVelocity({1, 0});
    Frame();
    for (size_t i = 0; i < made.size(); ++i) {
        const Case& c = cases[i];
        b2Body* body = nullptr;  // the one holding its fixture, its own or a follower
        // The fixture's user data holds the address of its Collider2D, so walking the world finds
        // the body whether or not the object has a Rigidbody2D.
        for (b2Body* b = engine.physics.world().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(made[i].collider)) body = b;
        // Left out means disabled and not removed: the body and its fixture must still be in the
        // world's list.
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_EQ(body->IsEnabled(), c.on) << c.name;
        ASSERT_FALSE(made[i].heard->seen.empty()) << c.name;
        EXPECT_EQ(made[i].heard->seen.front(), "enter Other") << c.name;
        if (c.push) {
            // Object i started at x = 10 * i, so a greater x proves the velocity moved it.
            EXPECT_GT(made[i].o->transform.position().x, 10.f * float(i)) << c.name << ": it moved";
        }
    }

    // A trigger at rest that starts to fall comes in: it falls, through the floor it hears; a solid
    // that falls stands on it.
    Object& floor = Box("Floor", {-50, -2}, false);
    // The floor spans x from -55 to -45 with its top at -1.5, under both the ghost at -51 and the
    // crate at -49.
    floor.GetComponent<Collider2D>()->size = {10, 1};
    Object& ghost = Box("Ghost", {-51, 0}, true);
    auto& fallingGhost = ghost.AddComponent<Rigidbody2D>();
    auto& ghostHeard = ghost.AddComponent<Contacts>();
    Object& crate = Box("Crate", {-49, 0}, false);
    auto& fallingCrate = crate.AddComponent<Rigidbody2D>();
    Frame();
    fallingGhost.SetBodyType(BodyType::Dynamic);
    fallingCrate.SetBodyType(BodyType::Dynamic);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_LT(ghost.transform.position().y, -3.f) << "it fell through";
    ASSERT_FALSE(ghostHeard.seen.empty());
    EXPECT_EQ(ghostHeard.seen.front(), "enter Floor");
    // The floor's centre at -2, plus half its height, 0.5, and half the crate's, 0.5, gives -1.
    EXPECT_NEAR(crate.transform.position().y, -1, 0.1f) << "it fell and stood on the floor";
}

TEST_F(PhysicsTest, ACollidersOnATurningParentFollowIt) {
    Object& platform = engine.scene.CreateObject("platform");
    auto& rb = platform.AddComponent<Rigidbody2D>();
    // The house has no body of its own: a quarter turn of the platform carries it from (3, 0) to
    // (0, 3), where the flyer waits, though its local place never changes.
    Object& house = Box("Building", {3, 0}, true, &platform);
    Object& flyer = Box("Monster", {0, 3}, true);
    auto& c = flyer.AddComponent<Contacts>();
    Frame();
    EXPECT_TRUE(c.seen.empty());
    rb.MoveRotation(90);
    Frame();
    ASSERT_FALSE(c.seen.empty());
    EXPECT_EQ(c.seen.front(), "enter Building");
    (void)house;
}

TEST_F(PhysicsTest, ThePointQueryFindsTheNewestColliderUnderThePointAndSkipsHiddenOnes) {
    Box("Right", {0, 0}, true);
    Object& monster = Box("Monster", {0.2f, 0}, true);
    Frame();
    Collider2D* hit = engine.physics.OverlapPoint({0.1f, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().tag, "Monster");
    monster.SetActive(false);
    Frame();
    hit = engine.physics.OverlapPoint({0.1f, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().tag, "Right");
    EXPECT_EQ(engine.physics.OverlapPoint({9, 9}), nullptr);
}

TEST_F(PhysicsTest, ManyTriggersEachReportTheirOwnNeighboursOnly) {
    // A row of zones, a monster over the third and fourth; zones far off and a hidden one stay quiet.
    std::vector<Contacts*> zones;
    for (int i = 0; i < 12; ++i) zones.push_back(&Box("Zone", {float(i) * 2.f, 0}, true).AddComponent<Contacts>());
    Object& hidden = Box("Zone", {5, 0}, true);
    // Sits right under the monster, so its being hidden is what keeps it quiet.
    auto& quiet = hidden.AddComponent<Contacts>();
    hidden.SetActive(false);
    Object& monster = Box("Monster", {5, 0}, false);
    // The monster now spans 3.75 to 6.25, which meets the zones centred at 4 and 6, indexes 2 and
    // 3, and falls short of those at 2 and 8.
    monster.GetComponent<Collider2D>()->size = {2.5f, 1};
    Frame();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(zones[size_t(i)]->seen, (i == 2 || i == 3) ? std::vector<std::string>{"enter Monster"} : std::vector<std::string>{})
            << "zone " << i;
    EXPECT_TRUE(quiet.seen.empty());
    engine.scene.Destroy(monster);
    Frame();
    EXPECT_EQ(zones[2]->seen, (std::vector<std::string>{"enter Monster", "exit Monster"})) << "it leaves the frame it is destroyed";
    Frame();
    EXPECT_EQ(zones[2]->seen.size(), 2u) << "and once";
}

}  // namespace
