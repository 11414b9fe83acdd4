#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

const char* UsageText() {
    return "usage:\n"
           "  veldrake [--data-dir DIR] [--account DIR] [--lang CODE]       play in a window\n"
           "  veldrake --headless [--data-dir DIR] [--account DIR] [--seed N] [--lang CODE] [--script FILE|-]\n"
           "  veldrake --screenshot FILE.png [--frames N] [--size WxH] [--script FILE] [other options]\n"
           "  veldrake --headless --bot [--runs N] [--minutes M] [--difficulty normal|hard|nightmare] [--seed S]\n";
}

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    std::vector<std::string> a(argv + 1, argv + argc);
    bool headless = false, bot = false;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& o = a[i];
        auto value = [&](std::string& dst) {
            if (i + 1 >= a.size()) {
                error = o + " needs a value";
                return false;
            }
            dst = a[++i];
            return true;
        };
        auto number = [&](auto& dst, bool positive) {
            std::string v;
            if (!value(v)) return false;
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            if (!end || *end || v.empty() || (positive && d < 0)) {
                error = o + " needs a number, got " + v;
                return false;
            }
            dst = static_cast<std::remove_reference_t<decltype(dst)>>(d);
            return true;
        };
        std::string tmp;
        if (o == "--headless") headless = true;
        else if (o == "--bot") bot = true;
        else if (o == "--help" || o == "-h") out.help = true;
        else if (o == "--data-dir") { if (!value(out.game.dataDir)) return false; }
        else if (o == "--content-dir") { if (!value(out.game.contentDir)) return false; }
        else if (o == "--account") { if (!value(out.game.accountDir)) return false; }
        else if (o == "--lang") {
            if (!value(out.game.lang)) return false;
            if (out.game.lang.size() < 2) return error = "--lang needs a two-letter code like en or ru", false;
        } else if (o == "--seed") {
            unsigned long long s = 0;
            if (!number(s, true)) return false;
            out.game.seed = s;
        } else if (o == "--script") { if (!value(out.script)) return false; }
        else if (o == "--screenshot") { if (!value(out.screenshot)) return false; }
        else if (o == "--frames") { if (!number(out.frames, true)) return false; }
        else if (o == "--size") {
            if (!value(tmp)) return false;
            char x = 0, extra = 0;
            if (std::sscanf(tmp.c_str(), "%d%c%d%c", &out.shotWidth, &x, &out.shotHeight, &extra) != 3 || x != 'x' || out.shotWidth < 16 ||
                out.shotHeight < 9 || out.shotWidth > 7680 || out.shotHeight > 4320)
                return error = "--size needs WIDTHxHEIGHT like 3840x2160, got " + tmp, false;
        }
        else if (o == "--runs") { if (!number(out.botRuns, true)) return false; }
        else if (o == "--minutes") { if (!number(out.botMinutes, true)) return false; }
        else if (o == "--difficulty") {
            if (!value(out.botDifficulty)) return false;
            if (out.botDifficulty != "normal" && out.botDifficulty != "hard" && out.botDifficulty != "nightmare")
                return error = "--difficulty is normal, hard or nightmare", false;
        } else if (o == "--log") out.game.echoLog = true;
        else return error = "unknown option " + o, false;
    }
    out.headless = headless;
    if (bot) out.mode = Mode::Bot;
    else if (!out.screenshot.empty()) out.mode = Mode::Screenshot;
    else if (headless) out.mode = Mode::Headless;
    else out.mode = Mode::Window;
    return true;
}
