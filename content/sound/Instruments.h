#pragma once
// Voices for the music and effects. Each instrument is a voice that makes one note a sample at a
// time from its start, so a note can be added to a whole track or played into a part block by
// block (content/sound/Score.h) with the same samples either way.
#include <memory>
#include <vector>

#include "content/sound/Score.h"
#include "content/sound/Synth.h"

namespace content::sound {

struct Pluck {  // plucked string (Karplus-Strong: a noise burst circulating through a damped delay line)
    Pluck(float at, float note, float dur, float vel, uint32_t seed);
    float next();
    size_t start, length;
    std::vector<float> line;
    size_t period;
    float dur, vel, prev = 0;
    size_t i = 0;
};

struct Bell {  // FM bell
    Bell(float at, float note, float dur, float vel);
    float next();
    size_t start, length;
    float hz, vel;
    size_t i = 0;
};

struct Pad {  // detuned saw pad
    Pad(float at, float note, float dur, float vel, float bright);
    float next();
    Adsr env{0.6f, 0.4f, 0.85f, 1.2f};
    size_t start, length;
    float note, dur, vel, bright;
    float ph[3] = {0.f, 0.31f, 0.67f};
    Svf f;
    size_t i = 0;
};

struct Bass {
    Bass(float at, float note, float dur, float vel);
    float next();
    Adsr env{0.005f, 0.12f, 0.7f, 0.08f};
    size_t start, length;
    float hz, dur, vel, ph = 0;
    OnePole lp;
    size_t i = 0;
};

struct Lead {  // soft square lead with vibrato
    Lead(float at, float note, float dur, float vel);
    float next();
    Adsr env{0.02f, 0.15f, 0.6f, 0.18f};
    size_t start, length;
    float note, dur, vel, ph = 0;
    OnePole lp;
    size_t i = 0;
};

struct Flute {
    Flute(float at, float note, float dur, float vel);
    float next();
    Adsr env{0.08f, 0.2f, 0.8f, 0.3f};
    size_t start, length;
    float note, dur, vel, ph = 0;
    Noise n;
    OnePole breath;
    size_t i = 0;
};

struct Brass {
    Brass(float at, float note, float dur, float vel);
    float next();
    Adsr env{0.09f, 0.2f, 0.8f, 0.35f};
    size_t start, length;
    float note, dur, vel;
    float ph[2] = {0, 0.5f};
    Svf f;
    size_t i = 0;
};

struct Kick {
    Kick(float at, float vel);
    float next();
    size_t start, length;
    float vel, ph = 0;
    size_t i = 0;
};

struct Snare {
    Snare(float at, float vel, uint32_t seed);
    float next();
    size_t start, length;
    float vel, ph = 0;
    Noise n;
    Svf f;
    size_t i = 0;
};

struct Hat {
    Hat(float at, float vel, bool open, uint32_t seed);
    float next();
    size_t start, length;
    float vel, decay;
    Noise n;
    OnePole hp;
    size_t i = 0;
};

struct Tom {
    Tom(float at, float note, float vel);
    float next();
    size_t start, length;
    float vel, ph = 0, base;
    size_t i = 0;
};

// The whole note added to a track at once.
template <class V>
void place(Track& t, V v) {
    for (size_t i = 0; i < v.length; ++i) t.add(v.start + i, v.next());
}
// The note kept on a part, to be played as its blocks are made.
template <class V>
void place(Part& p, V v) {
    p.play(std::move(v));
}

template <class Into> void pluck(Into& t, float at, float note, float dur, float vel, uint32_t seed) { place(t, Pluck(at, note, dur, vel, seed)); }
template <class Into> void bell(Into& t, float at, float note, float dur, float vel) { place(t, Bell(at, note, dur, vel)); }
template <class Into> void pad(Into& t, float at, float note, float dur, float vel, float bright) { place(t, Pad(at, note, dur, vel, bright)); }
template <class Into> void bass(Into& t, float at, float note, float dur, float vel) { place(t, Bass(at, note, dur, vel)); }
template <class Into> void lead(Into& t, float at, float note, float dur, float vel) { place(t, Lead(at, note, dur, vel)); }
template <class Into> void flute(Into& t, float at, float note, float dur, float vel) { place(t, Flute(at, note, dur, vel)); }
template <class Into> void brass(Into& t, float at, float note, float dur, float vel) { place(t, Brass(at, note, dur, vel)); }
template <class Into> void kick(Into& t, float at, float vel) { place(t, Kick(at, vel)); }
template <class Into> void snare(Into& t, float at, float vel, uint32_t seed) { place(t, Snare(at, vel, seed)); }
template <class Into> void hat(Into& t, float at, float vel, bool open, uint32_t seed) { place(t, Hat(at, vel, open, seed)); }
template <class Into> void tom(Into& t, float at, float note, float vel) { place(t, Tom(at, note, vel)); }

}  // namespace content::sound
