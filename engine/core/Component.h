#pragma once
#include <type_traits>
// The base of everything the engine calls: creation, start, per-frame and contact hooks.
#include <memory>
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ReflectFwd.h"

namespace engine {

class Object;
class Collider2D;

class Component {
public:
    Component() : life_(std::make_shared<Life>()) {}
    // Copies carry the settings only; the copy gets its own identity and owner.
    Component(const Component& o) : enabled(o.enabled), life_(std::make_shared<Life>()) {}
    virtual ~Component();

    // Runs once when the component comes into being (added, or copied from a template),
    // before any Start of the frame. May look up its own object's children; must not
    // assume other objects have finished their own creation hooks.
    virtual void Awake() {}
    // Run when the component starts or stops being enabled on an object active in the hierarchy:
    // after Awake when it comes into being so, on SetActive of the object or a parent, on
    // SetEnabled, on re-parenting, and before OnDestroy (not when the whole scene is cleared).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Runs once, at the first frame the component is active, before its first Update.
    virtual void Start() {}
    // Runs once per frame while the object is active in the hierarchy and the component enabled.
    virtual void Update() {}
    // Run after each physics step: the first step an overlap exists, every step it lasts, the step it ends.
    virtual void OnTriggerEnter(Collider2D& other) {}
    virtual void OnTriggerStay(Collider2D& other) {}
    virtual void OnTriggerExit(Collider2D& other) {}
    // Runs at the end of the frame in which the object was destroyed, before it is freed.
    virtual void OnDestroy() {}

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Takes the settings of `original` (of the same type) as a new copy of it would, keeping the
    // room of its own lists: a kept copy made again (engine/core/CopyPool.h). False, and nothing
    // done, for a type that can't be assigned.
    virtual bool Renew(const Component& original) { return false; }
    virtual bool Renewable() const { return false; }
    // Run on a copy made ahead of need (Scene::KeepCopies), its object's parts all there: takes the
    // room its life will ask for (names, queues), so that even its first life allocates nothing.
    virtual void Prepare() {}
    // Whether the type has a Start or an Update of its own: the frame visits only those.
    virtual bool Ticks() const { return true; }
    // Whether the type has a trigger hook of its own: physics tracks only pairs someone hears.
    virtual bool HearsTriggers() const { return true; }
    // Console description of this component's type, or nothing.
    virtual const reflect::TypeInfo* Type() const { return nullptr; }

    Object& object() const { return *object_; }
    Object* gameObject() const { return object_; }
    bool isActiveAndEnabled() const;
    // Sets `enabled` and runs OnEnable / OnDisable when that changes what is live. (Writing
    // `enabled` directly skips the hooks.)
    void SetEnabled(bool on);

    // Timed routines owned by this component; they end when it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    const std::shared_ptr<Life>& lifeToken() const { return life_; }
    // The number of its own (most derived) type, given when it joins an object; 0 before.
    uint32_t typeId() const { return type_; }
    // HearsTriggers() as asked when it joined its object: read per contact without a virtual call.
    bool hearsTriggers() const { return hears_; }

    bool enabled = true;

protected:
    // As the copy: the settings only, never the identity or the owner.
    Component& operator=(const Component& o) {
        enabled = o.enabled;
        return *this;
    }

private:
    friend class Object;
    friend class Scene;
    // Runs OnEnable or OnDisable when being live (enabled, active, not a template) has changed.
    void SyncHooks();
    Object* object_ = nullptr;
    std::shared_ptr<Life> life_;
    bool started_ = false;
    bool ticks_ = true;  // Ticks(), asked once when attached
    bool hears_ = true;  // HearsTriggers(), asked once when attached
    bool hooked_ = false;  // OnEnable ran last, not OnDisable
    uint32_t type_ = 0;
    uint64_t order_ = 0;  // when it joined its object: components of one object keep this order
};

// The component as a T, or null: the type's number answers an exact match; a base class is asked
// of the class tree once per pair of types.
template <class T>
T* As(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if constexpr (std::is_base_of_v<Component, T>)
            if (c->typeId() == types::Id<T>()) return static_cast<T*>(c);
        if (c->typeId() == 0) return dynamic_cast<T*>(c);
        return types::Derives<T>(c->typeId(), c) ? dynamic_cast<T*>(c) : nullptr;
    }
}

// Gives a component type its template copy: the copy constructor carries the settings.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    bool Renew(const Component& original) override {
        if constexpr (std::is_copy_assignable_v<T>) {
            static_cast<T&>(*this) = static_cast<const T&>(original);
            return true;
        } else {
            return false;
        }
    }
    bool Renewable() const override { return std::is_copy_assignable_v<T>; }
    bool Ticks() const override {
        using Hook = void (Component::*)();
        return !std::is_same_v<decltype(&T::Update), Hook> || !std::is_same_v<decltype(&T::Start), Hook>;
    }
    bool HearsTriggers() const override {
        using Hook = void (Component::*)(Collider2D&);
        return !std::is_same_v<decltype(&T::OnTriggerEnter), Hook> || !std::is_same_v<decltype(&T::OnTriggerStay), Hook> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), Hook>;
    }
    const reflect::TypeInfo* Type() const override {
        if constexpr (requires { &T::Reflect; }) return &reflect::TypeOf<T>();
        else return nullptr;
    }
};

}  // namespace engine
