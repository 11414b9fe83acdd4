// The driver's drag and wheel: a finger held across the screen and the mouse wheel, as a player.
#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

struct DragWheel : GameFixture {
    engine::Rect RectOf(const std::string& name) {
        return game().engine().scene.FindObject(name)->GetComponent<engine::UiRect>()->screenRect();
    }
};

TEST_F(DragWheel, ADragHoldsTheFingerAllTheWayAndLifts) {
    Frames(3);
    Ok("press GDPCYesButton");
    Frames(1);
    // A first run offers the tutorial over the menu: the player declines it.
    const auto shown = Dump()["buttons"];
    for (const auto& b : shown)
        if (b == "TutorialNoButton") Ok("press TutorialNoButton");
    Frames(1);
    Ok("press SettingsButton");
    Frames(1);
    Ok("slide MusicSlider 0.5");
    engine::Rect r = RectOf("MusicSlider");
    const float y = r.y + r.h / 2;
    const auto before = game().engine().time.frameCount;
    // From the slider's left end to beyond its right: the slider follows the held finger.
    Ok("drag " + std::to_string(r.x + 1) + " " + std::to_string(y) + " " + std::to_string(r.x + r.w + 200) + " " +
       std::to_string(y) + " 6");
    EXPECT_EQ(game().engine().time.frameCount - before, 9u);
    EXPECT_FLOAT_EQ(std::stof(Ok("get SettingsController.Music.value")), 1.f);
    EXPECT_EQ(game().engine().input.touchCount(), 0) << "the finger is lifted";

    for (const char* bad : {"drag 1 2 3", "drag 1 2 3 4 0", "drag 1 2 3 x", "drag 1 2 3 4 5 6", "wheel 1 2", "wheel a 2 1"})
        EXPECT_EQ(Do(bad).rfind("error: ", 0), 0u) << bad;
    Ok("wheel 640 360 -1");
    EXPECT_EQ(game().engine().input.wheelNotches(), -1.f);
    Frames(1);
    EXPECT_EQ(game().engine().input.wheelNotches(), 0.f) << "seen for one frame";
}

}  // namespace
