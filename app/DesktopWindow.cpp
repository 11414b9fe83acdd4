/*
 * Keeps the window's size, place and full-screen state, and turns key presses into touches. An
 * event watch passes SDL's events to OnEvent, which records moves and sizes through Remember,
 * raises focusLost_, switches full screen or begins a touch. windowed_ holds the last ordinary
 * size and place, even during full screen, so Current can hand them over with the flag and
 * ToggleFullscreen can put them back. The two file functions stand apart and carry a WindowPlace
 * to and from window.json.
 */
#include "app/DesktopWindow.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/render/ConsoleOverlay.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLeftKeyTouch = 90, kRightKeyTouch = 91;  // clear of the mouse (0) and the fingers (1 on)

fs::path FilePath(const std::string& folder) { return fs::path(folder) / "window.json"; }

}  // namespace

std::optional<WindowPlace> ReadWindowPlace(const std::string& folder, std::string* problem) {
    std::error_code ec;
    // No file yet is no problem: the result is empty and problem stays untouched, unlike for a
    // file with unusable contents.
    if (folder.empty() || !fs::exists(FilePath(folder), ec)) return std::nullopt;
    std::ifstream in(FilePath(folder), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    auto whole = [&](const char* k) { return j.contains(k) && j[k].is_number_integer(); };
    // Bad JSON gives a value that is no object, and whole() checks a key before it is read, so
    // get<int>() meets only whole numbers.
    if (!j.is_object() || !whole("width") || !whole("height") || j["width"].get<int>() < 320 || j["height"].get<int>() < 180) {
        if (problem) *problem = "window.json: expected {\"x\", \"y\", \"width\" >= 320, \"height\" >= 180, \"fullscreen\"}";
        return std::nullopt;
    }
    WindowPlace p;
    p.width = j["width"].get<int>();
    p.height = j["height"].get<int>();
    p.placed = whole("x") && whole("y");
    if (p.placed) {
        p.x = j["x"].get<int>();
        p.y = j["y"].get<int>();
    }
    p.fullscreen = j.value("fullscreen", false) == true;
    return p;
}

bool WriteWindowPlace(const std::string& folder, const WindowPlace& p, std::string* problem) {
    if (folder.empty()) return true;
    // The text goes to a second file that then replaces the first, so a failed write leaves the
    // old window.json as it was.
    const fs::path target = FilePath(folder), tmp = target.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}}.dump() << '\n';
        if (!out.flush()) {
            if (problem) *problem = "window.json: can't write " + tmp.string();
            return false;
        }
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        if (problem) *problem = "window.json: can't replace " + target.string();
        return false;
    }
    return true;
}

engine::Vec2 KeyTouchPoint(bool right) { return {right ? 1280.f - 95.f : 95.f, 360.f}; }

DesktopWindow::DesktopWindow(SDL_Window* window, engine::Input& input, const engine::ConsoleOverlay* console)
    : window_(window), input_(input), console_(console), mainThread_(SDL_ThreadID()) {
    Remember();
    SDL_AddEventWatch(&DesktopWindow::Watch, this);
}

// SDL holds this object as a plain pointer, so the watch must go before the object does.
DesktopWindow::~DesktopWindow() { SDL_DelEventWatch(&DesktopWindow::Watch, this); }

int DesktopWindow::Watch(void* self, SDL_Event* e) {
    static_cast<DesktopWindow*>(self)->OnEvent(*e);
    return 0;
}

void DesktopWindow::OnEvent(const SDL_Event& e) {
    // A phone announces the background from its own thread: only the flag is touched there.
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND ||
        (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED))) {
        focusLost_ = true;
        return;
    }
    // A watch runs on whichever thread adds the event; the window, windowed_ and input_ are
    // touched below only on the main one.
    if (SDL_ThreadID() != mainThread_) return;
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        Remember();
        return;
    }
    // Repeats are dropped, so a held key begins one touch and a held F11 switches once.
    if (e.type != SDL_KEYDOWN || e.key.repeat || (console_ && console_->isOpen())) return;
    const SDL_Keycode k = e.key.keysym.sym;
    if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
        ToggleFullscreen();
    } else if (k == SDLK_LEFT || k == SDLK_a) {
        input_.BeginTouch(kLeftKeyTouch, KeyTouchPoint(false));
    } else if (k == SDLK_RIGHT || k == SDLK_d) {
        input_.BeginTouch(kRightKeyTouch, KeyTouchPoint(true));
    }
}

void DesktopWindow::Remember() {
    // Events can arrive during a switch, before fullscreen_ is updated, so SDL's own flags are
    // asked too. A maximized or minimized window would overwrite the ordinary size to go back to.
    if (fullscreen_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.placed = true;
}

void DesktopWindow::Restore(const WindowPlace& p) {
    SDL_SetWindowSize(window_, p.width, p.height);
    if (p.placed) {
        // Only onto a display that is still there: a monitor unplugged since would lose the window.
        SDL_Rect spot{p.x, p.y, std::min(p.width, 200), std::min(p.height, 100)};
        // spot is the window's top left part, at most 200 by 100. With a single display spanning x
        // 0 to 1920, a window at x 1800 overlaps it and is moved there, while one at x 2000
        // doesn't and stays where it is.
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect bounds, overlap;
            if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_IntersectRect(&spot, &bounds, &overlap)) {
                SDL_SetWindowPosition(window_, p.x, p.y);
                break;
            }
        }
    }
    Remember();
    if (p.fullscreen) ToggleFullscreen();
}

WindowPlace DesktopWindow::Current() const {
    WindowPlace p = windowed_;
    p.fullscreen = fullscreen_;
    return p;
}

void DesktopWindow::ToggleFullscreen() {
    if (!fullscreen_) Remember();
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::fprintf(stderr, "veldrake: full screen: %s\n", SDL_GetError());
        return;
    }
    // Changed only after SDL has agreed, so a failed switch leaves the flag matching the window.
    fullscreen_ = !fullscreen_;
    // Back in a window: the size and place it had before.
    if (!fullscreen_ && windowed_.placed) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}
