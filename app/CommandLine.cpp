/*
 * Turns the program's arguments into a CommandLine, stopping at the first bad one with the reason
 * in error. One loop walks the arguments; small lambdas fetch an option's value, move the index
 * past it and check it, and the two number helpers are stricter than the C functions they call.
 * The mode is worked out after the loop from the options seen, so their order doesn't matter.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

// A whole number in [lo, hi], written as digits only (no sign, fraction or exponent).
bool WholeNumber(const std::string& v, unsigned long long lo, unsigned long long hi, unsigned long long& out) {
    // 20 digits is the length of the largest 64-bit value, 18446744073709551615; a 20-digit number
    // above it gets past here and is caught through errno.
    if (v.empty() || v.size() > 20 || v.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but never clears it, so an older error would otherwise
    // refuse a good number.
    errno = 0;
    out = std::strtoull(v.c_str(), nullptr, 10);
    return errno == 0 && out >= lo && out <= hi;
}

// A finite number in (0, hi].
bool PositiveNumber(const std::string& v, double hi, double& out) {
    // Keeps out spellings strtod would take, such as inf, nan, hexadecimal and leading spaces.
    if (v.empty() || v.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(v.c_str(), &end);
    // *end is not zero when text is left over, as in 1.5.2; 1e999 sets errno, and -5 fails out >
    // 0.
    return errno == 0 && end && !*end && std::isfinite(out) && out > 0 && out <= hi;
}

}  // namespace

const char* UsageText() {
    return "usage:\n"
           "  veldrake [--data-dir DIR] [--account DIR] [--lang CODE]       play in a window\n"
           "  veldrake --script FILE|- [options]                             a script drives the window\n"
           "  veldrake --headless [--data-dir DIR] [--account DIR] [--seed N] [--lang CODE] [--script FILE|-]\n"
           "  veldrake --screenshot FILE.png [--frames N] [--size WxH] [--script FILE] [other options]\n"
           "  veldrake --headless --bot [--runs N] [--minutes M] [--difficulty normal|hard|nightmare] [--seed S]\n"

           "  --cache-dir DIR|-   where a window keeps its generated art and sound (default: the user's cache; - none)\n";
}

// On failure out may already hold values from the options before the bad one.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    std::vector<std::string> a(argv + 1, argv + argc);
    bool headless = false, bot = false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Bound to this element, so it still names the option in an error after value() has moved
        // i on.
        const std::string& o = a[i];
        auto value = [&](std::string& dst) {
            if (i + 1 >= a.size()) {
                error = o + " needs a value";
                return false;
            }
            dst = a[++i];
            return true;
        };
        // Whole numbers in a range; the error says what was wanted.
        auto whole = [&](auto& dst, unsigned long long lo, unsigned long long hi) {
            std::string v;
            if (!value(v)) return false;
            unsigned long long n = 0;
            if (!WholeNumber(v, lo, hi, n)) {
                error = o + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + v;
                return false;
            }
            // The cast loses nothing while the caller's limits fit the target: --frames ends at 60
            // * 60 * 60 * 24 = 5184000, within an int.
            dst = static_cast<std::remove_reference_t<decltype(dst)>>(n);
            return true;
        };
        auto folder = [&](std::string& dst) {
            if (!value(dst)) return false;
            std::error_code ec;
            // A folder that doesn't exist yet is accepted; only an empty name, or something else
            // already at that path, is refused. The comma in the return stores the message and
            // then yields false.
            if (dst.empty() || (std::filesystem::exists(dst, ec) && !std::filesystem::is_directory(dst, ec)))
                return error = o + " needs a folder, and " + dst + " is not one", false;
            return true;
        };
        std::string tmp;
        if (o == "--headless") headless = true;
        else if (o == "--bot") bot = true;
        else if (o == "--help" || o == "-h") out.help = true;
        else if (o == "--data-dir") { if (!folder(out.game.dataDir)) return false; }
        else if (o == "--content-dir") { if (!folder(out.game.contentDir)) return false; }
        else if (o == "--account") { if (!folder(out.game.accountDir)) return false; }
        else if (o == "--lang") {
            if (!value(out.game.lang)) return false;
            if (out.game.lang.size() < 2) return error = "--lang needs a two-letter code like en or ru", false;
        } else if (o == "--seed") {
            unsigned long long s = 0;
            if (!whole(s, 0, std::numeric_limits<unsigned long long>::max())) return false;
            out.game.seed = s;
        } else if (o == "--script") {
            if (!value(out.script)) return false;
            std::error_code ec;
            // A pipe (a shell's <(...)) or a terminal reads as well as a file.
            const auto type = std::filesystem::status(out.script, ec).type();
            // A missing file or a folder has none of these types and is refused; the - for
            // standard input is let through by name below.
            const bool readable = type == std::filesystem::file_type::regular || type == std::filesystem::file_type::fifo ||
                                  type == std::filesystem::file_type::character;
            if (out.script != "-" && !readable)
                return error = "--script needs a file of commands (or - for standard input), and " + out.script +
                               " is not one", false;
        } else if (o == "--screenshot") { if (!value(out.screenshot)) return false; }
        else if (o == "--frames") { if (!whole(out.frames, 0, 60LL * 60 * 60 * 24)) return false; }
        else if (o == "--runs") { if (!whole(out.botRuns, 0, 1000000)) return false; }
        else if (o == "--minutes") {
            std::string v;
            if (!value(v)) return false;
            // Game time, up to a week.
            if (!PositiveNumber(v, 7 * 24 * 60, out.botMinutes))
                return error = "--minutes needs a number of minutes above 0, up to 10080, got " + v, false;
        }
        else if (o == "--cache-dir") { if (!value(out.cacheDir)) return false; }
        else if (o == "--size") {
            if (!value(tmp)) return false;
            char x = 0, extra = 0;
            // Exactly three conversions must succeed: the last %c catches trailing text, so
            // 3840x2160 gives 3 and 3840x2160p gives 4. 3840*2160 also gives 3 and is refused by
            // the test of x.
            if (std::sscanf(tmp.c_str(), "%d%c%d%c", &out.shotWidth, &x, &out.shotHeight, &extra) != 3 || x != 'x' || out.shotWidth < 16 ||
                out.shotHeight < 9 || out.shotWidth > 7680 || out.shotHeight > 4320)
                return error = "--size needs WIDTHxHEIGHT like 3840x2160, got " + tmp, false;
        }
        else if (o == "--difficulty") {
            if (!value(out.botDifficulty)) return false;
            if (out.botDifficulty != "normal" && out.botDifficulty != "hard" && out.botDifficulty != "nightmare")
                return error = "--difficulty is normal, hard or nightmare", false;
        } else if (o == "--log") out.game.echoLog = true;
        else return error = "unknown option " + o, false;
    }
    out.headless = headless;
    // The bot wins over a screenshot, and a screenshot over headless; out.headless is stored
    // separately so a bot can still run without a window.
    if (bot) out.mode = Mode::Bot;
    else if (!out.screenshot.empty()) out.mode = Mode::Screenshot;
    else if (headless) out.mode = Mode::Headless;
    else out.mode = Mode::Window;
    return true;
}
