#pragma once
// The window, its events as touches and keys, and a loop that holds 60 frames per second.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Input.h"
#include "engine/platform/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Renderer;
class ConsoleOverlay;

// Whether a real display can be opened (a dummy or off-screen video driver is not one).
// When not, `why` holds a short reason. With `keepVideo` a usable display stays connected for the
// next Platform::Open, which then takes it over rather than connecting a second time.
bool DisplayAvailable(std::string* why = nullptr, bool keepVideo = false);

// SDL events to engine input: the left mouse button is touch 0, each finger a touch from 1 on,
// all in logical pixels through the window's letterbox. Escape (or a phone's back key) is "back";
// ` or F1 opens the console, which then takes every key and touch.
class EventRouter {
public:
    std::function<void()> onBack;
    std::function<void()> onDeviceReset;  // the renderer lost its textures
    std::function<void()> onLeave;        // focus lost or the app sent to the background
    ConsoleOverlay* console = nullptr;
    bool quit = false;

    // `windowSize` is in the units mouse events use (points on a high-density screen).
    void Handle(const SDL_Event& e, Input& input, Vec2 windowSize);
    // Ends every touch held through this router (focus lost, console opened).
    void ReleaseAll(Input& input);

private:
    int FingerSlot(long long touchId, long long fingerId, bool create);
    bool mouseDown_ = false;
    Vec2 mouseAt_;  // where the pointer was last seen, for the wheel
    std::map<std::pair<long long, long long>, int> fingers_;
};

// Fixed steps of 1/hz seconds against a real clock: as many steps as are due, never more than
// `maxCatchUp` at once (a stall is skipped, not fast-forwarded).
class FramePacer {
public:
    explicit FramePacer(double hz = 60, int maxCatchUp = 4) : step_(1.0 / hz), maxCatchUp_(maxCatchUp) {}
    int Advance(double now);
    double nextDue() const { return next_; }
    double step() const { return step_; }

private:
    double step_;
    int maxCatchUp_;
    double next_ = -1;
};

struct WindowOptions {
    std::string title = "Veldrake";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

class Platform {
public:
    // Starts SDL video and opens a resizable, high-density-aware window. Null with `error` on failure.
    static std::unique_ptr<Platform> Open(const WindowOptions& options = {}, std::string* error = nullptr);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    SDL_Window* window() const { return window_; }
    Vec2 windowSize() const;
    Letterbox letterbox() const { return Letterbox::Fit(windowSize().x, windowSize().y); }

    EventRouter events;
    // Drains pending events into `input`; false once the window is closed.
    bool PollEvents(Input& input);
    // Sleeps until the pacer's next step is due.
    void WaitForNextFrame(const FramePacer& pacer) const;
    static double Now();

private:
    Platform() = default;
    SDL_Window* window_ = nullptr;
};

struct RunOptions {
    double framesPerSecond = 60;
    long long maxFrames = -1;             // stop after this many engine steps; -1 runs until closed
    std::function<void()> beforePresent;  // after the scene is drawn, before it is shown (extra overlays)
};

// The windowed game: events, fixed steps of 1/60 s into Engine::Step, draw, present, wait.
// The console (if set on platform.events) is drawn over the frame. Returns the number of steps run.
long long RunWindowed(Engine& engine, Platform& platform, Renderer& renderer, const RunOptions& options = {});

}  // namespace engine
