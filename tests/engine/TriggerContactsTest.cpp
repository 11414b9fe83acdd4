// Trigger contacts as the game meets them: on the frame the shapes begin and stop overlapping,
// whatever bodies carry them, however they move (slowly, with a turning parent, deep in a tree),
// and when they are hidden, shown or stop being triggers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/support/TriggerWorld.h"

using namespace engine;

namespace {

enum class Carrier { Follower, Kinematic, Dynamic, Static };

struct TriggerContacts : TriggerWorld {
    Object& Make(const std::string& tag, Vec2 at, bool trigger, Carrier carrier = Carrier::Follower, Object* parent = nullptr) {
        Object& o = engine.scene.CreateObject(tag, parent);
        o.tag = tag;
        o.transform.SetLocalPosition({at.x, at.y, 0});
        o.AddComponent<Collider2D>().isTrigger = trigger;
        if (carrier != Carrier::Follower) {
            auto& rb = o.AddComponent<Rigidbody2D>();
            rb.bodyType = carrier == Carrier::Kinematic ? BodyType::Kinematic : carrier == Carrier::Dynamic ? BodyType::Dynamic : BodyType::Static;
            rb.gravityScale = 0;
        }
        return o;
    }
    Object& Circle(const std::string& tag, Vec2 at, float radius, Object* parent = nullptr) {
        Object& o = Make(tag, at, true, Carrier::Follower, parent);
        auto* col = o.GetComponent<Collider2D>();
        col->shape = Collider2D::Shape::Circle;
        col->radius = radius;
        return o;
    }
};

TEST_F(TriggerContacts, EveryPairOfCarriersTouchesOnTheFramesTheShapesDo) {
    const Carrier all[] = {Carrier::Follower, Carrier::Kinematic, Carrier::Dynamic, Carrier::Static};
    const char* names[] = {"follower", "kinematic", "dynamic", "static"};
    for (int z = 0; z < 4; ++z)
        for (int m = 0; m < 4; ++m)
            for (bool moverIsTrigger : {false, true}) {
                Object& zone = Make("Zone", {float(z * 40 + m * 10), float(moverIsTrigger) * 20}, true, all[z]);
                Object& mover = Make("Monster", {float(z * 40 + m * 10) + 5, float(moverIsTrigger) * 20}, moverIsTrigger, all[m]);
                auto& c = Listen(zone);
                Frame();
                mover.transform.SetLocalX(mover.transform.localPosition().x - (4.5f));
                Frame();
                Frame();
                mover.transform.SetLocalX(mover.transform.localPosition().x + (4.5f));
                Frame();
                Frame();
                EXPECT_EQ(c.seen, (std::vector<std::string>{std::to_string(frame - 3) + " enter Monster", std::to_string(frame - 2) + " stay Monster",
                                                             std::to_string(frame - 1) + " exit Monster"}))
                    << "zone on a " << names[z] << " body, " << (moverIsTrigger ? "trigger" : "solid") << " on a " << names[m] << " body";
                engine.scene.Destroy(zone);
                engine.scene.Destroy(mover);
                Frame();
            }
}

TEST_F(TriggerContacts, ASlowApproachEntersOnTheFrameTheCirclesMeet) {
    // Radii 0.5 and 0.5: they touch once the centres are closer than 1. Steps of 0.013 stay inside
    // the broad phase's margin for several frames, so nothing but the exact test decides the frame.
    Object& zone = Circle("Zone", {0, 0}, 0.5f);
    auto& c = Listen(zone);
    Object& monster = Circle("Monster", {1.5f, 0}, 0.5f);
    int entered = 0, left = 0;
    for (int k = 1; k <= 80; ++k) {
        float x = k <= 50 ? 1.5f - 0.013f * float(k) : 1.5f - 0.013f * float(100 - k);
        monster.transform.SetLocalX(x);
        size_t before = c.seen.size();
        Frame();
        for (size_t i = before; i < c.seen.size(); ++i) {
            if (c.seen[i].find("enter") != std::string::npos) entered = k;
            if (c.seen[i].find("exit") != std::string::npos) left = k;
        }
    }
    EXPECT_EQ(entered, 39) << "x 0.993 is the first closer than 1";
    EXPECT_EQ(left, 62) << "x 1.006 is the first farther again";
}

TEST_F(TriggerContacts, ATriggerOnATurningParentEntersAndLeavesOnTheExactFrames) {
    // A circle 3 from the pivot meets the one at (0, 3) while its turn is within 2·asin(1/6) =
    // 19.19° of 90: from 71° to 109°, turning a degree a frame.
    Object& platform = engine.scene.CreateObject("Platform");
    auto& rb = platform.AddComponent<Rigidbody2D>();
    Object& house = Circle("Building", {3, 0}, 0.5f, &platform);
    auto& c = Listen(house);
    Circle("Monster", {0, 3}, 0.5f);
    Frame();
    int entered = 0, left = 0, stays = 0;
    for (int deg = 1; deg <= 130; ++deg) {
        rb.MoveRotation(float(deg));
        size_t before = c.seen.size();
        Frame();
        for (size_t i = before; i < c.seen.size(); ++i) {
            if (c.seen[i].find("enter") != std::string::npos) entered = deg;
            if (c.seen[i].find("exit") != std::string::npos) left = deg;
            if (c.seen[i].find("stay") != std::string::npos) ++stays;
        }
    }
    EXPECT_EQ(entered, 71);
    EXPECT_EQ(left, 110);
    EXPECT_EQ(stays, 109 - 71);
}

TEST_F(TriggerContacts, ADeepChildFollowsWhicheverParentMoves) {
    // Seven levels: more than a collider keeps of its parents' poses, and a middle one moving alone.
    Object* parent = nullptr;
    std::vector<Object*> chain;
    for (int i = 0; i < 7; ++i) {
        chain.push_back(&engine.scene.CreateObject("Level" + std::to_string(i), parent));
        parent = chain.back();
    }
    Object& zone = Make("Zone", {0, 0}, true, Carrier::Follower, parent);
    auto& c = Listen(zone);
    Make("Monster", {10, 0}, false);
    Frame();
    chain[0]->transform.SetLocalX(10);  // the root
    Frame();
    chain[0]->transform.SetLocalX(0);
    Frame();
    chain[3]->transform.SetLocalX(10);  // one in the middle
    Frame();
    chain[3]->transform.SetLocalScale({0.01f, 0.01f});  // shrunk away from the monster's edge
    zone.transform.SetLocalX(700);             // ...and moved 7 units off in its own units
    Frame();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"2 enter Monster", "3 exit Monster", "4 enter Monster", "5 exit Monster"}));
}

