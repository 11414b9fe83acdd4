#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/media/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiScrollList.h"

using namespace engine;

namespace {

// The list shows 300 pixels of rows 50 high, 8 apart, 8 from the ends: 50 rows are 2908 high.
constexpr Rect kList{100, 100, 400, 300};
constexpr float kRowHeight = 50;
constexpr float kMaxScroll = 8 + 50 * 50 + 49 * 8 + 8 - 300;

struct UiScrollListTest : ::testing::Test {
    Engine engine;
    UiInput ui;
    UiScrollList* list = nullptr;
    std::vector<std::string> pressed;

    void SetUp() override {
        engine.onInput = [this] { ui.Process(engine.scene, engine.input); };
        auto& canvas = engine.scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& cr = canvas.AddComponent<UiRect>();
        cr.size = {float(kLogicalWidth), float(kLogicalHeight)};

        auto& lo = engine.scene.CreateObject("List", &canvas);
        auto& lr = lo.AddComponent<UiRect>();
        lr.anchor = lr.pivot = {0, 0};
        lr.offset = {kList.x, kList.y};
        lr.size = {kList.w, kList.h};
        list = &lo.AddComponent<UiScrollList>();

        // A row: a blue strip across the list, a label, and a green button at its right end.
        auto& row = engine.scene.CreateTemplate("Row");
        auto& rr = row.AddComponent<UiRect>();
        rr.size = {-20, kRowHeight};
        row.AddComponent<UiImage>().color = Color::Hex(0x0000FF);
        auto& title = engine.scene.CreateObject("Title", &row);
        title.AddComponent<UiRect>().size = {200, kRowHeight};
        title.AddComponent<Label>();
        auto& buy = engine.scene.CreateObject("Buy", &row);
        auto& br = buy.AddComponent<UiRect>();
        br.anchor = br.pivot = {1, 0.5f};
        br.size = {80, 40};
        buy.AddComponent<UiImage>().color = Color::Hex(0x00FF00);
        buy.AddComponent<Button>();
        list->SetRowTemplate(row);
    }

