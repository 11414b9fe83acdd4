// The game binary's operator new: plain malloc, unless VELDRAKE_TRACE_START is set when the first
// allocation is made, in which case every allocation carries a small header saying its size and
// whose it is (the game's or the GL driver's, engine/core/HeapCount.h), so the window's trace can
// say how much heap is the game's own. The choice is made once, before anything is allocated.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/core/HeapCount.h"

namespace {

// 16 bytes keep the caller's pointer as aligned as malloc's.
struct alignas(16) Header {
    uint64_t size;
    uint32_t offset;  // from the block malloc gave to the caller's pointer
    uint32_t driver;
};
static_assert(sizeof(Header) == 16);

int mode = -1;  // -1 not decided, 0 plain, 1 counting

bool Counting() {
    if (mode < 0) {
        mode = std::getenv("VELDRAKE_TRACE_START") ? 1 : 0;
        if (mode) engine::heap::SetCounting();
    }
    return mode == 1;
}

void* Allocate(std::size_t n, std::size_t align, bool nothrow) {
    if (!Counting()) {
        void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n ? n : 1);
        if (!p && !nothrow) throw std::bad_alloc();
        return p;
    }
    std::size_t front = align > sizeof(Header) ? align : sizeof(Header);
    void* raw = front > alignof(std::max_align_t) ? std::aligned_alloc(front, (front + n + front - 1) / front * front) : std::malloc(front + n);
    if (!raw) {
        if (nothrow) return nullptr;
        throw std::bad_alloc();
    }
    auto* user = static_cast<unsigned char*>(raw) + front;
    bool driver = engine::heap::InDriver();
    new (user - sizeof(Header)) Header{n, uint32_t(front), driver ? 1u : 0u};
    engine::heap::Allocated(n, driver);
    return user;
}

void Free(void* p) {
    if (!p) return;
    if (mode != 1) return std::free(p);
    auto* user = static_cast<unsigned char*>(p);
    const Header* h = reinterpret_cast<const Header*>(user - sizeof(Header));
    engine::heap::Freed(h->size, h->driver != 0);
    std::free(user - h->offset);
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n, 0, false); }
void* operator new[](std::size_t n) { return Allocate(n, 0, false); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0, true); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0, true); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, std::size_t(a), false); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, std::size_t(a), false); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(n, std::size_t(a), true); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(n, std::size_t(a), true); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
