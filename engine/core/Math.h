#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// 2D affine transform: p' = [a c; b d] p + (tx, ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine Make(Vec2 pos, float degrees, Vec2 scale) {
        float r = degrees * kDegToRad, cs = 1, sn = r;  // cos(±0) is 1 and sin(±0) is ±0, exactly
        if (r != 0) cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Read as a rotation of a scale, R(angle)·S(sx, sy), with a mirror always on x: a plain mirror
    // (sx < 0) reads 0, not the half turn its x axis alone would suggest.
    // Both are remembered for recently read matrices (bit for bit): many objects share one turn.
    float angleDegrees() const;
    // The signed (sx, sy) of that reading: sx is negative when mirrored.
    Vec2 scale() const;
    // std::atan2, with the unturned case answered without the call: atan2(±0, x > 0) is ±0 exactly.
    static float Atan2(float y, float x) { return y == 0 && x > 0 ? y : std::atan2(y, x); }
};

}  // namespace engine
