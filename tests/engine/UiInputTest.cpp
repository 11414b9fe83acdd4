/*
 * Lays out canvases, buttons, images and sliders in a scene, feeds touches to the engine's input
 * and checks which control reacts. A frame passes the touches to UiInput::Process and then ages
 * them, so a touch has to begin before the frame that should see it. Clicks are collected by name
 * in one shared list. Two separate results are checked: which button was pressed, and whether the
 * interface took the touch, since a control can swallow a touch without reacting to it. Later
 * tests keep touches held over several frames, where the outcome depends on what earlier frames
 * did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInput.h"

using namespace engine;

namespace {

struct UiInputTest : ::testing::Test {
    Engine engine;
    UiInput ui;
    std::vector<std::string> pressed;

    // Inside this struct the plain name Canvas means this helper, so the component type has to be
    // written engine::Canvas. A name before :: is looked up only among namespaces and types, so
    // the member object called engine does not get in the way.
    Object& Canvas(int sortOrder) {
        auto& o = engine.scene.CreateObject("Canvas");
        o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
        o.AddComponent<UiRect>().size = {1280, 720};
        return o;
    }
    // With anchor and pivot both at zero, offset and size read as a plain rectangle measured from
    // the parent's corner. {100, 100, 100, 100} therefore covers 100 to 200 on both axes, and a
    // child box is placed relative to its parent, not to the canvas.
    Object& Box(Object& parent, const std::string& name, Rect at) {
        auto& o = engine.scene.CreateObject(name, &parent);
        auto& r = o.AddComponent<UiRect>();
        r.anchor = {0, 0};
        r.pivot = {0, 0};
        r.offset = {at.x, at.y};
        r.size = {at.w, at.h};
        return o;
    }
    Button& ButtonAt(Object& parent, const std::string& name, Rect at) {
        auto& b = Box(parent, name, at).AddComponent<Button>();
        // The name is captured by value because the argument may be a temporary that is gone when
        // the click arrives. A test may assign onClick again to replace this recording.
        b.onClick = [this, name] { pressed.push_back(name); };
        return b;
    }
    // One frame: the touch is read, then ages as the frame loop ages it.
    bool Frame() {
        bool took = ui.Process(engine.scene, engine.input);
        engine.input.NextFrame();
        return took;
    }
    // Returns what Process reported for this one frame: whether the interface took the touch,
    // which is not the same as a button having been pressed.
    bool Tap(Vec2 p) {
        engine.input.BeginTouch(0, p);
        return Frame();
    }
};

// pressed and overUi are separate expectations because a locked button or a blocking image takes
// the touch while no click is recorded.
struct HitCase {
    const char* name;
    std::function<void(UiInputTest&)> build;
    std::vector<std::string> pressed;
    bool overUi;
};

TEST_F(UiInputTest, TapPressesTheTopmostUsableControlOnly) {
    // Every case taps (150, 150).
    const std::vector<HitCase> cases = {
        {"one button", [](UiInputTest& t) { t.ButtonAt(t.Canvas(0), "A", {100, 100, 100, 100}); }, {"A"}, true},
        {"later sibling is on top",
         [](UiInputTest& t) {
             // The tap at 150 lies inside both boxes, 100 to 200 and 120 to 220, so only the order
             // of the siblings decides.
             auto& c = t.Canvas(0);
             t.ButtonAt(c, "Under", {100, 100, 100, 100});
             t.ButtonAt(c, "Over", {120, 120, 100, 100});
         },
         {"Over"}, true},
        {"higher canvas sort order is on top though made first",
         [](UiInputTest& t) {
             auto& high = t.Canvas(10);
             auto& low = t.Canvas(0);
             t.ButtonAt(high, "High", {100, 100, 100, 100});
             t.ButtonAt(low, "Low", {100, 100, 100, 100});
         },
         {"High"}, true},
        {"hidden button on top lets the one below take it",
         [](UiInputTest& t) {
             auto& c = t.Canvas(0);
             t.ButtonAt(c, "Below", {100, 100, 100, 100});
             t.ButtonAt(c, "Hidden", {100, 100, 100, 100}).object().SetActive(false);
         },
         {"Below"}, true},
        {"button inside a hidden panel is not there",
         [](UiInputTest& t) {
             auto& c = t.Canvas(0);
             auto& panel = t.Box(c, "Panel", {0, 0, 400, 400});
             t.ButtonAt(panel, "InPanel", {100, 100, 100, 100});
             // The button itself stays active. It is out of reach because its parent is hidden,
             // and with nothing else under the tap the touch is not over the interface.
             panel.SetActive(false);
         },
         {}, false},
        {"unusable button on top swallows the touch",
         [](UiInputTest& t) {
             auto& c = t.Canvas(0);
             t.ButtonAt(c, "Below", {100, 100, 100, 100});
             // A locked button still counts as hit, so the touch does not fall through to Below.
             // Hiding a button, as in the earlier case, does let it through.
             t.ButtonAt(c, "Locked", {100, 100, 100, 100}).interactable = false;
         },
         {}, true},
        {"a panel's raycast image blocks the button behind it",
         [](UiInputTest& t) {
             t.ButtonAt(t.Canvas(0), "Behind", {100, 100, 100, 100});
             t.Box(t.Canvas(1), "Panel", {0, 0, 600, 600}).AddComponent<UiImage>().raycastTarget = true;
         },
         {}, true},
        {"a picture inside a button presses the button",
         [](UiInputTest& t) {
             auto& b = t.ButtonAt(t.Canvas(0), "Parent", {100, 100, 100, 100});
             // The icon's rectangle is relative to the button, so it covers the whole button and
             // is hit first. The press then goes to the button that holds it.
             t.Box(b.object(), "Icon", {0, 0, 100, 100}).AddComponent<UiImage>().raycastTarget = true;
         },
         {"Parent"}, true},
        {"a miss is not over the interface",
         [](UiInputTest& t) { t.ButtonAt(t.Canvas(0), "Far", {500, 500, 100, 100}); }, {}, false},
        {"a canvas template is not there",
         [](UiInputTest& t) {
             auto& tpl = t.engine.scene.CreateTemplate("Tpl");
             tpl.AddComponent<engine::Canvas>();
             tpl.AddComponent<UiRect>().size = {1280, 720};
             t.ButtonAt(tpl, "InTemplate", {100, 100, 100, 100});
         },
         {}, false},
    };
    for (const auto& c : cases) {
        // The cases share one engine and one list, so both are emptied before the next layout is
        // built.
        engine.scene.Clear();
        pressed.clear();
        c.build(*this);
        EXPECT_EQ(Tap({150, 150}), c.overUi) << c.name;
        EXPECT_EQ(ui.lastTouchOverUi(), c.overUi) << c.name;
        EXPECT_EQ(pressed, c.pressed) << c.name;
        // Two more frames age the tap before the next case begins touch 0 again.
        Frame();
        Frame();
    }
}

TEST_F(UiInputTest, AHeldTouchPressesOnceAndOnlyWhenItBegins) {
    ButtonAt(Canvas(0), "A", {100, 100, 100, 100});
    engine.input.BeginTouch(0, {150, 150}, /*held=*/true);
    EXPECT_TRUE(Frame());
    // Process returns true only for the frame in which the press happened. While the finger stays
    // down it returns false, although Owns(0) still holds.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Frame());
    EXPECT_TRUE(ui.Owns(0));
    engine.input.EndTouch(0);
    // Ownership is checked two frames after the release, once the ended touch has aged.
    Frame();
    Frame();
    EXPECT_FALSE(ui.Owns(0));
    // A touch that begins elsewhere and slides onto the button does not press it.
    engine.input.BeginTouch(1, {600, 600}, true);
    EXPECT_FALSE(Frame());
    engine.input.MoveTouch(1, {150, 150});
    EXPECT_FALSE(Frame());
    EXPECT_EQ(pressed, std::vector<std::string>{"A"});
}

