/*
 * Keeps the object tree, tells components when they go live or stop, and works out transforms on
 * demand. Showing, hiding and re-parenting raise one hierarchy version, which outdates every kept
 * active answer; SyncHooksDown then lets each component below compare its state with the last one
 * announced. Pose setters take stamps from one clock, and a kept world matrix holds while the
 * newest stamp on its parent chain is the one it was made for.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <bit>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled && object_ && object_->activeInHierarchy() && !object_->isDestroyed(); }

void Component::SetEnabled(bool on) {
    enabled = on;
    SyncHooks();
}

void Component::SyncHooks() {
    bool live = enabled && object_ && !object_->isTemplate() && !object_->isDestroyed() && object_->activeInHierarchy();
    if (live == hooked_) return;
    // Recorded before the hook runs, so a hook that calls SetEnabled compares with the new state
    // and no change is announced twice.
    hooked_ = live;
    if (live) OnEnable();
    else OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Current().scheduler.Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Current().scheduler.Stop(handle); }
void Component::StopAllRoutines() { Current().scheduler.StopAll(this); }

Object::Object(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), life_(std::make_shared<Life>()) {
    transform.owner_ = this;
}

Object::~Object() {
    // Marked dead first, so isDestroyed() already answers true while the components go.
    life_->alive = false;
    // Components go before the hierarchy links they may still read.
    components_.clear();
}

namespace {
// Starts at 1, so the 0 in a new object's activeFor_ never matches and its first question is
// worked out.
uint64_t hierarchyVersion = 1;
}

void Object::HierarchyChanged() { ++hierarchyVersion; }

bool Object::activeInHierarchy() const {
    if (activeFor_ == hierarchyVersion) return activeKept_;
    bool active = true;
    for (const Object* o = this; o && active; o = o->parent_) active = o->active_;
    activeKept_ = active;
    activeFor_ = hierarchyVersion;
    return active;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    HierarchyChanged();
    SyncHooksDown();
}

void Object::SyncHooksDown() {
    Ref<Object> self(this);
    // Walked by index, as a hook may add components and move the vector's storage.
    for (size_t k = 0; k < components_.size() && self; ++k) components_[k]->SyncHooks();
    if (children_.empty()) return;
    // A hook may change the hierarchy: walk a copy of the children as they were. The copies are
    // kept by depth, so showing and hiding allocates nothing once they have grown.
    thread_local std::vector<std::vector<Ref<Object>>> copies;
    thread_local size_t depth = 0;
    if (depth == copies.size()) {
        if (copies.empty()) copies.reserve(32);
        copies.emplace_back().reserve(64);  // room for a window's children the first time it shows in play
    }
    // Gives the depth back on every way out, a throwing hook included.
    struct Level {
        size_t& depth;
        ~Level() { --depth; }
    } level{++depth};
    // The level is kept as an index, not a reference: past the 32 reserved levels a deeper call's
    // emplace_back moves the inner vectors.
    const size_t mine = depth - 1;
    copies[mine].assign(children_.begin(), children_.end());
    for (size_t i = 0; i < copies[mine].size(); ++i)
        if (Object* ch = copies[mine][i].get()) ch->SyncHooksDown();
    copies[mine].clear();
}

// The new parent must lie outside this object's own subtree, as the walks up parent_ end only at
// null.
void Object::SetParent(Object* parent, bool keepWorld) {
    scene_->Touch();
    // Read before the links change, as afterwards the old parents no longer count.
    Affine world = transform.worldMatrix();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    // The new stamp is needed even with an unchanged pose: if this object's own stamp were the
    // newest under both parents, the old world matrix would pass as current.
    ParentChanged();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Affine local = parent_ ? parent_->transform.worldMatrix().inverse() * world : world;
        // Only place and turn are written back. The local scale stays, so the world size may
        // change under a parent of another scale.
        transform.SetLocalXY({local.tx, local.ty});
        transform.SetLocalRotation(local.angleDegrees());
    }
    if (!template_) SyncHooksDown();
}

void Object::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C. One
    // past the end puts it last.
    sib.insert(sib.begin() + std::min(index, sib.size()), this);
}

Object* Object::Find(const std::string& path) const {
    const Object* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (Object* ch : cur->children_)
            if (ch->name == part && !ch->isDestroyed()) { next = ch; break; }
        // Each step settles on the first living child of that name: with two called "Panel",
        // "Panel/Title" is looked for in the first alone.
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(cur);
}

Object* Object::FindDeep(const std::string& n) const {
    for (Object* ch : children_) {
        // A match comes before its own subtree, and that subtree before the next sibling. A
        // destroyed match is passed over, but its children are still searched.
        if (ch->name == n && !ch->isDestroyed()) return ch;
        if (Object* d = ch->FindDeep(n)) return d;
    }
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> c, bool awake) {
    Component* raw = c.get();
    raw->object_ = this;
    // typeid of the object itself, not the pointer, gives the most derived type.
    raw->type_ = types::IdOf(typeid(*raw));
    components_.push_back(std::move(c));
    Join(raw);
    // The creation hook of a template's component waits until the template is copied.
    if (!template_ && awake) {
        // Awake may end its own component, so the guard is asked before the hooks are synced.
        Ref<Component> guard(raw);
        raw->Awake();
        if (guard) raw->SyncHooks();
    }
}

void Object::Join(Component* c) {
    c->ticks_ = c->Ticks();
    c->hears_ = c->HearsTriggers();
    if (c->hears_) ++hearers_;
    c->order_ = scene_->nextOrder_++;
    scene_->Touch();
    scene_->Register(c);
    if (c->ticks_) scene_->AddTicker(this);
}

// ---- Transform

namespace {
// Comparing bits tells 0 from -0, which can turn an angle's sign, and lets an unchanged NaN count
// as unchanged.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
// One clock for every transform: a stamp is newer than any given before it.
uint64_t NextStamp() {
    static uint64_t clock = 0;
    return ++clock;
}
bool SameBits(const Affine& m, const uint32_t (&bits)[4]) {
    return Bits(m.a) == bits[0] && Bits(m.b) == bits[1] && Bits(m.c) == bits[2] && Bits(m.d) == bits[3];
}
bool SameBits(const Affine& x, const Affine& y) {
    return Bits(x.a) == Bits(y.a) && Bits(x.b) == Bits(y.b) && Bits(x.c) == Bits(y.c) && Bits(x.d) == Bits(y.d) &&
           Bits(x.tx) == Bits(y.tx) && Bits(x.ty) == Bits(y.ty);
}
}  // namespace

// Both stamps start above 0, the caches' "never made" mark, so the first Local() builds the whole
// matrix.
Transform::Transform() : moved_(NextStamp()), turned_(moved_) {}

void Transform::SetLocalPosition(Vec3 p) {
    if (Bits(p.x) == Bits(position_.x) && Bits(p.y) == Bits(position_.y) && Bits(p.z) == Bits(position_.z)) return;
    position_ = p;
    // turned_ is left alone, which lets Local() keep the turning part and linearStamp() stay the
    // same.
    moved_ = NextStamp();
}

void Transform::SetLocalRotation(float degrees) {
    if (Bits(degrees) == Bits(rotation_)) return;
    rotation_ = degrees;
    moved_ = turned_ = NextStamp();
}

void Transform::SetLocalScale(Vec2 s) {
    if (Bits(s.x) == Bits(scale_.x) && Bits(s.y) == Bits(scale_.y)) return;
    scale_ = s;
    moved_ = turned_ = NextStamp();
}

void Transform::SetLocalPose(const Transform& o) {
    SetLocalPosition(o.position_);
    SetLocalRotation(o.rotation_);
    SetLocalScale(o.scale_);
}

void Transform::Reparented() { moved_ = turned_ = NextStamp(); }

uint64_t Transform::worldStamp() const {
    uint64_t s = moved_;
    // The newest stamp stands for the whole chain because all share one clock: with 7 here and 5
    // on the parent it reads 7, and 9 once the parent moves at 9.
    for (const Object* p = owner_ ? owner_->parent_ : nullptr; p; p = p->parent_) s = std::max(s, p->transform.moved_);
    return s;
}

uint64_t Transform::linearStamp() const {
    uint64_t s = turned_;
    for (const Object* p = owner_ ? owner_->parent_ : nullptr; p; p = p->parent_) s = std::max(s, p->transform.turned_);
    return s;
}

const Affine& Transform::Local() const {
    if (localFor_ == moved_) return local_;
    if (localTurnedFor_ != turned_) {
        local_ = Affine::Make({position_.x, position_.y}, rotation_, scale_);
    } else {
        // Only moved: the same matrix as made afresh, without the sine and cosine.
        local_.tx = position_.x;
        local_.ty = position_.y;
    }
    localFor_ = moved_;
    localTurnedFor_ = turned_;
    return local_;
}

Affine Transform::worldMatrix() const {
    const uint64_t stamp = worldStamp();
    if (worldFor_ == stamp) return world_;
    Affine m = Local();
    // Each parent multiplies from the left, so a point passes through this object's matrix first
    // and the root's last.
    for (const Object* p = owner_ ? owner_->parent_ : nullptr; p; p = p->parent_) m = p->transform.Local() * m;
    world_ = m;
    worldFor_ = stamp;
    return m;
}

float Transform::AngleOf(const Affine& w) const {
    // Checked by the matrix's turning part rather than by stamp, so an object that only moved
    // keeps its angle.
    if (!angleMade_ || !SameBits(w, angleOf_)) {
        angle_ = w.angleDegrees();
        angleOf_[0] = Bits(w.a), angleOf_[1] = Bits(w.b), angleOf_[2] = Bits(w.c), angleOf_[3] = Bits(w.d);
        angleMade_ = true;
    }
    return angle_;
}

const Affine& Transform::InverseOf(const Affine& w) const {
    // Here the place counts too, as the inverse's own offset is made from it.
    if (!inverseMade_ || !SameBits(w, inverseOf_)) {
        inverse_ = w.inverse();
        inverseOf_ = w;
        inverseMade_ = true;
    }
    return inverse_;
}

void Transform::SetPosition(Vec2 world) {
    Vec2 local = world;
    if (owner_ && owner_->parent_) {
        const Transform& parent = owner_->parent_->transform;
        // Under a parent at x 4 with scale 2, world x 10 becomes local 3. A parent scaled to zero
        // has no inverse and gets the identity, so the world point is stored as it is.
        local = parent.InverseOf(parent.worldMatrix()).apply(world);
    }
    SetLocalXY(local);
}

void Transform::SetRotation(float worldDegrees) {
    if (!owner_ || !owner_->parent_) {
        SetLocalRotation(worldDegrees);
        return;
    }
    const Transform& parent = owner_->parent_->transform;
    Affine p = parent.worldMatrix();
    // With the parent at 90, a world turn of 30 is stored as -60, or as 60 if the parent is
    // mirrored.
    float parentRot = parent.AngleOf(p);
    // Under a mirrored parent a child's turn reads the other way round.
    SetLocalRotation(p.a * p.d - p.b * p.c < 0 ? parentRot - worldDegrees : worldDegrees - parentRot);
}

void Transform::Translate(Vec2 delta, bool self) {
    // One walk up the parents gives both the turn and the place.
    const Affine w = worldMatrix();
    Vec2 d = delta;
    if (self) {
        // Made with scale 1, so the step keeps its length: turned by 90, a delta of (1, 0) moves
        // the object by (0, 1) in the world at any size.
        Affine m = Affine::Make({0, 0}, AngleOf(w), {1, 1});
        d = m.applyVector(delta);
    }
    SetPosition(w.apply({0, 0}) + d);
}

Vec2 Transform::right() const { return Affine::Make({0, 0}, rotation(), {1, 1}).applyVector({1, 0}); }
Vec2 Transform::up() const { return Affine::Make({0, 0}, rotation(), {1, 1}).applyVector({0, 1}); }

}  // namespace engine
