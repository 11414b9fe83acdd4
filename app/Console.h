#pragma once
// The console: read, set and call anything the managers show, by their names.
//   get MainGameManager.CurrentFaithAmount
//   set LevelController.TapPower 2
//   call MainGameManager.SetDifficlut(1)
#include <string>

#include "engine/reflect/Reflect.h"

class Game;

struct ConsoleReply {
    bool ok = true;
    std::string text;  // one line: a JSON value, "ok", or the error (without the "error: " prefix)
};

class Console {
public:
    explicit Console(Game& game);
    // Handles a get, set or call line.
    ConsoleReply Execute(const std::string& line);
    // True when the line's first word is a console command.
    static bool Handles(const std::string& word) { return word == "get" || word == "set" || word == "call"; }
    const engine::reflect::Roots& roots() const { return roots_; }

    // A value as typed: JSON when it reads as JSON, else the bare text as a string (enum names).
    static engine::reflect::json ParseValue(const std::string& text);

private:
    ConsoleReply ExecuteLine(const std::string& line);
    ConsoleReply Get(const std::string& path);
    ConsoleReply Set(const std::string& path, const std::string& value);
    ConsoleReply Call(const std::string& expr);
    Game& game_;
    engine::reflect::Roots roots_;
};
