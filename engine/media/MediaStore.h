#pragma once
// Generated media made on worker threads, in the order asked for, and kept in a disk cache so a
// returning launch reads instead of making. Asking never blocks (`Take`), except `Get`, which makes
// or reads the item on the calling thread when no worker has started it (screenshots, tests).
//
// Memory: items named in `Prioritize` are held once made until taken; the rest are written to disk
// and dropped, read back when asked. Without a usable cache folder everything is held in memory.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/media/MediaCache.h"
#include "engine/media/MediaCodec.h"
#include "engine/media/MediaState.h"

namespace engine {

struct MediaStats {
    int read = 0;     // found in the cache
    int made = 0;     // generated (first launch, or a missing, damaged or stale file)
    int written = 0;  // cache files written
    int found = 0;    // on disk and left there until asked
};

// Lowers the calling thread's scheduling priority, so workers give way to the frame.
void LowerThreadPriority();

template <class T>
class MediaStore {
public:
    struct Entry {
        std::string name;
        uint64_t key = 0;  // MediaKey of the generator's version and parameters
        std::function<T()> make;
        // Optional: makes the item's cache payload straight into a sink, a piece at a time, so a
        // big item is never whole in memory while it is made; false when it could not (then `make`).
        std::function<bool(MediaSink&)> stream = nullptr;
    };

    MediaStore(std::vector<Entry> entries, MediaCache cache) : entries_(std::move(entries)), cache_(std::move(cache)) {
        slots_.resize(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            index_.emplace(entries_[i].name, i);
            queue_.push_back(i);
        }
    }
    ~MediaStore() { Stop(); }
    MediaStore(const MediaStore&) = delete;
    MediaStore& operator=(const MediaStore&) = delete;

    // These first, in this order (unknown names are ignored); the first `hold` of them are held in
    // memory once made, the others go to disk like the rest and are read back when asked.
    void Prioritize(const std::vector<std::string>& first, size_t hold = SIZE_MAX) {
        std::lock_guard lock(mutex_);
        std::deque<size_t> front;
        std::vector<bool> moved(slots_.size());
        for (size_t k = 0; k < first.size(); ++k)
            if (auto it = index_.find(first[k]); it != index_.end() && !moved[it->second]) {
                moved[it->second] = true;
                if (k < hold) slots_[it->second].keep = true;
                if (slots_[it->second].state == State::Queued) front.push_back(it->second);
            }
        for (size_t i : queue_)
            if (!moved[i]) front.push_back(i);
        queue_ = std::move(front);
    }

    void Start(int threads) {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
    }

    // From now on the workers give way to the frame (they run at full speed behind the cover).
    void Yield() { yield_ = true; }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : workers_) t.join();
        workers_.clear();
    }

    bool Known(const std::string& name) const { return index_.count(name) > 0; }

    // Never waits. Ready: `out` holds it, and the store lets its copy go when the disk has one.
    // Pending: asked again later (a dropped item is queued to be read back, first in line).
    MediaState Take(const std::string& name, std::shared_ptr<const T>& out) {
        auto it = index_.find(name);
        if (it == index_.end()) return MediaState::Missing;
        std::lock_guard lock(mutex_);
        Slot& s = slots_[it->second];
        if (s.state == State::Done) {
            out = s.value;
            if (s.onDisk) {
                s.value.reset();
                s.state = State::Dropped;
            }
            return MediaState::Ready;
        }
        if (s.state == State::Dropped) {
            s.state = State::Queued;
            s.keep = true;
            queue_.push_front(it->second);
            wake_.notify_one();
        }
        return MediaState::Pending;
    }

    // Waits for it; made or read on this thread when no worker has it yet. Null for an unknown name.
    std::shared_ptr<const T> Get(const std::string& name) {
        auto it = index_.find(name);
        if (it == index_.end()) return nullptr;
        size_t i = it->second;
        std::unique_lock lock(mutex_);
        for (;;) {
            Slot& s = slots_[i];
            s.keep = true;
            if (s.state == State::Done) return s.value;
            if (s.state == State::Queued || s.state == State::Dropped) {
                s.state = State::Working;
                lock.unlock();
                Produce(i);
                lock.lock();
                continue;
            }
            done_.wait(lock);
        }
    }

    // Whether each named item is made (or at least on disk); unknown names count as ready.
    bool Ready(const std::vector<std::string>& names) const {
        std::lock_guard lock(mutex_);
        for (const std::string& n : names)
            if (auto it = index_.find(n); it != index_.end()) {
                State st = slots_[it->second].state;
                if (st != State::Done && st != State::Dropped) return false;
            }
        return true;
    }
    // Waits until every item is made; with no workers started it makes them on this thread.
    void WaitAll() {
        for (const Entry& e : entries_) {
            std::unique_lock lock(mutex_);
            size_t i = index_.at(e.name);
            if (workers_.empty() && slots_[i].state == State::Queued) {
                slots_[i].state = State::Working;
                lock.unlock();
                Produce(i);
                continue;
            }
            done_.wait(lock, [&] { return slots_[i].state == State::Done || slots_[i].state == State::Dropped; });
        }
    }

    MediaStats stats() const {
        std::lock_guard lock(mutex_);
        return stats_;
    }
    size_t heldBytes() const {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (const Slot& s : slots_) n += s.value ? s.bytes : 0;
        return n;
    }
    const MediaCache& cache() const { return cache_; }

