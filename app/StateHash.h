#pragma once
// One number for the whole state of a game: the dump and every live object's name, tag, active
// flag and transform. Two runs with the same seed, clock and script give the same hash; a change
// that alters a run changes it (the driver's `hash`).
#include <cstdint>
#include <string>

class Game;

std::uint64_t StateHash(Game& game);
// The hash as 16 lowercase hexadecimal digits.
std::string StateHashHex(Game& game);
