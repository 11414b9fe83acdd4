#include <SDL.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/AudioOpener.h"
#include "app/DesktopWindow.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "app/GameView.h"
#include "app/Modes.h"
#include "app/WindowSession.h"
#include "engine/platform/Platform.h"
#include "engine/render/ConsoleOverlay.h"
#include "engine/render/Renderer.h"
#include "game/ui/PauseController.h"

int RunWindow(const CommandLine& cl) {
    std::string why;
    // The display stays connected for the window below: connecting is a good part of the start.
    if (!engine::DisplayAvailable(&why, /*keepVideo=*/true)) {
        std::cerr << "veldrake: can't open a window: " << why
                  << ". Without a display, use --headless or --screenshot FILE.png (see docs/driver.md).\n";
        return 2;
    }
    GameOptions options = cl.game;
    // A script, like headless, starts from a fresh record unless told where one is.
    if (options.dataDir.empty() && cl.script.empty()) {
        if (char* pref = SDL_GetPrefPath("Veldrake", "Veldrake")) {
            options.dataDir = pref;
            SDL_free(pref);
        }
    }
    std::string error;
    // The window opens as it was left (window.json beside the record).
    std::string problem;
    std::optional<WindowPlace> place = ReadWindowPlace(options.dataDir, &problem);
    if (!problem.empty()) std::cerr << "veldrake: " << problem << "; the window opens at its usual size\n";
    engine::WindowOptions windowOptions;
    if (place) {
        windowOptions.width = place->width;
        windowOptions.height = place->height;
    }

    std::ifstream scriptFile;
    if (!cl.script.empty() && cl.script != "-") {
        scriptFile.open(cl.script);
        if (!scriptFile) {
            std::cerr << "veldrake: can't read the script " << cl.script << "\n";
            return 2;
        }
    }

    auto platform = engine::Platform::Open(windowOptions, &error);
    if (!platform) {
        std::cerr << "veldrake: can't open a window: " << error << "\n";
        return 2;
    }
    TraceStart("window made");
    AudioOpener audio;  // the sound device opens meanwhile; the game takes it between two frames
    auto renderer = engine::Renderer::CreateForWindow(platform->window(), &error);
    if (!renderer) {
        std::cerr << "veldrake: can't draw in the window: " << error << "\n";
        return 2;
    }
    PrepareRenderer(*renderer);
    TraceStart("window open");

    Game game(options);
    game.engine().device.openUrl = engine::OpenInBrowser;
    TraceStart("game built");
    // The art's workers start only now: started before the renderer, they slowed its creation by
    // more than they gained (both fault in fresh memory in the one process).
    WindowSession session(game, *platform, *renderer, MediaFolder(cl.cacheDir));
    session.beforeFrame = [&audio, &game] { audio.Attach(game.engine().audio); };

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

    // Escape (a phone's back key) is the game's back key; focus loss and the background pause a run.
    DesktopWindow desktop(platform->window(), game.engine().input, &console);
    if (place) desktop.Restore(*place);
    platform->events.onBack = [] { PauseController::Instance()->Back(); };
    PauseController::Instance()->quitApp = [&platform] { platform->events.quit = true; };
    game.engine().onInput = [ui = game.engine().onInput, &desktop] {
        if (desktop.TakeFocusLost()) PauseController::Instance()->FocusLost();
        if (ui) ui();
    };
    if (!session.ShowCover()) return 0;
    int status = 0;
    if (!cl.script.empty()) status = session.RunScript(cl.script == "-" ? std::cin : static_cast<std::istream&>(scriptFile), std::cout, cl.script == "-");
    else session.Play();
    if (!WriteWindowPlace(options.dataDir, desktop.Current(), &problem)) std::cerr << "veldrake: " << problem << "\n";
    return status;
}
