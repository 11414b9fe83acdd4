/*
 * Answers the game's calls for time, browser, log, random numbers and language from the system,
 * through the C library and SDL. Once SetClock has been called, Now returns the fixed clock and
 * AdvanceClock moves it; otherwise each Now reads the system time afresh. Both random methods draw
 * from one generator, so a call to either shifts what later calls to both return.
 */
#include "engine/device/Device.h"

#include "engine/device/Random.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
constexpr size_t kLogLines = 4096;  // the newest kept; a quarter of them go at once when it is full
}  // namespace

Device::Device() : rng_(std::random_device{}()) {}

void OpenInBrowser(const std::string& url) { SDL_OpenURL(url.c_str()); }

LocalClock Device::Now() const {
    if (clockFixed_) return fixed_;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {double(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec), tm.tm_yday + 1, tm.tm_year + 1900};
}

void Device::SetClock(double secondsOfDay, int dayOfYear) {
    clockFixed_ = true;
    fixed_.secondsOfDay = secondsOfDay;
    fixed_.dayOfYear = dayOfYear;
}

void Device::AdvanceClock(double seconds) {
    if (!clockFixed_) return;
    fixed_.secondsOfDay += seconds;
    // A loop, so a step of several days carries each of them: day 365 at 86390 seconds plus 20
    // becomes day 1 at 10.
    while (fixed_.secondsOfDay >= 86400.0) {
        fixed_.secondsOfDay -= 86400.0;
        fixed_.dayOfYear = fixed_.dayOfYear % 365 + 1;
    }
}

void Device::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    if (openUrl) openUrl(url);
}

void Device::Log(const std::string& line) {
    if (log.capacity() <= kLogLines) log.reserve(kLogLines + 1);  // all its room at the first line, none later in play
    log.push_back(line);
    if (log.size() > kLogLines) log.erase(log.begin(), log.begin() + kLogLines / 4);
    if (echoLog) std::fprintf(stderr, "[log] %s\n", line.c_str());
}

int Device::RandomInt(int n) { return UniformInt(rng_, n); }

float Device::RandomRange(float lo, float hi) { return UniformReal(rng_, lo, hi); }

int RoundToInt(float value) {
    double r = std::nearbyint(double(value));  // default rounding mode: half to even
    // Tested as doubles, which hold both int limits exactly, because converting an out-of-range
    // value to int is undefined.
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return int(r);
}

std::string DetectSystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return std::string(v).substr(0, 2);
    }
    if (SDL_Locale* loc = SDL_GetPreferredLocales()) {
        std::string code = loc[0].language ? loc[0].language : "en";
        SDL_free(loc);
        return code.substr(0, 2);
    }
    return "en";
}

}  // namespace engine
