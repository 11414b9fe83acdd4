/*
 * Writes out three looping pieces as scores. Each function puts notes on separate parts, then
 * lists the mix and reverb steps, and returns the score with its samples still to be made. Each
 * score is longer than its loop by a few seconds, so that releases and reverb can ring on;
 * rendering folds that tail back onto the start. The mix steps run in the order written, so a part
 * mixed in after the reverb stays dry.
 */
#include "content/sound/Music.h"

#include "content/sound/Instruments.h"

namespace content::sound {

namespace {

// The root is a MIDI note and the third a distance in semitones; the fifth is taken as root + 7.
// So {62, 4} gives 62, 66 and 69.
struct Chord {
    int root;
    int third;  // 3 minor, 4 major
};

// beat counts from the start of the loop, from zero, and len is in beats too, so both are
// multiplied by the beat's length when the note is placed.
struct Note {
    float beat, midi, len;
};

size_t samples(float seconds) { return size_t(seconds * float(kRate)); }

}  // namespace

LoopScore menuTheme() {
    // A beat is 0.625 s and a bar 2.5 s, so the twelve chords fill kMenuSeconds exactly. Tempo,
    // chord count and that constant have to change together or the seam leaves the bar line.
    const float beat = 60.f / 96.f, bar = beat * 4;
    const Chord chords[12] = {{62, 4}, {59, 3}, {55, 4}, {57, 4}, {62, 4}, {59, 3}, {52, 3}, {57, 4}, {55, 4}, {57, 4}, {59, 3}, {57, 4}};
    const std::vector<Note> melody = {
        {16, 78, 1}, {17, 81, 1}, {18, 78, .5f}, {18.5f, 76, .5f}, {19, 74, 1},
        {20, 74, 1.5f}, {21.5f, 76, .5f}, {22, 78, 1}, {23, 74, 1},
        {24, 79, 1}, {25, 78, .5f}, {25.5f, 76, .5f}, {26, 74, 1}, {27, 71, 1},
        {28, 73, 2}, {30, 76, 1}, {31, 69, 1},
        {32, 74, 1}, {33, 79, 1}, {34, 78, 1}, {35, 76, 1},
        {36, 76, 1.5f}, {37.5f, 78, .5f}, {38, 76, 1}, {39, 73, 1},
        {40, 74, 1}, {41, 78, 1}, {42, 83, 1.5f}, {43.5f, 81, .5f},
        {44, 78, 2}, {46, 76, 1}, {47, 73, 1},
    };
    // The five extra seconds are the tail; rendering throws if a tail is longer than its loop.
    LoopScore mix(kMenuSeconds + 5, samples(kMenuSeconds), 0.8f);
    Part &pads = mix.part(), &harp = mix.part(), &lead = mix.part(), &low = mix.part();
    for (int b = 0; b < 12; ++b) {
        const Chord& c = chords[b];
        float t0 = float(b) * bar;
        int tones[3] = {c.root, c.root + c.third, c.root + 7};
        // The third and fifth drop an octave while the root stays, so 62, 66, 69 is voiced as 62,
        // 54, 57.
        for (int k = 0; k < 3; ++k) pad(pads, t0, float(tones[k] - 12 + (k == 0 ? 12 : 0)), bar * 0.95f, 0.5f, 0.25f);
        // Harp arpeggio in eighths: root, fifth, octave, third, and back.
        const int pattern[8] = {0, 7, 12, c.third + 12, 19, c.third + 12, 12, 7};
        // The seed follows from bar and eighth, 1 to 96, so no two plucks here share one.
        for (int e = 0; e < 8; ++e)
            pluck(harp, t0 + float(e) * beat * 0.5f, float(c.root + pattern[e]), beat * 0.9f, e == 0 ? 0.8f : 0.55f, uint32_t(b * 8 + e + 1));
        bass(low, t0, float(c.root - 24), beat * 1.8f, 0.55f);
        bass(low, t0 + beat * 2, float(c.root - 24 + 7), beat * 1.6f, 0.4f);
        // Bells fill the first four bars, before the flute melody enters on the same part at beat
        // 16.
        if (b < 4) bell(lead, t0 + beat * 2, float(c.root + 19), beat, 0.35f);
    }
    for (const Note& n : melody) flute(lead, n.beat * beat, n.midi, n.len * beat * 0.95f, 0.8f);
    mix.mix(pads, 0.55f);
    mix.mix(harp, 0.6f);
    mix.mix(lead, 0.7f);
    mix.mix(low, 0.5f);
    mix.reverb(0.45f, 1.2f, 0.35f);
    return mix;
}

LoopScore gameTheme() {
    // A beat is 0.46875 s and a bar 1.875 s, so sixteen bars make up the 30 s of kGameSeconds.
    const float beat = 60.f / 128.f, bar = beat * 4;
    const Chord chords[16] = {{57, 3}, {53, 4}, {48, 4}, {55, 4}, {57, 3}, {53, 4}, {48, 4}, {55, 4},
                              {53, 4}, {55, 4}, {52, 3}, {57, 3}, {50, 3}, {52, 4}, {53, 4}, {52, 4}};
    const std::vector<Note> melody = {
        {16, 76, .5f}, {16.5f, 76, .5f}, {17, 74, .5f}, {17.5f, 72, .5f}, {18, 74, 1}, {19, 76, 1},
        {20, 77, 1.5f}, {21.5f, 76, .5f}, {22, 74, 1}, {23, 72, 1},
        {24, 72, .5f}, {24.5f, 74, .5f}, {25, 76, 1}, {26, 79, 1}, {27, 76, 1},
        {28, 74, 2}, {30, 71, 1}, {31, 67, 1},
        {48, 77, 1}, {49, 76, .5f}, {49.5f, 74, .5f}, {50, 77, 1}, {51, 81, 1},
        {52, 80, 2}, {54, 76, 1}, {55, 71, 1},
        {56, 77, 1}, {57, 79, .5f}, {57.5f, 81, .5f}, {58, 84, 1}, {59, 81, 1},
        {60, 80, 1.5f}, {61.5f, 76, .5f}, {62, 74, 1}, {63, 71, 1},
    };
    // The counter-melody covers beats 32 to 47, the gap between the melody's two passages, so the
    // two never overlap in the score.
    const std::vector<Note> counter = {
        {32, 69, 1}, {33, 72, 1}, {34, 74, 2}, {36, 74, 1}, {37, 76, 1}, {38, 79, 2},
        {40, 76, 1}, {41, 74, 1}, {42, 71, 2}, {44, 72, 1}, {45, 71, 1}, {46, 69, 2},
    };
    const float len = kGameSeconds + 4;
    LoopScore mix(len, samples(kGameSeconds), 0.82f);
    Part &drums = mix.part(), &bassT = mix.part(), &arps = mix.part(), &pads = mix.part(), &leadT = mix.part();
    for (int b = 0; b < 16; ++b) {
        const Chord& c = chords[b];
        float t0 = float(b) * bar;
        int tones[3] = {c.root, c.root + c.third, c.root + 7};
        for (int k = 0; k < 3; ++k) pad(pads, t0, float(tones[k]), bar * 0.95f, 0.4f, 0.45f);
        for (int e = 0; e < 8; ++e) {
            float te = t0 + float(e) * beat * 0.5f;
            // The bass plays the root two octaves down and jumps a fifth on the seventh eighth:
            // for root 57 that is 33, then 40.
            bass(bassT, te, float(c.root - 24 + (e == 6 ? 7 : 0)), beat * 0.42f, e % 2 ? 0.55f : 0.75f);
            const int pattern[8] = {0, c.third, 7, 12, 7, c.third, 12, 7};
            pluck(arps, te, float(c.root + 12 + pattern[e]), beat * 0.45f, 0.45f, uint32_t(200 + b * 8 + e));
            // The hat opens only on the last eighth of every fourth bar.
            hat(drums, te, e % 2 ? 0.25f : 0.4f, e == 7 && b % 4 == 3, uint32_t(b * 8 + e + 9));
        }
        // In the last bar four falling toms (50, 47, 44, 41) a quarter of a beat apart replace the
        // second snare and lead back to the start.
        bool fill = b == 15;
        kick(drums, t0, 0.9f);
        kick(drums, t0 + beat * 2, 0.8f);
        kick(drums, t0 + beat * 2.5f, 0.55f);
        snare(drums, t0 + beat, 0.6f, uint32_t(b * 2 + 1));
        if (!fill) snare(drums, t0 + beat * 3, 0.6f, uint32_t(b * 2 + 2));
        else
            for (int k = 0; k < 4; ++k) tom(drums, t0 + beat * (3.f + float(k) * 0.25f), float(50 - k * 3), 0.7f);
    }
    for (const Note& n : melody) lead(leadT, n.beat * beat, n.midi, n.len * beat * 0.92f, 0.75f);
    for (const Note& n : counter) flute(leadT, n.beat * beat, n.midi, n.len * beat * 0.92f, 0.7f);
    mix.mix(pads, 0.35f);
    mix.mix(arps, 0.45f);
    mix.mix(leadT, 0.6f);
    // Drums and bass are mixed in below this step, so they get no reverb.
    mix.reverb(0.3f, 1.f, 0.4f);
    mix.mix(drums, 0.8f);
    mix.mix(bassT, 0.6f);
    return mix;
}

LoopScore dangerLoop() {
    // Two bars of war drums and a low brass ostinato at 120 beats a minute.
    const float beat = 0.5f;
    // The 3 s tail has to stay within the 4 s loop, which leaves little room for a longer one.
    const float len = kDangerLoopSeconds + 3;
    LoopScore mix(len, samples(kDangerLoopSeconds), 0.8f);
    Part &drums = mix.part(), &horns = mix.part();
    for (int b = 0; b < 8; ++b) {
        float t = float(b) * beat;
        tom(drums, t, b % 4 == 0 ? 38.f : 43.f, b % 2 ? 0.5f : 0.9f);
        if (b % 4 == 3) tom(drums, t + beat * 0.5f, 45.f, 0.5f);
        hat(drums, t + beat * 0.5f, 0.2f, false, uint32_t(b + 3));
    }
    brass(horns, 0.f, 45.f, 1.4f, 0.6f);
    brass(horns, 1.5f, 46.f, 0.4f, 0.5f);
    brass(horns, 2.f, 45.f, 1.4f, 0.6f);
    brass(horns, 3.5f, 48.f, 0.4f, 0.5f);
    mix.mix(horns, 0.6f);
    mix.reverb(0.3f, 0.9f, 0.4f);
    mix.mix(drums, 0.9f);
    return mix;
}

}  // namespace content::sound
