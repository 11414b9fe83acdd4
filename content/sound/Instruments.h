#pragma once
// Voices for the music and effects: each adds one note to a track at a time in seconds.
#include "content/sound/Synth.h"

namespace content::sound {

void pluck(Track& t, float at, float note, float dur, float vel, uint32_t seed);  // plucked string
void bell(Track& t, float at, float note, float dur, float vel);                   // FM bell
void pad(Track& t, float at, float note, float dur, float vel, float bright);      // detuned saw pad
void bass(Track& t, float at, float note, float dur, float vel);
void lead(Track& t, float at, float note, float dur, float vel);  // soft square lead with vibrato
void flute(Track& t, float at, float note, float dur, float vel);
void brass(Track& t, float at, float note, float dur, float vel);
void kick(Track& t, float at, float vel);
void snare(Track& t, float at, float vel, uint32_t seed);
void hat(Track& t, float at, float vel, bool open, uint32_t seed);
void tom(Track& t, float at, float note, float vel);

}  // namespace content::sound
