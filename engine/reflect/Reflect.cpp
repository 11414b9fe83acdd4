/*
 * Follows dotted paths through reflected values, prints what they lead to, and remaps references
 * in copies. Resolve splits a path, gets the first node from the roots and hands the rest to
 * Follow, which swaps its node for the next at each part. Errors come back as text, and `out` is
 * written only on success, when the text is empty.
 */
#include "engine/reflect/Reflect.h"

#include <cstdlib>

namespace engine::reflect {

json Print(const Node& n) {
    switch (n.kind) {
        case Node::Kind::Null: return nullptr;
        case Node::Kind::Leaf: return n.leaf;
        case Node::Kind::Object: {
            if (!n.obj || !n.type) return nullptr;
            // The nearest type with a naming function wins, so a derived type's name comes before
            // its base's.
            for (const TypeInfo* t = n.type; t; t = t->base)
                if (t->nameOf) return t->nameOf(n.obj);
            return nullptr;
        }
        case Node::Kind::List: {
            json arr = json::array();
            size_t count = n.size ? n.size() : 0;
            for (size_t i = 0; i < count; ++i) arr.push_back(Print(n.at(i)));
            return arr;
        }
    }
    return nullptr;
}

void RemapFields(const TypeInfo& type, void* self, const RefRemap& r) {
    for (const TypeInfo* t = &type; t; t = t->base)
        for (auto& [name, m] : t->members)
            if (m.remap) m.remap(self, r);
}

// Empty parts are kept: "a..b" gives "a", "" and "b", which lets Follow report the gap. Even an
// empty path gives one part, so Resolve can read parts[0].
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '.') { parts.push_back(cur); cur.clear(); }
        else cur += c;
    }
    parts.push_back(cur);
    return parts;
}

static bool IsIndex(const std::string& s, size_t& out) {
    // Nine digits reach at most 999999999, which fits a 32-bit unsigned long, so the conversion
    // can't overflow.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = size_t(std::strtoul(s.c_str(), nullptr, 10));
    return true;
}

std::string Follow(Node node, const std::vector<std::string>& parts, size_t from, Node& out, const std::string& shown) {
    std::string at = shown;
    for (size_t i = from; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p.empty()) return "empty name in path after " + at;
        switch (node.kind) {
            case Node::Kind::Null: return at + " is null";
            case Node::Kind::Leaf: return at + " has no member " + p;
            case Node::Kind::List: {
                size_t idx = 0;
                if (p == "length") {
                    // The length is a leaf without assign: it is read-only and ends the path.
                    Node len;
                    len.kind = Node::Kind::Leaf;
                    len.leaf = node.size ? node.size() : 0;
                    node = len;
                } else if (IsIndex(p, idx)) {
                    size_t count = node.size ? node.size() : 0;
                    // Checked here because the list's `at` indexes its container without a check.
                    if (idx >= count) return "index " + p + " out of range for " + at + " (length " + std::to_string(count) + ")";
                    node = node.at(idx);
                } else {
                    return at + " is a list: use an index or length, not " + p;
                }
                break;
            }
            case Node::Kind::Object: {
                const Member* m = node.type ? node.type->Find(p) : nullptr;
                // Operations have no getter, so naming one as a path step gives this error too.
                if (!m || !m->get) return "unknown member " + p + " of " + at;
                node = m->get(node.obj);
                break;
            }
        }
        // Grows only after a step succeeds, so an error names the part of the path that was
        // reached.
        at += "." + p;
    }
    out = node;
    return "";
}

std::string Resolve(const Roots& roots, const std::string& path, Node& out) {
    auto parts = SplitPath(path);
    const Roots::Getter* g = roots.Find(parts[0]);
    if (!g) return "unknown name " + parts[0];
    return Follow((*g)(), parts, 1, out, parts[0]);
}

}  // namespace engine::reflect
