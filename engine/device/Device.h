#pragma once
// The device's services, each replaceable in tests: clock, language, browser, log, random numbers.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace engine {

// Local time of day in seconds since midnight, and day of the year 1..366.
struct LocalClock {
    double secondsOfDay = 0;
    int dayOfYear = 1;
    int year = 2026;
};

class Device {
public:
    Device();

    // Local date and time: the real clock unless a test or the driver has fixed it.
    LocalClock Now() const;
    // Fixes the clock; it then runs on with game frames (unscaled), as a real clock would.
    void SetClock(double secondsOfDay, int dayOfYear);
    void UseRealClock() { clockFixed_ = false; }
    bool clockFixed() const { return clockFixed_; }
    void AdvanceClock(double seconds);

    // Two-letter code of the system language ("en", "ru", ...).
    std::string systemLanguage;

    // Opens an address: recorded always; handed to `openUrl` when set (the window sets
    // OpenInBrowser, so headless runs never start a browser).
    std::function<void(const std::string&)> openUrl;
    std::vector<std::string> openedUrls;
    void OpenURL(const std::string& url);

    // Debug log: kept in memory (newest last) and written to stderr when `echoLog` is set.
    void Log(const std::string& line);
    std::vector<std::string> log;
    bool echoLog = false;

    // Uniform whole number in [0, n); 0 when n <= 0. The same numbers for the same seed on
    // every platform (engine/device/Random.h).
    int RandomInt(int n);
    // Uniform real number in the closed range [lo, hi].
    float RandomRange(float lo, float hi);
    void Seed(uint64_t seed) { rng_.seed(seed); }

private:
    std::mt19937_64 rng_;
    bool clockFixed_ = false;
    LocalClock fixed_;
};

// Opens an address in the system's browser through SDL, never through a shell.
void OpenInBrowser(const std::string& url);

// Nearest whole number, a half going to the even neighbour (12.5 gives 12, 13.5 gives 14).
int RoundToInt(float value);

// The system language as a two-letter code, read from the environment and SDL.
std::string DetectSystemLanguage();

}  // namespace engine
