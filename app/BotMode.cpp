#include <iostream>

#include "app/Modes.h"

int RunBot(const CommandLine& cl) {
    std::cerr << "veldrake: the bot isn't ready in this build\n";
    return 2;
}
