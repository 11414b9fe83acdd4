#pragma once
// Fitting the fixed logical screen into a window of any size, with bars on the long sides.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace engine {

struct Letterbox {
    Rect view;         // where the logical screen lands, in window units
    float scale = 1;   // window units per logical pixel

    // Same fit as SDL_RenderSetLogicalSize without integer scaling: largest uniform scale, centred.
    static Letterbox Fit(float windowW, float windowH, float logicalW = kLogicalWidth, float logicalH = kLogicalHeight) {
        Letterbox l;
        if (windowW <= 0 || windowH <= 0 || logicalW <= 0 || logicalH <= 0) return l;
        l.scale = std::min(windowW / logicalW, windowH / logicalH);
        l.view.w = logicalW * l.scale;
        l.view.h = logicalH * l.scale;
        l.view.x = (windowW - l.view.w) * 0.5f;
        l.view.y = (windowH - l.view.h) * 0.5f;
        return l;
    }

    // A window point to a logical point; points on the bars clamp to the nearest edge.
    Vec2 ToLogical(Vec2 window) const {
        if (scale <= 0) return {};
        float lw = view.w / scale, lh = view.h / scale;
        return {std::clamp((window.x - view.x) / scale, 0.f, lw), std::clamp((window.y - view.y) / scale, 0.f, lh)};
    }
    Vec2 ToWindow(Vec2 logical) const { return {view.x + logical.x * scale, view.y + logical.y * scale}; }
};

}  // namespace engine
