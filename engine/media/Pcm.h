#pragma once
// A sound in memory: what the sound generators produce and the mixer plays.
#include <cstdint>
#include <vector>

namespace engine {

// Signed 16-bit mono samples.
struct Pcm {
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.f; }
};

}  // namespace engine
