/*
 * Runs the game in a window and gathers timing and memory figures on the way. The constructor
 * orders the sprites the scene names, starts the media workers on them and hooks the renderer's
 * image source to their results. ShowCover redraws the scene without stepping it until the first
 * screen's art is ready; Play and RunScript are what step the game. ShowCover and RunScript go
 * through Present, which keeps its own pace, while Play leaves the pace to a FramePacer. Both
 * paths feed Presented, whose peaks the destructor prints when tracing is on.
 */
#include "app/WindowSession.h"

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "app/Driver.h"
#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/ConsoleOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/core/MainGameManager.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

// VELDRAKE_TRACE_START may hold the launch time in nanoseconds since the epoch (`date +%s%N`), so
// the marks also count the loading of the program and its libraries, which come before any code of ours.
const double kLaunchedBefore = [] {
    const char* v = std::getenv("VELDRAKE_TRACE_START");
    long long launched = v ? std::atoll(v) : 0;
    // A plain switch such as "1", or text that atoll reads as 0, falls below this bound and adds
    // no offset; a nanosecond time such as 1,700,000,000,000,000,000 passes.
    if (launched < 1'000'000'000'000'000'000LL) return 0.0;
    auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Nanoseconds become milliseconds, so a launch 250,000,000 ns ago gives 250.0. A launch time
    // ahead of the system clock counts as 0.
    return std::max(0.0, double(now - launched) / 1e6);
}();

// Walks depth first, parent before children. With activeOnly, an inactive object cuts off its
// whole subtree, so testing activeSelf at each level is enough when the walk begins at a root.
void Collect(const engine::Object& o, bool activeOnly, std::vector<std::string>& out, std::unordered_set<std::string>& seen) {
    if (activeOnly && !o.activeSelf()) return;
    auto add = [&](const std::string& s) {
        // The set decides whether a name is new, while the vector keeps the order of first sight.
        if (!s.empty() && seen.insert(s).second) out.push_back(s);
    };
    if (auto* sr = o.GetComponent<engine::SpriteRenderer>()) add(sr->sprite);
    if (auto* img = o.GetComponent<engine::UiImage>()) add(img->sprite);
    for (const engine::Object* c : o.children()) Collect(*c, activeOnly, out, seen);
}

}  // namespace

double MsSinceStart() {
    return kLaunchedBefore + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void TraceStart(const char* what) {
    static const bool on = std::getenv("VELDRAKE_TRACE_START") != nullptr;
    if (on) std::fprintf(stderr, "veldrake: start: %s at %.1f ms\n", what, MsSinceStart());
}

std::vector<std::string> FirstSprites(const engine::Scene& scene, const engine::Object* cover, size_t* shown) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    if (cover) Collect(*cover, false, out, seen);
    // The second pass walks everything again, but `seen` lets through only what the first left
    // out. With A and B on the cover, B and C on active objects and D on a hidden one, the result
    // is A, B, C, D and `shown` is 3.
    for (bool activeOnly : {true, false}) {
        // A template (another skin's landscape, say) is never drawn itself: it waits with the hidden ones.
        for (auto& o : scene.objects())
            if (!o->parent() && !(activeOnly && o->isTemplate())) Collect(*o, activeOnly, out, seen);
        if (activeOnly && shown) *shown = out.size();
    }
    return out;
}

std::string MediaFolder(const std::string& chosen) {
    if (chosen == "-") return {};
    return chosen.empty() ? engine::MediaCache::UserFolder() : chosen;
}

WindowSession::WindowSession(Game& game, engine::Platform& platform, engine::Renderer& renderer, const std::string& cacheFolder)
    : game_(game), platform_(platform), renderer_(renderer), media_(std::make_unique<content::Media>(cacheFolder)) {
    auto* mgm = MainGameManager::Instance();
    size_t shown = 0;
    first_ = FirstSprites(game_.engine().scene, mgm && mgm->loadingScreen ? mgm->loadingScreen.get() : nullptr, &shown);
    // Only the first screen's pixels wait in memory; the hidden panels' are read back as the renderer
    // uploads them ahead of their showing.
    media_->Start(first_, content::Media::DefaultThreads(), shown);
    // The cover waits for what the first screen shows; the hidden panels' art follows behind it.
    screen_.assign(first_.begin(), first_.begin() + std::ptrdiff_t(shown));
    content::Media* media = media_.get();
    renderer_.imageSource = [media](const std::string& name, std::shared_ptr<const engine::Image>& out) {
        return media->art().Take(name, out);
    };
}

