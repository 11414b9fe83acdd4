#pragma once
// Weak handles: a reference to an object or component that reads as nothing once its target is destroyed.
#include <cstdint>
#include <memory>

namespace engine {

// Shared between a target and every handle to it; the target clears `alive` when it is destroyed.
// A kept copy made again (engine/core/CopyPool.h) lives again under the next `generation`: a
// handle taken in an earlier life reads as nothing.
struct Life {
    bool alive = true;
    uint32_t generation = 0;
    // Whether the life a handle was taken in goes on.
    bool Lasts(uint32_t since) const { return alive && generation == since; }
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.raw()), life_(other.life()), generation_(other.generation()) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->lifeToken() : nullptr;
        generation_ = life_ ? life_->generation : 0;
    }
    T* get() const { return (life_ && life_->Lasts(generation_)) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    T* raw() const { return ptr_; }
    const std::shared_ptr<Life>& life() const { return life_; }
    uint32_t generation() const { return generation_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
    uint32_t generation_ = 0;
};

}  // namespace engine
