/*
 * Opens the SDL window, turns SDL events into engine touches and callbacks, and runs the game
 * loop. Each pass of RunWindowed drains events through Platform::PollEvents into
 * EventRouter::Handle, asks FramePacer::Advance how many fixed steps are due, runs them, draws
 * once if there were any, and sleeps until the next. DisplayAvailable may leave SDL video started;
 * videoKept records that, so that Platform::Open can give the extra start back and keep SDL's
 * subsystem count balanced.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ConsoleOverlay.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
bool videoKept = false;  // DisplayAvailable left video started for Platform::Open
}  // namespace

bool DisplayAvailable(std::string* why, bool keepVideo) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Saves probing (and the noise of) every driver when plainly no desktop session is there.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        if (why) *why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    // SDL counts starts of a subsystem. Remembering whether video was already up keeps this probe
    // from stopping video that some other code started.
    bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    // SDL's dummy and offscreen drivers start without any screen, so a successful start alone
    // doesn't prove a display.
    bool ok = !name.empty() && name != "dummy" && name != "offscreen" && SDL_GetNumVideoDisplays() > 0;
    if (!ok && why) *why = "no display (video driver '" + name + "')";
    // A second call while video is kept finds wasUp true and takes neither branch, so exactly one
    // start is left for Open to give back.
    if (ok && keepVideo && !wasUp && !videoKept) videoKept = true;
    else if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// ---- EventRouter

int EventRouter::FingerSlot(long long touchId, long long fingerId, bool create) {
    auto key = std::make_pair(touchId, fingerId);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    // Motion or release of a finger that isn't held, for instance after ReleaseAll emptied the
    // map, gets -1 and Handle drops it.
    if (!create) return -1;
    // Takes the lowest free slot: with fingers on 1 and 2, lifting the first frees 1 for the next
    // finger while the other stays on 2.
    int slot = 1;  // 0 is the mouse
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == slot; })) ++slot;
    fingers_[key] = slot;
    return slot;
}

// Forgetting the button and the fingers here also makes Handle ignore their later moves and
// releases, so no touch is ended twice.
void EventRouter::ReleaseAll(Input& input) {
    if (mouseDown_) input.EndTouch(0);
    mouseDown_ = false;
    for (auto& [k, slot] : fingers_) input.EndTouch(slot);
    fingers_.clear();
}

void EventRouter::Handle(const SDL_Event& e, Input& input, Vec2 windowSize) {
    Letterbox lb = Letterbox::Fit(windowSize.x, windowSize.y);
    // Quit, device reset and loss of focus are dealt with before the console sees the event, so an
    // open console can't swallow them.
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
        quit = true;
        return;
    }
    if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
        if (onDeviceReset) onDeviceReset();
        return;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAll(input);
        if (onLeave) onLeave();
        return;
    }
    if (e.type == SDL_APP_WILLENTERBACKGROUND) {
        ReleaseAll(input);
        if (onLeave) onLeave();
        return;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && console &&
        (e.key.keysym.sym == SDLK_BACKQUOTE || e.key.keysym.sym == SDLK_F1)) {
        console->Toggle();
        // Held touches must end now: once the console is open it is offered events first, and
        // their releases may not reach the switch below.
        if (console->isOpen()) ReleaseAll(input);
        return;
    }
    if (console && console->HandleEvent(e)) return;
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && onBack) onBack();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL_TOUCH_MOUSEID marks mouse events that SDL made from a touch. The finger cases
            // below already report that touch, so counting these would double it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            mouseAt_ = lb.ToLogical({float(e.button.x), float(e.button.y)});
            input.BeginTouch(0, mouseAt_, true);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Kept up to date even with no button down, because the wheel case passes this
            // position on.
            mouseAt_ = lb.ToLogical({float(e.motion.x), float(e.motion.y)});
            if (!mouseDown_) break;
            input.MoveTouch(0, lb.ToLogical({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            input.MoveTouch(0, lb.ToLogical({float(e.button.x), float(e.button.y)}));
            input.EndTouch(0);
            mouseDown_ = false;
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = e.wheel.preciseY;
            // A flipped wheel reports its amount with the opposite sign; negating it gives both
            // settings the same direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) input.Wheel(mouseAt_, notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 across the whole window.
            Vec2 p = lb.ToLogical({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y});
            int slot = FingerSlot(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                input.BeginTouch(slot, p, true);
            } else {
                input.MoveTouch(slot, p);
                if (e.type == SDL_FINGERUP) {
                    input.EndTouch(slot);
                    fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
                }
            }
            break;
        }
        default: break;
    }
}

// ---- FramePacer

int FramePacer::Advance(double now) {
    // The first call sets the schedule to the present, so one step is due at once.
    if (next_ < 0) next_ = now;
    int due = 0;
    while (now >= next_ && due < maxCatchUp_) {
        // Adding to the schedule rather than to `now` keeps small delays from piling up. After
        // half a second's stall at 60 Hz about 30 steps are owed: the loop grants 4, and the line
        // below it sets the next one step from now.
        next_ += step_;
        ++due;
    }
    if (now >= next_) next_ = now + step_;  // too far behind: drop the backlog
    return due;
}

// ---- Platform

std::unique_ptr<Platform> Platform::Open(const WindowOptions& o, std::string* error) {
    // Mouse and touch each report once: no touches made from the mouse, no mouse made from touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Makes Android's back button arrive as the SDLK_AC_BACK key, which Handle turns into onBack.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Asks that Present not wait for the display's refresh, since FramePacer and WaitForNextFrame
    // set the pace.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("video did not start: ") + SDL_GetError();
        return nullptr;
    }
    // Video was already up from the display check: only its count went up; the check's share goes.
    if (videoKept) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The kept start is given back only after the new one succeeded, so the count goes 1, 2, 1 and
    // video never shuts down in between.
    videoKept = false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w) {
        if (error) *error = std::string("window did not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 320, 180);
    SDL_StopTextInput();  // on only while the console is open
    // The constructor is private, so std::make_unique couldn't call it.
    std::unique_ptr<Platform> p(new Platform());
    p->window_ = w;
    return p;
}

Platform::~Platform() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 Platform::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

bool Platform::PollEvents(Input& input) {
    SDL_Event e;
    Vec2 size = windowSize();
    while (SDL_PollEvent(&e)) {
        // Refreshed in the middle of the drain, so that events queued after a resize are mapped
        // with the new letterbox.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) size = windowSize();
        events.Handle(e, input, size);
    }
    return !events.quit;
}

// Seconds from an arbitrary start, so only differences between two readings mean anything.
double Platform::Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void Platform::WaitForNextFrame(const FramePacer& pacer) const {
    double wait = pacer.nextDue() - Now();
    // SDL_Delay takes whole milliseconds. 16.6 ms is cut to 16, waking early rather than late;
    // what is left, say 0.4 ms, becomes 1 so the loop doesn't spin.
    if (wait > 0) SDL_Delay(Uint32(wait * 1000.0) > 0 ? Uint32(wait * 1000.0) : 1);
}

long long RunWindowed(Engine& engine, Platform& platform, Renderer& renderer, const RunOptions& options) {
    FramePacer pacer(options.framesPerSecond > 0 ? options.framesPerSecond : 60);
    float dt = float(pacer.step());
    auto oldReset = platform.events.onDeviceReset;
    // This fallback holds a reference to `renderer`, so the old handler is put back before
    // returning; otherwise the router could call it after the renderer is gone.
    if (!platform.events.onDeviceReset) platform.events.onDeviceReset = [&renderer] { renderer.ReloadTextures(); };
    long long steps = 0;
    while (platform.PollEvents(engine.input)) {
        int due = pacer.Advance(Platform::Now());
        for (int i = 0; i < due; ++i) {
            engine.Step(dt);
            ++steps;
        }
        // Several catch-up steps share one drawing, and a pass with no step draws nothing, as the
        // scene hasn't been stepped.
        if (due > 0) {
            renderer.Draw(engine.scene);
            if (platform.events.console) platform.events.console->Draw(renderer);
            if (options.beforePresent) options.beforePresent();
            renderer.Present();
        }
        if (options.maxFrames >= 0 && steps >= options.maxFrames) break;
        platform.WaitForNextFrame(pacer);
    }
    platform.events.onDeviceReset = oldReset;
    return steps;
}

}  // namespace engine
