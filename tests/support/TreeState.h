#pragma once
// What the scene and the console show of an object tree: each object's name, tag, flag and local
// pose, and every component's enabled flag and console fields, in the tree's order. Two copies
// that read the same here are the same to everything that looks at them.
#include <string>

#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

inline std::string TreeState(const engine::Object& o, int depth = 0) {
    const auto& t = o.transform;
    std::string s(size_t(depth) * 2, ' ');
    s += o.name + " tag=" + o.tag + " active=" + std::to_string(o.activeSelf()) + " pose=" + std::to_string(t.localPosition().x) + "," +
         std::to_string(t.localPosition().y) + "," + std::to_string(t.localRotation()) + "," + std::to_string(t.localScale().x) + "," +
         std::to_string(t.localScale().y) + "\n";
    for (auto& c : o.components()) {
        const engine::reflect::TypeInfo* type = c->Type();
        s += std::string(size_t(depth) * 2 + 2, ' ') + (type ? type->name : "?") + " enabled=" + std::to_string(c->enabled);
        if (type)
            for (const std::string& name : type->AllNames())
                if (const engine::reflect::Member* m = type->Find(name); m && m->get)
                    s += " " + name + "=" + engine::reflect::Print(m->get(dynamic_cast<void*>(c.get()))).dump();
        s += "\n";
    }
    for (const engine::Object* ch : o.children()) s += TreeState(*ch, depth + 1);
    return s;
}
