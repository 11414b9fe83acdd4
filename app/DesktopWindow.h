#pragma once
// The desktop's share of the window: its size and place kept in "window.json" beside the record,
// full screen on F11 or Alt+Enter, the arrow keys (and A, D) as touches beside the platform, and
// the app losing focus or going to the background.
#include <atomic>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Input;
class ConsoleOverlay;
}  // namespace engine

struct WindowPlace {
    int x = 0, y = 0, width = 1280, height = 720;
    bool placed = false;  // x and y hold a position
    bool fullscreen = false;
};

// Nothing without a usable file; a bad one is only reported.
std::optional<WindowPlace> ReadWindowPlace(const std::string& folder, std::string* problem);
bool WriteWindowPlace(const std::string& folder, const WindowPlace& place, std::string* problem);

// Where a key's touch lands: the middle of that side's touch strip, in logical pixels.
engine::Vec2 KeyTouchPoint(bool right);

class DesktopWindow {
public:
    DesktopWindow(SDL_Window* window, engine::Input& input, const engine::ConsoleOverlay* console);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;

    // Puts the window where `place` says, when that is on a display.
    void Restore(const WindowPlace& place);
    // The window as it stands now (its size and place out of full screen).
    WindowPlace Current() const;
    void ToggleFullscreen();
    // True once after the app lost focus or went to the background.
    bool TakeFocusLost() { return focusLost_.exchange(false); }

private:
    static int Watch(void* self, SDL_Event* e);
    void OnEvent(const SDL_Event& e);
    void Remember();
    SDL_Window* window_;
    engine::Input& input_;
    const engine::ConsoleOverlay* console_;
    unsigned long mainThread_;
    std::atomic<bool> focusLost_{false};
    WindowPlace windowed_;
    // Ours, not the window's flags: without a window manager X never confirms the change.
    bool fullscreen_ = false;
};
