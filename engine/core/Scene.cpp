#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

namespace engine {

Scene::~Scene() { Clear(); }

void Scene::Clear() {
    tearingDown_ = true;
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        Object* o = it->get();
        o->life_->alive = false;
        for (auto& c : o->components_) {
            c->life_->alive = false;
            c->OnDestroy();
        }
    }
    objects_.clear();
    retiring_.clear();
    pools_.clear();  // the kept copies had their hooks when they were destroyed
    for (auto& r : registries_) r->list.clear();
    tickers_.clear();
    ++tickersVersion_;
    Touch();
    pendingDestroy_.clear();
    tearingDown_ = false;
}

Object& Scene::CreateObject(const std::string& name, Object* parent) {
    auto o = std::make_unique<Object>(*this, name);
    o->id_ = nextId_++;
    Touch();
    Object& ref = *o;
    objects_.push_back(std::move(o));
    if (parent) {
        ref.SetParent(parent);
        ref.template_ = parent->template_;
    }
    return ref;
}

Object& Scene::CreateTemplate(const std::string& name) {
    Object& o = CreateObject(name);
    o.template_ = true;
    return o;
}

void Scene::CopyTree(const Object& src, Object& dst, CopyLog& log, SpareCopy* spare, size_t& next) {
    log.objects.push_back({&src, &dst});
    dst.tag = src.tag;
    dst.active_ = src.active_;
    Object::HierarchyChanged();
    dst.transform.SetLocalPose(src.transform);
    dst.children_.reserve(src.children_.size());
    dst.components_.reserve(src.components_.size());
    // Children first, so that a component's creation hook finds its parts by name.
    for (Object* ch : src.children_) {
        Object& copy = spare ? Revive(std::move(spare->nodes[next++]), ch->name, &dst) : CreateObject(ch->name, &dst);
        CopyTree(*ch, copy, log, spare, next);
    }
    for (size_t k = 0; k < src.components_.size(); ++k) {
        const Component& c = *src.components_[k];
        if (spare) Renew(dst, *dst.components_[k], c);
        else dst.Attach(c.Clone(), false);
        log.components.push_back({&c, dst.components_[k].get()});
    }
}

Object& Scene::Instantiate(const Object& original, Object* parent) {
    std::unique_ptr<SpareCopy> spare = TakeSpare(original);
    Object& copy = spare ? Revive(std::move(spare->nodes[0]), original.name, parent) : CreateObject(original.name, parent);
    copy.template_ = false;
    copy.from_ = original.keeps_;
    if (original.keeps_ && !spare) ++original.keeps_->made;
    // One log per level of copies made inside creation hooks, kept with its room between copies.
    if (copyDepth_ == copyLogs_.size()) copyLogs_.push_back(std::make_unique<CopyLog>());
    CopyLog& log = *copyLogs_[copyDepth_];
    struct Level {
        size_t& depth;
        ~Level() { --depth; }
    } level{++copyDepth_};
    log.objects.clear();
    log.components.clear();
    size_t next = 1;
    CopyTree(original, copy, log, spare.get(), next);
    if (spare) GiveBack(original, std::move(spare));
    else if (original.keeps_)
        for (auto& [from, to] : log.components) to->Prepare();  // it will be kept: room for its lives
    // References into the original tree (a monster's indicator, a row's labels) now name the
    // copy's own parts, before any creation hook reads them; those leading outside stay.
    log.objectsBySource.assign(log.objects.begin(), log.objects.end());
    log.componentsBySource.assign(log.components.begin(), log.components.end());
    std::sort(log.objectsBySource.begin(), log.objectsBySource.end());
    std::sort(log.componentsBySource.begin(), log.componentsBySource.end());
    auto lookUp = [](const auto& sorted, auto* from) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), from, [](const auto& e, const auto* k) { return std::less<>{}(e.first, k); });
        return it != sorted.end() && it->first == from ? it->second : from;
    };
    reflect::RefRemap remap{[&](Object* o) { return lookUp(log.objectsBySource, o); },
                            [&](Component* c) { return lookUp(log.componentsBySource, c); }};
    for (auto& [from, to] : log.components)
        if (const reflect::TypeInfo* type = to->Type()) reflect::RemapFields(*type, dynamic_cast<void*>(to), remap);
    for (size_t i = 0; i < log.components.size(); ++i) log.components[i].second->Awake();
    for (size_t i = 0; i < log.components.size(); ++i) log.components[i].second->SyncHooks();
    return copy;
}

void Scene::Destroy(Object& object) {
    if (object.destroyPending_ || !object.life_->alive) return;
    object.destroyPending_ = true;
    pendingDestroy_.push_back(&object);
    for (Object* ch : object.children_) Destroy(*ch);
}

