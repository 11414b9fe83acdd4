#include <SDL.h>

#include <iostream>
#include <sstream>

#include "app/Driver.h"
#include "app/Game.h"
#include "app/GameView.h"
#include "app/Modes.h"
#include "engine/audio/MixerBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/ConsoleOverlay.h"
#include "engine/render/Renderer.h"

int RunWindow(const CommandLine& cl) {
    std::string why;
    if (!engine::DisplayAvailable(&why)) {
        std::cerr << "veldrake: can't open a window: " << why
                  << ". Without a display, use --headless or --screenshot FILE.png (see docs/driver.md).\n";
        return 2;
    }
    GameOptions options = cl.game;
    if (options.dataDir.empty()) {
        if (char* pref = SDL_GetPrefPath("Veldrake", "Veldrake")) {
            options.dataDir = pref;
            SDL_free(pref);
        }
    }
    std::string error;
    auto platform = engine::Platform::Open({}, &error);
    if (!platform) {
        std::cerr << "veldrake: can't open a window: " << error << "\n";
        return 2;
    }
    auto renderer = engine::Renderer::CreateForWindow(platform->window(), &error);
    if (!renderer) {
        std::cerr << "veldrake: can't draw in the window: " << error << "\n";
        return 2;
    }
    PrepareRenderer(*renderer);

    Game game(options);
    game.engine().device.openUrl = engine::OpenInBrowser;
    if (auto mixer = engine::MixerBackend::Open(&error)) game.engine().audio.SetBackend(std::move(mixer));
    else std::cerr << "veldrake: " << error << "; playing without sound\n";

    // The same commands as the headless driver, one line at a time.
    engine::ConsoleOverlay console;
    console.run = [&game](const std::string& line) {
        std::ostringstream out;
        Driver(game, out).Line(line);
        std::string s = out.str();
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    };
    platform->events.console = &console;
    platform->events.onDeviceReset = [&renderer] { renderer->ReloadTextures(); };
    platform->events.onLeave = [&game] { game.Leave(); };
    engine::RunWindowed(game.engine(), *platform, *renderer);
    return 0;
}
