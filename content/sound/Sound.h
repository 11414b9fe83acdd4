#pragma once
// Every clip the game plays, synthesised by code. See docs/art.md for the list and loop points.
#include <string>
#include <vector>

#include "engine/media/Pcm.h"

namespace content {

engine::Pcm MakeClip(const std::string& name);  // full samples
float ClipSeconds(const std::string& name);     // cheap: length without synthesis (headless mode never synthesises)
const std::vector<std::string>& ClipNames();

}  // namespace content