void Scene::DestroyNow(Object* o) {
    o->life_->alive = false;
    if (CopyPool* pool = o->keeps_) {
        // An original that goes keeps no copies: those waiting go with it, those in play are freed.
        pool->original = nullptr;
        pool->ready.clear();
        pool->unlived = 0;
        o->keeps_ = nullptr;
    }
    for (auto& c : o->components_) {
        c->life_->alive = false;
        if (!o->template_)
            for (auto& r : registries_) r->dirty = r->dirty || r->matches(c.get());
        if (HasCurrent()) Current().scheduler.StopAll(c.get());
        if (c->hooked_) {
            c->hooked_ = false;
            c->OnDisable();
        }
        c->OnDestroy();
    }
    if (o->parent_) std::erase(o->parent_->children_, o);
    for (Object* ch : o->children_) {
        ch->parent_ = nullptr;
        ch->ParentChanged();
    }
    o->children_.clear();
    o->parent_ = nullptr;
    o->ParentChanged();
}

void Scene::FlushDestroyed() {
    // The two lists trade places, so both keep their room from frame to frame.
    std::vector<Object*> batch;
    batch.swap(spareBatch_);
    struct Keep {
        std::vector<Object*>& batch;
        std::vector<Object*>& spare;
        ~Keep() {
            batch.clear();
            spare.swap(batch);
        }
    } keep{batch, spareBatch_};
    while (!pendingDestroy_.empty()) {
        batch.clear();
        batch.swap(pendingDestroy_);
        // Whether a copy is kept is decided on its whole tree, before the hooks take it apart.
        for (Object* o : batch)
            if (o->from_) Retiring(o);
        for (Object* o : batch) DestroyNow(o);
        std::erase_if(tickers_, [](const Object* o) { return !o->life_->alive; });
        for (auto& r : registries_)
            if (std::exchange(r->dirty, false)) std::erase_if(r->list, [](const Component* c) { return !c->object_->life_->alive; });
        ++tickersVersion_;
        Touch();
        FreeDead();
    }
}

const std::vector<Component*>& Scene::AddRegistry(uint32_t type, bool (*matches)(Component*)) {
    if (type >= registryOf_.size()) registryOf_.resize(type + 1, -1);
    registryOf_[type] = int32_t(registries_.size());
    auto r = std::make_unique<Registry>();
    r->matches = matches;
    for (auto& o : objects_) {
        if (o->template_ || !o->life_->alive) continue;
        for (auto& c : o->components_)
            if (matches(c.get())) r->list.push_back(c.get());
    }
    r->list.reserve(r->list.size() + 64);  // the first few newcomers find room
    registries_.push_back(std::move(r));
    return registries_.back()->list;
}

void Scene::Register(Component* c) {
    const Object& o = *c->object_;
    if (o.template_ || !o.life_->alive) return;
    for (auto& r : registries_) {
        if (!r->matches(c)) continue;
        auto& list = r->list;
        // Scene order: the object's creation, then the component's place on it.
        auto before = [](const Component* a, const Component* b) {
            const uint64_t ia = a->object_->id_, ib = b->object_->id_;
            return ia != ib ? ia < ib : a->order_ < b->order_;
        };
        // Almost always the newest; a copy's parent gets its parts after its children's.
        if (list.empty() || before(list.back(), c)) list.push_back(c);
        else list.insert(std::upper_bound(list.begin(), list.end(), c, before), c);
    }
}

Object* Scene::FindObject(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->template_ && !o->isDestroyed()) return o.get();
    return nullptr;
}

void Scene::Touch() {
    static std::atomic<uint64_t> stamps{0};
    structure_ = ++stamps;
}

void Scene::AddTicker(Object* o) {
    if (o->ticks_) return;
    o->ticks_ = true;
    // Almost always the newest object; an older one that gains a ticking component goes in its place.
    auto at = tickers_.end();
    if (!tickers_.empty() && tickers_.back()->id_ > o->id_)
        at = std::lower_bound(tickers_.begin(), tickers_.end(), o->id_, [](const Object* a, uint64_t id) { return a->id_ < id; });
    tickers_.insert(at, o);
    ++tickersVersion_;
}

void Scene::RunUpdates() {
    // Objects made during this pass wait for the next frame. Nothing is freed before the frame's
    // end, so the list is walked in id order, finding its place again whenever it changed.
    const uint64_t limit = nextId_;
    uint64_t seen = tickersVersion_;
    uint64_t lastId = 0;
    for (size_t i = 0;;) {
        if (seen != tickersVersion_) {
            seen = tickersVersion_;
            i = size_t(std::upper_bound(tickers_.begin(), tickers_.end(), lastId, [](uint64_t id, const Object* a) { return id < a->id_; }) -
                       tickers_.begin());
        }
        if (i >= tickers_.size() || tickers_[i]->id_ >= limit) break;
        Object* o = tickers_[i++];
        lastId = o->id_;
        // Freed objects have left the list (FlushDestroyed and Clear take them off before anything
        // else runs), so only what the object itself holds is read here.
        if (o->template_ || o->destroyPending_ || !o->activeInHierarchy()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->enabled || !c->ticks_) continue;
            if (!c->started_) {
                c->started_ = true;
                c->Start();
                if (!c->life_->alive || !o->life_->alive || !o->activeInHierarchy()) break;
            }
            c->Update();
            if (!o->life_->alive || !o->activeInHierarchy()) break;
        }
    }
}

}  // namespace engine
