#pragma once
// Names for the console: every field, property and operation that a type chooses to show,
// reachable by path ("LevelController.mainHouse.weight") and settable from text.
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ReflectFwd.h"

namespace engine {
class Object;
class Component;
}  // namespace engine

namespace engine::reflect {

using json = nlohmann::json;
struct TypeInfo;

// Where the references of a copied tree go: each object or component of the original to its copy
// (anything outside the tree to itself).
struct RefRemap {
    std::function<Object*(Object*)> object;
    std::function<Component*(Component*)> component;
};

// What a path leads to: a plain value, an object with members, or a list.
struct Node {
    // Null is the default, and it is what ObjectNode returns for a null pointer.
    enum class Kind { Null, Leaf, Object, List };
    Kind kind = Kind::Null;
    // A copy of the value made when the node was built; a later change of the field does not show
    // here.
    json leaf;
    // Start of the complete object, not owned. The getters in type cast it back to their own
    // class, so obj and type have to match.
    void* obj = nullptr;
    const TypeInfo* type = nullptr;
    std::function<size_t()> size;
    std::function<Node(size_t)> at;
    // Writes a value here; returns an error text, empty on success. Empty function: read-only.
    std::function<std::string(const json&)> assign;
};

struct Member {
    std::function<Node(void*)> get;
    // Calls an operation with plain arguments; the result goes to `out`. Returns an error text or "".
    std::function<std::string(void*, const std::vector<json>&, json& out)> call;
    // Points the field's references at the copy's own parts; empty for fields without references.
    std::function<void(void*, const RefRemap&)> remap;
    int arity = -1;
    bool tuning = false;  // read from the tuning files
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<std::string> order;
    std::map<std::string, Member> members;
    // The name printed for a reference to one of these (a scene object's name, an asset's name).
    std::function<std::string(void*)> nameOf;
    // The function that describes this type (set while describing it).
    const TypeInfo& (*describe)() = nullptr;

    // Looks in the type's own members first, so a derived type can replace a member of its base
    // under the same name.
    const Member* Find(const std::string& n) const {
        auto it = members.find(n);
        if (it != members.end()) return &it->second;
        return base ? base->Find(n) : nullptr;
    }
    // Every member name, the base's first.
    std::vector<std::string> AllNames() const {
        std::vector<std::string> out = base ? base->AllNames() : std::vector<std::string>{};
        out.insert(out.end(), order.begin(), order.end());
        return out;
    }
};

// Shortest decimal text that reads back to the same float, as a JSON number.
inline json FloatJson(float f) {
    // JSON has no notation for infinity or NaN, so these become null.
    if (!std::isfinite(f)) return nullptr;
    char buf[64];
    // Going through the shortest text keeps the output readable: 0.1f becomes 0.1, where a plain
    // widening to double would print 0.10000000149011612. to_chars writes no terminating zero, so
    // the string is cut at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return json(std::strtod(std::string(buf, r.ptr).c_str(), nullptr));
}

template <class T>
class Builder;

// A type shows members to the console through `static void Reflect(reflect::Builder<T>&)`.
template <class T, class = void>
struct Describer {};
// The primary template is left empty, so a type without Reflect has no Describe, and IsReflected
// tests for exactly that.
template <class T>
struct Describer<T, std::void_t<decltype(&T::Reflect)>> {
    static void Describe(Builder<T>& b) { T::Reflect(b); }
};

template <class T>
const TypeInfo& TypeOf();

template <class T, class = void>
struct IsReflected : std::false_type {};
// T has to be complete where this is first asked: an incomplete type shows no Reflect, and the
// answer for a type is fixed once instantiated.
template <class T>
struct IsReflected<T, std::void_t<decltype(Describer<T>::Describe)>> : std::true_type {};

// ---- Codecs: how one C++ type reads, writes and parses.

template <class T, class = void>
struct Codec;

template <class T>
std::string NumberFrom(const json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) { out = j.get<bool>(); return ""; }
        return "expected true or false, got " + j.dump();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) {
            long long v = j.get<long long>();
            if (j.is_number_unsigned() && j.get<unsigned long long>() > (unsigned long long)std::numeric_limits<long long>::max())
                return "number out of range: " + j.dump();
            if (v < (long long)std::numeric_limits<T>::min() || v > (long long)std::numeric_limits<T>::max())
                return "number out of range: " + j.dump();
            out = T(v);
            return "";
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (d == std::floor(d) && d >= double(std::numeric_limits<T>::min()) && d <= double(std::numeric_limits<T>::max())) {
                out = T(d);
                return "";
            }
        }
        return "expected a whole number, got " + j.dump();
    } else {
        if (!j.is_number()) return "expected a number, got " + j.dump();
        double d = j.get<double>();
        if (std::fabs(d) > double(std::numeric_limits<T>::max())) return "number out of range: " + j.dump();
        out = T(d);
        return "";
    }
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static json ToJson(const T& v) {
        // float takes the shortest-text route; other arithmetic types go to JSON directly.
        if constexpr (std::is_same_v<T, float>) return FloatJson(v);
        else return json(v);
    }
    static std::string Parse(const json& j, T& out) { return NumberFrom(j, out); }
};

