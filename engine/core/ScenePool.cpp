// Kept copies (engine/core/CopyPool.h): retired copies kept out of the scene and made again.
#include <algorithm>
#include <typeinfo>

#include "engine/core/Scene.h"

namespace engine {

namespace {

constexpr size_t kRoom = 256;  // beyond the kept copies, for the rest of a run's growth

// The same token under its next generation: a handle kept from the earlier life reads as nothing.
void NewLife(Life& life) {
    ++life.generation;
    life.alive = true;
}

// The copy has its original's shape (the same children, the same component types in the same
// order) and every part of it can take its original's settings again; `nodes` counts its objects.
bool SameShape(const Object& original, const Object& copy, size_t& nodes) {
    ++nodes;
    if (copy.children().size() != original.children().size()) return false;
    if (copy.components().size() != original.components().size()) return false;
    for (size_t k = 0; k < copy.components().size(); ++k) {
        const Component& c = *copy.components()[k];
        if (c.typeId() != original.components()[k]->typeId() || !c.Renewable()) return false;
    }
    for (size_t i = 0; i < copy.children().size(); ++i)
        if (!SameShape(*original.children()[i], *copy.children()[i], nodes)) return false;
    return true;
}

}  // namespace

void Scene::KeepCopies(const Object& original, size_t keep, size_t ready) {
    CopyPool* pool = original.keeps_;
    if (!pool) {
        pools_.push_back(std::make_unique<CopyPool>());
        pool = pools_.back().get();
        pool->original = &original;
        const_cast<Object&>(original).keeps_ = pool;
    }
    pool->keep = keep;
    pool->ready.reserve(keep);
    pool->empty.reserve(keep);
    if (retiring_.capacity() < 64) retiring_.reserve(64);
    size_t nodes = 0;
    if (!SameShape(original, original, nodes)) return;  // a part that can't be made again
    walk_.reserve(nodes);
    pendingDestroy_.reserve(kRoom);
    spareBatch_.reserve(kRoom);
    ReserveForCopies(original, nodes, keep);
    // A copy as memory only: its objects and components made from the original's, joined to nothing.
    auto build = [&](auto& self, SpareCopy& spare, const Object& o) -> void {
        auto node = std::make_unique<Object>(*this, o.name);
        node->children_.reserve(o.children_.size());
        node->components_.reserve(o.components_.size());
        for (auto& c : o.components_) {
            std::unique_ptr<Component> part = c->Clone();
            part->object_ = node.get();
            part->type_ = c->type_;
            node->components_.push_back(std::move(part));
        }
        for (auto& part : node->components_) {
            part->Prepare();
            (void)part->Type();  // its console table is built now, not at its first copy in play
        }
        spare.nodes.push_back(std::move(node));
        for (const Object* ch : o.children_) self(self, spare, *ch);
    };
    while (pool->ready.size() < std::min(ready, keep)) {
        auto spare = std::make_unique<SpareCopy>();
        spare->nodes.reserve(nodes);
        build(build, *spare, original);
        pool->ready.push_back(std::move(spare));
        ++pool->unlived;
        // Room in the scene's lists for every copy made ahead, of every original, all out at once.
        objects_.reserve(std::max(objects_.capacity(), objects_.size() + kRoom) + nodes);
        tickers_.reserve(std::max(tickers_.capacity(), tickers_.size() + kRoom) + nodes);
    }
    // The shells the other retired copies are kept in, all made now.
    while (pool->ready.size() + pool->empty.size() < keep) {
        pool->empty.push_back(std::make_unique<SpareCopy>());
        pool->empty.back()->nodes.reserve(nodes);
    }
}

// Room for `keep` copies out at once in the type lists their parts join, and in the log a copy is
// made with, so neither grows when a run first has that many out.
void Scene::ReserveForCopies(const Object& original, size_t nodes, size_t keep) {
    std::vector<const Component*> parts;
    auto gather = [&](auto& self, const Object& o) -> void {
        for (auto& c : o.components_) parts.push_back(c.get());
        for (const Object* ch : o.children_) self(self, *ch);
    };
    gather(gather, original);
    if (copyLogs_.empty()) copyLogs_.push_back(std::make_unique<CopyLog>());
    CopyLog& log = *copyLogs_[0];
    log.objects.reserve(nodes);
    log.objectsBySource.reserve(nodes);
    log.components.reserve(parts.size());
    log.componentsBySource.reserve(parts.size());
    for (auto& r : registries_) {
        const size_t joining = size_t(std::count_if(parts.begin(), parts.end(), [&](const Component* c) { return r->matches(const_cast<Component*>(c)); }));
        if (joining) r->list.reserve(r->list.size() + joining * keep);
    }
}

Scene::KeptCopies Scene::keptCopies(const Object& original) const {
    const CopyPool* pool = original.keeps_;
    if (!pool) return {};
    return {pool->ready.size(), pool->kept, pool->reused, pool->made};
}

void Scene::Retiring(Object* root) {
    CopyPool* pool = root->from_;
    if (!pool->original || pool->ready.size() + pool->retiring >= pool->keep) return;
    size_t nodes = 0;
    if (!SameShape(*pool->original, *root, nodes)) return;
    // Every part dies in this pass with the root, none is kept by another pool already.
    std::vector<Object*>& walk = walk_;
    walk.clear();
    walk.push_back(root);
    for (size_t i = 0; i < walk.size(); ++i) {
        Object* o = walk[i];
        if (!o->destroyPending_ || !o->life_->alive || o->template_ || o->retireTo_ || (o != root && o->from_)) return;
        walk.insert(walk.end(), o->children_.begin(), o->children_.end());
    }
    std::unique_ptr<SpareCopy> spare;
    if (!pool->empty.empty()) {
        spare = std::move(pool->empty.back());
        pool->empty.pop_back();
    } else {
        spare = std::make_unique<SpareCopy>();  // the pool grows on first need
    }
    spare->nodes.clear();
    spare->nodes.resize(nodes);
    // The original's walk order: an object, then its children's trees in order.
    uint32_t slot = 0;
    auto number = [&](auto& self, Object* o) -> void {
        o->retireTo_ = spare.get();
        o->slot_ = slot++;
        for (Object* ch : o->children_) self(self, ch);
    };
    number(number, root);
    ++pool->retiring;
    retiring_.push_back({pool, std::move(spare)});
}

void Scene::FreeDead() {
    size_t kept = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        std::unique_ptr<Object>& o = objects_[i];
        if (o->life_->alive) {
            if (kept != i) objects_[kept] = std::move(o);
            ++kept;
        } else if (SpareCopy* spare = o->retireTo_) {
            o->retireTo_ = nullptr;
            const uint32_t slot = o->slot_;
            spare->nodes[slot] = std::move(o);
        } else {
            o.reset();
        }
    }
    objects_.resize(kept);
    for (Retired& r : retiring_) {
        --r.pool->retiring;
        const bool whole = std::all_of(r.spare->nodes.begin(), r.spare->nodes.end(), [](const auto& n) { return n != nullptr; });
        if (whole && r.pool->original) {
            r.pool->ready.insert(r.pool->ready.end() - std::ptrdiff_t(r.pool->unlived), std::move(r.spare));
            ++r.pool->kept;
        } else {
            r.spare->nodes.clear();
            r.pool->empty.push_back(std::move(r.spare));
        }
    }
    retiring_.clear();
}

