#pragma once
// Local date and time for the save code: time stamps of kept-aside files and cloud commits.
#include <chrono>
#include <functional>
#include <string>

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
using LocalClockFn = std::function<LocalDateTime()>;

// The device's wall clock in its own time zone.
LocalDateTime LocalNow();

// The date and time through strftime's `format` ("%c" is the C library's default form).
std::string FormatLocalDateTime(LocalDateTime when, const char* format);

// A local date and time from its parts, for tests and for clocks that keep parts.
LocalDateTime MakeLocalDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