TEST_F(UiInputTest, SliderFollowsTheFingerWhileHeld) {
    auto& c = Canvas(0);
    // The bar runs from x = 100 to x = 500, so the value is (x - 100) / 400 under the default
    // range. A finger at 200 gives 0.25 and one at 400 gives 0.75.
    auto& slider = Box(c, "Volume", {100, 100, 400, 40}).AddComponent<Slider>();
    std::vector<float> told;
    slider.onValueChanged = [&](float v) { told.push_back(v); };

    struct Step {
        const char* what;
        std::function<void()> act;
        float value;
    };
    const std::vector<Step> steps = {
        {"grab at a quarter", [&] { engine.input.BeginTouch(0, {200, 120}, true); }, 0.25f},
        {"held still", [] {}, 0.25f},
        {"drag to three quarters, off the bar vertically", [&] { engine.input.MoveTouch(0, {400, 300}); }, 0.75f},
        {"drag past the right end clamps", [&] { engine.input.MoveTouch(0, {900, 120}); }, 1.f},
        {"drag past the left end clamps", [&] { engine.input.MoveTouch(0, {0, 120}); }, 0.f},
        {"let go where it is", [&] { engine.input.EndTouch(0); }, 0.f},
        {"a later move of another touch does nothing", [&] { engine.input.BeginTouch(1, {700, 600}, true); }, 0.f},
        {"", [&] { engine.input.MoveTouch(1, {300, 120}); }, 0.f},
    };
    // The steps build on each other: the slider and the touches keep their state from one row to
    // the next, so the rows cannot be reordered.
    for (const auto& s : steps) {
        s.act();
        Frame();
        EXPECT_FLOAT_EQ(slider.value(), s.value) << s.what;
    }
    // Eight steps give four notifications. Holding still, letting go and moving a finger that did
    // not start on the bar leave the value alone, so nothing is reported.
    EXPECT_EQ(told, (std::vector<float>{0.25f, 0.75f, 1.f, 0.f}));
}

