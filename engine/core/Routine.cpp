#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

Scheduler& ActiveScheduler() { return Current().scheduler; }

namespace {
// Free frames by size, in steps of 64 bytes; larger ones go to the heap as they come. Under the
// address sanitizer every frame is the heap's, so it still sees a frame used after its end.
constexpr std::size_t kStep = 64, kClasses = 64;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
struct FramePool {
    std::vector<void*> free[kClasses];
};
// Never freed: a routine may end while statics and thread-locals are being torn down.
FramePool& Pool() {
    thread_local FramePool* pool = new FramePool;
    return *pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t k = (size + kStep - 1) / kStep;
    if (!kPooled || k >= kClasses) return ::operator new(size);
    auto& pool = Pool();
    // A free frame of this size, else a larger one (those made ahead): a frame goes back to the
    // list of the size it was asked for, so every frame on a list is at least that large.
    for (std::size_t c = k; c < kClasses; ++c) {
        auto& list = pool.free[c];
        if (list.empty()) continue;
        void* f = list.back();
        list.pop_back();
        return f;
    }
    return ::operator new(k * kStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t k = (size + kStep - 1) / kStep;
    if (!kPooled || k >= kClasses) return ::operator delete(frame);
    auto& list = Pool().free[k];
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    auto& s = ActiveScheduler();
    h.promise().wakeTime = s.gameTime + double(seconds);
    // Keeps the Tick later in the same frame from resuming it: a wait begun in frame 10 ends in
    // frame 11 at the earliest.
    h.promise().wakeFrame = s.frame + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& s = ActiveScheduler();
    h.promise().wakeTime = s.gameTime;
    h.promise().wakeFrame = s.frame + 1;
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
    entries_.clear();
    spare_.clear();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    auto h = routine.release();
    if (!h) return {};
    std::unique_ptr<Entry> e;
    if (spare_.empty()) {
        e = std::make_unique<Entry>();
    } else {
        e = std::move(spare_.back());
        spare_.pop_back();
        *e = Entry{};
    }
    e->id = nextId_++;
    e->owner = owner;
    e->ownerLife = owner ? owner->lifeToken() : nullptr;
    e->ownerGeneration = e->ownerLife ? e->ownerLife->generation : 0;
    e->handle = h;
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    RoutineHandle handle{ref.id};
    // A new routine runs at once up to its first wait.
    Resume(ref);
    return handle;
}

void Scheduler::Resume(Entry& e) {
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.handle.done()) e.finished = true;
    if (e.finished || e.cancelled) {
        e.handle.destroy();
        e.handle = nullptr;
        return;
    }
    e.wakeTime = e.handle.promise().wakeTime;
    e.wakeFrame = e.handle.promise().wakeFrame;
}

bool Scheduler::OwnerGone(const Entry& e) { return e.ownerLife && !e.ownerLife->Lasts(e.ownerGeneration); }

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id != handle.id || !e->handle) continue;
        e->cancelled = true;
        // A routine that stops itself ends at its next wait.
        if (!e->running) { e->handle.destroy(); e->handle = nullptr; }
    }
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner != owner || !e->handle) continue;
        e->cancelled = true;
        if (!e->running) { e->handle.destroy(); e->handle = nullptr; }
    }
}

void Scheduler::Reserve(size_t routines, size_t frameBytes) {
    entries_.reserve(routines);
    spare_.reserve(routines);
    while (spare_.size() < routines) spare_.push_back(std::make_unique<Entry>());
    if (!kPooled) return;
    const std::size_t top = std::min((frameBytes + kStep - 1) / kStep, kClasses - 1);
    auto& pool = Pool();
    for (std::size_t c = 1; c <= top; ++c) pool.free[c].reserve(pool.free[c].size() + routines);
    for (size_t i = pool.free[top].size(); i < routines; ++i) pool.free[top].push_back(::operator new(top * kStep));
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_)
        if (e->id == handle.id) return e->handle != nullptr && !e->cancelled;
    return false;
}

size_t Scheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_) n += (e->handle && !e->cancelled) ? 1 : 0;
    return n;
}

void Scheduler::Tick() {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.handle || e.running) continue;
        if (OwnerGone(e)) {
            e.handle.destroy();
            e.handle = nullptr;
            continue;
        }
        if (frame < e.wakeFrame || gameTime + 1e-9 < e.wakeTime) continue;
        Resume(e);
    }
    Sweep();
}

void Scheduler::Sweep() {
    if (depth_ > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto& e = entries_[i];
        if (e->handle && OwnerGone(*e)) { e->handle.destroy(); e->handle = nullptr; }
        if (e->handle) {
            if (kept != i) entries_[kept] = std::move(e);
            ++kept;
            continue;
        }
        e->ownerLife.reset();
        spare_.push_back(std::move(e));
    }
    entries_.resize(kept);
}

}  // namespace engine
