// The quick shape tests behind trigger contacts give Box2D's own answer (b2TestOverlap) whenever
// they give one: for boxes, circles and other polygons, touching, just apart, just crossing,
// turned, at the game's sizes and far from the origin, either way round.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/ShapeOverlap.h"

using namespace engine;

namespace {

struct Shape {
    std::string name;
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    const b2Shape& get() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
};

Shape Box(float hx, float hy, b2Vec2 centre = {0, 0}, float angle = 0) {
    Shape s;
    s.name = "box " + std::to_string(hx) + "x" + std::to_string(hy) + (angle != 0 ? " turned" : "");
    s.polygon.SetAsBox(hx, hy, centre, angle);
    return s;
}

Shape Circle(float r, b2Vec2 centre = {0, 0}) {
    Shape s;
    s.name = "circle " + std::to_string(r);
    s.isCircle = true;
    s.circle.m_radius = r;
    s.circle.m_p = centre;
    return s;
}

Shape Polygon(std::vector<b2Vec2> points) {
    Shape s;
    s.name = std::to_string(points.size()) + "-gon";
    s.polygon.Set(points.data(), int(points.size()));
    return s;
}

b2Transform At(float x, float y, float angle) { return b2Transform({x, y}, b2Rot(angle)); }

bool Box2d(const Shape& a, const b2Transform& xa, const Shape& b, const b2Transform& xb) {
    return b2TestOverlap(&a.get(), 0, &b.get(), 0, xa, xb);
}

struct Tally {
    int decided = 0, unsure = 0;
};

// Both orders: a quick answer, when there is one, is Box2D's in that order and in the other.
void Check(const Shape& a, const b2Transform& xa, const Shape& b, const b2Transform& xb, Tally& tally, const std::string& where) {
    const Overlap ab = QuickOverlap(a.get(), xa, b.get(), xb);
    const Overlap ba = QuickOverlap(b.get(), xb, a.get(), xa);
    EXPECT_EQ(ab, ba) << where;
    if (ab == Overlap::Unsure) {
        ++tally.unsure;
        return;
    }
    ++tally.decided;
    const bool touching = ab == Overlap::Touching;
    EXPECT_EQ(touching, Box2d(a, xa, b, xb)) << where;
    EXPECT_EQ(touching, Box2d(b, xb, a, xa)) << where;
}

std::vector<Shape> Shapes() {
    return {Box(0.3f, 0.275f),  // the game's monsters, houses and zones are boxes like these
            Box(0.4f, 0.65f, {0, 0.4f}),
            Box(1.5f, 15.f),
            Box(0.07f, 0.19f),
            Box(0.5f, 0.5f, {0.2f, -0.1f}, 0.6f),  // a turned box: the general polygon test
            Circle(0.5f),
            Circle(0.05f, {0.3f, 0.1f}),
            Polygon({{0, 0}, {1, 0}, {0.3f, 0.8f}}),
            Polygon({{-0.5f, -0.2f}, {0.1f, -0.6f}, {0.7f, -0.1f}, {0.6f, 0.5f}, {-0.2f, 0.7f}, {-0.6f, 0.3f}})};
}

TEST(ShapeOverlap, KnownPairsTouchAsBox2dSays) {
    // Two unit boxes (skins of 0.01 each): side by side they touch while their outlines are less
    // than 0.02 apart.
    const Shape box = Box(0.5f, 0.5f), circle = Circle(0.5f);
    struct Case {
        const char* what;
        const Shape& a;
        const Shape& b;
        b2Transform xb;
        Overlap expected;
    };
    const Case cases[] = {
        {"boxes deep", box, box, At(0.3f, 0.2f, 0), Overlap::Touching},
        {"boxes face to face, skins crossing", box, box, At(1.01f, 0, 0), Overlap::Touching},
        {"boxes face to face, clearly apart", box, box, At(1.03f, 0, 0), Overlap::Apart},
        {"boxes at their skins' edge", box, box, At(1.02f, 0, 0), Overlap::Unsure},
        {"boxes corner to corner, apart", box, box, At(1.02f, 1.02f, 0), Overlap::Apart},
        {"boxes corner to corner, crossing", box, box, At(0.99f, 0.99f, 0), Overlap::Touching},
        {"box turned onto a corner, apart", box, box, At(0.5f + 0.7072f + 0.05f, 0, 0.785398f), Overlap::Apart},
        {"box turned onto a corner, crossing", box, box, At(0.5f + 0.7071f - 0.05f, 0, 0.785398f), Overlap::Touching},
        {"circles crossing", circle, circle, At(0.99f, 0, 0), Overlap::Touching},
        {"circles apart", circle, circle, At(1.01f, 0, 0), Overlap::Apart},
        {"circles exactly touching", circle, circle, At(1.f, 0, 0), Overlap::Unsure},
        {"circle on a box's corner, apart", box, circle, At(0.5f + 0.37f, 0.5f + 0.37f, 0), Overlap::Apart},
        {"circle on a box's corner, crossing", box, circle, At(0.5f + 0.34f, 0.5f + 0.34f, 0), Overlap::Touching},
        {"circle inside a box", box, circle, At(0.1f, 0, 0), Overlap::Touching},
        {"circle on a box's face, apart", box, circle, At(1.02f, 0.2f, 0), Overlap::Apart},
    };
    for (const Case& c : cases) {
        const Overlap got = QuickOverlap(c.a.get(), At(0, 0, 0), c.b.get(), c.xb);
        EXPECT_EQ(got, c.expected) << c.what;
        if (c.expected != Overlap::Unsure) {
            EXPECT_EQ(Box2d(c.a, At(0, 0, 0), c.b, c.xb), c.expected == Overlap::Touching) << c.what << ": the case itself";
        }
    }
}

TEST(ShapeOverlap, OutlinesTellBoxesCirclesAndOtherShapesApart) {
    EXPECT_EQ(OutlineOf(Box(0.3f, 0.2f, {0.1f, 0.4f}).get()).kind, Outline::Kind::Box);
    const Outline box = OutlineOf(Box(0.3f, 0.2f, {0.1f, 0.4f}).get());
    EXPECT_FLOAT_EQ(box.x, 0.1f);
    EXPECT_FLOAT_EQ(box.y, 0.4f);
    EXPECT_FLOAT_EQ(box.halfX, 0.3f);
    EXPECT_FLOAT_EQ(box.halfY, 0.2f);
    EXPECT_FLOAT_EQ(box.skin, b2_polygonRadius);
    EXPECT_EQ(OutlineOf(Box(0.3f, 0.2f, {0, 0}, 0.5f).get()).kind, Outline::Kind::Other);
    EXPECT_EQ(OutlineOf(Polygon({{0, 0}, {1, 0}, {0.3f, 0.8f}}).get()).kind, Outline::Kind::Other);
    EXPECT_EQ(OutlineOf(Circle(0.4f).get()).kind, Outline::Kind::Circle);
    b2EdgeShape edge;
    edge.SetTwoSided({0, 0}, {1, 0});
    EXPECT_EQ(OutlineOf(edge).kind, Outline::Kind::Other);
    EXPECT_EQ(QuickOverlap(edge, At(0, 0, 0), Circle(0.5f).get(), At(0.5f, 0.2f, 0)), Overlap::Unsure) << "shapes it has no test for";
}

TEST(ShapeOverlap, EveryPairAgreesWithBox2dAroundTheMomentTheyMeet) {
    // For each pair of shapes, turned at random and approaching from a random side, find where
    // Box2D's answer turns, then test steps around that point from a float's width to far off,
    // and poses spread over the whole neighbourhood, at the game's scale and a thousand units out.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const std::vector<Shape> shapes = Shapes();
    Tally nearby, scattered;
    for (float origin : {0.f, 12.f, 1000.f}) {
        for (size_t i = 0; i < shapes.size(); ++i)
            for (size_t j = i; j < shapes.size(); ++j) {
                for (int trial = 0; trial < 16; ++trial) {
                    const float angleA = trial % 4 == 0 ? 0.f : unit(rng) * 6.2832f;
                    const float angleB = trial % 3 == 0 ? angleA : unit(rng) * 6.2832f;
                    const float dir = unit(rng) * 6.2832f;
                    const b2Vec2 heading(std::cos(dir), std::sin(dir));
                    const b2Transform xa = At(origin, -origin * 0.5f, angleA);
                    auto placed = [&](float t) { return At(origin + heading.x * t, -origin * 0.5f + heading.y * t, angleB); };
                    // Far enough to be apart, then halve toward the turning point.
                    float lo = 0, hi = 40;
                    if (!Box2d(shapes[i], xa, shapes[j], placed(lo))) continue;  // a shape whose middle lies outside it
                    for (int k = 0; k < 60; ++k) {
                        const float mid = (lo + hi) * 0.5f;
                        (Box2d(shapes[i], xa, shapes[j], placed(mid)) ? lo : hi) = mid;
                    }
                    const std::string where = shapes[i].name + " and " + shapes[j].name + " at " + std::to_string(origin) + ", trial " +
                                              std::to_string(trial);
                    for (float step : {1e-7f, 1e-5f, 1e-3f, 3e-2f})
                        for (int k = -12; k <= 12; ++k) {
                            const float t = lo + float(k) * step * (1 + origin);
                            Check(shapes[i], xa, shapes[j], placed(t), nearby, where + ", offset " + std::to_string(t - lo));
                        }
                    for (int k = 0; k < 40; ++k) {
                        const b2Transform xb = At(origin + (unit(rng) - 0.5f) * 4, -origin * 0.5f + (unit(rng) - 0.5f) * 4, unit(rng) * 6.2832f);
                        Check(shapes[i], xa, shapes[j], xb, scattered, where + ", scattered");
                    }
                    if (HasFailure()) return;
                }
            }
    }
    // Poses spread around are answered quickly; only those next to the turning point are left to Box2D.
    EXPECT_GT(scattered.decided, 20 * scattered.unsure) << scattered.decided << " decided, " << scattered.unsure << " left to Box2D";
    EXPECT_GT(nearby.decided, 0);
    EXPECT_GT(nearby.unsure, 0);
}

}  // namespace
