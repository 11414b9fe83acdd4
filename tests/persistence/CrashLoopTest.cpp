// The real game, killed with SIGKILL at random moments while it saves in a loop: every start
// that follows loads a whole record holding at least the last save the game reported durable.
// VELDRAKE_CRASH_KILLS sets the number of kills (25 by default; scripts/reliability runs 1000).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "game/persistence/PlayerParams.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child Launch(const fs::path& data, const fs::path& script) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(pipeFd[0]);
        close(pipeFd[1]);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(VELDRAKE_BINARY, VELDRAKE_BINARY, "--headless", "--seed", "1", "--lang", "en", "--data-dir",
              data.c_str(), "--script", script.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(pipeFd[1]);
    return {pid, pipeFd[0]};
}

int Kills() {
    const char* n = std::getenv("VELDRAKE_CRASH_KILLS");
    return n ? std::max(1, std::atoi(n)) : 25;
}

TEST(CrashLoop, AfterEveryKillTheGameLoadsARecordWithAtLeastTheLastDurableSave) {
    TempFolder folder;
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    // The first answer is the counter the start loaded; then each round adds one crystal,
    // saves, and says whether that save is on the disk.
    std::string text = "frames 3\nget MainGameManager.CurrentCrystallsAmount\n";
    for (int i = 0; i < 4000; ++i)
        text += "call MainGameManager.SetCrystalls(1)\ncall MainGameManager.Save()\nget SaveManager.lastSaveWritten\n";
    const fs::path script = folder.path() / "saves.script";
    WriteText(script, text);

    std::mt19937 rng(12345);
    const int kills = Kills();
    long long lastDurable = 0;
    int durableSaves = 0, startsChecked = 0, killedDuringStart = 0;
    for (int k = 0; k < kills; ++k) {
        Child child = Launch(data, script);
        ASSERT_GT(child.pid, 0);
        // Killed at a random moment: one kill in ten during the start, the others among the saves.
        using Clock = std::chrono::steady_clock;
        auto randomMicros = [&](int most) { return std::chrono::microseconds(std::uniform_int_distribution<int>(0, most)(rng)); };
        const bool duringStart = std::uniform_int_distribution<int>(0, 9)(rng) == 0;
        Clock::time_point deadline = duringStart ? Clock::now() + randomMicros(40000) : Clock::time_point::max();
        std::string pending;
        long long started = -1, counter = 0;
        bool framesDone = false;
        auto take = [&](const std::string& line) {
            if (!framesDone) {
                framesDone = true;  // the answer to the start's frames
                return;
            }
            if (started < 0) {
                if (deadline == Clock::time_point::max()) deadline = Clock::now() + randomMicros(40000);
                started = std::stoll(line);
                counter = started;
                ++startsChecked;
                // The start loaded what the last durable save left, or newer.
                EXPECT_GE(started, lastDurable) << "kill " << k << ": progress went back";
                return;
            }
            if (line == "ok") return;
            if (line == "true") {
                ++counter;  // the save of the crystal added just before
                lastDurable = counter;
                ++durableSaves;
            } else if (line == "false") {
                ++counter;
            }
        };
        char buf[4096];
        bool killed = false;
        for (;;) {
            auto left = deadline == Clock::time_point::max()
                            ? std::chrono::milliseconds(1000)
                            : std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (!killed && left.count() <= 0) {
                kill(child.pid, SIGKILL);
                killed = true;
            }
            pollfd p{child.out, POLLIN, 0};
            int ready = poll(&p, 1, killed ? 1000 : int(std::max<long long>(left.count(), 1)));
            if (ready <= 0) continue;
            ssize_t n = read(child.out, buf, sizeof buf);
            if (n <= 0) break;  // the child is gone and everything it wrote is read
            pending.append(buf, size_t(n));
            for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
                take(pending.substr(0, nl));
                pending.erase(0, nl + 1);
            }
        }
        close(child.out);
        int status = 0;
        waitpid(child.pid, &status, 0);
        if (started < 0) ++killedDuringStart;
        if (!killed) kill(child.pid, SIGKILL);
        // The file itself is a whole record, never a temporary one's leftovers.
        if (fs::exists(data / "veldrakeData.json")) {
            auto decoded = DecodePlayerParams(ReadText(data / "veldrakeData.json"));
            ASSERT_TRUE(decoded) << "kill " << k << ": " << decoded.error;
            EXPECT_GE(decoded.record->Crystalls, lastDurable) << "kill " << k;
        }
        if (HasFailure()) break;
    }
    // One more start reads what the last kill left.
    WriteText(folder.path() / "check.script", "frames 3\nget MainGameManager.CurrentCrystallsAmount\nget SaveManager.pp.Crystalls\n");
    Child check = Launch(data, folder.path() / "check.script");
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(check.out, buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(check.out);
    waitpid(check.pid, nullptr, 0);
    EXPECT_GE(std::stoll(out.substr(out.find('\n') + 1)), lastDurable) << out;
    EXPECT_GT(durableSaves, 0);
    std::printf("crash loop: %d kills, %d starts checked (%d kills before the start answered), %d durable saves, "
                "last durable counter %lld\n",
                kills, startsChecked, killedDuringStart, durableSaves, lastDurable);
}

}  // namespace
