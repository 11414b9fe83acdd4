// A save against the least a durable write can cost: the record serialised and written atomically
// (temporary file, flush, backup link, rename, folder flush), and one plain write and fsync of the
// same bytes, the two taken in turn in the same run so the disk's mood is shared.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Records.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/PlayerParams.h"
#include "game/persistence/RecordFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

// The baseline: the same bytes into a file of their own, written and flushed, nothing else.
void PlainWrite(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    ::fsync(fd);
    ::close(fd);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

void Report(benchmark::State& state, const std::vector<double>& save, const std::vector<double>& plain) {
    const double plainP99 = Percentile(plain, 0.99);
    const double mark = 2 * plainP99 + 0.5;
    state.counters["save_p50_ms"] = Percentile(save, 0.5);
    state.counters["save_p99_ms"] = Percentile(save, 0.99);
    state.counters["plain_p50_ms"] = Percentile(plain, 0.5);
    state.counters["plain_p99_ms"] = plainP99;
    state.counters["mark_ms"] = mark;  // 2 x the plain write's p99 + 0.5 ms
    state.counters["save_p99_over_mark"] = mark > 0 ? Percentile(save, 0.99) / mark : 0;
    // The stricter reading: against the typical plain write, whose p99 carries the disk's own hiccups.
    state.counters["save_p99_over_p50_mark"] = Percentile(save, 0.99) / (2 * Percentile(plain, 0.5) + 0.5);
}

// The record file alone: a full city's record serialised and saved, a field changed each time.
void SaveRecord(benchmark::State& state) {
    ScratchFolder dir(ScratchFolder::Medium::Disk);
    RecordFile file(dir.path);
    const std::string plainPath = dir.path + "/plain.json";
    PlayerParams p;
    p.Age = 3;
    p.Faith = 100000;
    p.Crystalls = 500;
    p.TutorialPassed = true;
    p.MoreHouses = 5;
    std::vector<double> save, plain;
    std::string text;
    int i = 0;
    for (auto _ : state) {
        p.Faith = 100000 + ++i;
        auto t0 = Clock::now();
        text = EncodePlayerParams(p);
        bool ok = file.Save(text);
        double ms = Ms(t0);
        if (!ok) state.SkipWithError("the save failed");
        save.push_back(ms);
        state.SetIterationTime(ms / 1000);
        auto t1 = Clock::now();
        PlainWrite(plainPath, text);
        plain.push_back(Ms(t1));
    }
    Report(state, save, plain);
    state.counters["bytes"] = double(text.size());
}

// What the game does when it saves: the record built from the managers, the cloud mark beside it
// and the record file.
void GameSave(benchmark::State& state) {
    ScratchFolder dir(ScratchFolder::Medium::Disk);
    auto game = OpenGame(Record::LastEra, dir.path);
    game->Frames(2);
    const std::string plainPath = dir.path + "/plain.json";
    const std::string recordPath = dir.path + "/" + RecordFile::kFileName;
    std::vector<double> save, plain;
    auto* mgm = MainGameManager::Instance();
    int i = 0;
    for (auto _ : state) {
        mgm->faithAmount = 100000 + ++i;
        auto t0 = Clock::now();
        mgm->Save();
        double ms = Ms(t0);
        save.push_back(ms);
        state.SetIterationTime(ms / 1000);
        state.PauseTiming();
        std::string bytes;
        {
            int fd = ::open(recordPath.c_str(), O_RDONLY | O_CLOEXEC);
            char buf[4096];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, size_t(n));
            if (fd >= 0) ::close(fd);
        }
        state.ResumeTiming();
        auto t1 = Clock::now();
        PlainWrite(plainPath, bytes);
        plain.push_back(Ms(t1));
    }
    Report(state, save, plain);
}

}  // namespace

BENCHMARK(SaveRecord)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(GameSave)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
