#pragma once
// Scene objects: name, tag, active flag, transform, ordered children and components.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Object;
struct CopyPool;
struct SpareCopy;

class Transform {
public:
    Transform();
    // The pose relative to the parent, written through its setters so that whatever was worked out
    // from it (the world matrix, physics' placements) knows at once whether it still holds.
    const Vec3& localPosition() const { return position_; }
    float localRotation() const { return rotation_; }  // degrees about z, counter-clockwise
    const Vec2& localScale() const { return scale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalXY(Vec2 p) { SetLocalPosition(Vec3{p.x, p.y, position_.z}); }  // keeps its z
    void SetLocalX(float x) { SetLocalPosition(Vec3{x, position_.y, position_.z}); }
    void SetLocalY(float y) { SetLocalPosition(Vec3{position_.x, y, position_.z}); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);
    // The same pose as another transform's.
    void SetLocalPose(const Transform& o);

    // A number that is newer after any change to this transform's pose, a parent's, or its parent:
    // while it reads the same, so does the world matrix and whatever was worked out from it.
    uint64_t worldStamp() const;
    // The same for turns, scales and parents only: what the world matrix's linear part is made of.
    uint64_t linearStamp() const;

    Affine localMatrix() const { return Local(); }
    // The parents' local matrices times this one's, nearest parent last, as they stand now.
    Affine worldMatrix() const;
    Vec2 position() const { return worldMatrix().apply({0, 0}); }
    // World rotation; a mirrored object (negative x scale) reads its turn, 0 for a plain mirror.
    float rotation() const { return AngleOf(worldMatrix()); }
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    // Moves along the object's own axes when `self` is true (its rotation, not its scale: a mirrored
    // object moved by (1, 0) still goes right), along the world's otherwise.
    void Translate(Vec2 delta, bool self = true);
    Vec2 right() const;
    Vec2 up() const;

private:
    friend class Object;
    friend class Scene;
    // The local matrix, made again only after the pose changed (its stamp).
    const Affine& Local() const;
    // A world matrix's angle and inverse, kept for the last matrix asked about (bit for bit), so
    // an object that did not turn pays no atan2 and a parent that did not move no inversion.
    float AngleOf(const Affine& world) const;
    const Affine& InverseOf(const Affine& world) const;
    // A new parent: the world matrix changes whatever the pose.
    void Reparented();
    Vec3 position_{};
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    uint64_t moved_ = 0;   // the stamp of its last change of any kind
    uint64_t turned_ = 0;  // and of its last turn, scale or parent
    Object* owner_ = nullptr;
    mutable Affine world_{};
    mutable uint64_t worldFor_ = 0;  // the world stamp world_ was made for (0: none)
    mutable uint64_t localFor_ = 0;        // and the own stamps local_ was (0: never made)
    mutable uint64_t localTurnedFor_ = 0;
    mutable Affine local_{};
    mutable bool angleMade_ = false;
    mutable bool inverseMade_ = false;
    mutable uint32_t angleOf_[4] = {};
    mutable float angle_ = 0;
    mutable Affine inverseOf_{};
    mutable Affine inverse_{};
};

class Object {
public:
    static void Reflect(reflect::Builder<Object>& b);
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Components whose being live changes get OnEnable / OnDisable, down the whole subtree.
    void SetActive(bool active);
    bool isTemplate() const { return template_; }
    bool isDestroyed() const { return destroyPending_ || !life_->alive; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Room for this many children, so a parent that copies come and go under never grows in play.
    void ReserveChildren(size_t n) { children_.reserve(n); }
    // Keeps the world position when `keepWorld` is true, like re-parenting in an editor.
    void SetParent(Object* parent, bool keepWorld = false);
    void SetSiblingIndex(size_t index);
    // Direct child by name, or a descendant when the name has '/' separators ("Panel/Title").
    Object* Find(const std::string& path) const;
    Object* FindDeep(const std::string& name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Some component here has trigger hooks of its own (enabled or not).
    bool hearsTriggers() const { return hearers_ > 0; }

    Scene& scene() const { return *scene_; }
    const std::shared_ptr<Life>& lifeToken() const { return life_; }
    uint64_t id() const { return id_; }

private:
    friend class Scene;
    friend class Transform;
    // Adds a component; its creation hook runs now unless `awake` is false (the copy runs it later).
    void Attach(std::unique_ptr<Component> c, bool awake = true);
    // A component of this object takes its place in the scene: its hooks asked, its order, its
    // type's list, the frame's visits. For a new component and a kept one made again alike.
    void Join(Component* c);
    void SyncHooksDown();

    Scene* scene_;
    uint64_t id_ = 0;
    bool active_ = true;
    // activeInHierarchy() as last worked out, and the hierarchy's version it was worked out for.
    mutable bool activeKept_ = false;
    mutable uint64_t activeFor_ = 0;
    // Every showing, hiding or re-parenting anywhere makes a new version of the hierarchy.
    static void HierarchyChanged();
    // Its parent pointer was just set: a new world matrix and a new hierarchy.
    void ParentChanged() {
        transform.Reparented();
        HierarchyChanged();
    }
    bool template_ = false;
    bool destroyPending_ = false;
    bool ticks_ = false;  // on the scene's list of objects the frame visits
    int hearers_ = 0;     // its components with trigger hooks of their own, enabled or not
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Life> life_;
    // Kept copies (engine/core/CopyPool.h): the pool keeping copies of this original, the one this
    // copy goes back to when destroyed, and the retired copy it is kept in, at which place.
    CopyPool* keeps_ = nullptr;
    CopyPool* from_ = nullptr;
    SpareCopy* retireTo_ = nullptr;
    uint32_t slot_ = 0;
};

}  // namespace engine
