#pragma once
// Angles in degrees, counter-clockwise: the short way round between two headings.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// The same heading in [-180, 180).
inline float WrapAngle(float degrees) {
    float a = std::fmod(degrees + 180.f, 360.f);
    if (a < 0) a += 360.f;
    return a - 180.f;
}

// The turn from `from` to `to` the short way, in [-180, 180).
inline float DeltaAngle(float from, float to) { return WrapAngle(to - from); }

// From `from` toward `to` by the share t (clamped to 0..1), never the long way across ±180.
inline float LerpAngle(float from, float to, float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return from + DeltaAngle(from, to) * t;
}

// From `current` toward `target` by at most `maxStep` degrees (a turn speed × dt); lands exactly on it.
inline float MoveTowardsAngle(float current, float target, float maxStep) {
    float d = DeltaAngle(current, target);
    if (std::fabs(d) <= maxStep) return current + d;
    return current + (d > 0 ? maxStep : -maxStep);
}

// The heading of a direction (0 along +x); 0 for a zero vector.
inline float DirectionAngle(Vec2 dir) {
    if (dir.x == 0 && dir.y == 0) return 0;
    return std::atan2(dir.y, dir.x) / kDegToRad;
}

// Turns `current` toward the heading of `dir` by at most `maxStep` degrees.
inline float RotateTowards(float current, Vec2 dir, float maxStep) {
    if (dir.x == 0 && dir.y == 0) return current;
    return MoveTowardsAngle(current, DirectionAngle(dir), maxStep);
}

}  // namespace engine
