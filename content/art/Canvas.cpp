/*
 * Rasterises signed-distance shapes into a float canvas and converts it to 8-bit ARGB pixels.
 * Shape builders pair a distance function with a bounding box, paints give a colour for a point,
 * and the fills sample both at pixel centres, using the box only to limit their loops. Colours
 * passed in and read out are straight, while the stored ones are multiplied by alpha. When a strip
 * is open on the thread, the first canvas made claims it and holds only its rows. Work that needs
 * other rows marks the strip spoilt.
 */
#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Xor-shifts and multiplications by odd constants can each be undone, so two different inputs
// never give the same output.
uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

float lattice(int x, int y, uint32_t seed) {
    // Hashing y and the seed first, then mixing in x, keeps (x, y) and (y, x) unrelated. Negative
    // coordinates wrap to unsigned values, which is well defined.
    uint32_t h = mixBits(uint32_t(x) * 0x9E3779B1U ^ mixBits(uint32_t(y) * 0x85EBCA77U ^ seed));
    // A float holds 24-bit integers exactly, so the result covers 0 to 1 with both ends possible.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a visible crease.
float smooth(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

Color hex(uint32_t rgb, float a) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, a};
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color lighten(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
Color darken(Color c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }
Color alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

Paint linear(Vec p0, Color c0, Vec p1, Color c1) {
    float dx = p1.x - p0.x, dy = p1.y - p0.y;
    // The floor avoids dividing by zero when both points coincide; the paint is then c0
    // everywhere.
    float len2 = std::max(1e-6f, dx * dx + dy * dy);
    // Projects the point onto the line from p0 to p1. From y 4 to y 28, a point at y 16 gives 12 *
    // 24 / 576 = 0.5, an even mix.
    return [=](float x, float y) { return mix(c0, c1, clamp01(((x - p0.x) * dx + (y - p0.y) * dy) / len2)); };
}

Paint vertical(float y0, Color c0, float y1, Color c1) { return linear({0, y0}, c0, {0, y1}, c1); }

Paint radial(Vec centre, float radius, Color inner, Color outer) {
    return [=](float x, float y) { return mix(inner, outer, clamp01(length(x - centre.x, y - centre.y) / radius)); };
}

// Needs at least one stop. Above the first and below the last the end colours continue; two stops
// at the same y make a hard edge.
Paint vstops(std::vector<std::pair<float, Color>> stops) {
    return [stops = std::move(stops)](float, float y) {
        if (y <= stops.front().first) return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (y <= stops[i].first) {
                float t = (y - stops[i - 1].first) / std::max(1e-6f, stops[i].first - stops[i - 1].first);
                return mix(stops[i - 1].second, stops[i].second, t);
            }
        }
        return stops.back().second;
    };
}

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return length(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

// An estimate of the distance: k0 is 1 on the edge, and dividing by k1 turns the excess into
// pixels. With rx 10, a point 12 to the right of the centre gives 1.2 * 0.2 / 0.12 = 2. At the
// centre k1 is zero, hence the early return.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                float px = (x - cx) / rx, py = (y - cy) / ry;
                float k0 = length(px, py);
                float k1 = length(px / rx, py / ry);
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.f) / k1;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape box(float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    // A radius above half the shorter side would push the corner circles past each other, so it
    // stops at a pill shape.
    radius = std::min(radius, std::min(hx, hy));
    return {[=](float x, float y) {
                float qx = std::fabs(x - cx) - hx + radius, qy = std::fabs(y - cy) - hy + radius;
                // The first term measures from the outside to the nearest edge or corner, the
                // second is the negative depth inside; at most one of them is non-zero.
                return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
            },
            x0, y0, x1, y1};
}

// Needs at least one point. The bounds are taken before the points move into the distance
// function, as v is empty for use afterwards.
Shape polygon(std::vector<Vec> v) {
    Shape s;
    s.x0 = s.x1 = v[0].x;
    s.y0 = s.y1 = v[0].y;
    for (auto& p : v) {
        s.x0 = std::min(s.x0, p.x);
        s.x1 = std::max(s.x1, p.x);
        s.y0 = std::min(s.y0, p.y);
        s.y1 = std::max(s.y1, p.y);
    }
    s.sdf = [v = std::move(v)](float x, float y) {
        size_t n = v.size();
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float sgn = 1.f;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float t = clamp01((wx * ex + wy * ey) / std::max(1e-9f, ex * ex + ey * ey));
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // Counts the edges crossed by a horizontal ray, each crossing flipping the sign. The
            // test includes one end of an edge in y and not the other, so a vertex shared by two
            // edges isn't counted twice.
            bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sgn = -sgn;
        }
        return sgn * std::sqrt(d);
    };
    return s;
}

