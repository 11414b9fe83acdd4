#include "engine/physics/ShapeOverlap.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// How far from b2TestOverlap's turning point a gap must be, as a share of the coordinates' size,
// for a quick answer to be given: both computations err by a few float steps of the largest
// coordinate, and this is about a thousand of them.
constexpr float kBand = 1e-4f;

float Reach(const b2Vec2& p) { return std::max(std::fabs(p.x), std::fabs(p.y)); }

// b2TestOverlap says two shapes touch when the gap between their outlines is under the sum of their
// radii (and a hair): a gap clearly on one side of that is an answer.
Overlap Decide(float gap, float radii, float band) {
    if (gap > radii + band) return Overlap::Apart;
    if (gap < radii - band) return Overlap::Touching;
    return Overlap::Unsure;
}

// The widest gap along some outline's face normals (a lower bound of the distance between the
// outlines) decides when it is clear; a clear gap between outlines that don't cross needs their
// distance.
template <class Distance>
Overlap BySeparation(float sep, float radii, float band, Distance distance) {
    if (sep > radii + band) return Overlap::Apart;
    if (sep < -band) return Overlap::Touching;  // the outlines cross
    if (sep < band) return Overlap::Unsure;     // they meet at an edge
    return Decide(distance(), radii, band);
}

// A convex polygon's outline (without its radius) in world coordinates.
struct Hull {
    b2Vec2 v[b2_maxPolygonVertices];
    b2Vec2 n[b2_maxPolygonVertices];
    int count = 0;
};

float Place(const b2PolygonShape& s, const b2Transform& xf, Hull& h) {
    float reach = 0;
    h.count = s.m_count;
    for (int i = 0; i < s.m_count; ++i) {
        h.v[i] = b2Mul(xf, s.m_vertices[i]);
        h.n[i] = b2Mul(xf.q, s.m_normals[i]);
        reach = std::max(reach, Reach(h.v[i]));
    }
    return reach;
}

float MaxSeparation(const Hull& a, const b2Vec2* points, int count) {
    float best = -FLT_MAX;
    for (int i = 0; i < a.count; ++i) {
        float s = FLT_MAX;
        for (int j = 0; j < count; ++j) s = std::min(s, b2Dot(a.n[i], points[j] - a.v[i]));
        best = std::max(best, s);
    }
    return best;
}

float SegmentDistanceSquared(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    const b2Vec2 ab = b - a;
    const float len = b2Dot(ab, ab);
    const float t = len > 0 ? std::clamp(b2Dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
    const b2Vec2 d = p - (a + t * ab);
    return b2Dot(d, d);
}

// From a point outside a hull to the hull's outline.
float OutsideDistanceSquared(const b2Vec2& p, const Hull& h) {
    float best = FLT_MAX;
    for (int i = 0; i < h.count; ++i) best = std::min(best, SegmentDistanceSquared(p, h.v[i], h.v[i + 1 < h.count ? i + 1 : 0]));
    return best;
}

// Between two hulls that don't cross: their nearest points are a corner of one and the outline of the other.
float HullDistance(const Hull& a, const Hull& b) {
    float best = FLT_MAX;
    for (int i = 0; i < a.count; ++i) best = std::min(best, OutsideDistanceSquared(a.v[i], b));
    for (int i = 0; i < b.count; ++i) best = std::min(best, OutsideDistanceSquared(b.v[i], a));
    return std::sqrt(best);
}

Overlap Polygons(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b, const b2Transform& xb) {
    Hull ha, hb;
    const float band = kBand * (1 + std::max(Place(a, xa, ha), Place(b, xb, hb)));
    const float sep = std::max(MaxSeparation(ha, hb.v, hb.count), MaxSeparation(hb, ha.v, ha.count));
    return BySeparation(sep, a.m_radius + b.m_radius, band, [&] { return HullDistance(ha, hb); });
}

Overlap CircleAndPolygon(const b2Vec2& c, float radius, const b2PolygonShape& b, const b2Transform& xb) {
    Hull h;
    const float band = kBand * (1 + std::max(Place(b, xb, h), Reach(c)) + radius);
    return BySeparation(MaxSeparation(h, &c, 1), radius + b.m_radius, band, [&] { return std::sqrt(OutsideDistanceSquared(c, h)); });
}

// A box square to its body, placed in the world.
struct Box {
    b2Vec2 centre, u, v;  // u and v: the body's x and y axes
    float hx, hy;
};

Box Place(const Outline& o, const b2Transform& xf) { return {b2Mul(xf, {o.x, o.y}), xf.q.GetXAxis(), xf.q.GetYAxis(), o.halfX, o.halfY}; }

// Half the box's extent along a unit axis.
float Extent(const Box& b, const b2Vec2& axis) { return b.hx * std::fabs(b2Dot(axis, b.u)) + b.hy * std::fabs(b2Dot(axis, b.v)); }

// From a point to the nearest point of a box (nothing when inside), squared.
float BoxDistanceSquared(const b2Vec2& p, const Box& b) {
    const b2Vec2 d = p - b.centre;
    const float ex = std::max(std::fabs(b2Dot(d, b.u)) - b.hx, 0.f), ey = std::max(std::fabs(b2Dot(d, b.v)) - b.hy, 0.f);
    return ex * ex + ey * ey;
}

// Between two boxes that don't cross: a corner of one lies nearest the other.
float BoxDistance(const Box& a, const Box& b) {
    float best = FLT_MAX;
    for (const Box* from : {&a, &b}) {
        const Box& to = from == &a ? b : a;
        const b2Vec2 x = from->hx * from->u, y = from->hy * from->v;
        for (const b2Vec2& corner : {from->centre - x - y, from->centre + x - y, from->centre + x + y, from->centre - x + y})
            best = std::min(best, BoxDistanceSquared(corner, to));
    }
    return std::sqrt(best);
}

Overlap Boxes(const Outline& oa, const b2Transform& xa, const Outline& ob, const b2Transform& xb) {
    const Box ba = Place(oa, xa), bb = Place(ob, xb);
    const float band = kBand * (1 + std::max(Reach(ba.centre), Reach(bb.centre)) + oa.halfX + oa.halfY + ob.halfX + ob.halfY);
    // Along each face normal of either, the gap between the two boxes' spans.
    const b2Vec2 d = bb.centre - ba.centre;
    float sep = std::fabs(b2Dot(d, ba.u)) - ba.hx - Extent(bb, ba.u);
    sep = std::max(sep, std::fabs(b2Dot(d, ba.v)) - ba.hy - Extent(bb, ba.v));
    sep = std::max(sep, std::fabs(b2Dot(d, bb.u)) - bb.hx - Extent(ba, bb.u));
    sep = std::max(sep, std::fabs(b2Dot(d, bb.v)) - bb.hy - Extent(ba, bb.v));
    return BySeparation(sep, oa.skin + ob.skin, band, [&] { return BoxDistance(ba, bb); });
}

Overlap CircleAndBox(const b2Vec2& c, float radius, const Outline& ob, const b2Transform& xb) {
    const Box box = Place(ob, xb);
    const float band = kBand * (1 + std::max(Reach(box.centre), Reach(c)) + ob.halfX + ob.halfY + radius);
    const b2Vec2 d = c - box.centre;
    const float dx = std::fabs(b2Dot(d, box.u)) - box.hx, dy = std::fabs(b2Dot(d, box.v)) - box.hy;
    return BySeparation(std::max(dx, dy), radius + ob.skin, band, [&] { return std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)); });
}

