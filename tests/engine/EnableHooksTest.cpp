// OnEnable / OnDisable follow what is live: a portal effect restarts by being switched off and on,
// a reused bolt is re-armed when it is shown again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Shared by every Hooks component, so the order of calls across different objects can be read from
// one list.
std::vector<std::string> g_log;

struct Hooks : Behaviour<Hooks> {
    void Awake() override { g_log.push_back("awake " + object().name); }
    void OnEnable() override { g_log.push_back("enable " + object().name); }
    void OnDisable() override { g_log.push_back("disable " + object().name); }
    void OnDestroy() override { g_log.push_back("destroy " + object().name); }
};

struct EnableHooks : ::testing::Test {
    Engine engine;
    void SetUp() override { g_log.clear(); }
    // Hands over the log and leaves it empty, so each check sees only what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(EnableHooks, ActiveStateInTheHierarchyAndEnabledDriveTheHooksOncePerChange) {
    Object& portal = engine.scene.CreateObject("Portal");
    Object& glow = engine.scene.CreateObject("Glow", &portal);
    glow.AddComponent<Hooks>();
    auto& own = portal.AddComponent<Hooks>();
    // On a live object AddComponent runs Awake and OnEnable before it returns, so the order is
    // that of the additions, not of the tree.
    EXPECT_EQ(Take(), (Log{"awake Glow", "enable Glow", "awake Portal", "enable Portal"}));

    portal.SetActive(false);
    EXPECT_EQ(Take(), (Log{"disable Portal", "disable Glow"})) << "the child goes with its parent";
    portal.SetActive(false);
    EXPECT_EQ(Take(), Log{}) << "no change, no hook";
    // Glow is already off through its parent, so its own switch changes nothing now, but it keeps
    // Glow off when the parent returns.
    glow.SetActive(false);
    portal.SetActive(true);
    EXPECT_EQ(Take(), Log{"enable Portal"}) << "the child is still hidden itself";
    glow.SetActive(true);
    EXPECT_EQ(Take(), Log{"enable Glow"});

    // Switches one component, not the object: Glow's hooks stay silent, and the repeated call adds
    // no entry.
    own.SetEnabled(false);
    own.SetEnabled(false);
    own.SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"disable Portal", "enable Portal"}));

    Object& hidden = engine.scene.CreateObject("Hidden");
    hidden.SetActive(false);
    glow.SetParent(&hidden);
    EXPECT_EQ(Take(), Log{"disable Glow"}) << "moved under a hidden parent";

    engine.scene.Destroy(portal);
    engine.Step(1.f / 60.f);
    // A live object is disabled before it is destroyed. Glow is missing here because it now
    // belongs to Hidden.
    EXPECT_EQ(Take(), (Log{"disable Portal", "destroy Portal"}));
}

TEST_F(EnableHooks, CopiesOfATemplateWakeThenEnableAndTheTemplateGetsNone) {
    Object& t = engine.scene.CreateTemplate("Bolt");
    t.AddComponent<Hooks>();
    Object& trail = engine.scene.CreateObject("Trail", &t);
    trail.AddComponent<Hooks>();
    trail.SetActive(false);
    EXPECT_EQ(Take(), Log{});
    Object& copy = engine.scene.Instantiate(t);
    // The whole copy wakes, child before parent, before anything is enabled. Switching the object
    // later goes the other way, parent before child.
    EXPECT_EQ(Take(), (Log{"awake Trail", "awake Bolt", "enable Bolt"})) << "the hidden trail wakes but is not enabled";
    copy.Find("Trail")->SetActive(true);
    EXPECT_EQ(Take(), Log{"enable Trail"});
    // Re-armed for reuse: off and on again.
    copy.SetActive(false);
    copy.SetActive(true);
    EXPECT_EQ(Take(), (Log{"disable Bolt", "disable Trail", "enable Bolt", "enable Trail"}));
}

}  // namespace
