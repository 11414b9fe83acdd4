#pragma once
// Drawing primitives for generated sprites: antialiased shapes from signed distances,
// paints (solid, gradients, textures), silhouette outlines and glows, noise.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/media/Image.h"

namespace content::art {

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

Color hex(uint32_t rgb, float a = 1.f);
Color mix(Color a, Color b, float t);
Color lighten(Color c, float t);
Color darken(Color c, float t);
Color alpha(Color c, float a);

struct Vec {
    float x = 0, y = 0;
};

using Paint = std::function<Color(float x, float y)>;
Paint solid(Color c);
Paint linear(Vec p0, Color c0, Vec p1, Color c1);
Paint vertical(float y0, Color c0, float y1, Color c1);
Paint radial(Vec centre, float radius, Color inner, Color outer);
// Colour stops along y: each pair is (y, colour), ascending y.
Paint vstops(std::vector<std::pair<float, Color>> stops);

// A region: signed distance in pixels (negative inside) and a bounding box.
struct Shape {
    std::function<float(float, float)> sdf;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape box(float x0, float y0, float x1, float y1, float radius = 0.f);
Shape polygon(std::vector<Vec> pts);
Shape capsule(Vec a, Vec b, float r);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape inflate(Shape s, float d);
Shape ring(Shape s, float width);
Shape moved(Shape s, float dx, float dy);

// Smooth value noise in [0, 1] and its fractal sum.
float noise(float x, float y, uint32_t seed);
float fbm(float x, float y, uint32_t seed, int octaves = 4);
uint32_t hashName(const char* s);

// A big sprite is drawn a strip of rows at a time (content/art/Catalog.cpp): while a strip is open
// on a thread, the first canvas made there holds only rows [y0, y1) and draws only those, exactly as
// the whole canvas would. What needs rows it does not hold (an outline or glow, a pixel read from
// outside, a blit from it) marks the strip spoilt, and the sprite is then drawn whole.
struct Strip {
    int y0 = 0, y1 = 0;
    bool taken = false;
    bool spoilt = false;
};
class StripScope {
public:
    explicit StripScope(Strip& s);
    ~StripScope();
    StripScope(const StripScope&) = delete;
    StripScope& operator=(const StripScope&) = delete;

private:
    Strip* outer_;
};

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Shape& s, const Paint& p, float opacity = 1.f);
    void fill(const Shape& s, Color c, float opacity = 1.f) { fill(s, solid(c), opacity); }
    // Paints only over what is already drawn (shading and texture inside a silhouette).
    void fillAtop(const Shape& s, const Paint& p, float opacity = 1.f);
    void fillAtop(const Shape& s, Color c, float opacity = 1.f) { fillAtop(s, solid(c), opacity); }
    // Covers the whole canvas.
    void paintAll(const Paint& p);

    // A band of colour around the silhouette, drawn beneath it.
    void outline(Color c, float radius);
    // A soft halo around the silhouette, drawn beneath it.
    void glow(Color c, float radius);

    void blit(const Canvas& src, int dx, int dy, float opacity = 1.f, bool mirror = false);
    // Per-pixel colour change; alpha is kept unless the function changes it.
    void adjust(const std::function<Color(Color, int x, int y)>& f);

    Color get(int x, int y) const;
    engine::Image toImage() const;
    // Rows [y0, y1) as pixels (w * (y1 - y0) of them); a strip's canvas gives rows one inside its own.
    void toRows(int y0, int y1, uint32_t* out) const;
    // Whether this is the canvas drawing `s` (the one a sprite's generator returned, for the catalog).
    bool drawing(const Strip& s) const { return strip_ == &s; }

private:
    void halo(Color c, float radius, bool soft);
    Color& at(int x, int y) { return px_[size_t(y - r0_) * size_t(w_) + size_t(x)]; }
    const Color& at(int x, int y) const { return px_[size_t(y - r0_) * size_t(w_) + size_t(x)]; }
    void spoil() const;
    int w_, h_;
    int r0_ = 0, r1_ = 0;       // the rows held: all of them unless drawing a strip
    Strip* strip_ = nullptr;
    std::vector<Color> px_;  // premultiplied
};

}  // namespace content::art