TEST_F(TriggerContacts, HiddenThenShownAgainLeavesAndComesBack) {
    struct Case {
        const char* name;
        bool hideParent;  // hide the monster's parent rather than the monster itself
        Carrier carrier;
    };
    const Case cases[] = {{"hidden follower", false, Carrier::Follower},
                          {"follower under a hidden parent", true, Carrier::Follower},
                          {"hidden kinematic body", false, Carrier::Kinematic},
                          {"dynamic body under a hidden parent", true, Carrier::Dynamic}};
    float y = 0;
    for (const Case& k : cases) {
        y += 10;
        Object& zone = Make("Zone", {0, y}, true);
        auto& c = Listen(zone);
        Object& holder = engine.scene.CreateObject("Holder");
        Object& monster = Make("Monster", {0.3f, y}, false, k.carrier, &holder);
        Object& hide = k.hideParent ? holder : monster;
        int f = frame;
        auto at = [&](int d, const char* what) { return std::to_string(f + d) + " " + what + " Monster"; };
        Frame();  // f+1: enter
        hide.SetActive(false);
        Frame();  // f+2: exit
        Frame();  // f+3: nothing
        EXPECT_EQ(engine.physics.OverlapPoint({0.3f, y}), zone.GetComponent<Collider2D>()) << k.name << ": hidden, it isn't found";
        hide.SetActive(true);
        Frame();  // f+4: enter again
        Frame();  // f+5: stay
        EXPECT_EQ(c.seen, (std::vector<std::string>{at(1, "enter"), at(2, "exit"), at(4, "enter"), at(5, "stay")})) << k.name;
        EXPECT_EQ(engine.physics.OverlapPoint({0.3f, y}), monster.GetComponent<Collider2D>()) << k.name << ": shown, it is found again";
        engine.scene.Destroy(zone);
        engine.scene.Destroy(holder);
        Frame();
    }
}

