/*
 * Synthesizes the sound effects from sine waves, filtered noise and a few note instruments.
 * Effects made sample by sample compute a value from the time s and shape it with decays or an
 * arch. Those made of notes mostly work on a track one second longer than asked, which gives the
 * notes and the reverb room to ring, then cut it to length and fade the new end. That order
 * matters, since a cut after the fade would end in the middle of a sound. Phases count whole
 * cycles, so a step is the frequency divided by the sample rate.
 */
#include "content/sound/Effects.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Instruments.h"

namespace content::sound {

namespace {

float secs(size_t i) { return float(i) / float(kRate); }

// Fades the last few milliseconds so nothing ends on a click.
void tail(Track& t, float ms = 8.f) {
    size_t n = std::min(t.size(), size_t(ms * 0.001f * float(kRate)));
    // Works backwards from the last sample, which is multiplied by 0. With n = 4 the last four
    // samples get 0.75, 0.5, 0.25 and 0. A track shorter than the fade is faded over its whole
    // length, and an empty one skips the loop, so there is no division by zero.
    for (size_t i = 0; i < n; ++i) t.s[t.size() - 1 - i] *= float(i) / float(n);
}

}  // namespace

Track tap(float seconds) {
    Track t(seconds);
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        // The pitch drops from 1600 Hz towards 700 Hz and is about 745 Hz after 0.05 seconds.
        // Because it changes, the phase is summed step by step; multiplying the time by the
        // current pitch would give a different sweep.
        ph += (700.f + 900.f * std::exp(-s * 60.f)) / float(kRate);
        t.s[i] = sine(ph) * std::exp(-s * 45.f) * std::min(1.f, s * 2000.f);
    }
    tail(t);
    return t;
}

Track refuse(float seconds) {
    Track t(seconds);
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        // Two short buzzes, the second a little lower.
        const bool second = s > seconds * 0.5f;
        // Time restarts for the second buzz, so it gets its own attack and decay. For 0.3 seconds
        // it starts at 0.15, when the first has decayed to about 7 percent.
        const float local = second ? s - seconds * 0.5f : s;
        ph += (second ? 150.f : 180.f) / float(kRate);
        const float wave = 0.5f * sine(ph) + 0.25f * sine(ph * 3.f) + 0.12f * sine(ph * 5.f);
        t.s[i] = wave * std::exp(-local * 18.f) * std::min(1.f, local * 800.f);
    }
    tail(t);
    return t;
}

Track buttonClick(float seconds) {
    Track t(seconds);
    Noise n(5);
    Svf f;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        f.run(n.next(), 2400.f, 0.3f);
        // The second knock starts at 0.035 seconds. The factor of 0 before that is needed because
        // its decay runs backwards there and would be about 16 at the start.
        float knock = sine(s * 1250.f) * std::exp(-s * 70.f) + sine(s * 1870.f) * std::exp(-(s - 0.035f) * 80.f) * (s > 0.035f ? 0.7f : 0.f);
        t.s[i] = knock * 0.8f + f.band * std::exp(-s * 120.f) * 0.5f;
    }
    tail(t);
    return t;
}

Track hitFlying(float seconds) {
    // A leathery smack and a squeak.
    Track t(seconds);
    Noise n(11);
    Svf f;
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        f.run(n.next(), 1800.f - 1200.f * s / seconds, 1.0f);
        // The squeak waits for 0.04 seconds so the smack comes first. Its phase runs on meanwhile,
        // so it enters with its pitch already falling.
        float squeak = s > 0.04f ? sine(ph) * std::exp(-(s - 0.04f) * 14.f) * 0.5f : 0.f;
        ph += (1800.f - 900.f * s / seconds) / float(kRate);
        t.s[i] = f.band * std::exp(-s * 28.f) * 1.2f + squeak;
    }
    tail(t);
    return t;
}

Track hitSlender(float seconds) {
    // A heavy thud with a hollow metallic ring.
    Track t(seconds);
    Noise n(13);
    OnePole lp;
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        ph += (70.f + 80.f * std::exp(-s * 25.f)) / float(kRate);
        float thud = sine(ph) * std::exp(-s * 12.f);
        // The three tones are not whole multiples of each other (1187 / 523 is about 2.27), which
        // makes the ring sound metallic and not like a note.
        float ring = (sine(s * 523.f) * 0.5f + sine(s * 1187.f) * 0.3f + sine(s * 1731.f) * 0.2f) * std::exp(-s * 9.f) * 0.35f;
        float crack = lp.lowpass(n.next(), 3000.f) * std::exp(-s * 60.f);
        t.s[i] = thud + ring + crack * 0.8f;
    }
    tail(t);
    return t;
}