Shape capsule(Vec a, Vec b, float r) {
    return {[=](float x, float y) {
                float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
                // Finds the nearest place on the segment, clamped to its ends. When a equals b
                // this gives 0 and the capsule becomes a circle.
                float h = clamp01((px * bx + py * by) / std::max(1e-9f, bx * bx + by * by));
                return length(px - bx * h, py - by * h) - r;
            },
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}

Shape unite(Shape a, Shape b) {
    return {[a = a.sdf, b = b.sdf](float x, float y) { return std::min(a(x, y), b(x, y)); }, std::min(a.x0, b.x0),
            std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape subtract(Shape a, Shape b) {
    // Cutting can only shrink a, so its box still holds the result.
    return {[a = a.sdf, b = b.sdf](float x, float y) { return std::max(a(x, y), -b(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}

Shape intersect(Shape a, Shape b) {
    // If the two boxes don't overlap, the result has a minimum above its maximum.
    return {[a = a.sdf, b = b.sdf](float x, float y) { return std::max(a(x, y), b(x, y)); }, std::max(a.x0, b.x0),
            std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Shape inflate(Shape s, float d) {
    return {[f = s.sdf, d](float x, float y) { return f(x, y) - d; }, s.x0 - d, s.y0 - d, s.x1 + d, s.y1 + d};
}

Shape ring(Shape s, float width) {
    float h = width * 0.5f;
    // The band is centred on the old edge: width 6 on a circle of radius 44 covers radii 41 to 47.
    return {[f = s.sdf, h](float x, float y) { return std::fabs(f(x, y)) - h; }, s.x0 - h, s.y0 - h, s.x1 + h,
            s.y1 + h};
}

Shape moved(Shape s, float dx, float dy) {
    // The sample point moves back by the offset while the box moves forward.
    return {[f = s.sdf, dx, dy](float x, float y) { return f(x - dx, y - dy); }, s.x0 + dx, s.y0 + dy, s.x1 + dx,
            s.y1 + dy};
}

float noise(float x, float y, uint32_t seed) {
    // Floor, unlike a cast to int, rounds negative coordinates down, so the fractions below stay
    // between 0 and 1 there too.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = smooth(x - fx), ty = smooth(y - fy);
    float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed, so the layers don't line up at the origin.
        sum += noise(x, y, seed + uint32_t(i) * 101U) * amp;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights, 0.9375 for four octaves, brings the sum back to the 0 to 1
    // range. At least one octave is needed.
    return sum / norm;
}

uint32_t hashName(const char* s) {
    uint32_t h = 2166136261U;
    // FNV-1a. The cast to uint8_t gives the same hash whether char is signed or not.
    for (; *s; ++s) h = (h ^ uint8_t(*s)) * 16777619U;
    return h;
}

namespace {
// Per thread, so threads can draw different strips at once; null means canvases hold all their
// rows.
thread_local Strip* openStrip = nullptr;
}

// Scopes nest: the destructor puts back the strip that was open before, so they must end in
// reverse order on the thread that opened them.
StripScope::StripScope(Strip& s) : outer_(openStrip) { openStrip = &s; }
StripScope::~StripScope() { openStrip = outer_; }

Canvas::Canvas(int w, int h) : w_(w), h_(h), r0_(0), r1_(h) {
    // Only the first canvas takes the strip. Helper canvases made later in the same generator are
    // whole and can be blitted or glowed as usual.
    if (openStrip && !openStrip->taken) {
        openStrip->taken = true;
        strip_ = openStrip;
        // The strip may start above row 0 or end below the last row, as the catalog adds two rows
        // each side. Clamping r1_ from r0_ keeps the count from going negative; a strip with no
        // rows holds no pixels.
        r0_ = std::clamp(strip_->y0, 0, std::max(0, h));
        r1_ = std::clamp(strip_->y1, r0_, std::max(0, h));
    }
    px_.resize(size_t(std::max(0, w)) * size_t(std::max(0, r1_ - r0_)));
}

void Canvas::spoil() const {
    if (strip_) strip_->spoilt = true;
}

void Canvas::fill(const Shape& s, const Paint& p, float opacity) {
    // The margin of two pixels leaves room for the soft edge, and the rows are cut to those held,
    // which at() relies on.
    int xa = std::max(0, int(std::floor(s.x0)) - 2), xb = std::min(w_ - 1, int(std::ceil(s.x1)) + 2);
    int ya = std::max(r0_, int(std::floor(s.y0)) - 2), yb = std::min(r1_ - 1, int(std::ceil(s.y1)) + 2);
    for (int y = ya; y <= yb; ++y) {
        for (int x = xa; x <= xb; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // Turns distance into coverage across one pixel: -0.5 gives 1, 0 gives 0.5 and 0.5
            // gives 0.
            float cov = clamp01(0.5f - s.sdf(fx, fy));
            if (cov <= 0.f) continue;
            Color c = p(fx, fy);
            float a = clamp01(c.a * cov * opacity);
            Color& d = at(x, y);
            // Source-over with a premultiplied target: the straight paint colour is multiplied by
            // a here.
            d.r = c.r * a + d.r * (1 - a);
            d.g = c.g * a + d.g * (1 - a);
            d.b = c.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
    }
}

void Canvas::fillAtop(const Shape& s, const Paint& p, float opacity) {
    int xa = std::max(0, int(std::floor(s.x0)) - 2), xb = std::min(w_ - 1, int(std::ceil(s.x1)) + 2);
    int ya = std::max(r0_, int(std::floor(s.y0)) - 2), yb = std::min(r1_ - 1, int(std::ceil(s.y1)) + 2);
    for (int y = ya; y <= yb; ++y) {
        for (int x = xa; x <= xb; ++x) {
            Color& d = at(x, y);
            if (d.a <= 0.f) continue;
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            float cov = clamp01(0.5f - s.sdf(fx, fy));
            if (cov <= 0.f) continue;
            Color c = p(fx, fy);
            float a = clamp01(c.a * cov * opacity);
            // Source-atop: the colour changes, the coverage stays.
            d.r = c.r * a * d.a + d.r * (1 - a);
            d.g = c.g * a * d.a + d.g * (1 - a);
            d.b = c.b * a * d.a + d.b * (1 - a);
        }
    }
}

void Canvas::paintAll(const Paint& p) {
    for (int y = r0_; y < r1_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color c = p(float(x) + 0.5f, float(y) + 0.5f);
            // Replaces what was there instead of blending, so a translucent paint leaves a
            // translucent canvas.
            at(x, y) = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
}

void Canvas::halo(Color c, float radius, bool soft) {
    if (strip_) return spoil();  // reaches rows around each pixel
    std::vector<float> o(px_.size(), 0.f);
    int R = int(std::ceil(radius)) + 1;
    // Indexes from row 0, which holds only because strips have returned above. Pixels beyond the
    // canvas count as empty.
    auto alphaAt = [&](int x, int y) { return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.f : px_[size_t(y) * size_t(w_) + size_t(x)].a; };
    std::vector<float> kernel(size_t(2 * R + 1) * size_t(2 * R + 1));
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            float dist = length(float(dx), float(dy));
            // The soft kernel falls off as a square; the hard one stays full up to the radius less
            // half a pixel. With radius 2, distances 1, 2 and 3 give 1, 0.5 and 0.
            float f = soft ? (dist < radius ? (1.f - dist / radius) * (1.f - dist / radius) : 0.f)
                           : clamp01(radius + 0.5f - dist);
            kernel[size_t(dy + R) * size_t(2 * R + 1) + size_t(dx + R)] = f;
        }
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float a = alphaAt(x, y);
            if (a <= 0.01f) continue;
            // Skips pixels surrounded by opaque ones, saving the kernel loop for the inside of
            // large shapes.
            if (a >= 0.99f && alphaAt(x - 1, y) >= 0.99f && alphaAt(x + 1, y) >= 0.99f && alphaAt(x, y - 1) >= 0.99f &&
                alphaAt(x, y + 1) >= 0.99f)
                continue;
            for (int dy = -R; dy <= R; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h_) continue;
                for (int dx = -R; dx <= R; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w_) continue;
                    float v = a * kernel[size_t(dy + R) * size_t(2 * R + 1) + size_t(dx + R)];
                    float& t = o[size_t(yy) * size_t(w_) + size_t(xx)];
                    // Keeps the strongest contribution, not the sum, so the band doesn't thicken
                    // where many edge pixels reach.
                    if (v > t) t = v;
                }
            }
        }
    for (size_t i = 0; i < px_.size(); ++i) {
        // Only the uncovered share of each pixel takes the colour, which puts the band beneath the
        // drawing.
        float a = o[i] * c.a * (1.f - px_[i].a);
        if (a <= 0.f) continue;
        px_[i].r += c.r * a;
        px_[i].g += c.g * a;
        px_[i].b += c.b * a;
        px_[i].a += a;
    }
}

void Canvas::outline(Color c, float radius) { halo(c, radius, false); }
void Canvas::glow(Color c, float radius) { halo(c, radius, true); }

void Canvas::blit(const Canvas& src, int dx, int dy, float opacity, bool mirror) {
    // A source holding only some rows can't be copied in full, so both strips are marked. A whole
    // source onto a strip is fine: rows not held are skipped.
    if (src.strip_) return spoil(), src.spoil();
    for (int y = 0; y < src.h_; ++y) {
        int ty = y + dy;
        if (ty < r0_ || ty >= r1_) continue;
        for (int x = 0; x < src.w_; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= w_) continue;
            // Mirroring flips the column read, so the copy still lands at dx. Source colours are
            // already premultiplied and need only the opacity.
            const Color& s = src.px_[size_t(y) * size_t(src.w_) + size_t(mirror ? src.w_ - 1 - x : x)];
            if (s.a <= 0.f) continue;
            Color& d = at(tx, ty);
            float k = 1.f - s.a * opacity;
            d.r = s.r * opacity + d.r * k;
            d.g = s.g * opacity + d.g * k;
            d.b = s.b * opacity + d.b * k;
            d.a = s.a * opacity + d.a * k;
        }
    }
}

void Canvas::adjust(const std::function<Color(Color, int, int)>& f) {
    for (int y = r0_; y < r1_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color& d = at(x, y);
            Color c = get(x, y);
            Color n = f(c, x, y);
            // Alpha is clamped first because the colours are then multiplied by it for storage.
            n.a = clamp01(n.a);
            d = {clamp01(n.r) * n.a, clamp01(n.g) * n.a, clamp01(n.b) * n.a, n.a};
        }
}

Color Canvas::get(int x, int y) const {
    // Rows above or below a whole canvas read as transparent too. Columns aren't checked, so x
    // must be inside the width.
    if (y < r0_ || y >= r1_) return spoil(), Color{};
    const Color& d = at(x, y);
    if (d.a <= 0.f) return {0, 0, 0, 0};
    return {d.r / d.a, d.g / d.a, d.b / d.a, d.a};
}

engine::Image Canvas::toImage() const {
    engine::Image img(w_, h_);
    if (strip_) spoil();
    else toRows(0, h_, img.pixels.data());
    return img;
}

void Canvas::toRows(int y0, int y1, uint32_t* out) const {
    // Rounds to nearest: 0.5 becomes 127.5 and then 128.
    auto q = [](float v) { return uint32_t(std::lround(clamp01(v) * 255.f)); };
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w_; ++x) {
            Color c = get(x, y);
            if (c.a <= 0.f) {
                // Transparent pixels take their neighbours' colour so filtering leaves no dark fringe.
                float r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= w_ || yy >= h_) continue;
                        // This neighbour exists in the sprite but isn't held, so the colour could
                        // differ from a whole drawing. Asking for rows one inside the strip avoids
                        // it.
                        if (yy < r0_ || yy >= r1_) {
                            spoil();
                            continue;
                        }
                        const Color& d = at(xx, yy);
                        r += d.r;
                        g += d.g;
                        b += d.b;
                        n += d.a;
                    }
                // Summed premultiplied colour over summed alpha weights each neighbour by its
                // coverage; alpha itself stays 0.
                if (n > 0.f) c = {r / n, g / n, b / n, 0.f};
            }
            *out++ = (q(c.a) << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
        }
}

}  // namespace content::art