WindowSession::~WindowSession() {
    // The hook holds a raw pointer to the media, which is destroyed right after this body, while
    // the renderer is only borrowed and may go on drawing.
    renderer_.imageSource = nullptr;
    if (std::getenv("VELDRAKE_TRACE_START")) {
        const auto& t = renderer_.textureStats();
        auto mb = [](size_t b) { return double(b) / (1 << 20); };
        std::fprintf(stderr, "veldrake: frames: %lld presented, longest gap %.1f ms, longest game and drawing %.1f ms, sprite textures at most %.1f MB, heap at most %.1f MB\n",
                     presented_, longestGap_ * 1000.0, longestWork_, mb(t.peakSprites), mb(peakHeap_));
        // The list of resident sprites needs both variables, as this test sits inside the
        // VELDRAKE_TRACE_START branch.
        if (std::getenv("VELDRAKE_TRACE_TEXTURES"))
            for (const std::string& n : renderer_.ResidentSprites()) std::fprintf(stderr, "veldrake: resident: %s\n", n.c_str());
        std::fprintf(stderr,
                     "veldrake: textures: resident at most %.1f MB (sprites %.1f MB, text %.1f MB), budget %.1f MB; %zu sprite uploads, %zu ahead of their draw, "
                     "%zu after a drop, %zu drops, %zu over the budget; art held at most %.1f MB, sound held at most %.1f MB; malloc grew %.1f MB while the renderer was made\n",
                     mb(t.peakResident), mb(t.peakSprites), mb(t.peakText), mb(renderer_.textureBudget), t.uploads, t.uploadsAhead, t.reloads, t.drops,
                     t.overBudget, mb(peakArtHeld_), mb(peakSoundHeld_), mb(renderer_.creationHeap()));
    }
}

void WindowSession::Presented() {
    double now = engine::Platform::Now();
    if (presented_ == 0) TraceStart("first frame presented");
    // Cover frames are presented before coverLifted_ is set, so this marks the first frame after
    // the cover, and usableTraced_ keeps it to one line.
    if (coverLifted_ && !usableTraced_) TraceStart("menu usable (the game's first frame presented)");
    usableTraced_ = usableTraced_ || coverLifted_;
    // A negative lastPresent_ means no frame has been presented yet, so the first one has no gap
    // to measure.
    if (lastPresent_ >= 0) longestGap_ = std::max(longestGap_, now - lastPresent_);
    longestWork_ = std::max(longestWork_, stepMs_ + drawMs_);
    static const bool trace = std::getenv("VELDRAKE_TRACE_GAPS") != nullptr;
    if (trace && lastPresent_ >= 0 && now - lastPresent_ > 0.03)
        std::fprintf(stderr, "veldrake: gap of %.1f ms before frame %lld (game %.1f ms, drawing %.1f ms, %.1f MB of textures, presenting %.1f ms)\n",
                     (now - lastPresent_) * 1000, presented_, stepMs_, drawMs_, double(renderer_.uploadedThisFrame()) / (1 << 20), presentMs_);
    lastPresent_ = now;
    ++presented_;
    // The count has just gone up, so samples fall on frames 1, 31, 61 and so on. The peaks are
    // those of the samples; a short spike between two of them isn't seen.
    if (presented_ % 30 == 1) {
        // Everything malloc holds, the drivers' and libraries' included (glibc).
        struct mallinfo2 mi = mallinfo2();
        // glibc counts large blocks it maps separately in hblkhd, outside uordblks, so both are
        // needed for the total in use.
        peakHeap_ = std::max(peakHeap_, mi.uordblks + mi.hblkhd);
        peakArtHeld_ = std::max(peakArtHeld_, media_->art().heldBytes());
        peakSoundHeld_ = std::max(peakSoundHeld_, media_->sound().heldBytes());
    }
}

// With `steps` at 0 the window still answers events and redraws, but game time doesn't move.
bool WindowSession::Present(int steps) {
    if (!platform_.PollEvents(game_.engine().input)) return false;
    if (beforeFrame) beforeFrame();
    double t0 = engine::Platform::Now();
    for (int i = 0; i < steps; ++i) game_.Frame();
    double t1 = engine::Platform::Now();
    renderer_.Draw(game_.engine().scene);
    if (platform_.events.console) platform_.events.console->Draw(renderer_);
    double t2 = engine::Platform::Now();
    renderer_.Present();
    // These must be set before Presented, which reads them for the longest work and the gap trace.
    stepMs_ = (t1 - t0) * 1000, drawMs_ = (t2 - t1) * 1000, presentMs_ = (engine::Platform::Now() - t2) * 1000;
    Presented();
    // The normal pace: one frame each 1/60 s of the real clock, never catching up in a burst. A
    // frame that came late is followed at once, not a whole step later.
    const double step = 1.0 / 60.0;
    // With a step of 16.7 ms and now at 100 ms: a frame due at 90 is less than a step late, so the
    // next is due at 106.7 and the rhythm holds. One due at 70 is more than a step late, so the
    // due time becomes 100 and the next frame follows without a wait.
    double now = engine::Platform::Now();
    if (nextDue_ < 0) nextDue_ = now + step;
    else if (now - nextDue_ > step) nextDue_ = now;
    else nextDue_ += step;
    double wait = nextDue_ - engine::Platform::Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return true;
}

