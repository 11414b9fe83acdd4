#pragma once
// Kept copies: copies of an original that are destroyed in play are kept out of the scene and made
// again by the next copy of that original, instead of new memory (Scene::KeepCopies).
//
// A copy is destroyed exactly as any object: its hooks run (OnDisable, OnDestroy), its routines
// end, every handle to it and its components reads as nothing, and it leaves every list. Only its
// memory stays: its objects and components, with the room of their strings and lists. Made again,
// it takes its original's settings as a new copy would (Component::Renew), a new id and place at
// the end of the scene's order, a new identity (a handle kept to its earlier life still reads as
// nothing), and its creation hooks run again, so nothing of its earlier life is left.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

// One retired copy: its objects in the order its original's tree is walked (an object, then its
// children's trees in order).
struct SpareCopy {
    std::vector<std::unique_ptr<Object>> nodes;
};

struct CopyPool {
    const Object* original = nullptr;  // null once the original is gone
    size_t keep = 0;                   // at most this many retired copies wait
    // Retired copies, oldest first, then those made ahead that never lived: a copy that has lived
    // has the room its life needed (a sprite's longer name, a body's queue), so those go out first.
    std::vector<std::unique_ptr<SpareCopy>> ready;
    size_t unlived = 0;  // the last ones of `ready` that never lived
    std::vector<std::unique_ptr<SpareCopy>> empty;  // handed out again: their room is kept
    size_t retiring = 0;                            // being kept in this destruction pass
    uint64_t kept = 0, reused = 0, made = 0;        // copies kept, made again and made new
};

}  // namespace engine
