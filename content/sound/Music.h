#pragma once
// The two background themes and the danger loop, each rendered as a seamless loop.
#include "content/sound/Score.h"
#include "content/sound/Synth.h"

namespace content::sound {

constexpr float kMenuSeconds = 30.f;   // 12 bars at 96 beats a minute
constexpr float kGameSeconds = 30.f;   // 16 bars at 128 beats a minute
constexpr float kDangerLoopSeconds = 4.f;

// Each as a score to be made a block at a time (content/sound/Score.h).
LoopScore menuTheme();
LoopScore gameTheme();
LoopScore dangerLoop();

}  // namespace content::sound
