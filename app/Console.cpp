/*
 * Runs one line of text against the managers and answers with a reply. Execute turns exceptions
 * into replies, ExecuteLine splits off the command word, and Get, Set and Call follow a dotted
 * path from a named root to what they print, assign or call. The reflection helpers return an
 * error text, empty on success, which is why their results are tested with empty(). Typed values
 * pass through ParseValue on the way in, and results come back as JSON.
 */
#include "app/Console.h"

#include <sstream>

#include "app/Game.h"
#include "game/Managers.h"

namespace reflect = engine::reflect;
using reflect::json;

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Splits "1, [2,3], \"a,b\"" at the commas that are not inside brackets or quotes.
std::vector<std::string> SplitArgs(const std::string& s) {
    std::vector<std::string> out;
    // Blank text means no arguments at all, so Operation() gets an empty list, not one empty
    // argument.
    if (Trim(s).empty()) return out;
    int depth = 0;
    bool quoted = false;
    std::string cur;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quoted) {
            cur += c;
            // An escaped character is copied together with its backslash, so \" doesn't end the
            // string.
            if (c == '\\' && i + 1 < s.size()) cur += s[++i];
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        else if (c == '[' || c == '{' || c == '(') ++depth;
        else if (c == ']' || c == '}' || c == ')') --depth;
        // One depth counts all three kinds of bracket: in [1,2],3 the first comma is met at depth
        // 1 and kept, the second at depth 0 and splits.
        if (c == ',' && depth == 0) {
            out.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(Trim(cur));
    return out;
}

}  // namespace

json Console::ParseValue(const std::string& text) {
    std::string t = Trim(text);
    // With exceptions off, bad JSON comes back as a discarded value: 2 becomes a number, true a
    // boolean, and hard stays text.
    json j = json::parse(t, nullptr, false);
    if (j.is_discarded()) return json(t);
    return j;
}

Console::Console(Game& game) : game_(game) {
// The class name becomes the root's name. Instance() is asked again on each call of the getter, so
// no manager is held here.
#define VELDRAKE_ADD_ROOT(T) roots_.Add(#T, [] { return reflect::ObjectNode(T::Instance()); });
    VELDRAKE_MANAGERS(VELDRAKE_ADD_ROOT)
#undef VELDRAKE_ADD_ROOT
}

ConsoleReply Console::Execute(const std::string& line) {
    // A value the JSON library refuses (bytes that are not UTF-8, say) is an answer, not an abort.
    try {
        return ExecuteLine(line);
    } catch (const std::exception& e) {
        return {false, std::string("can't be handled: ") + e.what()};
    }
}

ConsoleReply Console::ExecuteLine(const std::string& line) {
    std::string l = Trim(line);
    size_t sp = l.find(' ');
    std::string word = l.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : Trim(l.substr(sp + 1));
    if (word == "get") {
        if (rest.empty()) return {false, "get needs a name, like get MainGameManager.CurrentFaithAmount"};
        return Get(rest);
    }
    if (word == "set") {
        // Splits at the first space, so a name has none while a value may, as in [1, 2].
        size_t s2 = rest.find(' ');
        if (rest.empty() || s2 == std::string::npos) return {false, "set needs a name and a value, like set LevelController.TapPower 2"};
        return Set(rest.substr(0, s2), rest.substr(s2 + 1));
    }
    if (word == "call") {
        if (rest.empty()) return {false, "call needs an operation, like call MainGameManager.SetDifficlut(1)"};
        return Call(rest);
    }
    return {false, "unknown command " + word};
}

ConsoleReply Console::Get(const std::string& path) {
    reflect::Node node;
    if (auto err = reflect::Resolve(roots_, path, node); !err.empty()) return {false, err};
    return {true, reflect::Print(node).dump()};
}

ConsoleReply Console::Set(const std::string& path, const std::string& value) {
    reflect::Node node;
    if (auto err = reflect::Resolve(roots_, path, node); !err.empty()) return {false, err};
    if (!node.assign) return {false, path + " can't be set"};
    if (auto err = node.assign(ParseValue(value)); !err.empty()) return {false, path + ": " + err};
    return {true, "ok"};
}

ConsoleReply Console::Call(const std::string& expr) {
    size_t open = expr.find('(');
    if (open == std::string::npos || expr.back() != ')') return {false, "call needs Name.Operation(arguments)"};
    std::string path = Trim(expr.substr(0, open));
    // For MainGameManager.SetDifficlut(1) open is 28 and the size 31, so 31 - 28 - 2 = 1 character
    // is kept.
    std::string argText = expr.substr(open + 1, expr.size() - open - 2);
    auto parts = reflect::SplitPath(path);
    if (parts.size() < 2) return {false, "call needs Name.Operation(arguments)"};
    std::string opName = parts.back();
    parts.pop_back();
    const reflect::Roots::Getter* g = roots_.Find(parts[0]);
    if (!g) return {false, "unknown name " + parts[0]};
    reflect::Node target;
    // Starts at part 1, as part 0 named the root.
    if (auto err = reflect::Follow((*g)(), parts, 1, target, parts[0]); !err.empty()) return {false, err};
    if (target.kind != reflect::Node::Kind::Object || !target.type) return {false, path.substr(0, path.size() - opName.size() - 1) + " is not an object"};
    const reflect::Member* m = target.type->Find(opName);
    if (!m || !m->call) return {false, "unknown operation " + opName + " of " + parts.back()};
    std::vector<json> args;
    for (auto& a : SplitArgs(argText)) args.push_back(ParseValue(a));
    json out;
    if (auto err = m->call(target.obj, args, out); !err.empty()) return {false, opName + ": " + err};
    // A plain ok is given without quotes; any other string keeps its JSON quotes.
    return {true, out.is_string() && out.get<std::string>() == "ok" ? "ok" : out.dump()};
}
