#pragma once
// Every clip the game plays, synthesised by code. See docs/art.md for the list and loop points.
#include <string>
#include <vector>

#include "engine/media/Pcm.h"

namespace engine {
class MediaSink;
}

namespace content {

engine::Pcm MakeClip(const std::string& name);  // full samples
float ClipSeconds(const std::string& name);     // cheap: length without synthesis (headless mode never synthesises)
const std::vector<std::string>& ClipNames();
// The long clips (the themes, the danger loop) are made a block at a time straight into a sink as
// the cache's payload, a few hundred kilobytes of working memory rather than tens of megabytes.
// False for a clip that is made whole (`MakeClip`), or when the sink refused a piece.
bool StreamClip(const std::string& name, engine::MediaSink& sink);
bool Streams(const std::string& name);

}  // namespace content
