/*
 * Turns lines of text into actions on a running game and writes the answers to a stream. Run feeds
 * lines to Line, which shields Command from exceptions; Command splits a line into words, offers
 * it to the console first and then tries its own list. Failures go through Error, which marks the
 * whole session as failed, while the bool handed back says only whether to go on reading. Touches,
 * presses and the wheel don't step the game, so a script follows them with frames; drag runs its
 * own.
 */
#include "app/Driver.h"

#include <cmath>
#include <sstream>

#include "app/Dump.h"
#include "app/Game.h"
#include "app/StateHash.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/ui/PauseController.h"

namespace {

// The whole word must be a finite number: "12x" leaves a character unused, and "inf" and "nan"
// parse but fail the finite check. Text without a number, or one out of range, throws and gives
// false. After false, out may already be overwritten.
bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Whole numbers only: for "1.5" the parse stops after the 1, so the used length differs from the
// word's. An overflowing number throws and ends as false.
bool ParseInt(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// "HH:MM" or "HH:MM:SS" to seconds of the day.
bool ParseClock(const std::string& s, double& seconds) {
    int h = 0, m = 0, sec = 0;
    char extra = 0;
    // The trailing %c catches text after the seconds: "12:30:15x" fills four fields and is refused
    // below.
    int n = std::sscanf(s.c_str(), "%d:%d:%d%c", &h, &m, &sec, &extra);
    if (n < 2 || n > 3 || h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
    // "12:30:" also scans as two numbers; its second colon gives it away.
    if (n == 2 && s.find(':') != s.rfind(':')) return false;
    // For example, 01:02:03 gives 3600 + 120 + 3 = 3723.
    seconds = h * 3600.0 + m * 60.0 + sec;
    return true;
}

}  // namespace

int Driver::Run(std::istream& in) {
    std::string line;
    while (std::getline(in, line))
        if (!Line(line)) break;
    // One failed command is enough for status 1, even when the lines after it succeed.
    return failed_ ? 1 : 0;
}

// Flushed each time, so a program driving the game through a pipe can wait for an answer before it
// sends the next line.
void Driver::Reply(const std::string& text) { out_ << text << '\n' << std::flush; }

void Driver::Error(const std::string& text) {
    failed_ = true;
    Reply("error: " + text);
}

void Driver::Touch(float x, float y) {
    // Always finger 0. The position is in screen coordinates, so callers with a world position
    // convert it first.
    game_.engine().input.BeginTouch(0, {x, y});
    Reply("ok");
}

namespace {

// Longest run of frames one command may ask for: a day of game time.
constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;

// A line as an error may quote it: printable ASCII only, and not too long.
std::string Shown(const std::string& s) {
    std::string out;
    for (unsigned char c : s.substr(0, 60)) out += (c >= 0x20 && c < 0x7f) ? char(c) : '?';
    if (s.size() > 60) out += "...";
    return out;
}

// An error text as one clean line: control and non-ASCII bytes shown as '?'.
std::string Clean(const std::string& s) {
    std::string out;
    for (unsigned char c : s.substr(0, 300)) out += (c >= 0x20 && c < 0x7f) ? char(c) : '?';
    if (s.size() > 300) out += "...";
    return out;
}

}  // namespace

bool Driver::Line(const std::string& raw) {
    // Every line gets its one answer, whatever its bytes.
    try {
        return Command(raw);
    } catch (const std::exception& e) {
        Error(std::string("the line can't be handled: ") + Shown(e.what()));
    } catch (...) {
        Error("the line can't be handled");
    }
    // A line that threw counts as failed but doesn't end the session.
    return true;
}

bool Driver::Command(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    // Blank lines and # comments are the ones that get no answer.
    if (first == std::string::npos || line[first] == '#') return true;
    line = line.substr(first);
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // Looked up anew for each command, because a restart destroys the engine and builds another.
    auto& eng = game_.engine();

    if (Console::Handles(cmd)) {
        // The console gets the trimmed line whole, not the split words, and does its own parsing.
        ConsoleReply r = game_.console().Execute(line);
        if (r.ok) Reply(r.text);
        else Error(Clean(r.text));
        return true;
    }
    if (cmd == "frames" || cmd == "seconds") {
        // Error returns nothing, so the comma supplies the result: true, meaning the command
        // failed but reading goes on.
        if (args.size() != 1) return Error(cmd + " needs one number"), true;
        long long n = 0;
        if (cmd == "frames") {
            if (!ParseInt(args[0], n) || n < 0 || n > kMaxFrames)
                return Error("frames needs a whole number of frames from 0 to " + std::to_string(kMaxFrames) + ", got " +
                             Shown(args[0])), true;
        } else {
            float s = 0;
            if (!ParseFloat(args[0], s) || s < 0 || s > kMaxFrames / 60)
                return Error("seconds needs a number of seconds from 0 to " + std::to_string(kMaxFrames / 60) +
                             ", got " + Shown(args[0])), true;
            // Rounded up, so a part of a frame costs a whole one: 0.51 seconds is 30.6 frames and
            // runs 31.
            n = (long long)std::ceil(double(s) * 60.0 - 1e-9);
        }
        if (frames) frames(n);
        else game_.Frames(int(n));
        Reply("ok");
        return true;
    }
    if (cmd == "touch" || cmd == "touch-world") {
        float x = 0, y = 0;
        if (args.size() != 2 || !ParseFloat(args[0], x) || !ParseFloat(args[1], y)) return Error(cmd + " needs X Y"), true;
        if (cmd == "touch-world") {
            engine::Camera* cam = eng.mainCamera();
            if (!cam) return Error("no camera in the scene"), true;
            // World coordinates depend on where the camera is now, so the conversion happens when
            // the command runs.
            engine::Vec2 s = cam->WorldToScreen({x, y});
            x = s.x;
            y = s.y;
        }
        Touch(x, y);
        return true;
    }
    if (cmd == "drag") {
        // A finger held from one point to another over some frames, then lifted: the lift is
        // seen two frames later, and the command runs until it is.
        float v[4];
        long long steps = 10;
        bool good = args.size() == 4 || args.size() == 5;
        // The test of good comes first in the loop, so args[i] is not read when the count is
        // wrong, and v is used only once all four numbers have parsed.
        for (size_t i = 0; good && i < 4; ++i) good = ParseFloat(args[i], v[i]);
        if (good && args.size() == 5) good = ParseInt(args[4], steps) && steps >= 1 && steps <= 600;
        if (!good) return Error("drag needs X1 Y1 X2 Y2 [FRAMES 1-600]"), true;
        eng.input.BeginTouch(0, {v[0], v[1]}, true);
        game_.Frame();
        for (long long s = 1; s <= steps; ++s) {
            // k runs from 1/steps to 1. Dragging x from 100 to 200 in the default 10 steps puts
            // the finger at 130 on step 3. With the first frame and the two after the lift, that
            // drag takes 13 frames.
            float k = float(s) / float(steps);
            eng.input.MoveTouch(0, {v[0] + (v[2] - v[0]) * k, v[1] + (v[3] - v[1]) * k});
            game_.Frame();
        }
        eng.input.EndTouch(0);
        game_.Frames(2);
        Reply("ok");
        return true;
    }
    if (cmd == "wheel") {
        float x = 0, y = 0, notches = 0;
        if (args.size() != 3 || !ParseFloat(args[0], x) || !ParseFloat(args[1], y) || !ParseFloat(args[2], notches))
            return Error("wheel needs X Y NOTCHES"), true;
        eng.input.Wheel({x, y}, notches);
        Reply("ok");
        return true;
    }
    if (cmd == "touch-tag") {
        if (args.size() != 1) return Error("touch-tag needs a tag"), true;
        std::vector<engine::Collider2D*> cols;
        eng.scene.FindAll(cols, false);
        for (auto* c : cols) {
            // The first touchable match in the scene's order wins; others with the same tag are
            // ignored.
            if (c->object().tag != args[0] || !c->touchable) continue;
            // The offset is local to the object, so it goes through the world matrix to follow the
            // object's position, rotation and scale.
            engine::Vec2 p = c->object().transform.worldMatrix().apply(c->offset);
            engine::Camera* cam = eng.mainCamera();
            if (!cam) return Error("no camera in the scene"), true;
            engine::Vec2 s = cam->WorldToScreen(p);
            Touch(s.x, s.y);
            return true;
        }
        Error("no active collider tagged " + Shown(args[0]));
        return true;
    }
    if (cmd == "press" || cmd == "slide") {
        if (args.empty()) return Error(cmd + " needs an object name"), true;
        if (cmd == "press" && args.size() != 1) return Error("press needs one object name, then nothing"), true;
        engine::Object* o = eng.scene.FindObject(args[0]);
        if (!o) return Error("no object named " + Shown(args[0])), true;
        if (cmd == "press") {
            // Acts on the button directly, without a touch or a camera, so the hidden and
            // interactable checks here stand in for what a player could reach.
            auto* b = o->GetComponent<engine::Button>();
            if (!b) return Error(args[0] + " is not a button"), true;
            if (!o->activeInHierarchy()) return Error(args[0] + " is hidden"), true;
            if (!b->interactable) return Error(args[0] + " is not usable now"), true;
            b->Press();
            Reply("ok");
            return true;
        }
        float v = 0;
        if (args.size() != 2 || !ParseFloat(args[1], v)) return Error("slide needs NAME VALUE"), true;
        auto* s = o->GetComponent<engine::Slider>();
        if (!s) return Error(args[0] + " is not a slider"), true;
        if (!o->activeInHierarchy()) return Error(args[0] + " is hidden"), true;
        if (!s->interactable) return Error(args[0] + " is not usable now"), true;
        s->SetValue(v);
        Reply("ok");
        return true;
    }
    if (cmd == "clock") {
        double secs = 0;
        if (args.empty() || args.size() > 2 || !ParseClock(args[0], secs)) return Error("clock needs HH:MM[:SS] [DAY]"), true;
        // Without a DAY argument the current day of the year stays.
        int day = eng.device.Now().dayOfYear;
        if (args.size() == 2) {
            long long d = 0;
            if (!ParseInt(args[1], d) || d < 1 || d > 366) return Error("the day of the year is 1 to 366, got " + Shown(args[1])), true;
            day = int(d);
        }
        eng.device.SetClock(secs, day);
        Reply("ok");
        return true;
    }
    if (cmd == "dump") {
        if (!args.empty()) return Error("dump takes nothing"), true;
        // Without an indent argument the JSON comes out on a single line, which keeps to one
        // answer a line.
        Reply(DumpState(game_).dump());
        return true;
    }
    if (cmd == "hash") {
        if (!args.empty()) return Error("hash takes nothing"), true;
        Reply(StateHashHex(game_));
        return true;
    }
    if (cmd == "restart") {
        if (!args.empty()) return Error("restart takes nothing"), true;
        try {
            game_.Restart();
        } catch (const std::exception& e) {
            Error(std::string("restart failed: ") + e.what());
            // A failed restart has already shut the old game down, leaving no engine for another
            // command to use, so the driver stops. Left to Line, the exception would let reading
            // go on.
            return false;
        }
        Reply("ok");
        return true;
    }
    if (cmd == "back" || cmd == "focus-lost" || cmd == "background") {
        if (!args.empty()) return Error(cmd + " takes nothing"), true;
        // The phone's back key (Escape in a window); the app losing focus or going to the background,
        // which pauses a run and keeps what it earned so far.
        if (cmd == "back") {
            PauseController::Instance()->Back();
        } else {
            game_.Leave();
            PauseController::Instance()->FocusLost();
        }
        Reply("ok");
        return true;
    }
    if (cmd == "quit") {
        if (!args.empty()) return Error("quit takes nothing"), true;
        Reply("ok");
        // Stops reading without touching the status: a failure earlier in the script still makes
        // Run return 1.
        return false;
    }
    Error("unknown command " + Shown(cmd));
    return true;
}
