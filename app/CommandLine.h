#pragma once
// The command line of the game binary (see docs/driver.md).
#include <optional>
#include <string>

#include "app/Game.h"

enum class Mode { Window, Headless, Screenshot, Bot };

struct CommandLine {
    Mode mode = Mode::Window;
    GameOptions game;
    std::string script;        // --script FILE, or "-" for standard input
    std::string screenshot;    // --screenshot FILE.png
    std::string cacheDir;      // --cache-dir DIR: generated media (empty: the user's cache folder; "-": none)
    int frames = 1;            // --frames N before the screenshot
    int shotWidth = 0;         // --size WxH: the screenshot as a window of that size shows the frame
    int shotHeight = 0;
    int botRuns = 0;           // --runs N (bot)
    double botMinutes = 0;     // --minutes M of game time (bot)
    std::string botDifficulty = "normal";
    bool headless = false;     // --headless (the bot plays in a window without it)
    bool help = false;
};

// Fills `out`; on a bad option returns false with the reason in `error`.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* UsageText();
