/*
 * Checks the path between a window and the 1280x720 logical screen in both directions. Inward,
 * hand-made SDL events pass through an EventRouter, which turns window positions into logical
 * touches in Input or feeds keys and text to the ConsoleOverlay while that is open. Outward, a
 * drawn frame is presented to a window and read back with its black bars. The console and the
 * FramePacer are also tested alone. Touch phases advance only with Input::NextFrame, so its place
 * between events matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ConsoleOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

TEST(RenderWindowLetterbox, WindowPointsMapToLogicalPoints) {
    struct Case {
        const char* name;
        Vec2 window;
        Vec2 point;   // in the window
        Vec2 logical;  // expected
    };
    // The picture is scaled by the smaller of the two window ratios. For 1000x1000 that is
    // 1000/1280 = 0.78125, giving a height of 562.5 and bars of 218.75; the point (250, 10) then
    // becomes x 250/0.78125 = 320, and its y is clamped to 0.
    const std::vector<Case> cases = {
        {"same size", {1280, 720}, {100, 200}, {100, 200}},
        {"twice the size", {2560, 1440}, {200, 400}, {100, 200}},
        {"square: bars above and below", {1000, 1000}, {500, 500}, {640, 360}},
        {"square: top-left of the picture", {1000, 1000}, {0, 218.75f}, {0, 0}},
        {"square: on the top bar clamps to the edge", {1000, 1000}, {250, 10}, {320, 0}},
        {"tall phone held upright", {720, 1600}, {720, 800}, {1280, 360}},
        {"ultra-wide: bars left and right", {2560, 720}, {640, 360}, {0, 360}},
        {"ultra-wide: centre", {2560, 720}, {1280, 0}, {640, 0}},
        {"ultra-wide: right bar clamps", {2560, 720}, {2500, 700}, {1280, 700}},
    };
    for (const auto& c : cases) {
        Letterbox lb = Letterbox::Fit(c.window.x, c.window.y);
        Vec2 got = lb.ToLogical(c.point);
        EXPECT_NEAR(got.x, c.logical.x, 0.01f) << c.name;
        EXPECT_NEAR(got.y, c.logical.y, 0.01f) << c.name;
        // The picture keeps its shape and sits centred.
        EXPECT_NEAR(lb.view.w / lb.view.h, 1280.f / 720.f, 0.001f) << c.name;
        // Twice the left margin plus the width equals the window only when both bars are the same
        // size.
        EXPECT_NEAR(lb.view.x * 2 + lb.view.w, c.window.x, 0.01f) << c.name;
        EXPECT_NEAR(lb.view.y * 2 + lb.view.h, c.window.y, 0.01f) << c.name;
    }
}

// Motion and button events use different members of the SDL_Event union, so position and device id
// must go into the one that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}
// SDL reports finger positions as fractions of the window, not as pixels, so 0.25 means x 250 in
// the fixture's window.
SDL_Event Finger(Uint32 type, long long id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Only the key code is filled in; the other fields stay zero.
SDL_Event Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}
SDL_Event Text(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed array, so the copy is cut to fit and always ends with a null.
    SDL_strlcpy(e.text.text, s, sizeof e.text.text);
    return e;
}

struct RenderWindowEvents : ::testing::Test {
    EventRouter router;
    Input input;
    ConsoleOverlay console;
    int backs = 0;
    Vec2 window{1000, 1000};  // bars of 218.75 above and below the 1000x562.5 picture
    void SetUp() override {
        router.onBack = [this] { ++backs; };
        router.console = &console;
        console.run = [](const std::string& line) { return "ran " + line; };
    }
    void Send(const SDL_Event& e) { router.Handle(e, input, window); }
    // Looks the touch up by its number, so the order of the list does not matter unless a number
    // occurs twice. A missing touch is a failure too.
    void ExpectTouch(int finger, Vec2 at, TouchPhase phase) {
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.GetTouch(i).fingerId == finger) {
                EXPECT_NEAR(input.GetTouch(i).position.x, at.x, 0.6f) << finger;
                EXPECT_NEAR(input.GetTouch(i).position.y, at.y, 0.6f) << finger;
                EXPECT_EQ(input.GetTouch(i).phase, phase) << finger;
                return;
            }
        ADD_FAILURE() << "no touch " << finger;
    }
};

TEST_F(RenderWindowEvents, MouseAndFingersBecomeTouchesInLogicalPixels) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));
    ExpectTouch(0, {640, 360}, TouchPhase::Began);
    input.NextFrame();
    Send(Mouse(SDL_MOUSEMOTION, 750, 500));
    ExpectTouch(0, {960, 360}, TouchPhase::Moved);
    input.NextFrame();
    ExpectTouch(0, {960, 360}, TouchPhase::Stationary);  // held, not ended
    Send(Mouse(SDL_MOUSEBUTTONUP, 750, 500));
    // The release shows as Ended after this call, and one more call removes the touch, so game
    // code gets a full frame in which to see it.
    input.NextFrame();
    ExpectTouch(0, {960, 360}, TouchPhase::Ended);
    input.NextFrame();
    EXPECT_EQ(input.touchCount(), 0);

    // Moving the mouse with no button down is no touch; nor are mouse events made from touches.
    Send(Mouse(SDL_MOUSEMOTION, 100, 300));
    // SDL also sends mouse events for touches, marked with this id. Accepting them would count one
    // finger twice.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 300, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(input.touchCount(), 0);

    // Two fingers at once get their own touches; positions are 0..1 across the window.
    Send(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f));
    ExpectTouch(1, {320, 360}, TouchPhase::Began);
    ExpectTouch(2, {960, 360}, TouchPhase::Began);
    input.NextFrame();
    Send(Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f));
    input.NextFrame();
    ExpectTouch(1, {320, 360}, TouchPhase::Ended);
    ExpectTouch(2, {960, 360}, TouchPhase::Stationary);
    // The freed touch number is given to the next new finger.
    Send(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.1f));
    ExpectTouch(1, {640, 0}, TouchPhase::Began);  // on the top bar: clamped to the picture's edge
}

TEST_F(RenderWindowEvents, EscapeIsBackAndTheConsoleTakesKeysAndTouchesWhileOpen) {
    Send(Key(SDLK_ESCAPE));
    EXPECT_EQ(backs, 1);

    Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));  // a held touch when the console opens is let go
    Send(Key(SDLK_BACKQUOTE));
    EXPECT_TRUE(console.isOpen());
    input.NextFrame();
    ExpectTouch(0, {640, 360}, TouchPhase::Ended);
    input.NextFrame();

    // SDL sends a text event after the key event, and this character must not end up in the input
    // line. The comparison below would show it.
    Send(Text("`"));  // the opening key's own character
    Send(Text("get Привет"));
    // The letter takes two bytes in UTF-8, so removing a single byte would leave broken text.
    Send(Key(SDLK_BACKSPACE));  // one whole Cyrillic letter
    EXPECT_EQ(console.inputLine(), "get Приве");
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));
    Send(Key(SDLK_ESCAPE));  // closes the console, is not "back"
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(console.isOpen());

    // F1 opens the console as well, and the unfinished line has survived the closing, so Return
    // runs it.
    Send(Key(SDLK_F1));
    Send(Key(SDLK_RETURN));
    EXPECT_EQ(console.lines().back(), "ran get Приве");
    Send(Text("x"));
    // Up replaces the typed "x" with the last line that was run.
    Send(Key(SDLK_UP));
    EXPECT_EQ(console.inputLine(), "get Приве");
    Send(Key(SDLK_F1));
    EXPECT_FALSE(console.isOpen());
}

TEST(RenderWindowConsole, AnswersKeepEveryLineAndTheInputIsEchoed) {
    ConsoleOverlay console;
    // An empty answer adds no line after the echo, and the final newline of "a\nb\n" does not add
    // an empty one.
    console.run = [](const std::string& line) { return line == "two" ? std::string("a\nb\n") : std::string(); };
    console.Submit("one");
    console.Submit("two");
    EXPECT_EQ(std::vector<std::string>(console.lines().begin(), console.lines().end()),
              (std::vector<std::string>{"> one", "> two", "a", "b"}));
}

TEST(RenderWindowPacer, HoldsSixtyStepsASecondWhateverTheLoopRate) {
    struct Case {
        const char* name;
        double loopHz;  // how often the loop wakes up
        int expected;   // steps in 2 seconds
    };
    for (const Case& c : std::vector<Case>{{"144 Hz display", 144, 120}, {"60 Hz", 60, 120}, {"1000 Hz spin", 1000, 120},
                                           {"slow 30 Hz machine catches up", 30, 120}}) {
        FramePacer pacer(60);
        int steps = 0;
        // The clock runs from 0 to 2 seconds inclusive. At 144 Hz some calls must return no step,
        // while at 30 Hz a call has to return two on average to reach 120.
        for (int i = 0; i <= int(2 * c.loopHz); ++i) steps += pacer.Advance(i / c.loopHz);
        EXPECT_NEAR(steps, c.expected, 1) << c.name;
    }
    // A long stall (a dragged window) runs a few steps, not the whole backlog.
    FramePacer pacer(60, 4);
    // The first call sets the starting time. Five seconds would be 300 steps, but the limit gives
    // 4 and the rest is dropped, so asking again at the same time gives none.
    pacer.Advance(0);
    EXPECT_EQ(pacer.Advance(5.0), 4);
    EXPECT_EQ(pacer.Advance(5.0), 0);
    EXPECT_EQ(pacer.Advance(5.0 + 1.0 / 60), 1);
}

}  // namespace

namespace {

// The window path without a display: SDL's dummy video driver gives a window with a memory surface.
TEST(RenderWindowPresent, FrameIsShownLetterboxedInTheWindow) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string err;
    auto platform = Platform::Open({"test", 1000, 1000}, &err);
    // The hint is process-wide, so it is reset as soon as the window is open, before an assertion
    // can leave the test.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ASSERT_TRUE(platform) << err;
    auto renderer = Renderer::CreateForWindow(platform->window(), &err);
    ASSERT_TRUE(renderer) << err;
    {
        // The engine is gone before the frame is read, so the picture must be held by the renderer
        // and not depend on the scene.
        Engine engine;
        auto& cam = engine.scene.CreateObject("Camera").AddComponent<Camera>();
        cam.background = Color::Hex(0x204080);
        auto& canvas = engine.scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& box = engine.scene.CreateObject("Box", &canvas);
        auto& r = box.AddComponent<UiRect>();
        r.anchor = {0, 0};
        r.pivot = {0, 0};
        r.size = {128, 72};  // the top-left tenth of the logical screen
        box.AddComponent<UiImage>().color = {1, 1, 1, 1};
        renderer->Draw(engine.scene);
        renderer->Present();
    }
    Image frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));  // the logical frame itself is unscaled
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.at(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(frame.at(640, 360), 0xFF204080u);

    // What the window shows: the 1280x720 picture scaled to 1000x562.5, from y = 218.75.
    SDL_Surface* shown = SDL_GetWindowSurface(platform->window());
    ASSERT_NE(shown, nullptr);
    // The window owns its surface, so only this converted copy is freed below.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    auto px = [&](int x, int y) { return static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x] & 0xFFFFFF; };
    struct Probe {
        const char* where;
        int x, y;
        uint32_t rgb;
    };
    // The white box shrinks from 128x72 to 100x56.25 and covers y 218.75 to 275, so x 50 is inside
    // it and x 110 just past it. Probes keep away from edges because the comparison is exact.
    for (const Probe& p : std::vector<Probe>{{"top bar", 500, 100, 0x000000},
                                             {"bottom bar", 500, 900, 0x000000},
                                             {"inside the white tenth", 50, 240, 0xFFFFFF},
                                             {"just past it", 110, 240, 0x204080},
                                             {"middle", 500, 500, 0x204080}})
        EXPECT_EQ(px(p.x, p.y), p.rgb) << p.where;
    SDL_FreeSurface(argb);
    renderer.reset();
}

}  // namespace
