#include <iostream>

#include "app/Modes.h"

int RunWindow(const CommandLine& cl) {
    std::cerr << "veldrake: the window isn't ready in this build; use --headless or --screenshot FILE.png\n";
    return 2;
}
