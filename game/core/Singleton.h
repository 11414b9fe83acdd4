#pragma once
// The base of every manager: at most one live instance per type, found or made on demand.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

template <class T>
class Singleton : public engine::Behaviour<T> {
public:
    // The one live instance: the registered one, else the first in the scene, else a new
    // object named after the type.
    static T* Instance() {
        engine::Ref<T>& s = slot();
        if (s) return s.get();
        if (T* found = engine::Current().scene.FindFirst<T>()) {
            s.reset(found);
            return found;
        }
        engine::Object& o = engine::Current().scene.CreateObject(TypeName());
        o.AddComponent<T>();  // its creation hook fills the slot
        return s.get();
    }
    // True when an instance is registered and alive (no lookup, no creation).
    static bool Exists() { return bool(slot()); }

    static std::string TypeName() {
        int status = 0;
        char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string n = (status == 0 && d) ? d : typeid(T).name();
        std::free(d);
        return n;
    }

    // Creation hook: registers, or removes a second instance with its whole object.
    void Awake() final {
        engine::Ref<T>& s = slot();
        if (s && s.get() != static_cast<T*>(this)) {
            engine::Current().scene.Destroy(this->object());
            return;
        }
        s.reset(static_cast<T*>(this));
        OnAwake();
    }

protected:
    // The manager's own creation code, run only for the registered instance.
    virtual void OnAwake() {}

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> s;
        return s;
    }
};
