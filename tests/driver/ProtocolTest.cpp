// The driver's protocol can't drift silently: a script and the exact answers it must get.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// A file that can't be opened reads as an empty string, so a missing record fails the comparison
// as soon as the game prints something.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the game binary with `args`, returning its standard output and exit status.
std::string RunGame(const std::string& args, int& status, const std::string& input = "") {
    // The input passes through the shell in single quotes and serves as printf's format, so it
    // must hold no single quote or stray percent sign. A backslash followed by n becomes a line
    // break there.
    std::string cmd = "printf '" + input + "' | " + std::string(VELDRAKE_BINARY) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int rc = pclose(p);
    // The status is that of the pipeline's last command, the game. An end without a normal exit,
    // such as by a signal, is reported as -1.
    status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

TEST(DriverProtocol, AScriptGetsExactlyTheAnswersOnRecord) {
    const std::string dir = std::string(VELDRAKE_TEST_DATA) + "/driver/";
    int status = 0;
    std::string out = RunGame("--headless --seed 1 --lang en --script " + dir + "protocol.script", status);
    EXPECT_EQ(out, ReadFile(dir + "protocol.expected"));
    EXPECT_EQ(status, 1) << "a script with errors ends with status 1";
}

TEST(DriverProtocol, AScriptWithoutErrorsEndsWithStatusZeroAndAnswersOnStandardInput) {
    int status = 0;
    std::string out = RunGame("--headless --seed 1", status);
    EXPECT_EQ(out, "");
    EXPECT_EQ(status, 0);
    // Four lines go in and two answers come out: remarks and blank lines are passed over in
    // silence.
    out = RunGame("--headless --seed 1 --script -", status, "frames 1\\n# a remark\\n\\nget LevelController.isGameOver\\n");
    EXPECT_EQ(out, "ok\ntrue\n");
    EXPECT_EQ(status, 0);
}

TEST(DriverProtocol, BadOptionsAreRefusedWithTheUsage) {
    int status = 0;
    RunGame("--headless --frobnicate", status);
    // Status 2 sets refused options apart from status 1, which means that a script ran and had
    // errors.
    EXPECT_EQ(status, 2);
    RunGame("--headless --seed banana", status);
    EXPECT_EQ(status, 2);
}

}  // namespace
