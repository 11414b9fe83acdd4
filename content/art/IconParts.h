#pragma once
// Pieces shared by icons: round badges, gems, the faith sigil, chests, arrows.
#include "content/art/Canvas.h"

namespace content::art {

void badge(Canvas& c, float cx, float cy, float r, Color base);
void gem(Canvas& c, float cx, float cy, float r, Color base);
void faithSigil(Canvas& c, float cx, float cy, float r);
void chest(Canvas& c, float cx, float cy, float w, bool open);
void arrowUp(Canvas& c, float cx, float cy, float s, Color col);
void coinStack(Canvas& c, float cx, float bottom, float r, int n);
void star(Canvas& c, float cx, float cy, float r, Color col);
void house(Canvas& c, float cx, float bottom, float w, Color wall, Color roof);

}  // namespace content::art