TEST_F(UiInputTest, SliderRangesAndLocks) {
    struct Case {
        const char* name;
        float min, max;
        bool whole, interactable;
        float tapX;  // across a bar from x=100 to x=500
        float value;
        bool overUi;
    };
    // A tap at 230 is 0.325 of the way along, which is 3.25 on a range of 0 to 10 and becomes 3 in
    // whole numbers. A tap at 400 is 0.75 of the way, which on -1 to 1 gives -1 + 0.75 * 2 = 0.5.
    for (const Case& c : std::vector<Case>{{"range 0..10 whole numbers", 0, 10, true, true, 230, 3, true},
                                           {"range -1..1", -1, 1, false, true, 400, 0.5f, true},
                                           {"locked slider swallows without moving", 0, 1, false, false, 400, 0, true}}) {
        engine.scene.Clear();
        auto& s = Box(Canvas(0), "S", {100, 100, 400, 40}).AddComponent<Slider>();
        s.minValue = c.min;
        s.maxValue = c.max;
        s.wholeNumbers = c.whole;
        s.interactable = c.interactable;
        // The start value differs from the expected one in both usable cases, so a tap that did
        // nothing would be noticed.
        s.SetValueWithoutNotify(c.min < 0 ? -1 : 0);
        float before = s.value();
        EXPECT_EQ(Tap({c.tapX, 120}), c.overUi) << c.name;
        EXPECT_FLOAT_EQ(s.value(), c.interactable ? c.value : before) << c.name;
        Frame();
    }
}

TEST_F(UiInputTest, PressThatHidesItsPanelLeavesOtherTouchesAlone) {
    auto& c = Canvas(0);
    auto& panel = Box(c, "Panel", {0, 0, 640, 720});
    auto& close = ButtonAt(panel, "Close", {100, 100, 100, 100});
    // The handler hides the panel while Process is still working through this frame's touches,
    // with touch 1 on another button yet to be handled.
    close.onClick = [&] {
        pressed.push_back("Close");
        panel.SetActive(false);
    };
    ButtonAt(c, "Other", {800, 100, 100, 100});
    engine.input.BeginTouch(0, {150, 150});
    engine.input.BeginTouch(1, {850, 150});
    EXPECT_TRUE(Frame());
    EXPECT_EQ(pressed, (std::vector<std::string>{"Close", "Other"}));
    EXPECT_FALSE(Tap({150, 150}));  // the panel is gone
}

}  // namespace
