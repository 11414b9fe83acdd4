#pragma once
// Sound building blocks: oscillators, envelopes, filters, noise, a small reverb, and the final mix to PCM.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/media/Pcm.h"

namespace content::sound {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

float midiHz(float note);

// Deterministic white noise in [-1, 1].
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761U + 1U) {}
    float next();
};

float sine(float phase);  // phase in cycles
float triangle(float phase);
float saw(float phase, float step);  // band-limited with step = cycles per sample
float square(float phase, float step, float width = 0.5f);

// Attack, decay, sustain level, release (seconds); the note is held for `hold` seconds.
struct Adsr {
    float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.2f;
    float at(float t, float hold) const;
    float length(float hold) const { return hold + release; }
};

struct OnePole {
    float z = 0;
    float lowpass(float x, float hz);
    float highpass(float x, float hz) { return x - lowpass(x, hz); }
};

// State-variable filter (Chamberlin): low, band and high outputs.
struct Svf {
    float low = 0, band = 0;
    float high = 0;
    void run(float x, float hz, float q);
};

class Reverb {
public:
    explicit Reverb(float size = 1.f, float damp = 0.3f, float feedback = 0.82f);
    float process(float x);

private:
    struct Comb {
        std::vector<float> buf;
        size_t i = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        size_t i = 0;
    };
    Comb combs_[4];
    Allpass passes_[2];
    float damp_, feedback_;
};

// A mono mix buffer in seconds-addressed float samples.
struct Track {
    std::vector<float> s;
    explicit Track(float seconds) : s(size_t(seconds * float(kRate)) + 1, 0.f) {}
    size_t size() const { return s.size(); }
    void add(size_t i, float v) {
        if (i < s.size()) s[i] += v;
    }
    void mix(const Track& other, float gain, size_t offset = 0);
    // Adds the part past `length` samples back onto the start and cuts it off: a seamless loop.
    void wrap(size_t length);
    void reverb(float wet, float size = 1.f, float damp = 0.3f);
};

// Scales to the peak level, softens anything that would clip, and quantises.
engine::Pcm toPcm(const Track& t, float peak = 0.9f, size_t length = 0);

}  // namespace content::sound
