/*
 * Renders single notes one sample at a time and adds them onto a Track, so voices overlap instead
 * of replacing each other. Each voice turns its start time and length into sample counts with idx,
 * then loops with its own local phase, filter or noise state. Nothing is kept between calls, so
 * notes may be rendered in any order. Track::add drops samples past the end of the buffer, so
 * callers must leave room for tails that run on after dur.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {
// Negative times become sample 0, since converting a negative float to size_t is undefined.
// Fractions are cut off.
size_t idx(float seconds) { return size_t(std::max(0.f, seconds) * float(kRate)); }
}  // namespace

void pluck(Track& t, float at, float note, float dur, float vel, uint32_t seed) {
    // Karplus-Strong: a noise burst circulating through a damped delay line.
    float hz = midiHz(note);
    // The delay line holds one cycle, so its length sets the pitch: note 69 is 440 Hz, and 44100 /
    // 440 = 100.2 gives 100 samples.
    size_t period = std::max<size_t>(2, size_t(float(kRate) / hz));
    std::vector<float> line(period);
    Noise n(seed);
    OnePole pre;
    for (auto& v : line) v = pre.lowpass(n.next(), 5000.f);
    size_t start = idx(at), len = idx(dur + 0.6f);
    float prev = 0;
    for (size_t i = 0; i < len; ++i) {
        size_t k = i % period;
        float cur = line[k];
        // Averaging neighbouring samples removes high frequencies on every pass round the line and
        // 0.996 drains the rest, so the string grows duller as it fades.
        float next = 0.5f * (cur + prev) * 0.996f;
        prev = cur;
        line[k] = next;
        // Full level until dur, then a straight ramp to zero over the extra 0.6 s included in len.
        float fade = float(i) > dur * float(kRate) ? std::max(0.f, 1.f - (float(i) - dur * float(kRate)) / (0.6f * float(kRate))) : 1.f;
        t.add(start + i, cur * vel * fade);
    }
}

// The decay rates are fixed, so dur changes only how much of the ringing is rendered, not how fast
// it dies away.
void bell(Track& t, float at, float note, float dur, float vel) {
    float hz = midiHz(note);
    size_t start = idx(at), len = idx(dur + 1.5f);
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        float env = std::exp(-s * 2.2f) * std::min(1.f, s * 400.f);
        float index = 2.2f * std::exp(-s * 5.f);
        // index is a phase swing in radians while sine takes cycles, hence the division by 2 pi.
        // It shrinks faster than env, so the bell starts bright and ends close to a plain tone.
        float v = sine(hz * s + index * sine(hz * 3.5f * s) / (2.f * kPi)) * env;
        v += 0.25f * sine(hz * 2.f * s) * std::exp(-s * 3.5f);
        t.add(start + i, v * vel * 0.6f);
    }
}

void pad(Track& t, float at, float note, float dur, float vel, float bright) {
    // Offsets in semitones. The slight mistuning makes the three saws drift against each other,
    // and the spread start phases in ph keep their jumps from lining up at the onset.
    const float detune[3] = {-0.09f, 0.f, 0.11f};
    Adsr env{0.6f, 0.4f, 0.85f, 1.2f};
    size_t start = idx(at), len = idx(env.length(dur));
    float ph[3] = {0.f, 0.31f, 0.67f};
    Svf f;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            float step = midiHz(note + detune[k]) / float(kRate);
            v += saw(ph[k], step);
            ph[k] += step;
        }
        // With bright at 0.25 the cutoff centres on 850 Hz and sweeps 300 Hz either way.
        f.run(v, 500.f + 1400.f * bright + 300.f * sine(s * 0.3f), 1.2f);
        t.add(start + i, f.low * env.at(s, dur) * vel * 0.25f);
    }
}

void bass(Track& t, float at, float note, float dur, float vel) {
    Adsr env{0.005f, 0.12f, 0.7f, 0.08f};
    float hz = midiHz(note);
    size_t start = idx(at), len = idx(env.length(dur));
    OnePole lp;
    float ph = 0;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        float step = hz / float(kRate);
        float v = sine(ph) * 0.8f + saw(ph, step) * 0.35f;
        ph += step;
        // Saturating before the low-pass lets the filter tame the harmonics that tanh adds.
        v = std::tanh(v * 1.6f);
        t.add(start + i, lp.lowpass(v, 900.f) * env.at(s, dur) * vel);
    }
}

void lead(Track& t, float at, float note, float dur, float vel) {
    Adsr env{0.02f, 0.15f, 0.6f, 0.18f};
    size_t start = idx(at), len = idx(env.length(dur));
    OnePole lp;
    float ph = 0;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        // Vibrato waits 0.15 s, so short notes stay steady. The phase is accumulated step by step,
        // so a pitch change bends the wave without a jump.
        float vib = s > 0.15f ? 0.12f * sine(s * 5.5f) : 0.f;
        float step = midiHz(note + vib) / float(kRate);
        float v = square(ph, step, 0.35f) * 0.6f + triangle(ph) * 0.4f;
        ph += step;
        t.add(start + i, lp.lowpass(v, 2600.f) * env.at(s, dur) * vel * 0.5f);
    }
}

void flute(Track& t, float at, float note, float dur, float vel) {
    Adsr env{0.08f, 0.2f, 0.8f, 0.3f};
    size_t start = idx(at), len = idx(env.length(dur));
    // Seeding from the pitch makes a given note's breath noise the same in every render.
    Noise n(uint32_t(note * 13.f));
    OnePole breath;
    float ph = 0;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        float vib = s > 0.25f ? 0.1f * sine(s * 5.f) : 0.f;
        float step = midiHz(note + vib) / float(kRate);
        float v = sine(ph) + 0.18f * sine(ph * 2.f) + 0.06f * breath.lowpass(n.next(), 3000.f);
        ph += step;
        t.add(start + i, v * env.at(s, dur) * vel * 0.45f);
    }
}

void brass(Track& t, float at, float note, float dur, float vel) {
    Adsr env{0.09f, 0.2f, 0.8f, 0.35f};
    size_t start = idx(at), len = idx(env.length(dur));
    Svf f;
    float ph[2] = {0, 0.5f};
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        float e = env.at(s, dur);
        float v = 0;
        for (int k = 0; k < 2; ++k) {
            float step = midiHz(note + (k ? 0.07f : -0.05f)) / float(kRate);
            v += saw(ph[k], step);
            ph[k] += step;
        }
        // The envelope drives the cutoff as well as the level, so louder means brighter: at the
        // 0.8 sustain the cutoff is 2060 Hz.
        f.run(v, 300.f + 2200.f * e, 0.9f);
        t.add(start + i, std::tanh(f.low * 1.5f) * e * vel * 0.5f);
    }
}

void kick(Track& t, float at, float vel) {
    size_t start = idx(at), len = idx(0.35f);
    float ph = 0;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        // The pitch drops from 155 Hz towards 45 Hz and is already near 50 Hz after 0.1 s.
        float hz = 45.f + 110.f * std::exp(-s * 30.f);
        ph += hz / float(kRate);
        float v = sine(ph) * std::exp(-s * 9.f) + 0.3f * std::exp(-s * 300.f);
        t.add(start + i, std::tanh(v * 1.4f) * vel);
    }
}

void snare(Track& t, float at, float vel, uint32_t seed) {
    size_t start = idx(at), len = idx(0.25f);
    Noise n(seed);
    Svf f;
    float ph = 0;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        f.run(n.next(), 3200.f, 0.8f);
        ph += 190.f / float(kRate);
        // The tone dies faster than the noise, leaving a rattle at the end.
        float v = (f.band + f.high * 0.4f) * std::exp(-s * 18.f) * 0.8f + sine(ph) * std::exp(-s * 25.f) * 0.5f;
        t.add(start + i, v * vel);
    }
}

void hat(Track& t, float at, float vel, bool open, uint32_t seed) {
    size_t start = idx(at), len = idx(open ? 0.3f : 0.06f);
    Noise n(seed);
    OnePole hp;
    // The rate suits each length: both the open and the closed hat have faded to 5% or less when
    // the loop stops.
    float decay = open ? 10.f : 70.f;
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        float v = hp.highpass(n.next(), 7000.f) * std::exp(-s * decay);
        t.add(start + i, v * vel * 0.5f);
    }
}

void tom(Track& t, float at, float note, float vel) {
    size_t start = idx(at), len = idx(0.6f);
    float ph = 0, base = midiHz(note);
    for (size_t i = 0; i < len; ++i) {
        float s = float(i) / float(kRate);
        // Starts at one and a half times the note's frequency and settles onto it.
        ph += base * (1.f + 0.5f * std::exp(-s * 20.f)) / float(kRate);
        t.add(start + i, sine(ph) * std::exp(-s * 6.f) * vel);
    }
}

}  // namespace content::sound
