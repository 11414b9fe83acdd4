// The frame visits only objects with a Start or an Update of their own, kept on a list as objects
// come and go; what it runs, and when, is what a walk of every object would run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

struct Ticker : Behaviour<Ticker> {
    std::function<void()> onUpdate;
    void Start() override { gLog->push_back("start " + object().name); }
    void Update() override {
        gLog->push_back("update " + object().name);
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

struct Quiet : Behaviour<Quiet> {};

TEST(FrameLists, OnlyTickingTypesAreVisitedAndTheFrameKeepsItsOrder) {
    std::vector<std::string> log;
    gLog = &log;
    {
        Engine engine;
        auto& scene = engine.scene;
        EXPECT_FALSE(scene.CreateObject("q").AddComponent<Quiet>().Ticks());
        EXPECT_TRUE(scene.CreateObject("l").AddComponent<Label>().Ticks() == Label().Ticks());
        Object& a = scene.CreateObject("a");
        Object& b = scene.CreateObject("b");  // nothing to run yet
        Object& hidden = scene.CreateObject("hidden");
        hidden.AddComponent<Ticker>();
        hidden.SetActive(false);
        Object& tmpl = scene.CreateTemplate("tmpl");
        tmpl.AddComponent<Ticker>();
        a.AddComponent<Ticker>().onUpdate = [&] {
            b.AddComponent<Ticker>();                        // an older object gains one: it runs this frame
            scene.CreateObject("c").AddComponent<Ticker>();  // a new one waits for the next
            scene.Instantiate(tmpl);                         // so does a copy
        };
        engine.Step(1.f / 60.f);
        EXPECT_EQ(log, (std::vector<std::string>{"start a", "update a", "start b", "update b"}));
        log.clear();
        hidden.SetActive(true);
        scene.Destroy(b);  // from now on it runs no more
        engine.Step(1.f / 60.f);
        EXPECT_EQ(log, (std::vector<std::string>{"update a", "start hidden", "update hidden", "start c", "update c", "start tmpl",
                                                 "update tmpl"}));
        log.clear();
        engine.Step(1.f / 60.f);
        EXPECT_EQ(log, (std::vector<std::string>{"update a", "update hidden", "update c", "update tmpl"}));
    }
    gLog = nullptr;
}

}  // namespace