Overlap Circles(const b2Vec2& ca, float ra, const b2Vec2& cb, float rb) {
    const float band = kBand * (1 + std::max(Reach(ca), Reach(cb)) + ra + rb);
    return Decide(b2Distance(ca, cb), ra + rb, band);
}

}  // namespace

Outline OutlineOf(const b2Shape& shape) {
    Outline o;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& c = static_cast<const b2CircleShape&>(shape);
        o.kind = Outline::Kind::Circle;
        o.x = c.m_p.x;
        o.y = c.m_p.y;
        o.halfX = c.m_radius;
        return o;
    }
    if (shape.GetType() != b2Shape::e_polygon) return o;
    const auto& p = static_cast<const b2PolygonShape&>(shape);
    o.skin = p.m_radius;
    // SetAsBox's corners, in its order, with its normals: low left, low right, high right, high left.
    const b2Vec2* v = p.m_vertices;
    const b2Vec2* n = p.m_normals;
    const bool box = p.m_count == 4 && n[0] == b2Vec2(0, -1) && n[1] == b2Vec2(1, 0) && n[2] == b2Vec2(0, 1) && n[3] == b2Vec2(-1, 0) &&
                     v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x && v[0].x < v[1].x && v[1].y < v[2].y;
    if (!box) return o;
    o.kind = Outline::Kind::Box;
    o.x = (v[0].x + v[2].x) * 0.5f;
    o.y = (v[0].y + v[2].y) * 0.5f;
    o.halfX = (v[2].x - v[0].x) * 0.5f;
    o.halfY = (v[2].y - v[0].y) * 0.5f;
    return o;
}

Overlap QuickOverlap(const b2Shape& a, const Outline& oa, const b2Transform& xa, const b2Shape& b, const Outline& ob, const b2Transform& xb) {
    using K = Outline::Kind;
    const auto centre = [](const Outline& o, const b2Transform& xf) { return b2Mul(xf, {o.x, o.y}); };
    if (oa.kind == K::Box && ob.kind == K::Box) return Boxes(oa, xa, ob, xb);
    if (oa.kind == K::Circle && ob.kind == K::Circle) return Circles(centre(oa, xa), oa.halfX, centre(ob, xb), ob.halfX);
    if (oa.kind == K::Circle && ob.kind == K::Box) return CircleAndBox(centre(oa, xa), oa.halfX, ob, xb);
    if (oa.kind == K::Box && ob.kind == K::Circle) return CircleAndBox(centre(ob, xb), ob.halfX, oa, xa);
    const bool polyA = a.GetType() == b2Shape::e_polygon, polyB = b.GetType() == b2Shape::e_polygon;
    if (polyA && polyB) return Polygons(static_cast<const b2PolygonShape&>(a), xa, static_cast<const b2PolygonShape&>(b), xb);
    if (oa.kind == K::Circle && polyB) return CircleAndPolygon(centre(oa, xa), oa.halfX, static_cast<const b2PolygonShape&>(b), xb);
    if (polyA && ob.kind == K::Circle) return CircleAndPolygon(centre(ob, xb), ob.halfX, static_cast<const b2PolygonShape&>(a), xa);
    return Overlap::Unsure;
}

Overlap QuickOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    return QuickOverlap(a, OutlineOf(a), xa, b, OutlineOf(b), xb);
}

}  // namespace engine
