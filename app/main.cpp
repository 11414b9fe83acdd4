// The game binary: a window to play in, or headless for scripts, screenshots and the bot.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Modes.h"
#include "content/scene/Tuning.h"
#include "engine/core/HeapCount.h"

namespace {
// With VELDRAKE_TRACE_START the binary counts its operator new (app/CountingNew.cpp).
struct HeapReport {
    // Prints the peaks in units of 1 << 20 bytes, so 3145728 bytes read as 3.00 MB. Nothing is
    // printed when counting is off.
    ~HeapReport() {
        if (!engine::heap::Counting()) return;
        std::fprintf(stderr, "veldrake: memory: game heap at most %.2f MB, the driver's new at most %.2f MB\n",
                     double(engine::heap::Game().peak) / (1 << 20), double(engine::heap::Driver().peak) / (1 << 20));
    }
};
}  // namespace

int main(int argc, char** argv) {
    // Declared first so that it is destroyed last: its report comes after the chosen mode has
    // returned and the other locals are gone, on every return path below.
    HeapReport report;
    CommandLine cl;
    std::string error;
    // A bad command line sends the usage to stderr and exits with 2; asked-for help goes to stdout
    // and exits with 0.
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "veldrake: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (cl.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    // Only ContentError is turned into an exit code here; other exceptions pass through.
    try {
        switch (cl.mode) {
            case Mode::Headless: return RunHeadless(cl);
            case Mode::Screenshot: return RunScreenshot(cl);
            case Mode::Bot: return RunBot(cl);
            case Mode::Window: return RunWindow(cl);
        }
    } catch (const content::ContentError& e) {
        std::fprintf(stderr, "veldrake: bad tuning: %s\n", e.what());
        return 2;
    }
    return 0;
}