    void Fill(int n) {
        for (int i = 0; i < n; ++i) {
            Object* row = list->AddRow();
            ASSERT_NE(row, nullptr);
            row->Find("Title")->GetComponent<Label>()->text = "Row " + std::to_string(i);
            row->Find("Buy")->GetComponent<Button>()->onClick = [this, i] { pressed.push_back("Buy " + std::to_string(i)); };
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    }
    // A finger lands at `from`, moves to `to` in `steps` frames, and lifts.
    void Drag(Vec2 from, Vec2 to, int steps) {
        engine.input.BeginTouch(1, from, true);
        Frames(1);
        for (int s = 1; s <= steps; ++s) {
            float k = float(s) / float(steps);
            engine.input.MoveTouch(1, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            Frames(1);
        }
        engine.input.EndTouch(1);
        Frames(2);
    }
    void Tap(Vec2 at) {
        engine.input.BeginTouch(1, at);
        Frames(2);
    }
    Rect RowRect(int i) { return list->Row(i)->GetComponent<UiRect>()->screenRect(); }
    Vec2 BuyCentre(int i) {
        Rect r = list->Row(i)->Find("Buy")->GetComponent<UiRect>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

TEST_F(UiScrollListTest, RowsAreCopiesStackedTopDownAndClearEmptiesTheList) {
    EXPECT_EQ(list->AddRow() != nullptr, true);
    list->Clear();
    EXPECT_EQ(list->rowCount(), 0);
    Fill(3);
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->Row(2)->Find("Title")->GetComponent<Label>()->text, "Row 2");
    EXPECT_EQ(list->Row(3), nullptr);
    for (int i = 0; i < 3; ++i) {
        Rect r = RowRect(i);
        EXPECT_FLOAT_EQ(r.y, kList.y + 8 + i * (kRowHeight + 8)) << i;
        EXPECT_FLOAT_EQ(r.x, kList.x + 10) << i;  // the template's placing across the list stays
        EXPECT_FLOAT_EQ(r.w, kList.w - 20) << i;
    }
    // Three rows fit: nothing to scroll.
    EXPECT_FLOAT_EQ(list->maxScroll(), 0);
    list->ScrollToEnd();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);

    list->ScrollBy(100);
    list->Clear();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    Fill(1);
    EXPECT_FLOAT_EQ(RowRect(0).y, kList.y + 8);  // a cleared list starts again at the top

    auto& lone = engine.scene.CreateObject("Lone");
    auto& noTemplate = lone.AddComponent<UiScrollList>();
    EXPECT_EQ(noTemplate.AddRow(), nullptr);
}

TEST_F(UiScrollListTest, FiftyRowsDraggedToTheEndShowTheLastRowInsideTheClip) {
    Fill(50);
    EXPECT_FLOAT_EQ(list->maxScroll(), kMaxScroll);
    // Swipes up over the gaps between buttons, as a player would, until the list stops moving.
    for (int swipe = 0; swipe < 20 && list->scrollPosition() < list->maxScroll(); ++swipe) {
        Drag({200, 390}, {200, 110}, 7);
        Frames(60);
    }
    EXPECT_TRUE(pressed.empty());
    EXPECT_FLOAT_EQ(list->scrollPosition(), kMaxScroll);
    EXPECT_EQ(list->velocity(), 0);

    Rect last = RowRect(49);
    EXPECT_GE(last.y, kList.y);
    EXPECT_LE(last.y + last.h, kList.y + kList.h);
    EXPECT_FLOAT_EQ(last.y + last.h + 8, kList.y + kList.h);
    EXPECT_LT(RowRect(0).y + kRowHeight, kList.y);  // the first is far above

    // Drawn: the last row's button shows inside the list, and the row cut by the top edge
    // draws nothing above it.
    std::string err;
    auto renderer = Renderer::CreateOffscreen(&err);
    ASSERT_TRUE(renderer) << err;
    renderer->Draw(engine.scene);
    Image frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    Vec2 buy = BuyCentre(49);
    EXPECT_EQ(frame.at(int(buy.x), int(buy.y)) & 0xFFFFFF, 0x00FF00u);
    Rect cut = RowRect(0);
    for (int i = 0; i < 50; ++i)
        if (RowRect(i).y < kList.y && RowRect(i).y + kRowHeight > kList.y) cut = RowRect(i);
    ASSERT_LT(cut.y + 5, kList.y) << "a row lies across the top edge";
    EXPECT_EQ(frame.at(int(kList.x + 20), int(kList.y)) & 0xFFFFFF, 0x0000FFu);  // inside: the row
    EXPECT_EQ(frame.at(int(kList.x + 20), int(cut.y + 5)) & 0xFFFFFF, 0x000000u);  // outside: nothing

    // Drawing is the same each time.
    Image again;
    renderer->Draw(engine.scene);
    ASSERT_TRUE(renderer->ReadFrame(again));
    EXPECT_EQ(frame.pixels, again.pixels);
}

TEST_F(UiScrollListTest, ADragNeverPressesATapPressesOnTheLift) {
    Fill(50);
    // A drag that starts on row 2's button scrolls and presses nothing.
    Vec2 on = BuyCentre(2);
    Drag(on, {on.x, on.y - 150}, 5);
    Frames(60);
    EXPECT_TRUE(pressed.empty());
    EXPECT_GT(list->scrollPosition(), 100);

    // A tap presses once, when the finger lifts, and leaves the list where it was.
    float at = list->scrollPosition();
    int row = 0;
    while (RowRect(row).y < kList.y) ++row;
    Vec2 target = BuyCentre(row);
    engine.input.BeginTouch(1, target, true);
    Frames(3);
    EXPECT_TRUE(pressed.empty()) << "pressed before the lift";
    engine.input.MoveTouch(1, {target.x + 3, target.y - 4});  // a trembling finger is still a tap
    Frames(1);
    engine.input.EndTouch(1);
    Frames(1);
    EXPECT_TRUE(pressed.empty()) << "the lift is seen in the next frame";
    Frames(1);
    EXPECT_EQ(pressed, std::vector<std::string>{"Buy " + std::to_string(row)});
    EXPECT_FLOAT_EQ(list->scrollPosition(), at);

    // A finger that slides off the button before lifting, within the tap's leeway, presses nothing.
    pressed.clear();
    engine.input.BeginTouch(1, {target.x - 30, target.y}, true);
    Frames(1);
    engine.input.MoveTouch(1, {target.x - 41, target.y});
    Frames(1);
    engine.input.EndTouch(1);
    Frames(2);
    EXPECT_TRUE(pressed.empty());

    // A button scrolled out of the list's rectangle can't be reached above it.
    Vec2 hidden = BuyCentre(0);
    ASSERT_LT(hidden.y, kList.y - 5);
    Tap(hidden);
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(HitTestUi(engine.scene, hidden));
}

TEST_F(UiScrollListTest, AFlingGlidesOnAndStops) {
    Fill(50);
    engine.input.BeginTouch(1, {200, 380}, true);
    Frames(1);
    for (int y = 340; y >= 180; y -= 40) {
        engine.input.MoveTouch(1, {200, float(y)});
        Frames(1);
    }
    engine.input.EndTouch(1);
    Frames(2);
    float lifted = list->scrollPosition();
    EXPECT_GT(list->velocity(), 10);
    Frames(5);
    EXPECT_GT(list->scrollPosition(), lifted + 50);
    Frames(120);
    EXPECT_EQ(list->velocity(), 0);
    float rest = list->scrollPosition();
    Frames(10);
    EXPECT_FLOAT_EQ(list->scrollPosition(), rest);
    EXPECT_LT(rest, kMaxScroll);  // a little inertia, not the whole list
}

TEST_F(UiScrollListTest, TheWheelScrollsTheListUnderThePointer) {
    Fill(50);
    engine.input.Wheel({300, 250}, -2);  // toward the player: further down the list
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 2 * list->wheelStep);
    engine.input.Wheel({300, 250}, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->wheelStep);
    engine.input.Wheel({900, 250}, -5);  // beside the list: nothing moves
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->wheelStep);
    engine.input.Wheel({300, 250}, 10);
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);  // not past the top
    EXPECT_TRUE(pressed.empty());
}

TEST_F(UiScrollListTest, ACopiedListKeepsItsOwnRows) {
    Fill(4);
    Object& copy = engine.scene.Instantiate(list->object(), list->object().parent());
    auto* other = copy.GetComponent<UiScrollList>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->rowCount(), 4);
    EXPECT_NE(other->Row(0), list->Row(0));
    EXPECT_EQ(other->Row(0)->parent(), other->content());
    other->Clear();
    EXPECT_EQ(other->rowCount(), 0);
    EXPECT_EQ(list->rowCount(), 4);
}

}  // namespace
