#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Driver.h"
#include "app/Game.h"
#include "app/GameView.h"
#include "app/Modes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// The frame as a window of width x height shows it: scaled smoothly to the largest size that fits,
// centred between black bars.
bool SaveScaled(engine::Renderer& renderer, int width, int height, const std::string& path, std::string* error) {
    engine::Image frame;
    if (!renderer.ReadFrame(frame)) return *error = "can't read the frame", false;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32, frame.width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = src && dst;
    if (ok) {
        SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 0, 0, 0));
        const double scale = std::min(double(width) / frame.width, double(height) / frame.height);
        SDL_Rect fit{0, 0, int(frame.width * scale + 0.5), int(frame.height * scale + 0.5)};
        fit.x = (width - fit.w) / 2;
        fit.y = (height - fit.h) / 2;
        // A whole-number scale copies pixels (as sharp as the frame and far smaller as a file); any other is smoothed.
        const bool whole = fit.w % frame.width == 0 && fit.h % frame.height == 0;
        ok = (whole ? SDL_BlitScaled(src, nullptr, dst, &fit) : SDL_SoftStretchLinear(src, nullptr, dst, &fit)) == 0;
        // The frame is opaque: a file without an alpha channel says the same in a quarter less.
        SDL_Surface* rgb = ok ? SDL_ConvertSurfaceFormat(dst, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
        ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
        if (rgb) SDL_FreeSurface(rgb);
    }
    if (!ok) *error = "could not write '" + path + "': " + SDL_GetError();
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    return ok;
}

}  // namespace

int RunScreenshot(const CommandLine& cl) {
    Game game(cl.game);
    Driver driver(game, std::cout);
    int status = 0;
    if (!cl.script.empty()) {
        std::ifstream in(cl.script);
        if (!in) {
            std::cerr << "veldrake: can't read the script " << cl.script << "\n";
            return 2;
        }
        std::ostringstream quiet;
        Driver scripted(game, quiet);
        status = scripted.Run(in);
        if (status) std::cerr << quiet.str();
    }
    game.Frames(cl.frames);
    std::string error;
    auto renderer = engine::Renderer::CreateOffscreen(&error);
    if (!renderer) {
        std::cerr << "veldrake: can't draw off-screen: " << error << "\n";
        return 2;
    }
    PrepareRenderer(*renderer);
    renderer->Draw(game.engine().scene);
    // Without --size, the frame at its own size; either way an opaque file with no alpha channel.
    const int width = cl.shotWidth > 0 ? cl.shotWidth : engine::kLogicalWidth;
    const int height = cl.shotWidth > 0 ? cl.shotHeight : engine::kLogicalHeight;
    if (!SaveScaled(*renderer, width, height, cl.screenshot, &error)) {
        std::cerr << "veldrake: " << error << "\n";
        return 2;
    }
    std::cout << "saved " << cl.screenshot << "\n";
    return status;
}
