/*
 * Generates and shapes sound as float samples and turns the finished buffer into 16-bit PCM.
 * Oscillators are pure functions of a phase in cycles that the caller advances, while noise,
 * filters and reverb carry state from one sample to the next and so need their input in order. A
 * Track collects the results, and toPcm comes last because it sets the level from the loudest
 * sample.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

// Note 69 is 440 Hz and 12 notes double it, so 57 gives 220 Hz. Fractional notes work, which
// detuning and vibrato rely on.
float midiHz(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

// Xorshift: a state of zero would stay zero, so the constructor adds 1 to keep seed 0 usable.
float Noise::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.f - 1.f;
}

float sine(float phase) { return std::sin(2.f * kPi * phase); }

float triangle(float phase) {
    float p = phase - std::floor(phase);
    return 4.f * std::fabs(p - 0.5f) - 1.f;
}

namespace {
// Rounds off the jump where a phase wraps, to reduce aliasing. It is nonzero only within one step
// of the wrap: at t = 0 it returns -1, which lifts the saw from -1 to 0.
float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}
}  // namespace

float saw(float phase, float step) {
    float p = phase - std::floor(phase);
    return 2.f * p - 1.f - polyBlep(p, step);
}

float square(float phase, float step, float width) {
    float p = phase - std::floor(phase);
    float v = p < width ? 1.f : -1.f;
    v += polyBlep(p, step);
    // Shifts the phase so that the falling edge sits at zero, where the same correction applies
    // with the opposite sign.
    float q = p - width;
    q -= std::floor(q);
    v -= polyBlep(q, step);
    return v;
}

float Adsr::at(float t, float hold) const {
    if (t < 0) return 0;
    float level;
    if (t < attack) level = t / attack;
    else if (t < attack + decay) level = 1.f - (1.f - sustain) * (t - attack) / decay;
    else level = sustain;
    if (t > hold) {
        // Release starts from the level reached at hold, not from sustain: with a 0.6 s attack and
        // a 0.3 s hold it fades from 0.5. Passing hold + 1 keeps this inner call out of the
        // release branch.
        float held = at(hold, hold + 1.f);
        float r = (t - hold) / release;
        return r >= 1.f ? 0.f : held * (1.f - r) * (1.f - r);
    }
    return level;
}

float OnePole::lowpass(float x, float hz) {
    float k = 1.f - std::exp(-2.f * kPi * hz / float(kRate));
    z += (x - z) * k;
    return z;
}

void Svf::run(float x, float hz, float q) {
    // The cutoff is capped at 8820 Hz because this filter becomes unstable when f grows too large.
    // In the lines below q acts as damping, so a smaller q resonates more.
    float f = 2.f * std::sin(kPi * std::min(hz, float(kRate) * 0.2f) / float(kRate));
    low += f * band;
    high = x - low - q * band;
    band += f * high;
}

Reverb::Reverb(float size, float damp, float feedback) : damp_(damp), feedback_(feedback) {
    const int combLen[4] = {1557, 1617, 1491, 1422};
    const int passLen[2] = {556, 441};
    for (int i = 0; i < 4; ++i) combs_[i].buf.assign(size_t(float(combLen[i]) * size), 0.f);
    for (int i = 0; i < 2; ++i) passes_[i].buf.assign(size_t(passLen[i]), 0.f);
}

float Reverb::process(float x) {
    float out = 0;
    for (auto& c : combs_) {
        float y = c.buf[c.i];
        // Smoothing the fed-back signal makes high echoes die sooner than low ones.
        c.store = y * (1.f - damp_) + c.store * damp_;
        c.buf[c.i] = x + c.store * feedback_;
        if (++c.i >= c.buf.size()) c.i = 0;
        out += y;
    }
    out *= 0.25f;
    for (auto& p : passes_) {
        float b = p.buf[p.i];
        float y = -out + b;
        p.buf[p.i] = out + b * 0.5f;
        if (++p.i >= p.buf.size()) p.i = 0;
        out = y;
    }
    return out;
}

void Track::mix(const Track& other, float gain, size_t offset) {
    for (size_t i = 0; i < other.s.size() && i + offset < s.size(); ++i) s[i + offset] += other.s[i] * gain;
}

void Track::wrap(size_t length) {
    // The modulo lets a tail longer than the loop fold over more than once. length must be above
    // zero.
    for (size_t i = length; i < s.size(); ++i) s[(i - length) % length] += s[i];
    s.resize(length);
}

// The buffer doesn't grow, so echoes past its end are lost.
void Track::reverb(float wet, float size, float damp) {
    Reverb r(size, damp);
    for (float& v : s) v = v + r.process(v) * wet;
}

engine::Pcm toPcm(const Track& t, float peak, size_t length) {
    engine::Pcm pcm;
    pcm.sampleRate = kRate;
    size_t n = length ? length : t.s.size();
    // The tiny floor avoids dividing by zero for a silent track.
    float maxAbs = 1e-9f;
    for (size_t i = 0; i < n && i < t.s.size(); ++i) maxAbs = std::max(maxAbs, std::fabs(t.s[i]));
    float gain = peak / maxAbs;
    pcm.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float v = i < t.s.size() ? t.s[i] * gain : 0.f;
        pcm.samples[i] = int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    }
    return pcm;
}

}  // namespace content::sound