bool WindowSession::ShowCover() {
    // Readiness is tested before each frame, so art that is already there means no cover frame at
    // all.
    while (!media_->art().Ready(screen_)) {
        // The scene as built, not yet started, is the cover; the first screens' textures go up meanwhile.
        for (const std::string& name : screen_) renderer_.Preload(name);
        if (!Present(0)) return false;
    }
    // Art that arrived during the last cover frame ended the loop before its turn to preload, so
    // the whole list is gone through once more.
    for (const std::string& name : screen_) renderer_.Preload(name);
    media_->Yield();
    coverLifted_ = true;
    TraceStart(("art of the first screen ready (" + std::to_string(screen_.size()) + " of " + std::to_string(first_.size()) + " sprites)").c_str());
    return true;
}

void WindowSession::Play(const std::function<void()>& beforePresent) {
    engine::FramePacer pacer(60);
    while (platform_.PollEvents(game_.engine().input)) {
        if (beforeFrame) beforeFrame();
        // Several steps may be due after a slow frame; they are all run and then drawn once. When
        // none is due, nothing is drawn or presented.
        int due = pacer.Advance(engine::Platform::Now());
        double t0 = engine::Platform::Now();
        for (int i = 0; i < due; ++i) game_.Frame();
        if (due > 0) {
            double t1 = engine::Platform::Now();
            renderer_.Draw(game_.engine().scene);
            if (platform_.events.console) platform_.events.console->Draw(renderer_);
            // Runs once the frame is drawn but not yet shown, and its time counts as drawing.
            if (beforePresent) beforePresent();
            double t2 = engine::Platform::Now();
            renderer_.Present();
            stepMs_ = (t1 - t0) * 1000, drawMs_ = (t2 - t1) * 1000, presentMs_ = (engine::Platform::Now() - t2) * 1000;
            Presented();
        }
        // Tested after presenting, so the frame in which `beforePresent` asked to quit is still
        // shown.
        if (platform_.events.quit) break;
        platform_.WaitForNextFrame(pacer);
    }
}

int WindowSession::RunScript(std::istream& in, std::ostream& out, bool conversation) {
    // A conversation's lines are read on a thread of their own, so the window keeps answering while
    // the pipe is quiet; the state is shared so the reader may outlive this call (a pipe left open).
    struct Lines {
        std::mutex m;
        std::condition_variable cv;
        std::deque<std::string> queue;
        bool ended = false;
    };
    auto lines = std::make_shared<Lines>();
    if (conversation) {
        // The reader shares ownership of the queue but holds `in` by reference, so the stream
        // itself must live as long as the thread may read from it.
        std::thread([lines, &in] {
            for (std::string line; std::getline(in, line);) {
                // Taken only after getline returns: a read blocked on a quiet pipe must not hold
                // the mutex, or the window loop would stall with it.
                std::lock_guard lock(lines->m);
                lines->queue.push_back(line);
                lines->cv.notify_one();
            }
            std::lock_guard lock(lines->m);
            lines->ended = true;
            lines->cv.notify_one();
        }).detach();
    } else {
        // The whole script is read before the first command runs; no other thread exists to share
        // the queue with, so no lock is taken.
        for (std::string line; std::getline(in, line);) lines->queue.push_back(line);
        lines->ended = true;
    }
    Driver driver(game_, out);
    bool open = true;
    driver.frames = [&](long long n) {
        // Closing the window ends a long `frames N` at once, and the same flag then ends the
        // command loop.
        for (long long i = 0; i < n && open; ++i) open = Present(1);
    };
    bool stop = false;
    while (open && !stop) {
        std::string line;
        {
            std::unique_lock lock(lines->m);
            // Waits at most 16 ms, so a quiet pipe can't freeze the window, yet a line that
            // arrives wakes it early.
            lines->cv.wait_for(lock, std::chrono::milliseconds(16), [&] { return lines->ended || !lines->queue.empty(); });
            // The end counts only once the queue is empty, so lines read before the stream ended
            // are still run.
            if (lines->queue.empty() && lines->ended) break;
            if (lines->queue.empty()) {
                // Present draws and sleeps, and the reader needs the mutex meanwhile to queue new
                // lines.
                lock.unlock();
                open = Present(0);  // idle: the window redraws while time stands still, as headless
                continue;
            }
            line = std::move(lines->queue.front());
            lines->queue.pop_front();
        }
        // Run outside the lock's scope, since one command may present many frames.
        stop = !driver.Line(line);
    }
    // The status comes from the driver alone; the flag for a closed window isn't consulted here.
    return driver.failed() ? 1 : 0;
}
