#pragma once
// The headless driver: one command a line, one answer a line (see docs/driver.md).
#include <functional>
#include <istream>
#include <ostream>
#include <string>

class Game;

class Driver {
public:
    Driver(Game& game, std::ostream& out) : game_(game), out_(out) {}
    // Runs every line of `in`, answering each at once. Returns the process status: 0, or 1 when
    // any command failed.
    int Run(std::istream& in);
    // One line; false when the driver should stop (quit).
    bool Line(const std::string& line);
    bool failed() const { return failed_; }
    // When set, `frames N` and `seconds S` run through it (the window presents each frame).
    std::function<void(long long)> frames;

private:
    bool Command(const std::string& line);
    void Reply(const std::string& text);
    void Error(const std::string& text);
    void Touch(float x, float y);
    Game& game_;
    std::ostream& out_;
    bool failed_ = false;
};