std::unique_ptr<SpareCopy> Scene::TakeSpare(const Object& original) {
    CopyPool* pool = original.keeps_;
    if (!pool || pool->ready.empty()) return nullptr;
    // The oldest first: handles to its earlier life have had the longest to let go.
    if (pool->ready.size() == pool->unlived) --pool->unlived;
    std::unique_ptr<SpareCopy> spare = std::move(pool->ready.front());
    pool->ready.erase(pool->ready.begin());
    // The original may have changed its shape since (a child or a component added or gone).
    size_t at = 0;
    bool fits = true;
    auto check = [&](auto& self, const Object& o) -> void {
        if (!fits) return;
        if (at >= spare->nodes.size()) {
            fits = false;
            return;
        }
        const Object& n = *spare->nodes[at++];
        fits = n.components_.size() == o.components_.size();
        for (size_t k = 0; fits && k < o.components_.size(); ++k) fits = n.components_[k]->typeId() == o.components_[k]->typeId();
        for (const Object* ch : o.children_) self(self, *ch);
    };
    check(check, original);
    if (!fits || at != spare->nodes.size()) {
        spare->nodes.clear();
        pool->empty.push_back(std::move(spare));
        return nullptr;
    }
    ++pool->reused;
    return spare;
}

void Scene::GiveBack(const Object& original, std::unique_ptr<SpareCopy> spare) {
    spare->nodes.clear();
    if (CopyPool* pool = original.keeps_) pool->empty.push_back(std::move(spare));
}

// As CreateObject, on a kept object: a new id at the end of the scene's order, a new identity, no
// hooks (its components take their settings after, as a new copy's are made after).
Object& Scene::Revive(std::unique_ptr<Object> node, const std::string& name, Object* parent) {
    Object& o = *node;
    o.name = name;
    o.id_ = nextId_++;
    Touch();
    objects_.push_back(std::move(node));
    NewLife(*o.life_);
    o.template_ = false;
    o.destroyPending_ = false;
    o.ticks_ = false;
    o.hearers_ = 0;
    o.parent_ = nullptr;
    o.children_.clear();
    o.from_ = nullptr;
    o.retireTo_ = nullptr;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.template_ = parent->template_;
    }
    o.ParentChanged();
    return o;
}

// As Attach of a new copy of `original`, on a kept component of the same type.
void Scene::Renew(Object& dst, Component& c, const Component& original) {
    c.Renew(original);
    NewLife(*c.life_);
    c.started_ = false;
    c.hooked_ = false;
    dst.Join(&c);
}

}  // namespace engine
