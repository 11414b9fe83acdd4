/*
 * Checks when coroutine routines run and when they end. The fixture steps an Engine at 60 frames
 * per second, and Owner's routines write names to a shared log whose contents and order show what
 * ran. A started routine runs at once up to its first co_await, so most tests clear the log before
 * counting frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Owner : Behaviour<Owner> {
    std::vector<std::string>* log = nullptr;
    // The name is taken by value because the coroutine outlives the call, and a reference to a
    // temporary string would dangle after the first wait. The loop has no exit, so it ends only
    // when stopped.
    Routine Ticker(std::string name, float every) {
        for (;;) {
            log->push_back(name);
            co_await Wait(every);
        }
    }
    Routine Once(std::string name, float after) {
        co_await Wait(after);
        log->push_back(name);
    }
    Routine StopsOwner() {
        log->push_back("before");
        // The routine stops itself while running; it continues to the next co_await and is not
        // resumed after it.
        StopAllRoutines();
        co_await NextFrame();
        log->push_back("after");
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    Owner& Make(const char* name) {
        auto& o = engine.scene.CreateObject(name).AddComponent<Owner>();
        o.log = &log;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndWaitsCountGameTime) {
    auto& a = Make("a");
    a.StartRoutine(a.Once("late", 1.0f));
    a.StartRoutine(a.Ticker("tick", 0.5f));
    EXPECT_EQ(log, std::vector<std::string>{"tick"});  // ran at once, before any frame
    Frames(29);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // half a second of frames
    EXPECT_EQ(log.size(), 2u);
    Frames(30);
    // At one second both routines are due, and "late" comes first because it was started first.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "late", "tick"}));
}

TEST_F(RoutineTest, WaitsStandStillWhileTimeIsStopped) {
    auto& a = Make("a");
    a.StartRoutine(a.Once("done", 0.5f));
    engine.time.timeScale = 0;
    // Ten seconds' worth of frames pass, yet none of them counts towards the wait.
    Frames(600);
    EXPECT_TRUE(log.empty());
    engine.time.timeScale = 1;
    Frames(30);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, StoppingAnOwnerStopsExactlyItsRoutines) {
    auto& a = Make("a");
    auto& b = Make("b");
    a.StartRoutine(a.Ticker("a", 0.1f));
    auto handle = b.StartRoutine(b.Ticker("b", 0.1f));
    b.StartRoutine(b.Once("b-once", 0.05f));
    a.StopAllRoutines();
    log.clear();
    // Six frames are 0.1 seconds: enough for one tick of b and for the 0.05 second wait.
    Frames(6);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b-once"), 1);
    b.StopRoutine(handle);
    log.clear();
    Frames(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnerEndsAtItsNextWait) {
    auto& a = Make("a");
    a.StartRoutine(a.StopsOwner());
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    // The stopped routine has left the scheduler and is not merely kept suspended.
    EXPECT_EQ(engine.scheduler.count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnersObject) {
    auto& a = Make("a");
    a.StartRoutine(a.Ticker("a", 0.1f));
    engine.scene.Destroy(a.object());
    log.clear();
    Frames(30);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.scheduler.count(), 0u);
}

}  // namespace
