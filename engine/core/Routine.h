#pragma once
// Timed routines as coroutines: `co_await Wait(2)` waits two seconds of game time,
// `co_await NextFrame()` one frame. Game time stands still at time scale 0, and so do the waits.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace engine {

struct Life;
class Component;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        double wakeTime = 0;       // game time at which a wait ends
        uint64_t wakeFrame = 0;    // a wait always lasts at least until this frame
        // Frames come from a pool kept by size: a routine started every few frames (a push, a
        // wave, a bolt) costs no heap once the pool holds as many as run at once.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = o.handle_; o.handle_ = nullptr; }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { auto h = handle_; handle_ = nullptr; return h; }

private:
    void reset() { if (handle_) handle_.destroy(); handle_ = nullptr; }
    Handle handle_ = nullptr;
};

// Waits `seconds` of game time (at least one frame, as a zero wait does).
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Runs every routine of the scene. Owned by the scene; one per engine.
class Scheduler {
public:
    ~Scheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over; routines started during the tick wait for the next.
    void Tick();
    size_t count() const;
    void Clear();
    bool IsRunning(RoutineHandle handle) const;
    // Room made ahead for `routines` at once, their entries and small frames (up to `frameBytes`),
    // so a run whose routines stay within that starts and ends them without allocating.
    void Reserve(size_t routines, size_t frameBytes);

    // The clock the waits read; set by the engine before each tick.
    double gameTime = 0;
    uint64_t frame = 0;

private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        std::shared_ptr<Life> ownerLife;
        uint32_t ownerGeneration = 0;  // the owner's life it was started in
        Routine::Handle handle;
        bool running = false;
        bool cancelled = false;
        bool finished = false;
        // The wait it stopped at, copied from its frame when it suspends (only a resume sets it),
        // so the frame's check reads the entry alone.
        double wakeTime = 0;
        uint64_t wakeFrame = 0;
    };
    void Resume(Entry& e);
    void Sweep();
    // Its owner was destroyed, or lives again as a kept copy made anew.
    static bool OwnerGone(const Entry& e);
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spare_;  // entries of ended routines, used again
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

// The scheduler whose routine is being resumed or started; waits read its clock.
Scheduler& ActiveScheduler();

}  // namespace engine
