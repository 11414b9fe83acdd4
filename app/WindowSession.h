#pragma once
// The game in a window: its generated art and sound made on worker threads (and cached) while the
// loading cover shows, then the frame loop, which also drives a script exactly as headless does.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "content/media/Media.h"

class Game;
namespace engine {
class Platform;
class Renderer;
class Scene;
class Object;
}  // namespace engine

// Every sprite named in the scene in the order the first screens need them: the cover's, then
// those on active objects (`shown` counts these two), then the rest, each once.
std::vector<std::string> FirstSprites(const engine::Scene& scene, const engine::Object* cover, size_t* shown = nullptr);

// The cache folder a window uses: `chosen` when set ("-" for none), else the user's.
std::string MediaFolder(const std::string& chosen);

class WindowSession {
public:
    WindowSession(Game& game, engine::Platform& platform, engine::Renderer& renderer, const std::string& cacheFolder);

    // Runs before each frame's steps, on the main thread (late arrivals such as the sound device).
    std::function<void()> beforeFrame;
    ~WindowSession();

    // Presents the loading cover at the normal pace until the art of the first screens is ready.
    // False when the window was closed meanwhile.
    bool ShowCover();
    // Plays until the window closes (or `beforePresent` sets platform.events.quit).
    void Play(const std::function<void()>& beforePresent = {});
    // Runs a script: one answer a line on `out`; `frames N` presents N frames at the normal pace;
    // between commands the window stays alive. `conversation`: lines come over a pipe as they are typed. Returns the driver's status.
    int RunScript(std::istream& in, std::ostream& out, bool conversation);

    content::Media& media() { return *media_; }

private:
    bool Present(int steps);  // steps, draws, presents, waits for the next frame; false once closed
    Game& game_;
    engine::Platform& platform_;
    engine::Renderer& renderer_;
    std::unique_ptr<content::Media> media_;
    std::vector<std::string> first_;
    std::vector<std::string> screen_;  // the head of first_ the cover waits for
    void Presented();
    double nextDue_ = -1;
    double lastPresent_ = -1;
    double longestGap_ = 0;
    long long presented_ = 0;
    size_t peakHeap_ = 0;
    size_t peakArtHeld_ = 0, peakSoundHeld_ = 0;  // decoded pixels and samples the media stores hold
    double longestWork_ = 0;  // ms of game steps and draw calls in one frame, without presenting
    bool coverLifted_ = false, usableTraced_ = false;
    double stepMs_ = 0, drawMs_ = 0, presentMs_ = 0;  // the last frame's parts, for VELDRAKE_TRACE_GAPS
};

// Milliseconds since the process started, for the start-up trace (VELDRAKE_TRACE_START=1, or the
// launch time in nanoseconds since the epoch to count from the launch itself).
double MsSinceStart();
void TraceStart(const char* what);
