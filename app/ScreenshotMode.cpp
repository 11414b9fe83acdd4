/*
 * Plays an optional script, steps some more frames, then draws the scene off-screen and saves it
 * as a PNG.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Driver.h"
#include "app/Game.h"
#include "app/GameView.h"
#include "app/Modes.h"
#include "engine/render/Renderer.h"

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
        // The script's answers are held back and shown on the error stream only if a command
        // failed. The picture is still taken then, and the script's status is returned at the end.
        std::ostringstream quiet;
        Driver scripted(game, quiet);
        status = scripted.Run(in);
        if (status) std::cerr << quiet.str();
    }
    // Frames after the script let its last touch or press take effect before the picture.
    game.Frames(cl.frames);
    std::string error;
    auto renderer = engine::Renderer::CreateOffscreen(&error);
    if (!renderer) {
        std::cerr << "veldrake: can't draw off-screen: " << error << "\n";
        return 2;
    }
    PrepareRenderer(*renderer);
    renderer->Draw(game.engine().scene);
    if (!renderer->SavePng(cl.screenshot, &error)) {
        std::cerr << "veldrake: " << error << "\n";
        return 2;
    }
    std::cout << "saved " << cl.screenshot << "\n";
    return status;
}