template <>
struct Codec<std::string> {
    static json ToJson(const std::string& v) { return v; }
    static std::string Parse(const json& j, std::string& out) {
        // Numbers and booleans are not turned into text, so a string has to arrive quoted.
        if (!j.is_string()) return "expected a string, got " + j.dump();
        out = j.get<std::string>();
        return "";
    }
};

template <>
struct Codec<Vec2> {
    static json ToJson(const Vec2& v) { return json::array({FloatJson(v.x), FloatJson(v.y)}); }
    static std::string Parse(const json& j, Vec2& out) {
        // The kinds are checked first because get<float> throws on an element that isn't a number,
        // and errors here are meant to be returned as text.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return "expected [x, y]";
        out = {j[0].get<float>(), j[1].get<float>()};
        return "";
    }
};

template <>
struct Codec<Vec3> {
    static json ToJson(const Vec3& v) { return json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }
    static std::string Parse(const json& j, Vec3& out) {
        if (!j.is_array() || j.size() != 3) return "expected [x, y, z]";
        // Every element is checked before out is touched, so a bad third number can't leave a
        // half-written vector.
        for (auto& e : j)
            if (!e.is_number()) return "expected [x, y, z]";
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return "";
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static json ToJson(const E& v) {
        if constexpr (EnumNames<E>::defined) {
            auto& n = EnumNames<E>::names();
            // The value itself is the index into the names. A negative value becomes a huge
            // size_t, fails the test and is printed as a number, as is a value past the last name.
            size_t i = size_t(v);
            if (i < n.size()) return n[i];
        }
        return json(static_cast<long long>(v));
    }
    static std::string Parse(const json& j, E& out) {
        if constexpr (EnumNames<E>::defined) {
            auto& n = EnumNames<E>::names();
            if (j.is_string()) {
                // Names match exactly, including case, and the position found becomes the value.
                // The name list therefore has to follow the enumeration's order from 0 without
                // gaps.
                for (size_t i = 0; i < n.size(); ++i)
                    if (n[i] == j.get<std::string>()) { out = E(i); return ""; }
                return "no such value: " + j.dump();
            }
        }
        // Numbers are accepted with or without a name list, and ToJson prints them as numbers if
        // no name fits.
        if (j.is_number_integer()) { out = E(j.get<long long>()); return ""; }
        return "expected a name or a number, got " + j.dump();
    }
};

// Wraps a pointer as an object node, or a Null node for a null pointer. It sets no assign, so a
// reference can be followed but not replaced.
template <class T>
Node ObjectNode(T* p) {
    Node n;
    if (!p) return n;
    n.kind = Node::Kind::Object;
    // Where T offers Type(), the table of the actual object is used, so a pointer to a base shows
    // the derived members too. The static type is the fallback when that returns null.
    if constexpr (requires(T* q) { q->Type(); }) {
        n.type = p->Type();
        if (!n.type) n.type = &TypeOf<T>();
    } else {
        n.type = &TypeOf<T>();
    }
    // dynamic_cast to void* gives the start of the most derived object, which is the address that
    // type's getters cast from. A base pointer may lie at another offset under multiple
    // inheritance.
    if constexpr (std::is_polymorphic_v<T>) n.obj = dynamic_cast<void*>(p);
    else n.obj = p;
    return n;
}

// Pointers to reflected types become object nodes, so a path can continue into the object they
// point to.
template <class T>
struct Codec<T*, std::enable_if_t<IsReflected<T>::value>> {
    static Node Get(T*& v) { return ObjectNode(v); }
    static json ToJson(T* const& v);
    // Only returns an error, but it has to exist: the list codecs and the operation arguments call
    // Parse for whatever element or argument type they hold.
    static std::string Parse(const json& j, T*& out) { return "a reference can't be given as text"; }
};

template <class T>
struct Codec<Ref<T>, std::enable_if_t<IsReflected<T>::value>> {
    // Works on the pointer the Ref yields at this moment, so a Ref that yields null shows as a
    // Null node.
    static Node Get(Ref<T>& v) { return ObjectNode(v.get()); }
    static json ToJson(const Ref<T>& v);
    static std::string Parse(const json& j, Ref<T>& out) { return "a reference can't be given as text"; }
};

// Generic node for any value with a codec: leaf plus write-back.
template <class T>
Node ValueNode(T& v);

template <class T>
struct Codec<std::vector<T>> {
    // The closures hold a reference to the vector, not a copy, so the node must not outlive it.
    static Node Get(std::vector<T>& v) {
        Node n;
        n.kind = Node::Kind::List;
        n.size = [&v] { return v.size(); };
        // Does no range check; the caller compares with size first, as Follow and Print do. The
        // element's node refers into the vector's storage and dangles once that is reallocated.
        n.at = [&v](size_t i) { return ValueNode(v[i]); };
        n.assign = [&v](const json& j) { return Parse(j, v); };
        return n;
    }
    static std::string Parse(const json& j, std::vector<T>& out) {
        if (!j.is_array()) return "expected an array, got " + j.dump();
        // Parsed into a temporary so that a bad element changes nothing: [1, 2, "x"] for a list of
        // int returns the error and keeps the old list. On success the whole list is replaced, so
        // its length may change.
        std::vector<T> tmp(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (auto e = Codec<T>::Parse(j[i], tmp[i]); !e.empty()) return e;
        out = std::move(tmp);
        return "";
    }
    static json ToJson(const std::vector<T>& v);
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static Node Get(std::array<T, N>& v) {
        Node n;
        n.kind = Node::Kind::List;
        // The length is part of the type, so this closure needs no reference to the array.
        n.size = [] { return N; };
        n.at = [&v](size_t i) { return ValueNode(v[i]); };
        n.assign = [&v](const json& j) { return Parse(j, v); };
        return n;
    }
    static std::string Parse(const json& j, std::array<T, N>& out) {
        // Exactly N elements are needed, since an array can neither grow nor be filled in part.
        if (!j.is_array() || j.size() != N) return "expected an array of " + std::to_string(N);
        std::array<T, N> tmp{};
        for (size_t i = 0; i < N; ++i)
            if (auto e = Codec<T>::Parse(j[i], tmp[i]); !e.empty()) return e;
        out = tmp;
        return "";
    }
};

// Tells the codecs that build their own node (references and lists) from plain values, for which
// ValueNode makes a leaf.
template <class T, class = void>
struct HasGet : std::false_type {};
template <class T>
struct HasGet<T, std::void_t<decltype(Codec<T>::Get(std::declval<T&>()))>> : std::true_type {};

template <class T>
Node ValueNode(T& v) {
    if constexpr (HasGet<T>::value) {
        return Codec<T>::Get(v);
    } else {
        Node n;
        n.kind = Node::Kind::Leaf;
        n.leaf = Codec<T>::ToJson(v);
        // Writes go through the reference to the live value, while leaf above is only a copy. Make
        // a new node to see the result of an assignment.
        n.assign = [&v](const json& j) { return Codec<T>::Parse(j, v); };
        return n;
    }
}

// A node's printed value: leaves as themselves, objects as their names, lists element by element.
json Print(const Node& n);

// Takes a named variable because ValueNode binds a reference, and prints at once while that
// variable is still alive.
template <class T>
json ResultJson(T& v) {
    Node n = ValueNode(v);
    return Print(n);
}

template <class T>
json Codec<T*, std::enable_if_t<IsReflected<T>::value>>::ToJson(T* const& v) {
    T* p = v;
    return Print(ObjectNode(p));
}
template <class T>
json Codec<Ref<T>, std::enable_if_t<IsReflected<T>::value>>::ToJson(const Ref<T>& v) {
    return Print(ObjectNode(v.get()));
}
template <class T>
json Codec<std::vector<T>>::ToJson(const std::vector<T>& v) {
    // Get needs a non-const vector because its nodes can write. Print only reads them, so the
    // const promise to the caller holds.
    auto& m = const_cast<std::vector<T>&>(v);
    return Print(Get(m));
}

// ---- Remapping the references of a copy

template <class T>
struct HoldsRefs : std::false_type {};
template <class U>
struct HoldsRefs<U*> : std::is_class<U> {};
template <class U>
struct HoldsRefs<Ref<U>> : std::true_type {};
template <class T>
struct HoldsRefs<std::vector<T>> : HoldsRefs<T> {};
template <class T, size_t N>
struct HoldsRefs<std::array<T, N>> : HoldsRefs<T> {};

template <class U>
U* RemapPointer(U* p, const RefRemap& r) {
    if (!p) return p;
    if constexpr (std::is_same_v<U, Object>) return r.object(p);
    else if constexpr (std::is_base_of_v<Component, U>) {
        Component* c = r.component(p);
        return c == p ? p : dynamic_cast<U*>(c);
    } else return p;
}
template <class T>
void RemapValue(T&, const RefRemap&) {}
template <class U>
void RemapValue(U*& p, const RefRemap& r) { p = RemapPointer(p, r); }
template <class U>
void RemapValue(Ref<U>& ref, const RefRemap& r) {
    if (U* p = ref.get(); p && RemapPointer(p, r) != p) ref.reset(RemapPointer(p, r));
}
template <class T>
void RemapValue(std::vector<T>& v, const RefRemap& r) {
    for (auto& e : v) RemapValue(e, r);
}
template <class T, size_t N>
void RemapValue(std::array<T, N>& v, const RefRemap& r) {
    for (auto& e : v) RemapValue(e, r);
}

// Every reflected reference of `self` (its type's and its bases' fields) through `r`.
void RemapFields(const TypeInfo& type, void* self, const RefRemap& r);

// ---- Builder: what a type's Reflect function uses.

template <class T>
class Builder {
public:
    explicit Builder(TypeInfo& t) : t_(t) {}

