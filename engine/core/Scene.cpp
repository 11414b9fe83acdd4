#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"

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
    pendingDestroy_.clear();
    tearingDown_ = false;
}

Object& Scene::CreateObject(const std::string& name, Object* parent) {
    auto o = std::make_unique<Object>(*this, name);
    o->id_ = nextId_++;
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

void Scene::CopyTree(const Object& src, Object& dst, CopyLog& log) {
    log.objects.push_back({&src, &dst});
    dst.tag = src.tag;
    dst.active_ = src.active_;
    dst.transform.localPosition = src.transform.localPosition;
    dst.transform.localRotation = src.transform.localRotation;
    dst.transform.localScale = src.transform.localScale;
    // Children first, so that a component's creation hook finds its parts by name.
    for (Object* ch : src.children_) {
        Object& copy = CreateObject(ch->name, &dst);
        CopyTree(*ch, copy, log);
    }
    for (auto& c : src.components_) {
        dst.Attach(c->Clone(), false);
        log.components.push_back({c.get(), dst.components_.back().get()});
    }
}

Object& Scene::Instantiate(const Object& original, Object* parent) {
    Object& copy = CreateObject(original.name, parent);
    copy.template_ = false;
    CopyLog log;
    CopyTree(original, copy, log);
    // References into the original tree (a monster's indicator, a row's labels) now name the
    // copy's own parts, before any creation hook reads them; those leading outside stay.
    std::unordered_map<const Object*, Object*> objects(log.objects.begin(), log.objects.end());
    std::unordered_map<const Component*, Component*> components(log.components.begin(), log.components.end());
    reflect::RefRemap remap{
        [&](Object* o) { auto it = objects.find(o); return it == objects.end() ? o : it->second; },
        [&](Component* c) { auto it = components.find(c); return it == components.end() ? c : it->second; }};
    for (auto& [from, to] : log.components)
        if (const reflect::TypeInfo* type = to->Type()) reflect::RemapFields(*type, dynamic_cast<void*>(to), remap);
    for (auto& [from, to] : log.components) to->Awake();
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
    for (auto& c : o->components_) {
        c->life_->alive = false;
        if (HasCurrent()) Current().scheduler.StopAll(c.get());
        c->OnDestroy();
    }
    if (o->parent_) std::erase(o->parent_->children_, o);
    for (Object* ch : o->children_) ch->parent_ = nullptr;
    o->children_.clear();
    o->parent_ = nullptr;
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (Object* o : batch) DestroyNow(o);
        std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->life_->alive; });
    }
}

Object* Scene::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->template_ && !o->isDestroyed() && o->name == name) return o.get();
    return nullptr;
}

void Scene::RunUpdates() {
    // Objects made during this pass wait for the next frame.
    const size_t n = objects_.size();
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(n);
    for (size_t i = 0; i < n; ++i) snapshot.emplace_back(objects_[i].get());
    for (auto& ref : snapshot) {
        Object* o = ref.get();
        if (!o || o->template_ || o->destroyPending_ || !o->activeInHierarchy()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->enabled) continue;
            Ref<Component> guard(c);
            if (!c->started_) {
                c->started_ = true;
                c->Start();
                if (!guard || !ref || !o->activeInHierarchy()) break;
            }
            c->Update();
            if (!ref || !o->activeInHierarchy()) break;
        }
    }
}

}  // namespace engine