private:
    enum class State { Queued, Working, Done, Dropped };
    struct Slot {
        State state = State::Queued;
        bool keep = false;
        bool onDisk = false;
        size_t bytes = 0;
        std::shared_ptr<const T> value;
    };

    void Work() {
        bool lowered = false;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            if (yield_ && !lowered) {
                LowerThreadPriority();
                lowered = true;
            }
            size_t i = queue_.front();
            queue_.pop_front();
            if (slots_[i].state != State::Queued) continue;
            slots_[i].state = State::Working;
            lock.unlock();
            Produce(i);
            lock.lock();
        }
    }

    // Reads item i from the cache, or makes it and writes it there. Called without the lock.
    void Produce(size_t i) {
        const Entry& e = entries_[i];
        bool keep;
        {
            std::lock_guard lock(mutex_);
            keep = slots_[i].keep;
        }
        if (!keep && cache_.Has(e.name, e.key)) {
            // Not wanted yet and already on disk: read only when asked.
            std::lock_guard lock(mutex_);
            Slot& s = slots_[i];
            s.onDisk = true;
            if (s.state == State::Working && !s.keep) {
                s.state = State::Dropped;
                ++stats_.found;
                done_.notify_all();
                return;
            }
        }
        auto value = std::make_shared<T>();
        bool read = Load(cache_, e.name, e.key, *value);
        bool written = false, inMemory = read;
        if (!read && e.stream && cache_.usable()) {
            MediaCache::Writer w(cache_, e.name, e.key);
            written = e.stream(w) && w.Commit();
            // Held ones are read back whole (what the first screen needs, or the menu's theme).
            if (written && keep && !(inMemory = Load(cache_, e.name, e.key, *value))) written = false;
        }
        if (!read && !written) {
            *value = e.make();
            inMemory = true;
            written = cache_.usable() && Store(cache_, e.name, e.key, *value);
        }
        std::lock_guard lock(mutex_);
        Slot& s = slots_[i];
        s.onDisk = read || written;
        s.bytes = Bytes(*value);
        ++(read ? stats_.read : stats_.made);
        stats_.written += written;
        if (!inMemory) {
            // Made straight onto the disk; one asked for meanwhile is read back first in line.
            s.state = s.keep ? State::Queued : State::Dropped;
            if (s.keep) {
                queue_.push_front(i);
                wake_.notify_one();
            }
        } else if (s.keep || !s.onDisk) {
            s.value = std::move(value);
            s.state = State::Done;
        } else {
            s.state = State::Dropped;
        }
        done_.notify_all();
    }

    std::vector<Entry> entries_;
    MediaCache cache_;
    std::unordered_map<std::string, size_t> index_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<Slot> slots_;
    std::deque<size_t> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    std::atomic<bool> yield_{false};
    MediaStats stats_;
};

}  // namespace engine
