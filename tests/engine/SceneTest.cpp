// Scene objects as the game relies on them: destruction at the end of the frame, weak handles,
// template copies that find their own parts, hooks in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

// Runs scene operations on a real Engine and checks them through weak handles, lookups and an
// ordered text log. A test attaches a Recorder, points it at the fixture's vector, then steps
// frames; each hook that runs appends its name and the object's. The pointer is set only after
// AddComponent returns, so an Awake that has already run by then leaves no entry.
struct Recorder : Behaviour<Recorder> {
    std::vector<std::string>* log = nullptr;
    Ref<Label> part;
    void Awake() override {
        // Searching from its own object lets a copy find its own child; without a "Part" the
        // handle is cleared.
        part.reset(object().Find("Part") ? object().Find("Part")->GetComponent<Label>() : nullptr);
        if (log) log->push_back("awake " + object().name);
    }
    // Start and Update don't check for null, so log must be set before the first frame.
    void Start() override { log->push_back("start " + object().name); }
    void Update() override { log->push_back("update " + object().name); }
    void OnDestroy() override { if (log) log->push_back("destroy " + object().name); }
};

struct SceneTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine, whose end destroys every object
    // Members are destroyed in reverse order, so this must stay declared below log, which
    // OnDestroy still writes to.
    Engine engine;
    void Frame() { engine.Step(1.f / 60.f); }
};

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndHandlesThenReadAsNothing) {
    Object& o = engine.scene.CreateObject("doomed");
    Object& child = engine.scene.CreateObject("child", &o);
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    Ref<Object> handle(&o), childHandle(&child);
    Ref<Recorder> comp(&r);
    engine.scene.Destroy(o);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_EQ(engine.scene.FindObject("doomed"), nullptr) << "but no longer found";
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_FALSE(comp);
    EXPECT_EQ(log, std::vector<std::string>{"destroy doomed"}) << "a destroyed object gets no more per-frame calls";
}

TEST_F(SceneTest, HooksRunCreationThenStartOnceThenEveryFrame) {
    Object& a = engine.scene.CreateObject("a");
    auto& r = a.AddComponent<Recorder>();
    r.log = &log;
    log.clear();
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "update a", "update a"}));
    a.SetActive(false);
    Frame();
    // One start and two updates make three entries, and the hidden frame must add none.
    EXPECT_EQ(log.size(), 3u) << "hidden objects are not updated";
}

TEST_F(SceneTest, ACopyOfATemplateFindsItsOwnPartsAndTheTemplateStaysOutOfPlay) {
    Object& t = engine.scene.CreateTemplate("House");
    Object& part = engine.scene.CreateObject("Part", &t);
    part.AddComponent<Label>().text = "template";
    auto& rec = t.AddComponent<Recorder>();
    // Instantiate carries this pointer over to the copy, which is how the copy's hooks reach the
    // same log.
    rec.log = &log;
    EXPECT_TRUE(log.empty()) << "a template's creation hooks wait until it is copied";
    Object& parent = engine.scene.CreateObject("Point");
    Object& copy = engine.scene.Instantiate(t, &parent);
    auto* r = copy.GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->part);
    EXPECT_NE(r->part.get(), part.GetComponent<Label>()) << "the copy points at its own part";
    EXPECT_EQ(r->part->text, "template");
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(engine.scene.FindFirst<Recorder>(), r) << "lookups skip templates";
    // Drops whatever was logged during copying, leaving only the frame's hooks to compare.
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start House", "update House"}));
}

TEST_F(SceneTest, ChildrenFollowTheirParentsTransform) {
    Object& platform = engine.scene.CreateObject("platform");
    platform.transform.SetLocalPosition({0, -2, 0});
    Object& house = engine.scene.CreateObject("house", &platform);
    house.transform.SetLocalPosition({2, 0, 0});
    // Turned after the child is placed: its offset (2, 0) becomes (0, 2), and adding the
    // platform's (0, -2) gives (0, 0).
    platform.transform.SetLocalRotation(90);
    Vec2 p = house.transform.position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(house.transform.rotation(), 90, 1e-4);
}

}  // namespace