TEST_F(TriggerContacts, AColliderThatStopsBeingATriggerEndsItsContactsWithSolidOnes) {
    Object& zone = Make("Zone", {0, 0}, true);
    auto& c = Listen(zone);
    Object& solid = Make("Wall", {0.5f, 0}, false);
    Object& other = Make("Other", {-0.5f, 0}, true);
    Frame();  // 1: both enter
    zone.GetComponent<Collider2D>()->isTrigger = false;
    Frame();  // 2: the wall leaves (two solids); the other trigger stays
    zone.GetComponent<Collider2D>()->isTrigger = true;
    Frame();  // 3: the wall enters again
    EXPECT_EQ(c.seen, (std::vector<std::string>{"1 enter Wall", "1 enter Other", "2 exit Wall", "2 stay Other", "3 enter Wall", "3 stay Other"}));
    (void)solid;
    (void)other;
}

TEST_F(TriggerContacts, ManyMoversOverManyZonesReportWhatTheGeometrySays) {
    // Movers wander over a grid of zones at different speeds, some hidden for a while; each frame
    // every pair well inside must touch and every pair well apart must not, and the enter / stay /
    // exit of each pair must tell one consistent story.
    std::vector<Object*> zones, movers;
    std::vector<TriggerLog*> seen;
    for (int i = 0; i < 36; ++i) {
        zones.push_back(&Circle("Zone", {float(i % 6) * 2.f, float(i / 6) * 2.f}, 0.7f));
        seen.push_back(&Listen(*zones.back()));
    }
    for (int i = 0; i < 20; ++i) {
        movers.push_back(&Make("M" + std::to_string(i), {0, 0}, i % 3 == 0, Carrier::Kinematic));
        movers.back()->tag = "M" + std::to_string(i);
    }
    std::vector<std::vector<bool>> touching(zones.size(), std::vector<bool>(movers.size(), false));
    int decided = 0;
    for (int step = 0; step < 240; ++step) {
        for (size_t m = 0; m < movers.size(); ++m) {
            float t = float(step) * (0.01f + 0.004f * float(m));
            movers[m]->transform.SetLocalX(float(m % 5) * 2.5f + 3.f * std::sin(t));
            movers[m]->transform.SetLocalY(float(m / 5) * 2.5f + 2.f * std::cos(t * 1.3f));
            if (step == 100 + int(m)) movers[m]->SetActive(false);
            if (step == 140 + int(m)) movers[m]->SetActive(true);
        }
        std::vector<size_t> before;
        for (auto* s : seen) before.push_back(s->seen.size());
        Frame();
        const std::string f = std::to_string(frame) + " ";
        for (size_t z = 0; z < zones.size(); ++z) {
            std::vector<bool> told(movers.size(), false);
            for (size_t i = before[z]; i < seen[z]->seen.size(); ++i) {
                const std::string& e = seen[z]->seen[i];
                ASSERT_EQ(e.rfind(f, 0), 0u) << e;
                size_t sp = e.find(' ', f.size());
                std::string what = e.substr(f.size(), sp - f.size());
                size_t m = std::stoul(e.substr(sp + 2));
                if (what == "enter") {
                    EXPECT_FALSE(touching[z][m]) << e;
                }
                else EXPECT_TRUE(touching[z][m]) << e;
                touching[z][m] = what != "exit";
                told[m] = true;
            }
            for (size_t m = 0; m < movers.size(); ++m) {
                Vec2 zc = zones[z]->transform.position(), mc = movers[m]->transform.position();
                // The distance from the zone's middle to the mover's unit box.
                float dx = std::fabs(zc.x - mc.x) - 0.5f, dy = std::fabs(zc.y - mc.y) - 0.5f;
                float gap = std::hypot(std::max(dx, 0.f), std::max(dy, 0.f));
                bool shown = movers[m]->activeSelf();
                if (shown && gap < 0.67f) {
                    EXPECT_TRUE(touching[z][m]) << "zone " << z << " mover " << m << " " << f;
                    ++decided;
                }
                if (!shown || gap > 0.73f) {
                    EXPECT_FALSE(touching[z][m]) << "zone " << z << " mover " << m << " " << f;
                }
            }
            for (size_t m = 0; m < movers.size(); ++m)
                if (touching[z][m]) {
                    EXPECT_TRUE(told[m]) << "zone " << z << " mover " << m << " " << f << ": a touching pair is told every frame";
                }
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(decided, 200) << "the movers really cross the zones";
}

}  // namespace