Track hitSlug(float seconds) {
    // A wet splat that bubbles away.
    Track t(seconds);
    Noise n(17);
    Svf f;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        float wob = 600.f + 500.f * sine(s * 23.f) * std::exp(-s * 6.f);
        f.run(n.next(), wob, 0.35f);
        // The wobble is multiplied by the time, so the pitch swings wider as the bubble goes on,
        // while the decay fades it.
        float bubble = sine(s * (300.f + 200.f * sine(s * 9.f))) * std::exp(-s * 10.f) * 0.3f;
        t.s[i] = f.low * std::exp(-s * 11.f) * 1.4f + bubble;
    }
    tail(t);
    return t;
}

Track hitPortal(float seconds) {
    // A magical zap: a falling FM sweep with sparkle.
    Track t(seconds);
    Noise n(19);
    OnePole hp;
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        float hz = 1400.f * std::exp(-s * 6.f) + 200.f;
        ph += hz / float(kRate);
        // A second sine bends the phase of the first. Its ratio of 2.01 is just off a whole
        // number, so the tone keeps shifting as it falls.
        float v = sine(ph + 0.8f * sine(ph * 2.01f)) * std::exp(-s * 7.f);
        float sparkle = hp.highpass(n.next(), 6000.f) * std::exp(-s * 10.f) * (0.5f + 0.5f * sine(s * 40.f));
        t.s[i] = v * 0.8f + sparkle * 0.25f;
    }
    tail(t);
    return t;
}

Track wind(float seconds, uint32_t seed) {
    // Gusts: noise through a slowly wandering band filter, swelling in and out.
    Track t(seconds);
    Noise n(seed);
    Svf f, g;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        // The gust stays between 0.1 and 1, which moves the filter between 420 and 1050 Hz. The
        // seed shifts the inner sine, so clips with different seeds swell at different moments.
        float gust = 0.55f + 0.45f * std::sin(s * 1.3f + std::sin(s * 0.37f + float(seed)) * 2.f);
        float hz = 350.f + 700.f * gust;
        float x = n.next();
        f.run(x, hz, 0.25f);
        g.run(x, hz * 2.7f, 0.5f);
        // Fades in over 1.2 seconds and out over the last 1.5, so no tail is needed. A clip of 4
        // seconds is at full level from 1.2 to 2.5.
        float env = std::min(1.f, s / 1.2f) * std::min(1.f, (seconds - s) / 1.5f);
        t.s[i] = (f.band * 1.0f + g.band * 0.25f) * gust * env;
    }
    return t;
}

Track danger(float seconds) {
    // A war horn: two long brass calls over a drum roll.
    Track t(seconds + 1.f);
    brass(t, 0.f, 45.f, 0.7f, 0.8f);
    brass(t, 0.f, 52.f, 0.7f, 0.5f);
    brass(t, 0.8f, 48.f, 1.0f, 0.8f);
    brass(t, 0.8f, 55.f, 1.0f, 0.5f);
    // Eight strokes from 0 to 0.7 seconds, their last argument growing from 0.3 to 0.65, lead into
    // the stroke at 0.8 that falls together with the second call.
    for (int k = 0; k < 8; ++k) tom(t, float(k) * 0.1f, 40.f, 0.3f + 0.05f * float(k));
    tom(t, 0.8f, 36.f, 1.f);
    t.reverb(0.35f, 1.1f, 0.4f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 60.f);
    return t;
}

Track death(float seconds) {
    // A sombre falling chord and a low bell.
    Track t(seconds + 1.f);
    const float notes[4] = {57.f, 60.f, 64.f, 69.f};
    for (int i = 0; i < 4; ++i) pad(t, float(i) * 0.12f, notes[i] - float(i) * 0.f, 1.4f, 0.6f, 0.3f);
    for (int i = 0; i < 3; ++i) pluck(t, 0.4f + float(i) * 0.35f, 69.f - float(i) * 3.f, 0.6f, 0.5f, uint32_t(i + 40));
    bell(t, 1.3f, 45.f, 1.f, 0.6f);
    t.reverb(0.45f, 1.2f, 0.3f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 200.f);
    return t;
}

Track coin(float seconds) {
    Track t(seconds + 1.f);
    bell(t, 0.f, 88.f, 0.08f, 0.7f);
    bell(t, 0.07f, 93.f, 0.2f, 0.8f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 60.f);
    return t;
}

Track crystal(float seconds) {
    Track t(seconds + 1.f);
    const float arp[5] = {84.f, 88.f, 91.f, 96.f, 100.f};
    // The last of the five bells starts at 0.24 seconds, which leaves the rest of the clip for
    // ringing out.
    for (int i = 0; i < 5; ++i) bell(t, float(i) * 0.06f, arp[i], 0.1f, 0.5f);
    t.reverb(0.4f, 0.8f, 0.2f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 80.f);
    return t;
}

Track attack(float seconds) {
    // A claw scrape and a dull knock on wood.
    Track t(seconds);
    Noise n(23);
    Svf f;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        f.run(n.next(), 2500.f + 2000.f * s / seconds, 2.f);
        float scrape = f.band * std::exp(-s * 8.f) * (0.6f + 0.4f * sine(s * 90.f));
        float knock = sine(s * 160.f) * std::exp(-s * 30.f);
        t.s[i] = scrape * 0.6f + knock;
    }
    tail(t);
    return t;
}

