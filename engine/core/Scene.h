#pragma once
// The scene: owns every object, runs the frame's hooks, and destroys at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CopyPool.h"
#include "engine/core/Object.h"

namespace engine {

class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;

    Object& CreateObject(const std::string& name, Object* parent = nullptr);
    // A template is kept out of play: no hooks run on it, lookups skip it, it is only copied.
    Object& CreateTemplate(const std::string& name);
    // Copies a whole object tree with its components under `parent` (last child).
    Object& Instantiate(const Object& original, Object* parent = nullptr);
    // Takes effect at the end of the frame; the object and its children then read as nothing.
    void Destroy(Object& object);
    // Runs the end-of-frame destruction now (the frame loop calls it once per frame).
    void FlushDestroyed();
    // Destroys every object at once (the end of the game).
    void Clear();
    // Copies of `original` destroyed from now on are kept, at most `keep` waiting at once, and made
    // again by its next copies instead of new memory (engine/core/CopyPool.h says what that keeps).
    // `ready` of them are made at once, as memory only (no hooks, ids or lists), so that the first
    // copies of a run are made from them too.
    void KeepCopies(const Object& original, size_t keep, size_t ready = 0);
    // Of the copies of `original`: how many wait, were kept, were made again, were made new.
    struct KeptCopies {
        size_t waiting = 0;
        uint64_t kept = 0, reused = 0, made = 0;
    };
    KeptCopies keptCopies(const Object& original) const;

    // First live component of type T, templates excluded, in creation order.
    template <class T>
    T* FindFirst(bool includeInactive = true) const {
        for (Component* c : Registered<T>()) {
            const Object& o = *c->object_;
            if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) continue;
            return As<T>(c);
        }
        return nullptr;
    }
    // The first live object of that name, templates excluded, in creation order.
    Object* FindObject(std::string_view name) const;
    // Every live component of type T, templates excluded: objects in creation order, each object's
    // components in their order.
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : Registered<T>()) {
            const Object& o = *c->object_;
            if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) continue;
            out.push_back(As<T>(c));
        }
    }

    // Start hooks for components not yet started, then the per-frame hooks.
    void RunUpdates();
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    // Changes whenever an object or a component is made or goes, or an object moves to another
    // parent: lists drawn from the scene's structure (the renderer's) are made again then.
    uint64_t structureVersion() const { return structure_; }

private:
    friend class Object;
    // The components of one type (and of the types derived from it) on objects that are not
    // templates, in the scene's order, kept from the first lookup of that type on: components
    // join when added and leave when their object is freed. Hidden and dying ones stay on it.
    struct Registry {
        bool (*matches)(Component*);
        std::vector<Component*> list;
        bool dirty = false;  // one of them is being freed
    };
    template <class T>
    const std::vector<Component*>& Registered() const {
        const uint32_t id = types::Id<T>();
        if (id < registryOf_.size() && registryOf_[id] >= 0) return registries_[size_t(registryOf_[id])]->list;
        return const_cast<Scene*>(this)->AddRegistry(id, [](Component* c) { return As<T>(c) != nullptr; });
    }
    const std::vector<Component*>& AddRegistry(uint32_t type, bool (*matches)(Component*));
    void Register(Component* c);
    void DestroyNow(Object* o);
    struct CopyLog {
        std::vector<std::pair<const Object*, Object*>> objects;
        std::vector<std::pair<const Component*, Component*>> components;  // in creation-hook order
        // The same, sorted by the original, to look the copies up.
        std::vector<std::pair<const Object*, Object*>> objectsBySource;
        std::vector<std::pair<const Component*, Component*>> componentsBySource;
    };
    std::vector<std::unique_ptr<CopyLog>> copyLogs_;
    size_t copyDepth_ = 0;
    void CopyTree(const Object& src, Object& dst, CopyLog& log, SpareCopy* spare, size_t& next);
    void ReserveForCopies(const Object& original, size_t nodes, size_t keep);
    // Kept copies (ScenePool.cpp).
    std::unique_ptr<SpareCopy> TakeSpare(const Object& original);
    void GiveBack(const Object& original, std::unique_ptr<SpareCopy> spare);
    Object& Revive(std::unique_ptr<Object> node, const std::string& name, Object* parent);
    void Renew(Object& dst, Component& c, const Component& original);
    void Retiring(Object* root);
    void FreeDead();
    std::vector<std::unique_ptr<CopyPool>> pools_;
    struct Retired {
        CopyPool* pool;
        std::unique_ptr<SpareCopy> spare;
    };
    std::vector<Retired> retiring_;
    std::vector<Object*> walk_;
    void AddTicker(Object* o);
    // Stamps are unique across every scene of the process, so a new scene never repeats an old one's.
    void Touch();
    std::vector<std::unique_ptr<Object>> objects_;
    // Objects with a component that has a Start or an Update, in creation order.
    std::vector<Object*> tickers_;
    uint64_t tickersVersion_ = 0;
    uint64_t structure_ = 0;
    std::vector<Object*> pendingDestroy_;
    std::vector<Object*> spareBatch_;
    std::vector<std::unique_ptr<Registry>> registries_;
    std::vector<int32_t> registryOf_;  // by type number: its place in registries_, or -1
    uint64_t nextOrder_ = 1;
    uint64_t nextId_ = 1;
    bool tearingDown_ = false;
};

}  // namespace engine
