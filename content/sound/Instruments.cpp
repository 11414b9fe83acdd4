/*
 * Produces each instrument's sound one sample at a time. A constructor turns seconds into a start
 * and a length in samples, and next() then works out the note's age from the counter i and
 * advances it. Phases, filters, noise and the string's delay line carry over between calls, so
 * next() has to be called once per sample, in order. It doesn't check length itself; the caller
 * stops there.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {
// A negative time counts as zero, because casting a negative float to size_t can be undefined.
size_t idx(float seconds) { return size_t(std::max(0.f, seconds) * float(kRate)); }
float secs(size_t i) { return float(i) / float(kRate); }
}  // namespace

Pluck::Pluck(float at, float note, float dur, float vel, uint32_t seed)
    : start(idx(at)), length(idx(dur + 0.6f)), dur(dur), vel(vel) {
    float hz = midiHz(note);
    // The delay line holds one cycle of the note in whole samples, and at least two of them.
    period = std::max<size_t>(2, size_t(float(kRate) / hz));
    line.resize(period);
    Noise n(seed);
    OnePole pre;
    for (auto& v : line) v = pre.lowpass(n.next(), 5000.f);
}

float Pluck::next() {
    size_t k = i % period;
    float cur = line[k];
    // Each trip round the line averages neighbouring samples and loses 0.4%, so the high harmonics
    // die first and the tone mellows as it fades.
    float nextValue = 0.5f * (cur + prev) * 0.996f;
    prev = cur;
    line[k] = nextValue;
    // Full level up to dur, then a straight line down to zero over the extra 0.6 s included in
    // length: with dur 1 the factor is 0.5 at 1.3 s.
    float fade = float(i) > dur * float(kRate) ? std::max(0.f, 1.f - (float(i) - dur * float(kRate)) / (0.6f * float(kRate))) : 1.f;
    ++i;
    return cur * vel * fade;
}

Bell::Bell(float at, float note, float dur, float vel) : start(idx(at)), length(idx(dur + 1.5f)), hz(midiHz(note)), vel(vel) {}

float Bell::next() {
    float s = secs(i++);
    float env = std::exp(-s * 2.2f) * std::min(1.f, s * 400.f);
    // The modulation decays faster than the loudness (5 against 2.2), so a bright strike rings on
    // as a nearly pure tone.
    float index = 2.2f * std::exp(-s * 5.f);
    float v = sine(hz * s + index * sine(hz * 3.5f * s) / (2.f * kPi)) * env;
    v += 0.25f * sine(hz * 2.f * s) * std::exp(-s * 3.5f);
    return v * vel * 0.6f;
}

// env must stay declared before length in the struct, since its length() is called while length is
// being initialised.
Pad::Pad(float at, float note, float dur, float vel, float bright)
    : start(idx(at)), length(idx(env.length(dur))), note(note), dur(dur), vel(vel), bright(bright) {}

float Pad::next() {
    const float detune[3] = {-0.09f, 0.f, 0.11f};
    float s = secs(i++);
    float v = 0;
    for (int k = 0; k < 3; ++k) {
        float step = midiHz(note + detune[k]) / float(kRate);
        v += saw(ph[k], step);
        ph[k] += step;
    }
    // With bright 0.25 the cutoff drifts around 850 Hz, 300 Hz either way.
    f.run(v, 500.f + 1400.f * bright + 300.f * sine(s * 0.3f), 1.2f);
    return f.low * env.at(s, dur) * vel * 0.25f;
}

Bass::Bass(float at, float note, float dur, float vel) : start(idx(at)), length(idx(env.length(dur))), hz(midiHz(note)), dur(dur), vel(vel) {}

float Bass::next() {
    float s = secs(i++);
    float step = hz / float(kRate);
    float v = sine(ph) * 0.8f + saw(ph, step) * 0.35f;
    ph += step;
    v = std::tanh(v * 1.6f);
    return lp.lowpass(v, 900.f) * env.at(s, dur) * vel;
}

Lead::Lead(float at, float note, float dur, float vel) : start(idx(at)), length(idx(env.length(dur))), note(note), dur(dur), vel(vel) {}

float Lead::next() {
    float s = secs(i++);
    float vib = s > 0.15f ? 0.12f * sine(s * 5.5f) : 0.f;
    // The pitch moves with the vibrato, so the phase is summed step by step; computing it as pitch
    // times age would make it jump.
    float step = midiHz(note + vib) / float(kRate);
    float v = square(ph, step, 0.35f) * 0.6f + triangle(ph) * 0.4f;
    ph += step;
    return lp.lowpass(v, 2600.f) * env.at(s, dur) * vel * 0.5f;
}

Flute::Flute(float at, float note, float dur, float vel)
    : start(idx(at)), length(idx(env.length(dur))), note(note), dur(dur), vel(vel), n(uint32_t(note * 13.f)) {}

float Flute::next() {
    float s = secs(i++);
    float vib = s > 0.25f ? 0.1f * sine(s * 5.f) : 0.f;
    float step = midiHz(note + vib) / float(kRate);
    float v = sine(ph) + 0.18f * sine(ph * 2.f) + 0.06f * breath.lowpass(n.next(), 3000.f);
    ph += step;
    return v * env.at(s, dur) * vel * 0.45f;
}

Brass::Brass(float at, float note, float dur, float vel) : start(idx(at)), length(idx(env.length(dur))), note(note), dur(dur), vel(vel) {}

float Brass::next() {
    float s = secs(i++);
    float e = env.at(s, dur);
    float v = 0;
    for (int k = 0; k < 2; ++k) {
        float step = midiHz(note + (k ? 0.07f : -0.05f)) / float(kRate);
        v += saw(ph[k], step);
        ph[k] += step;
    }
    // The envelope drives the filter as well as the volume: the cutoff is 300 Hz at e = 0 and 2500
    // Hz at e = 1, so louder is brighter.
    f.run(v, 300.f + 2200.f * e, 0.9f);
    return std::tanh(f.low * 1.5f) * e * vel * 0.5f;
}

Kick::Kick(float at, float vel) : start(idx(at)), length(idx(0.35f)), vel(vel) {}

float Kick::next() {
    float s = secs(i++);
    // The pitch drops from 155 Hz towards 45 Hz, and is near 50 Hz after 0.1 s.
    float hz = 45.f + 110.f * std::exp(-s * 30.f);
    ph += hz / float(kRate);
    float v = sine(ph) * std::exp(-s * 9.f) + 0.3f * std::exp(-s * 300.f);
    return std::tanh(v * 1.4f) * vel;
}

Snare::Snare(float at, float vel, uint32_t seed) : start(idx(at)), length(idx(0.25f)), vel(vel), n(seed) {}

float Snare::next() {
    float s = secs(i++);
    f.run(n.next(), 3200.f, 0.8f);
    ph += 190.f / float(kRate);
    float v = (f.band + f.high * 0.4f) * std::exp(-s * 18.f) * 0.8f + sine(ph) * std::exp(-s * 25.f) * 0.5f;
    return v * vel;
}

Hat::Hat(float at, float vel, bool open, uint32_t seed)
    : start(idx(at)), length(idx(open ? 0.3f : 0.06f)), vel(vel), decay(open ? 10.f : 70.f), n(seed) {}

float Hat::next() {
    float s = secs(i++);
    float v = hp.highpass(n.next(), 7000.f) * std::exp(-s * decay);
    return v * vel * 0.5f;
}

Tom::Tom(float at, float note, float vel) : start(idx(at)), length(idx(0.6f)), vel(vel), base(midiHz(note)) {}

float Tom::next() {
    float s = secs(i++);
    ph += base * (1.f + 0.5f * std::exp(-s * 20.f)) / float(kRate);
    return sine(ph) * std::exp(-s * 6.f) * vel;
}

}  // namespace content::sound