Track spawnFlying(float seconds) {
    // Wing beats: bursts of low noise.
    Track t(seconds);
    Noise n(29);
    OnePole lp;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        // Cutting off the negative half gives six beats a second; without it the even power would
        // turn those halves into beats too. The power also narrows each beat. A clip of 0.8
        // seconds holds five peaks, the last near 0.71.
        float beat = std::pow(std::max(0.f, std::sin(s * 2.f * kPi * 6.f)), 6.f);
        t.s[i] = lp.lowpass(n.next(), 700.f) * beat * std::min(1.f, (seconds - s) * 4.f);
    }
    tail(t);
    return t;
}

Track spawnSlender(float seconds) {
    // A low, rising drone with a whisper.
    Track t(seconds);
    Noise n(31);
    Svf f;
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        ph += (55.f + 25.f * s / seconds) / float(kRate);
        f.run(n.next(), 2200.f, 0.4f);
        // Half a sine wave over the clip: silent at both ends and loudest in the middle, so this
        // effect needs no tail.
        float env = std::sin(kPi * s / seconds);
        t.s[i] = (saw(ph, 60.f / float(kRate)) * 0.4f + f.band * 0.35f) * env;
    }
    return t;
}

Track spawnSlug(float seconds) {
    Track t(seconds);
    Noise n(37);
    Svf f;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        f.run(n.next(), 300.f + 250.f * sine(s * 7.f), 0.3f);
        t.s[i] = f.low * std::sin(kPi * s / seconds) * 1.5f;
    }
    return t;
}

Track spawnPortal(float seconds) {
    // A rift opening: a swelling whoosh with a rising shimmer.
    Track t(seconds);
    Noise n(41);
    Svf f;
    float ph = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        // u runs from 0 to 1 over the clip whatever its length, taking the filter from 300 to 3300
        // Hz and the tone from 300 to 1200 Hz.
        float u = s / seconds;
        f.run(n.next(), 300.f + 3000.f * u, 0.6f);
        ph += (300.f + 900.f * u) / float(kRate);
        float env = std::sin(kPi * u);
        t.s[i] = (f.band * 0.7f + sine(ph + 0.5f * sine(ph * 1.5f)) * 0.3f) * env;
    }
    return t;
}

Track build(float seconds) {
    Track t(seconds + 1.f);
    for (int k = 0; k < 2; ++k) {
        size_t start = size_t(float(k) * 0.12f * float(kRate));
        for (size_t i = 0; i < size_t(0.1f * float(kRate)); ++i) {
            float s = secs(i);
            // Mixes the knock into the track. The two knocks last 0.1 seconds each and start 0.12
            // apart, so they do not overlap and are over by 0.22, before the bell at 0.26.
            t.add(start + i, (sine(s * 320.f) + 0.4f * sine(s * 710.f)) * std::exp(-s * 40.f));
        }
    }
    bell(t, 0.26f, 84.f, 0.2f, 0.35f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 60.f);
    return t;
}

Track upgrade(float seconds) {
    Track t(seconds + 1.f);
    const float notes[4] = {72.f, 76.f, 79.f, 84.f};
    for (int i = 0; i < 4; ++i) pluck(t, float(i) * 0.08f, notes[i], 0.3f, 0.7f, uint32_t(60 + i));
    bell(t, 0.32f, 96.f, 0.3f, 0.4f);
    t.reverb(0.3f, 0.8f, 0.3f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 80.f);
    return t;
}

Track thunder(float seconds) {
    Track t(seconds);
    Noise n(43);
    OnePole lp, lp2;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        float crack = n.next() * std::exp(-s * 25.f);
        // Draws its own noise value, separate from the crack's. Two low filters in a row take away
        // most of the level, and the factor of 6 brings it back up.
        float rumble = lp2.lowpass(lp.lowpass(n.next(), 180.f), 120.f) * 6.f * std::exp(-s * 1.4f) * (0.7f + 0.3f * sine(s * 3.f));
        t.s[i] = crack * 0.6f + rumble;
    }
    tail(t, 200.f);
    return t;
}

Track reward(float seconds) {
    Track t(seconds + 1.f);
    const float notes[6] = {72.f, 76.f, 79.f, 84.f, 88.f, 91.f};
    for (int i = 0; i < 6; ++i) bell(t, float(i) * 0.09f, notes[i], 0.15f, 0.5f);
    pad(t, 0.f, 60.f, 1.0f, 0.4f, 0.6f);
    pad(t, 0.f, 64.f, 1.0f, 0.4f, 0.6f);
    pad(t, 0.f, 67.f, 1.0f, 0.4f, 0.6f);
    t.reverb(0.4f, 1.f, 0.3f);
    t.s.resize(size_t(seconds * float(kRate)));
    tail(t, 150.f);
    return t;
}

}  // namespace content::sound
