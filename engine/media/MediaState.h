#pragma once
// What asking for a generated picture or sound can answer without waiting.
namespace engine {

enum class MediaState {
    Ready,    // here it is
    Pending,  // still being made or read: ask again next frame
    Missing,  // no such name, ever
};

}  // namespace engine
