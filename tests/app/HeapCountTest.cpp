// The game binary counts its own heap only when asked (VELDRAKE_TRACE_START), and counting changes
// nothing a script sees.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// Standard output and standard error of a headless run, apart.
struct Outputs {
    std::string out, err;
};

// Runs the binary through a shell with a three-command script on its standard input. popen() hands
// back only standard output, so standard error goes to a file in the test's folder.
Outputs RunGame(const std::string& env, const TempFolder& folder) {
    const std::string errFile = (folder / "stderr").string();
    std::string cmd = "printf 'frames 30\\nget MainGameManager.isLoading\\nquit\\n' | env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " " +
                      std::string(VELDRAKE_BINARY) + " --headless --seed 1 --lang en --data-dir " + (folder / "data").string() +
                      " --script - 2>" + errFile;
    Outputs r;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
    // Waits for the command to end, so the error file is complete when it is read below.
    pclose(p);
    r.err = ReadText(errFile);
    return r;
}

TEST(HeapCount, TheBinaryReportsItsOwnHeapWhenTracedAndOnlyThen) {
    // Separate folders keep one run's saved data from the other; with the same seed and script,
    // the outputs can be compared whole.
    TempFolder a, b;
    Outputs plain = RunGame("", a);
    Outputs traced = RunGame("VELDRAKE_TRACE_START=1", b);
    EXPECT_EQ(plain.out, traced.out) << "counting changes nothing the game answers";
    EXPECT_EQ(plain.err.find("game heap"), std::string::npos) << plain.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(traced.err, m, std::regex("game heap at most ([0-9.]+) MB, the driver's new at most ([0-9.]+) MB"))) << traced.err;
    // The lower bound catches a counter that is switched on but counts next to nothing.
    EXPECT_GT(std::stod(m[1]), 0.1) << "the scene alone takes more";
    EXPECT_LT(std::stod(m[1]), 12.0) << "headless, the game is small";
    EXPECT_EQ(std::stod(m[2]), 0.0) << "headless, no driver";
}

}  // namespace