    template <class B>
    Builder& base() {
        Anchor();
        t_.base = &TypeOf<B>();
        return *this;
    }
    // A field shown and settable by its name.
    template <class F>
    Builder& field(const char* name, F T::*ptr) {
        Member m;
        m.get = [ptr](void* self) { return ValueNode(static_cast<T*>(self)->*ptr); };
        if constexpr (HoldsRefs<F>::value)
            m.remap = [ptr](void* self, const RefRemap& r) { RemapValue(static_cast<T*>(self)->*ptr, r); };
        return add(name, std::move(m));
    }
    // An editor value: also read from the tuning files.
    template <class F>
    Builder& tuning(const char* name, F T::*ptr) {
        field(name, ptr);
        t_.members[name].tuning = true;
        return *this;
    }
    // A read-only value computed by `getter(T&)`.
    template <class G>
    Builder& get(const char* name, G getter) {
        Member m;
        m.get = [getter](void* self) {
            auto v = getter(*static_cast<T*>(self));
            Node n;
            if constexpr (std::is_pointer_v<decltype(v)>) {
                n = ObjectNode(v);
            } else {
                n.kind = Node::Kind::Leaf;
                n.leaf = Codec<decltype(v)>::ToJson(v);
            }
            return n;
        };
        return add(name, std::move(m));
    }
    // A property with a getter and a setter(T&, value).
    template <class G, class S>
    Builder& prop(const char* name, G getter, S setter) {
        Member m;
        m.get = [getter, setter](void* self) {
            T& obj = *static_cast<T*>(self);
            auto v = getter(obj);
            using V = decltype(v);
            Node n;
            n.kind = Node::Kind::Leaf;
            n.leaf = Codec<V>::ToJson(v);
            n.assign = [&obj, setter](const json& j) {
                V val{};
                if (auto e = Codec<V>::Parse(j, val); !e.empty()) return e;
                setter(obj, val);
                return std::string();
            };
            return n;
        };
        return add(name, std::move(m));
    }
    // A public operation with plain arguments.
    template <class R, class... A>
    Builder& op(const char* name, R (T::*fn)(A...)) {
        return opImpl<R, std::decay_t<A>...>(name, [fn](T& self, std::decay_t<A>&... a) -> R { return (self.*fn)(a...); });
    }
    template <class R, class... A>
    Builder& op(const char* name, R (T::*fn)(A...) const) {
        return opImpl<R, std::decay_t<A>...>(name, [fn](T& self, std::decay_t<A>&... a) -> R { return (self.*fn)(a...); });
    }
    // A static operation shown as a member (for static classes reached through a stand-in object).
    template <class R, class... A>
    Builder& op(const char* name, R (*fn)(A...)) {
        return opImpl<R, std::decay_t<A>...>(name, [fn](T&, std::decay_t<A>&... a) -> R { return fn(a...); });
    }

private:
    template <class R, class... A, class F>
    Builder& opImpl(const char* name, F f) {
        Member m;
        m.arity = int(sizeof...(A));
        m.call = [f](void* self, const std::vector<json>& args, json& out) -> std::string {
            if (args.size() != sizeof...(A))
                return "expects " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(args.size());
            return Invoke<R, A...>(f, *static_cast<T*>(self), args, out, std::index_sequence_for<A...>{});
        };
        return add(name, std::move(m));
    }
    template <class R, class... A, class F, size_t... I>
    static std::string Invoke(F& f, T& self, const std::vector<json>& args, json& out, std::index_sequence<I...>) {
        std::tuple<A...> vals{};
        std::string err;
        ((err.empty() ? (void)(err = ArgError(I, Codec<A>::Parse(args[I], std::get<I>(vals)))) : (void)0), ...);
        if (!err.empty()) return err;
        if constexpr (std::is_void_v<R>) {
            f(self, std::get<I>(vals)...);
            out = "ok";
        } else {
            R r = f(self, std::get<I>(vals)...);
            out = ResultJson(r);
        }
        return "";
    }
    static std::string ArgError(size_t i, std::string e) { return e.empty() ? e : "argument " + std::to_string(i + 1) + ": " + e; }
    // Makes TypeOf<T> here, where its Reflect is written: files that only declare T (Component.h
    // stays light) then link to this one.
    void Anchor() { t_.describe = &TypeOf<T>; }
    Builder& add(const char* name, Member m) {
        Anchor();
        if (!t_.members.count(name)) t_.order.push_back(name);
        t_.members[name] = std::move(m);
        return *this;
    }
    TypeInfo& t_;
};

// An object's name, "" for none (kept out of line: this header doesn't need the object's class).
std::string NameOfObject(const Object* o);

template <class T>
std::string DefaultNameOf(void* p) {
    T* t = static_cast<T*>(p);
    if constexpr (requires { t->gameObject(); }) return NameOfObject(t->gameObject());
    else if constexpr (requires { t->name; }) return t->name;
    else return "";
}

// Set by the engine: the members every component shares (its object's name and active flag).
const TypeInfo* ComponentBase();

// The table is made on the first call and its address stays valid for the rest of the program. The
// getters for references call this only when used, so two types that refer to each other don't
// recurse while being built; base<B>() is the one that builds another table at once.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo t;
        // The text of typeid names depends on the compiler and may be mangled.
        t.name = typeid(T).name();
        t.nameOf = &DefaultNameOf<T>;
        Builder<T> b(t);
        Describer<T>::Describe(b);
        // Having both gameObject() and Clone() is what marks a component. This runs after Describe
        // so that a base chosen there is kept.
        if constexpr (requires(T* q) { q->gameObject(); q->Clone(); }) {
            if (!t.base) t.base = ComponentBase();
        }
        return t;
    }();
    return info;
}

// ---- Paths

// The console's top-level names (managers) and how to reach them.
class Roots {
public:
    using Getter = std::function<Node()>;
    // Adding a name again replaces its getter. The getter runs on each Resolve, so it can return a
    // different object each time.
    void Add(const std::string& name, Getter g) { roots_[name] = std::move(g); }
    // The pointer refers into the map and is null for an unknown name.
    const Getter* Find(const std::string& name) const {
        auto it = roots_.find(name);
        return it == roots_.end() ? nullptr : &it->second;
    }
    // The names come out sorted, since the map orders its keys.
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& [k, v] : roots_) n.push_back(k);
        return n;
    }

private:
    std::map<std::string, Getter> roots_;
};

// Splits "A.b.0.c" and follows it from the roots; the error says which step failed.
std::string Resolve(const Roots& roots, const std::string& path, Node& out);
// Follows the rest of a path from a node.
std::string Follow(Node start, const std::vector<std::string>& parts, size_t from, Node& out, const std::string& shown);
std::vector<std::string> SplitPath(const std::string& path);

}  // namespace engine::reflect
