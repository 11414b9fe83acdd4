// The desktop window: the keys beside the platform, full screen, focus loss pausing a run, and the
// window's size and place kept in window.json.
#include <SDL.h>

#include "app/DesktopWindow.h"
#include "engine/platform/Platform.h"
#include "engine/render/ConsoleOverlay.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiGame.h"

namespace {

struct Desktop : UiGame {
    void SetUp() override {
        // The hint holds only while the platform opens: SDL's dummy driver needs no display, and
        // the reset keeps the choice from reaching later tests.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string err;
        platform_ = engine::Platform::Open({"test", 1280, 720}, &err);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        ASSERT_TRUE(platform_) << err;
        Fresh();
    }
    // A game just started, its window watched.
    void Fresh() {
        // The old watcher was built on the running game's input, so it goes before Boot() starts
        // another game.
        desktop_.reset();
        Boot();
        Ok("set MainGameManager.isTutorialPassed true");
        Ok("call LevelController.mainHouse.SetMainHouse()");
        desktop_ = std::make_unique<DesktopWindow>(platform_->window(), game().engine().input, &console_);
    }
    // Takes things down in the reverse of the order they were built, because the watcher was given
    // both the platform's window and the game's input.
    void TearDown() override {
        desktop_.reset();
        game_.reset();
        platform_.reset();
    }
    // SDL_PushEvent() calls SDL's event watches before it returns, so the key has been heard by
    // the time the flush empties the queue. No key-up follows.
    static void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Asks both the watcher's own record and SDL's window flags, so a toggle that changed just one
    // of them fails the test.
    bool Fullscreen() { return desktop_->Current().fullscreen && (SDL_GetWindowFlags(platform_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP); }

    std::unique_ptr<engine::Platform> platform_;
    engine::ConsoleOverlay console_;
    std::unique_ptr<DesktopWindow> desktop_;
};

TEST_F(Desktop, ArrowKeysAndADPushThePlatformAsATouchBesideItWould) {
    struct Case { SDL_Keycode key; bool right; };
    for (Case c : {Case{SDLK_LEFT, false}, Case{SDLK_a, false}, Case{SDLK_RIGHT, true}, Case{SDLK_d, true}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // A new game for each key, so a press left over from the last case can't make this one
        // pass.
        Fresh();
        StartRun();
        Frames(20);
        const double taps = Num("RunFeedback.taps");
        Key(c.key);
        Frames(1);
        EXPECT_EQ(Ok("get InputManager.isTapped"), "true");
        EXPECT_TRUE(Shown(c.right ? "GlowRight" : "GlowLeft")) << "the touch lands on that side's strip";
        EXPECT_EQ(Num("RunFeedback.taps"), taps + 1) << "the press shows as a finger's would";
    }
}

TEST_F(Desktop, TheConsoleKeepsItsKeysAndF11OrAltEnterTogglesFullScreen) {
    StartRun();
    Frames(20);
    console_.Toggle();
    Key(SDLK_a);
    Frames(1);
    EXPECT_EQ(Num("RunFeedback.taps"), 0) << "typing in the console pushes nothing";
    console_.Toggle();
    Key(SDLK_F11);
    EXPECT_TRUE(Fullscreen());
    // The window is full screen here, so Alt+Enter has to switch it back; the plain Enter after it
    // would show as a return to full screen if it toggled too.
    Key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(Fullscreen());
    Key(SDLK_RETURN);
    EXPECT_FALSE(Fullscreen()) << "Enter alone is not the toggle";
}

TEST_F(Desktop, LosingFocusOrGoingToTheBackgroundIsSeenOnce) {
    for (Uint32 type : {Uint32(SDL_WINDOWEVENT), Uint32(SDL_APP_WILLENTERBACKGROUND)}) {
        SDL_Event e{};
        e.type = type;
        // Set for both types, though SDL gives this field a meaning only for SDL_WINDOWEVENT.
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        EXPECT_TRUE(desktop_->TakeFocusLost());
        // The first call takes the loss and clears it, so one loss can't be acted on twice.
        EXPECT_FALSE(desktop_->TakeFocusLost());
    }
}

TEST(WindowPlaceFile, KeepsSizePlaceAndFullScreenAndReportsABadFile) {
    TempFolder dir;
    std::string problem;
    // A missing file and a bad one both give no place; only the problem text tells them apart.
    EXPECT_FALSE(ReadWindowPlace(dir.path().string(), &problem));
    EXPECT_TRUE(problem.empty()) << "no file is no problem";
    // The four numbers all differ, so a field written or read in another's place is noticed.
    WindowPlace p{40, 60, 1600, 900, true, true};
    ASSERT_TRUE(WriteWindowPlace(dir.path().string(), p, &problem)) << problem;
    auto back = ReadWindowPlace(dir.path().string(), &problem);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 40);
    EXPECT_EQ(back->y, 60);
    EXPECT_EQ(back->width, 1600);
    EXPECT_EQ(back->height, 900);
    EXPECT_TRUE(back->placed);
    EXPECT_TRUE(back->fullscreen);
    // In turn: JSON cut short, a size of 10 by 10, a list where an object belongs, and a width
    // that is text.
    for (const char* bad : {"{", "{\"width\": 10, \"height\": 10}", "[]", "{\"width\": \"big\", \"height\": 700}"}) {
        WriteText(dir / "window.json", bad);
        // Cleared each time, so the message from the previous bad file can't satisfy the search
        // below.
        problem.clear();
        EXPECT_FALSE(ReadWindowPlace(dir.path().string(), &problem)) << bad;
        EXPECT_NE(problem.find("window.json"), std::string::npos) << bad;
    }
}

}  // namespace
