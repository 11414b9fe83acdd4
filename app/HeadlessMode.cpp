/*
 * Plays without a window, with a Driver answering on standard output the commands from a script
 * file or, without one, from standard input; an unreadable script gives status 2.
 */
#include <fstream>
#include <iostream>

#include "app/Driver.h"
#include "app/Game.h"
#include "app/Modes.h"

int RunHeadless(const CommandLine& cl) {
    Game game(cl.game);
    Driver driver(game, std::cout);
    if (cl.script.empty() || cl.script == "-") return driver.Run(std::cin);
    std::ifstream in(cl.script);
    if (!in) {
        std::cerr << "veldrake: can't read the script " << cl.script << "\n";
        return 2;
    }
    return driver.Run(in);
}
