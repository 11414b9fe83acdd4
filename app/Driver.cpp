#include "app/Driver.h"

#include <cmath>
#include <sstream>

#include "app/Dump.h"
#include "app/Game.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/ui/PauseController.h"

namespace {

bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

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
    int n = std::sscanf(s.c_str(), "%d:%d:%d%c", &h, &m, &sec, &extra);
    if (n < 2 || n > 3 || h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
    if (n == 2 && s.find(':') != s.rfind(':')) return false;
    seconds = h * 3600.0 + m * 60.0 + sec;
    return true;
}

}  // namespace

int Driver::Run(std::istream& in) {
    std::string line;
    while (std::getline(in, line))
        if (!Line(line)) break;
    return failed_ ? 1 : 0;
}

void Driver::Reply(const std::string& text) { out_ << text << '\n' << std::flush; }

void Driver::Error(const std::string& text) {
    failed_ = true;
    Reply("error: " + text);
}

void Driver::Touch(float x, float y) {
    game_.engine().input.BeginTouch(0, {x, y});
    Reply("ok");
}

bool Driver::Line(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return true;
    line = line.substr(first);
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    auto& eng = game_.engine();

    if (Console::Handles(cmd)) {
        ConsoleReply r = game_.console().Execute(line);
        if (r.ok) Reply(r.text);
        else Error(r.text);
        return true;
    }
    if (cmd == "frames" || cmd == "seconds") {
        if (args.size() != 1) return Error(cmd + " needs one number"), true;
        long long n = 0;
        if (cmd == "frames") {
            if (!ParseInt(args[0], n) || n < 0) return Error("frames needs a whole number of frames, got " + args[0]), true;
        } else {
            float s = 0;
            if (!ParseFloat(args[0], s) || s < 0) return Error("seconds needs a number of seconds, got " + args[0]), true;
            n = (long long)std::ceil(double(s) * 60.0 - 1e-9);
        }
        game_.Frames(int(n));
        Reply("ok");
        return true;
    }
    if (cmd == "touch" || cmd == "touch-world") {
        float x = 0, y = 0;
        if (args.size() != 2 || !ParseFloat(args[0], x) || !ParseFloat(args[1], y)) return Error(cmd + " needs X Y"), true;
        if (cmd == "touch-world") {
            engine::Camera* cam = eng.mainCamera();
            if (!cam) return Error("no camera in the scene"), true;
            engine::Vec2 s = cam->WorldToScreen({x, y});
            x = s.x;
            y = s.y;
        }
        Touch(x, y);
        return true;
    }
    if (cmd == "touch-tag") {
        if (args.size() != 1) return Error("touch-tag needs a tag"), true;
        std::vector<engine::Collider2D*> cols;
        eng.scene.FindAll(cols, false);
        for (auto* c : cols) {
            if (c->object().tag != args[0] || !c->touchable) continue;
            engine::Vec2 p = c->object().transform.worldMatrix().apply(c->offset);
            engine::Camera* cam = eng.mainCamera();
            if (!cam) return Error("no camera in the scene"), true;
            engine::Vec2 s = cam->WorldToScreen(p);
            Touch(s.x, s.y);
            return true;
        }
        Error("no active collider tagged " + args[0]);
        return true;
    }
    if (cmd == "press" || cmd == "slide") {
        if (args.empty()) return Error(cmd + " needs an object name"), true;
        engine::Object* o = eng.scene.FindObject(args[0]);
        if (!o) return Error("no object named " + args[0]), true;
        if (cmd == "press") {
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
        int day = eng.device.Now().dayOfYear;
        if (args.size() == 2) {
            long long d = 0;
            if (!ParseInt(args[1], d) || d < 1 || d > 366) return Error("the day of the year is 1 to 366, got " + args[1]), true;
            day = int(d);
        }
        eng.device.SetClock(secs, day);
        Reply("ok");
        return true;
    }
    if (cmd == "dump") {
        if (!args.empty()) return Error("dump takes nothing"), true;
        Reply(DumpState(game_).dump());
        return true;
    }
    if (cmd == "restart") {
        try {
            game_.Restart();
        } catch (const std::exception& e) {
            Error(std::string("restart failed: ") + e.what());
            return false;
        }
        Reply("ok");
        return true;
    }
    if (cmd == "back" || cmd == "focus-lost" || cmd == "background") {
        if (!args.empty()) return Error(cmd + " takes nothing"), true;
        if (cmd == "back") {
            // The phone's back key (Escape in a window).
            PauseController::Instance()->Back();
        } else {
            // The app losing focus or going to the background: the record is saved, a run pauses.
            game_.Leave();
            PauseController::Instance()->FocusLost();
        }
        Reply("ok");
        return true;
    }
    if (cmd == "quit") {
        Reply("ok");
        return false;
    }
    Error("unknown command " + cmd);
    return true;
}
