#pragma once
// The in-game console: a translucent panel at the bottom with an input line and the latest output.
// Each entered line goes to `run`; its answer is shown below the line.
#include <deque>
#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Renderer;

class ConsoleOverlay {
public:
    std::function<std::string(const std::string&)> run;
    size_t visibleLines = 12;

    bool isOpen() const { return open_; }
    void Open();
    void Close();
    void Toggle() { open_ ? Close() : Open(); }

    // Keys and typed text while open; true when the console took the event.
    bool HandleEvent(const SDL_Event& e);
    // Runs a line as if typed and entered.
    void Submit(const std::string& line);
    const std::string& inputLine() const { return input_; }
    // Output, oldest first (the last `visibleLines` are shown).
    const std::deque<std::string>& lines() const { return lines_; }

    void Draw(Renderer& r) const;

private:
    void Add(const std::string& text);
    bool open_ = false;
    std::string input_;
    std::deque<std::string> lines_;
    std::vector<std::string> history_;
    size_t historyPos_ = 0;
};

}  // namespace engine
