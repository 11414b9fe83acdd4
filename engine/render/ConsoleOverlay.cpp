/*
 * Runs a text console over the game: it collects typed text, passes finished lines to the run
 * callback and draws the recent output. Events reach HandleEvent, which edits the input line or
 * calls Submit; Submit echoes the line, records it in the history and adds the answer. Draw only
 * reads this state. While the console is closed, events are refused and nothing is drawn.
 */
#include "engine/render/ConsoleOverlay.h"

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr size_t kKeptLines = 200;
constexpr int kTextSize = 18;
constexpr float kLineHeight = 22;
}  // namespace

void ConsoleOverlay::Open() {
    open_ = true;
    // One past the last entry means that no old line is selected, so the first Up shows the
    // newest.
    historyPos_ = history_.size();
    // Typed characters arrive as SDL_TEXTINPUT events, which SDL sends only while text input is
    // on.
    SDL_StartTextInput();
}

// The input line and the output stay, so reopening continues where the user left off.
void ConsoleOverlay::Close() {
    open_ = false;
    SDL_StopTextInput();
}

// Splits at line breaks so that each stored entry fills one row: "a\nb" adds two lines, and an
// empty text adds one empty line. The oldest lines drop out beyond kKeptLines.
void ConsoleOverlay::Add(const std::string& text) {
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        lines_.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    while (lines_.size() > kKeptLines) lines_.pop_front();
}

void ConsoleOverlay::Submit(const std::string& line) {
    Add("> " + line);
    // Empty lines and direct repeats are left out, so Up doesn't step through copies of the same
    // command.
    if (!line.empty() && (history_.empty() || history_.back() != line)) history_.push_back(line);
    historyPos_ = history_.size();
    if (!line.empty() && run) {
        std::string answer = run(line);
        while (!answer.empty() && answer.back() == '\n') answer.pop_back();
        if (!answer.empty()) Add(answer);
    }
}

// Returns true when the console has used up the event. Key, mouse and finger events are swallowed
// while it is open, but others, such as quit, return false.
bool ConsoleOverlay::HandleEvent(const SDL_Event& e) {
    if (!open_) return false;
    switch (e.type) {
        case SDL_TEXTINPUT:
            for (const char* c = e.text.text; *c; ++c)
                if (*c != '`') input_ += *c;  // the key that opened the console also types
            return true;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE: Close(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: {
                    std::string line = input_;
                    // Cleared before Submit runs the command, so the command starts with an empty
                    // input line.
                    input_.clear();
                    Submit(line);
                    break;
                }
                case SDLK_BACKSPACE:
                    // Drops a whole UTF-8 character, continuation bytes first.
                    while (!input_.empty() && (static_cast<unsigned char>(input_.back()) & 0xC0) == 0x80) input_.pop_back();
                    // Removes the lead byte, or a plain ASCII character: for the two bytes C3 A9
                    // the loop took A9 and this takes C3.
                    if (!input_.empty()) input_.pop_back();
                    break;
                case SDLK_UP:
                    if (historyPos_ > 0) input_ = history_[--historyPos_];
                    break;
                case SDLK_DOWN:
                    // Stepping past the newest entry leaves an empty input line.
                    if (historyPos_ < history_.size()) ++historyPos_;
                    input_ = historyPos_ < history_.size() ? history_[historyPos_] : "";
                    break;
                default: break;
            }
            return true;
        case SDL_KEYUP:
        case SDL_TEXTEDITING:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        default: return false;
    }
}

void ConsoleOverlay::Draw(Renderer& r) const {
    if (!open_) return;
    // One row more than visibleLines for the input, plus 16 pixels of padding: 10 lines give 22 *
    // 11 + 16 = 258.
    float h = kLineHeight * float(visibleLines + 1) + 16;
    float top = float(kLogicalHeight) - h;
    r.FillRect({0, top, float(kLogicalWidth), h}, {0.02f, 0.03f, 0.06f, 0.82f});
    r.FillRect({0, top, float(kLogicalWidth), 2}, {0.9f, 0.75f, 0.3f, 0.9f});
    // Tested before subtracting, because the sizes are unsigned and a short list would wrap to a
    // huge index.
    size_t first = lines_.size() > visibleLines ? lines_.size() - visibleLines : 0;
    float y = top + 8;
    for (size_t i = first; i < lines_.size(); ++i, y += kLineHeight) {
        const std::string& l = lines_[i];
        // The loop header still advances y, so an empty line keeps its blank row.
        if (l.empty()) continue;
        Color c = l.rfind("> ", 0) == 0 ? Color{0.65f, 0.8f, 1, 1} : Color{0.92f, 0.92f, 0.92f, 1};
        r.DrawText(l, {10, y, float(kLogicalWidth) - 20, kLineHeight}, kTextSize, c);
    }
    float inputY = float(kLogicalHeight) - kLineHeight - 6;
    r.FillRect({0, inputY - 2, float(kLogicalWidth), kLineHeight + 4}, {0.1f, 0.12f, 0.18f, 0.9f});
    r.DrawText("> " + input_ + "_", {10, inputY, float(kLogicalWidth) - 20, kLineHeight}, kTextSize, {1, 1, 0.7f, 1});
}

}  // namespace engine
