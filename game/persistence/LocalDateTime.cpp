/*
 * Moves between the system clock, calendar parts and text, holding local time as a plain count of
 * milliseconds from the local midnight of 1970-01-01. The zone offset goes in once, when the clock
 * is read, so formatting must not apply one again.
 */
#include "game/persistence/LocalDateTime.h"

#include <ctime>

LocalDateTime LocalNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // With a zone two hours ahead of UTC, tm_gmtoff is 7200, so the count is 7,200,000 ms larger
    // than the UTC one.
    return LocalDateTime{sinceEpoch + std::chrono::seconds(local.tm_gmtoff)};
}

std::string FormatLocalDateTime(LocalDateTime when, const char* format) {
    // A local time point counts from the local midnight of 1970-01-01, so gmtime gives its parts.
    auto seconds = std::chrono::floor<std::chrono::seconds>(when.time_since_epoch());
    std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buf[128];
    std::size_t n = std::strftime(buf, sizeof buf, format, &parts);
    return std::string(buf, n);
}

LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    using namespace std::chrono;
    auto date = local_days{std::chrono::year{year} / month / day};
    return LocalDateTime{date.time_since_epoch() + hours{hour} + minutes{minute} + std::chrono::seconds{second} +
                         milliseconds{millisecond}};
}
