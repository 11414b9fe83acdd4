#pragma once
// Whether two Box2D shapes touch, answered by a test made for the pair of kinds (circles, boxes,
// convex polygons) where the answer is plain, and by Box2D's own distance query (b2TestOverlap)
// where the gap between them is too close to its tolerance for another computation to be sure to
// agree with it.
#include <cstdint>

class b2Shape;
struct b2Transform;

namespace engine {

enum class Overlap { Apart, Touching, Unsure };

// A shape as the quick tests read it, worked out once per shape: a circle, a box square to its
// body (what SetAsBox makes without an angle), or any other shape, read from the shape itself.
struct Outline {
    enum class Kind : uint8_t { Other, Box, Circle };
    Kind kind = Kind::Other;
    float x = 0, y = 0;          // the middle, in the body's frame
    float halfX = 0, halfY = 0;  // a box's half sizes, or a circle's radius in halfX
    float skin = 0;              // the radius Box2D adds around a polygon's outline
};
Outline OutlineOf(const b2Shape& shape);

// What b2TestOverlap(a, 0, b, 0, xa, xb) would say, or Unsure when the gap between the shapes lies
// within a small band around the point where that answer changes. Either way round gives the
// same answer. The outlines are those of the shapes.
Overlap QuickOverlap(const b2Shape& a, const Outline& oa, const b2Transform& xa, const b2Shape& b, const Outline& ob,
                     const b2Transform& xb);
Overlap QuickOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

}  // namespace engine
