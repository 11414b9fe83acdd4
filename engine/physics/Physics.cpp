#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float kRad = 3.14159265358979323846f / 180.f;
constexpr float kMinMass = 1e-4f;
constexpr float kTreeMargin = 0.2f;  // world units around a box in the trigger broad phase

b2BodyType ToBox2d(BodyType t) {
    return t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Static ? b2_staticBody : b2_kinematicBody;
}

int LayerOf(const Collider2D* c) { return c->layer >= 0 && c->layer < PhysicsWorld::kLayers ? c->layer : 0; }

// Triggers are found by the world's own broad phase (Box2D pairs none of two kinematic bodies), so
// Box2D is left only the solids: a sensor pair of its own would be tested every step for nobody.
struct SolidsOnly : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b); }
};
SolidsOnly solidsOnly;

bool Usable(const Object* o) { return o && !o->isTemplate() && !o->isDestroyed() && o->activeInHierarchy(); }

// A fixture's box as Box2D's broad phase has it, or, on a body kept out of it, made from its pose.
b2AABB BoxOf(const b2Fixture* f) {
    if (f->GetBody()->IsEnabled()) return f->GetAABB(0);
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

// A body Box2D has nothing to do for: not falling, not moving by a velocity, and holding only
// triggers, which it never pairs. It is kept switched off, out of Box2D's broad phase, so that
// moving it costs no more than its pose; it comes back on once it falls, moves or holds a solid.
bool KeptOut(const b2Body* b) {
    if (b->GetType() == b2_dynamicBody || b->GetAngularVelocity() != 0) return false;
    const b2Vec2 v = b->GetLinearVelocity();
    if (v.x != 0 || v.y != 0) return false;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return false;
    return true;
}

// Whether a body should be on in Box2D: its object in play, and something for Box2D to do.
bool WantsOn(const b2Body* b, const Object* o) { return Usable(o) && !KeptOut(b); }

// Where a component stands in the scene's order: its object's creation, then its place on it.
bool SceneOrder(const Component* a, const Component* b) {
    const Object& oa = *a->gameObject();
    const Object& ob = *b->gameObject();
    if (oa.id() != ob.id()) return oa.id() < ob.id();
    for (auto& c : oa.components()) {
        if (c.get() == a) return true;
        if (c.get() == b) return false;
    }
    return false;
}

template <class T>
void InsertInOrder(std::vector<T*>& list, T* c) {
    list.insert(std::upper_bound(list.begin(), list.end(), c, [](const T* x, const T* y) { return SceneOrder(x, y); }), c);
}

}  // namespace

// ---- PoseChain

void PoseChain::Read(const Object& o) {
    world = o.transform.worldStamp();
    linear = o.transform.linearStamp();
}

bool PoseChain::Matches(const Object& o) const { return world != 0 && world == o.transform.worldStamp(); }

// ---- Rigidbody2D

float Rigidbody2D::rotation() const {
    b2Body* b = live_.body;
    if (b && live_.asked && b->GetAngle() == live_.askedRadians) return live_.askedDegrees;
    if (b) return b->GetAngle() / kRad;
    return gameObject() ? object().transform.rotation() : 0.f;
}

Vec2 Rigidbody2D::position() const {
    if (live_.body) return {live_.body->GetPosition().x, live_.body->GetPosition().y};
    return gameObject() ? object().transform.position() : Vec2{};
}

void Rigidbody2D::Apply(b2Body* body, Push kind, Vec2 v) {
    switch (kind) {
        case Push::Force: body->ApplyForceToCenter({v.x, v.y}, true); break;
        case Push::RelativeForce: body->ApplyForceToCenter(body->GetWorldVector({v.x, v.y}), true); break;
        case Push::Impulse: body->ApplyLinearImpulseToCenter({v.x, v.y}, true); break;
        case Push::RelativeImpulse: body->ApplyLinearImpulseToCenter(body->GetWorldVector({v.x, v.y}), true); break;
        case Push::Velocity: body->SetLinearVelocity({v.x, v.y}); break;
    }
}

void Rigidbody2D::Give(Push kind, Vec2 v) {
    if (!live_.body) {
        live_.queued.push_back({kind, v});
        return;
    }
    // A mass or type written directly since the last step counts for this push too.
    if (HasCurrent()) Current().physics.Settle(this);
    Apply(live_.body, kind, v);
}

void Rigidbody2D::AddForce(Vec2 f) { Give(Push::Force, f); }
void Rigidbody2D::AddRelativeForce(Vec2 f) { Give(Push::RelativeForce, f); }
void Rigidbody2D::AddImpulse(Vec2 i) { Give(Push::Impulse, i); }
void Rigidbody2D::AddRelativeImpulse(Vec2 i) { Give(Push::RelativeImpulse, i); }
void Rigidbody2D::SetVelocity(Vec2 v) { Give(Push::Velocity, v); }

Vec2 Rigidbody2D::velocity() const {
    if (live_.body) return {live_.body->GetLinearVelocity().x, live_.body->GetLinearVelocity().y};
    // What the waiting pushes will make of a body at rest; forces act only over a step.
    Vec2 v{};
    float m = std::max(mass, kMinMass);
    float r = gameObject() ? object().transform.rotation() * kRad : 0.f;
    for (const Queued& q : live_.queued) {
        if (q.kind == Push::Velocity) v = q.value;
        if (bodyType != BodyType::Dynamic) continue;
        if (q.kind == Push::Impulse) v = v + q.value * (1.f / m);
        if (q.kind == Push::RelativeImpulse) {
            Vec2 w{q.value.x * std::cos(r) - q.value.y * std::sin(r), q.value.x * std::sin(r) + q.value.y * std::cos(r)};
            v = v + w * (1.f / m);
        }
    }
    return v;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (live_.body && HasCurrent()) Current().physics.Settle(this);
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (live_.body && HasCurrent()) Current().physics.Settle(this);
}
void Rigidbody2D::SetMass(float kilograms) {
    mass = kilograms;
    if (live_.body && HasCurrent()) Current().physics.Settle(this);
}

Rigidbody2D::~Rigidbody2D() { OnDestroy(); }
void Rigidbody2D::Awake() {
    if (HasCurrent()) Current().physics.Register(this);
}
void Rigidbody2D::OnDestroy() {
    if (HasCurrent()) Current().physics.Forget(this);
    live_.body = nullptr;
}

// ---- Collider2D

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject() ? object().GetComponent<Rigidbody2D>() : nullptr; }

Vec2 Collider2D::worldCenter() const {
    if (live_.fixture) {
        b2Vec2 c = BoxOf(live_.fixture).GetCenter();
        return {c.x, c.y};
    }
    return gameObject() ? object().transform.worldMatrix().apply(offset) : offset;
}

bool Collider2D::OverlapPoint(Vec2 world) const { return live_.fixture && live_.fixture->TestPoint({world.x, world.y}); }

Collider2D::~Collider2D() { OnDestroy(); }
void Collider2D::Awake() {
    if (HasCurrent()) Current().physics.Register(this);
}
void Collider2D::OnDestroy() {
    if (HasCurrent()) Current().physics.Forget(this);
    live_.fixture = nullptr;
    live_.ownBody = nullptr;
}

// ---- PhysicsWorld

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2{0, -9.81f})), tree_(std::make_unique<b2DynamicTree>()) {
    world_->SetContactFilter(&solidsOnly);
    // Room for a busy city from the start, so a run's lists don't grow step by step as waves come.
    pairs_.reserve(1024);
    freePairs_.reserve(1024);
    touching_.reserve(512);
    touchingNow_.reserve(512);
    inTree_.reserve(512);
    moved_.reserve(512);
    bodies_.reserve(512);
    liveBodies_.reserve(512);
    colliders_.reserve(512);
    liveColliders_.reserve(512);
    stepColliders_.reserve(512);
    stepBodies_.reserve(256);
    switchColliders_.reserve(64);
    entered_.reserve(128);
    graveyard_.reserve(16);
    switchBodies_.reserve(64);
}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Forget(Collider2D* c) {
    auto& l = c->live_;
    if (l.fixture) {
        b2Body* body = l.fixture->GetBody();
        if (l.ownBody) world_->DestroyBody(l.ownBody);
        else if (body) body->DestroyFixture(l.fixture);
    }
    l.fixture = nullptr;
    l.ownBody = nullptr;
    RemoveProxy(c);
    // Contacts already found name it no more: it is told nothing, nor are the others of it.
    for (auto* list : {&touching_, &touchingNow_})
        for (Touch& t : *list) {
            if (t.a == c) t.a = nullptr;
            if (t.b == c) t.b = nullptr;
        }
    std::erase(colliders_, c);
    if (telling_ && l.life) graveyard_.push_back(std::move(l.life));
    if (l.registered) std::erase(liveColliders_, c);
    l.registered = false;
}

void PhysicsWorld::Register(Rigidbody2D* rb) {
    if (rb->live_.registered || !rb->gameObject()) return;
    rb->live_.registered = true;
    InsertInOrder(liveBodies_, rb);
}

void PhysicsWorld::Register(Collider2D* c) {
    if (c->live_.registered || !c->gameObject()) return;
    c->live_.registered = true;
    c->live_.life = c->lifeToken();
    InsertInOrder(liveColliders_, c);
}

void PhysicsWorld::Forget(Rigidbody2D* rb) {
    if (rb->live_.body) {
        // Colliders on this body lose their fixtures with it; they rebuild on a follower if they live on.
        for (auto* c : colliders_)
            if (c->live_.fixture && c->live_.fixture->GetBody() == rb->live_.body) {
                c->live_.fixture = nullptr;
                c->live_.placed = nullptr;  // a new fixture may come at the same address
            }
        world_->DestroyBody(rb->live_.body);
    }
    rb->live_.body = nullptr;
    rb->live_.keptChain.Forget();
    std::erase(bodies_, rb);
    if (rb->live_.registered) std::erase(liveBodies_, rb);
    rb->live_.registered = false;
}

void PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
    auto& l = rb->live_;
    // A new body, or a transform changed since the last copy back (else it reads as that left it).
    if (!l.body || !l.keptChain.Matches(rb->object())) {
        Affine w = rb->object().transform.worldMatrix();
        Vec2 p = w.apply({0, 0});
        float r = w.angleDegrees();
        if (!l.body) {
            b2BodyDef def;
            def.type = ToBox2d(rb->bodyType);
            def.position = {p.x, p.y};
            def.angle = r * kRad;
            def.gravityScale = rb->gravityScale;
            l.body = world_->CreateBody(&def);
            l.syncedPos = p;
            l.syncedRot = r;
            l.bodySerial = nextBodySerial_++;
            l.keptChain.Forget();
            bodies_.push_back(rb);
        } else if (std::fabs(p.x - l.syncedPos.x) > 1e-5f || std::fabs(p.y - l.syncedPos.y) > 1e-5f || std::fabs(r - l.syncedRot) > 1e-4f) {
            // Moved by game code since the last step: the body follows the transform.
            l.body->SetTransform({p.x, p.y}, r * kRad);
        }
    }
    if (l.pendingRotation || l.pendingPosition) {
        b2Vec2 pos = l.body->GetPosition();
        float ang = l.body->GetAngle();
        if (l.pendingPosition) pos = {l.pendingPosition->x, l.pendingPosition->y};
        if (l.pendingRotation) ang = *l.pendingRotation * kRad;
        l.body->SetTransform(pos, ang);
        if (l.pendingRotation) {
            l.asked = true;
            l.askedDegrees = *l.pendingRotation;
            l.askedRadians = l.body->GetAngle();
        }
        l.pendingRotation.reset();
        l.pendingPosition.reset();
    }
}

void PhysicsWorld::Settle(Rigidbody2D* rb) {
    b2Body* b = rb->live_.body;
    if (!b) return;
    if (b->GetType() != ToBox2d(rb->bodyType)) b->SetType(ToBox2d(rb->bodyType));
    if (b->GetGravityScale() != rb->gravityScale) b->SetGravityScale(rb->gravityScale);
    // Box2D weighs a body by its colliders' areas; the component's mass is the one that counts.
    float m = std::max(rb->mass, kMinMass);
    if (b->GetType() == b2_dynamicBody && b->GetMass() != m) {
        b2MassData md;
        b->GetMassData(&md);
        if (md.mass > 0) md.I *= m / md.mass;
        md.mass = m;
        b->SetMassData(&md);
    }
    // Pushes given before the body existed, in the order given.
    if (!rb->live_.queued.empty()) {
        auto queued = std::move(rb->live_.queued);
        rb->live_.queued.clear();
        for (const auto& q : queued) Rigidbody2D::Apply(b, q.kind, q.value);
    }
}

void PhysicsWorld::Attach(Collider2D* c) {
    auto& l = c->live_;
    Object& o = c->object();
    // Nothing changed up to the root: the same world pose, nothing to rebuild or move.
    if (l.fixture && l.chain.Matches(o)) return;
    PoseChain chain;
    chain.Read(o);
    // On its own body, only its scale matters here, and turns and scales alone make it.
    if (l.fixture && !l.ownBody && chain.SameLinear(l.chain)) {
        l.chain = chain;
        return;
    }

    Affine w = o.transform.worldMatrix();
    Vec2 scale = w.scale();  // signed: a collider's offset lands on the side its mirrored sprite shows
    bool rebuild = !l.fixture || std::fabs(scale.x - l.builtScale.x) > 1e-5f || std::fabs(scale.y - l.builtScale.y) > 1e-5f;
    if (rebuild) {
        if (l.fixture) {
            if (l.ownBody) world_->DestroyBody(l.ownBody);
            else l.fixture->GetBody()->DestroyFixture(l.fixture);
            l.fixture = nullptr;
            l.ownBody = nullptr;
        }
        Rigidbody2D* rb = o.GetComponent<Rigidbody2D>();
        b2Body* body = nullptr;
        if (rb && rb->live_.body) {
            body = rb->live_.body;
        } else {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            Vec2 p = w.apply({0, 0});
            def.position = {p.x, p.y};
            def.angle = w.angleDegrees() * kRad;
            body = l.ownBody = world_->CreateBody(&def);
        }
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        Vec2 off{c->offset.x * scale.x, c->offset.y * scale.y};
        if (c->shape == Collider2D::Shape::Box) {
            box.SetAsBox(std::max(0.001f, std::fabs(c->size.x * scale.x) * 0.5f), std::max(0.001f, std::fabs(c->size.y * scale.y) * 0.5f),
                         {off.x, off.y}, 0);
            fd.shape = &box;
        } else {
            circle.m_radius = std::max(0.001f, c->radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
            circle.m_p = {off.x, off.y};
            fd.shape = &circle;
        }
        fd.isSensor = c->isTrigger;
        fd.filter.categoryBits = uint16(1u << LayerOf(c));
        fd.filter.maskBits = uint16(~ignored_[LayerOf(c)]);
        l.filterLayer = LayerOf(c);
        l.filterMatrix = matrix_;
        fd.density = 1.f;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        l.fixture = body->CreateFixture(&fd);
        l.outline = OutlineOf(*l.fixture->GetShape());
        l.placed = nullptr;  // a new shape: its pairs are tested again
        l.builtScale = scale;
    }
    if (l.ownBody) {
        Vec2 p = w.apply({0, 0});
        float r = w.angleDegrees();
        if (p.x != l.lastPos.x || p.y != l.lastPos.y || r != l.lastRot) {
            l.ownBody->SetTransform({p.x, p.y}, r * kRad);
            l.lastPos = p;
            l.lastRot = r;
        }
    }
    l.chain = chain;
}

void PhysicsWorld::Step(float dt) {
    // What is in play now, in the scene's order; hooks below may add or remove components.
    // Reused across steps so a steady frame allocates nothing.
    auto& rbs = stepBodies_;
    auto& cols = stepColliders_;
    rbs.clear();
    cols.clear();
    switchBodies_.clear();
    switchColliders_.clear();
    ++stamp_;
    // Hidden ones whose bodies are still on are switched off below, once.
    for (auto* rb : liveBodies_) {
        if (Usable(rb->gameObject())) rbs.push_back(rb);
        else if (rb->live_.body && rb->live_.body->IsEnabled()) switchBodies_.push_back(rb);
    }
    for (auto* c : liveColliders_) {
        if (Usable(c->gameObject())) {
            cols.push_back(c);
            c->live_.seen = stamp_;
        } else if (c->live_.fixture && c->live_.fixture->GetBody()->IsEnabled()) {
            switchColliders_.push_back(c);
        }
    }
    for (auto* rb : rbs) EnsureBody(rb);
    for (auto* c : cols) {
        if (!c->live_.serial) {
            c->live_.serial = nextSerial_++;
            colliders_.push_back(c);
        }
        Attach(c);
        if (c->live_.fixture && (c->live_.filterLayer != LayerOf(c) || c->live_.filterMatrix != matrix_)) SyncFilter(c);
    }
    // Type, gravity and mass as set now (the colliders just made reweigh a body), then waiting pushes.
    for (auto* rb : rbs) Settle(rb);
    // Colliders of hidden objects stop touching and stop being found; shown again, they come back.
    for (auto* c : cols)
        if (c->live_.fixture && c->live_.fixture->GetBody()->IsEnabled() == KeptOut(c->live_.fixture->GetBody())) switchColliders_.push_back(c);
    for (auto* rb : rbs)
        if (rb->live_.body && rb->live_.body->IsEnabled() == KeptOut(rb->live_.body)) switchBodies_.push_back(rb);
    if (!switchColliders_.empty() || !switchBodies_.empty()) SwitchBodies();

    world_->SetGravity({gravity.x, gravity.y});
    if (dt > 0) {
        const auto t0 = box2dSeconds >= 0 ? FrameProfile::Clock::now() : FrameProfile::Clock::time_point{};
        world_->Step(dt, 8, 3);
        if (box2dSeconds >= 0) box2dSeconds = FrameProfile::Since(t0);
    }

    for (auto* rb : rbs) {
        auto& l = rb->live_;
        if (!l.body) continue;
        const b2Vec2 at = l.body->GetPosition();
        const float r = rb->rotation();
        const float body[4] = {at.x, at.y, l.body->GetAngle(), r};
        // Neither the body nor the transform moved since the last copy: it would write what is there.
        if (std::memcmp(body, l.keptBody, sizeof body) == 0 && l.keptChain.Matches(rb->object())) continue;
        Transform& t = rb->object().transform;
        t.SetPosition({at.x, at.y});
        t.SetRotation(r);
        Affine w = t.worldMatrix();
        l.syncedPos = w.apply({0, 0});
        l.syncedRot = w.angleDegrees();
        std::memcpy(l.keptBody, body, sizeof body);
        l.keptChain.Read(rb->object());
    }
    // Followers of moved parents (houses on the turning platform) catch up before contacts are read.
    for (auto* c : cols) Attach(c);
    ReportContacts();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers)
        throw std::out_of_range("collision layers run from 0 to " + std::to_string(kLayers - 1) + ", not " + std::to_string(a < 0 || a >= kLayers ? a : b));
    uint16_t bitA = uint16_t(1u << a), bitB = uint16_t(1u << b);
    uint16_t oldA = ignored_[a], oldB = ignored_[b];
    if (ignore) {
        ignored_[a] |= bitB;
        ignored_[b] |= bitA;
    } else {
        ignored_[a] &= uint16_t(~bitB);
        ignored_[b] &= uint16_t(~bitA);
    }
    if (ignored_[a] != oldA || ignored_[b] != oldB) ++matrix_;
}

bool PhysicsWorld::IsLayerCollisionIgnored(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (ignored_[a] >> b) & 1u;
}

bool PhysicsWorld::Tracks(const Collider2D* a, const Collider2D* b) const {
    if ((ignored_[LayerOf(a)] >> LayerOf(b)) & 1u) return false;
    return a->gameObject()->hearsTriggers() || b->gameObject()->hearsTriggers();
}

void PhysicsWorld::SyncFilter(Collider2D* c) {
    auto& l = c->live_;
    b2Filter f = l.fixture->GetFilterData();
    uint16 category = uint16(1u << LayerOf(c));
    uint16 mask = uint16(~ignored_[LayerOf(c)]);
    // Refiltering drops the fixture's Box2D contacts: only when the filter really changes.
    if (f.categoryBits != category || f.maskBits != mask) {
        f.categoryBits = category;
        f.maskBits = mask;
        l.fixture->SetFilterData(f);
    }
    l.filterLayer = LayerOf(c);
    l.filterMatrix = matrix_;
}

void PhysicsWorld::SwitchBodies() {
    // In the order colliders were first stepped, then bodies were made: the order Box2D always saw.
    std::sort(switchColliders_.begin(), switchColliders_.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->live_.serial < y->live_.serial; });
    for (auto* c : switchColliders_) {
        b2Body* b = c->live_.fixture->GetBody();
        bool on = WantsOn(b, c->gameObject());
        if (b->IsEnabled() != on) b->SetEnabled(on);
    }
    std::sort(switchBodies_.begin(), switchBodies_.end(),
              [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->live_.bodySerial < y->live_.bodySerial; });
    for (auto* rb : switchBodies_) {
        bool on = WantsOn(rb->live_.body, rb->gameObject());
        if (rb->live_.body->IsEnabled() != on) rb->live_.body->SetEnabled(on);
    }
}

void PhysicsWorld::Link(uint32_t k, Collider2D* c) {
    Pair& p = pairs_[k];
    uint32_t head = c->live_.firstPair;
    (p.a == c ? p.nextA : p.nextB) = head;
    (p.a == c ? p.prevA : p.prevB) = ~0u;
    if (head != ~0u) {
        Pair& h = pairs_[head];
        (h.a == c ? h.prevA : h.prevB) = k;
    }
    c->live_.firstPair = k;
    ++c->live_.pairCount;
}

void PhysicsWorld::Unlink(uint32_t k, Collider2D* c) {
    Pair& p = pairs_[k];
    uint32_t next = p.a == c ? p.nextA : p.nextB;
    uint32_t prev = p.a == c ? p.prevA : p.prevB;
    if (next != ~0u) {
        Pair& n = pairs_[next];
        (n.a == c ? n.prevA : n.prevB) = prev;
    }
    if (prev != ~0u) {
        Pair& q = pairs_[prev];
        (q.a == c ? q.nextA : q.nextB) = next;
    } else {
        c->live_.firstPair = next;
    }
    --c->live_.pairCount;
}

void PhysicsWorld::AddPair(Collider2D* a, Collider2D* b) {
    // Already a pair: look through the shorter of the two lists.
    Collider2D* shorter = a->live_.pairCount <= b->live_.pairCount ? a : b;
    Collider2D* other = shorter == a ? b : a;
    for (uint32_t k = shorter->live_.firstPair; k != ~0u;) {
        const Pair& p = pairs_[k];
        if (p.a == other || p.b == other) return;
        k = p.a == shorter ? p.nextA : p.nextB;
    }
    uint32_t k;
    if (!freePairs_.empty()) {
        k = freePairs_.back();
        freePairs_.pop_back();
        uint32_t generation = pairs_[k].generation + 1;
        pairs_[k] = Pair{};
        pairs_[k].generation = generation;
    } else {
        k = uint32_t(pairs_.size());
        pairs_.emplace_back();
    }
    pairs_[k].a = a;
    pairs_[k].b = b;
    Link(k, a);
    Link(k, b);
}

void PhysicsWorld::RemovePair(uint32_t k) {
    Pair& p = pairs_[k];
    Unlink(k, p.a);
    Unlink(k, p.b);
    p.a = p.b = nullptr;
    freePairs_.push_back(k);
}

void PhysicsWorld::RemoveProxy(Collider2D* c) {
    auto& l = c->live_;
    if (l.proxy < 0) return;
    while (l.firstPair != ~0u) RemovePair(l.firstPair);
    tree_->DestroyProxy(l.proxy);
    l.proxy = -1;
    Collider2D* last = inTree_.back();
    inTree_[l.treeSlot] = last;
    last->live_.treeSlot = l.treeSlot;
    inTree_.pop_back();
}

void PhysicsWorld::UpdateProxies() {
    // Those no longer in play leave with their pairs, before anyone looks for new neighbours.
    for (size_t i = 0; i < inTree_.size();) {
        Collider2D* c = inTree_[i];
        if (c->live_.seen != stamp_ || !c->live_.fixture) RemoveProxy(c);
        else ++i;
    }
    // Boxes as Box2D has them now; only a box that left its margin looks for new neighbours.
    moved_.clear();
    for (auto* c : stepColliders_) {
        auto& l = c->live_;
        if (!l.fixture) continue;
        const b2Transform& xf = l.fixture->GetBody()->GetTransform();
        const float pose[4] = {xf.p.x, xf.p.y, xf.q.s, xf.q.c};
        // A body kept out of Box2D has its box from its pose alone: the same pose, the same box.
        const bool fromPose = !l.fixture->GetBody()->IsEnabled();
        float now[4];
        if (fromPose && l.boxFromPose && l.proxy >= 0 && l.placed == l.fixture && std::memcmp(pose, l.pose, sizeof pose) == 0) {
            std::memcpy(now, l.box, sizeof now);
        } else {
            const b2AABB made = BoxOf(l.fixture);
            now[0] = made.lowerBound.x, now[1] = made.lowerBound.y, now[2] = made.upperBound.x, now[3] = made.upperBound.y;
        }
        l.boxFromPose = fromPose;
        const b2AABB box{{now[0], now[1]}, {now[2], now[3]}};
        const bool hears = c->object().hearsTriggers();
        // Being a trigger, being heard or its layers changing changes which pairs it has.
        bool look = l.proxyTrigger != c->isTrigger || l.proxyHears != hears || l.proxyLayer != LayerOf(c) || l.proxyMatrix != matrix_;
        // Whatever an exact test reads: its box, its body's pose, its shape, being a trigger.
        if (look || l.proxy < 0 || l.placed != l.fixture || std::memcmp(now, l.box, sizeof now) != 0 || std::memcmp(pose, l.pose, sizeof pose) != 0) {
            l.moved = stamp_;
            l.placed = l.fixture;
            std::memcpy(l.pose, pose, sizeof pose);
        }
        // Boxes go into the tree with a margin of their own: a walker stays inside its box for a
        // good many steps before it is put back and looks for new neighbours.
        const b2AABB roomy{{now[0] - kTreeMargin, now[1] - kTreeMargin}, {now[2] + kTreeMargin, now[3] + kTreeMargin}};
        if (l.proxy < 0) {
            l.proxy = tree_->CreateProxy(roomy, c);
            l.treeSlot = uint32_t(inTree_.size());
            inTree_.push_back(c);
            look = true;
        } else if (std::memcmp(now, l.box, sizeof now) != 0 && !tree_->GetFatAABB(l.proxy).Contains(box)) {
            b2Vec2 shift{(now[0] + now[2] - l.box[0] - l.box[2]) * 0.5f, (now[1] + now[3] - l.box[1] - l.box[3]) * 0.5f};
            look = tree_->MoveProxy(l.proxy, roomy, shift) || look;
        }
        std::memcpy(l.box, now, sizeof now);
        l.proxyTrigger = c->isTrigger;
        l.proxyHears = hears;
        l.proxyLayer = LayerOf(c);
        l.proxyMatrix = matrix_;
        if (look) moved_.push_back(c);
    }
    struct Neighbours {
        PhysicsWorld& world;
        Collider2D* self = nullptr;
        bool QueryCallback(int32 proxy) {
            auto* other = static_cast<Collider2D*>(world.tree_->GetUserData(proxy));
            if (other != self && other->gameObject() != self->gameObject() && (self->isTrigger || other->isTrigger) &&
                world.Tracks(self, other))
                world.AddPair(self, other);
            return true;
        }
    } near{*this};
    for (auto* c : moved_) {
        c->live_.looked = stamp_;
        near.self = c;
        tree_->Query(&near, tree_->GetFatAABB(c->live_.proxy));
    }
}

void PhysicsWorld::ReportContacts() {
    UpdateProxies();
    auto& now = touchingNow_;
    now.clear();
    entered_.clear();
    auto overlap = [](const Collider2D* x, const Collider2D* y) {
        const b2Fixture* fx = x->live_.fixture;
        const b2Fixture* fy = y->live_.fixture;
        return b2TestOverlap(fx->GetShape(), 0, fy->GetShape(), 0, fx->GetBody()->GetTransform(), fy->GetBody()->GetTransform());
    };
    for (uint32_t k = 0; k < pairs_.size(); ++k) {
        Pair& p = pairs_[k];
        Collider2D* a = p.a;
        Collider2D* b = p.b;
        if (!a) continue;
        // A pair can only end by one of them being put back in the tree or changing what it hears,
        // being a trigger or its layer, and each of those makes it look for neighbours this step.
        const bool looked = a->live_.looked == stamp_ || b->live_.looked == stamp_;
        if (looked && ((!a->isTrigger && !b->isTrigger) || !Tracks(a, b) ||
                       !b2TestOverlap(tree_->GetFatAABB(a->live_.proxy), tree_->GetFatAABB(b->live_.proxy)))) {
            RemovePair(k);
            continue;
        }
        // Neither moved since the last test: it would say the same.
        if (!p.tested || a->live_.moved == stamp_ || b->live_.moved == stamp_) {
            p.tested = true;
            p.touching = false;
            const b2Fixture* fa = a->live_.fixture;
            const b2Fixture* fb = b->live_.fixture;
            const b2AABB boxA{{a->live_.box[0], a->live_.box[1]}, {a->live_.box[2], a->live_.box[3]}};
            const b2AABB boxB{{b->live_.box[0], b->live_.box[1]}, {b->live_.box[2], b->live_.box[3]}};
            if (b2TestOverlap(boxA, boxB)) {
                const Overlap quick = QuickOverlap(*fa->GetShape(), a->live_.outline, fa->GetBody()->GetTransform(), *fb->GetShape(),
                                                   b->live_.outline, fb->GetBody()->GetTransform());
                if (quick != Overlap::Unsure) {
                    p.touching = quick == Overlap::Touching;
                } else {
                    // Each trigger tests from its own side, as a trigger asking for its neighbours would.
                    p.touching = a->isTrigger && overlap(a, b);
                    if (!p.touching && b->isTrigger) p.touching = overlap(b, a);
                }
            }
        }
        bool before = p.touchedLast;
        p.touchedLast = p.touching;
        if (!p.touching || before) continue;  // those still touching come from last step's list
        if (a->live_.serial > b->live_.serial) std::swap(a, b);
        entered_.push_back({a->live_.serial, b->live_.serial, a, b, a->live_.life.get(), b->live_.life.get(), k, p.generation, 0});
    }
    // Still touching: its pair is the same one and says so.
    auto still = [&](const Touch& t) {
        const Pair& p = pairs_[t.pair];
        return p.a && p.generation == t.generation && p.touching;
    };
    // This step's list in the colliders' order: last step's that still touch (in order already),
    // merged with the new ones.
    std::sort(entered_.begin(), entered_.end());
    size_t e = 0;
    for (Touch& t : touching_) {
        t.kind = still(t) ? 1 : 2;
        if (t.kind == 2) continue;
        while (e < entered_.size() && entered_[e] < t) now.push_back(entered_[e++]);
        now.push_back(t);
    }
    while (e < entered_.size()) now.push_back(entered_[e++]);

    auto notify = [&](const Touch& t) {
        const int kind = t.kind;
        Collider2D* a = t.a;  // a hook that destroys a collider at once clears it from the lists (Forget)
        Collider2D* b = t.b;
        if (!a || !b) return;
        const Life* la = t.lifeA;
        const Life* lb = t.lifeB;
        auto call = [&](Collider2D* self, Collider2D* other) {
            if (!la->alive || !lb->alive) return;
            Object& o = self->object();
            if (!o.hearsTriggers()) return;  // none of its hooks does anything
            for (size_t k = 0; k < o.components().size(); ++k) {
                Component* comp = o.components()[k].get();
                if (!comp->enabled || !comp->hearsTriggers()) continue;
                if (kind == 0) comp->OnTriggerEnter(*other);
                else if (kind == 1) comp->OnTriggerStay(*other);
                else comp->OnTriggerExit(*other);
                if (!la->alive || !lb->alive) return;
            }
        };
        call(a, b);
        call(b, a);
    };
    telling_ = true;
    // Exits in last step's order, then enters and stays in this step's.
    for (size_t i = 0; i < touching_.size(); ++i)
        if (touching_[i].kind == 2) notify(touching_[i]);
    for (size_t i = 0; i < now.size(); ++i) notify(now[i]);
    telling_ = false;
    graveyard_.clear();
    std::swap(touching_, now);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 world) const { return NewestAt(world, false); }
Collider2D* PhysicsWorld::TouchPoint(Vec2 world) const { return NewestAt(world, true); }

Collider2D* PhysicsWorld::NewestAt(Vec2 world, bool touchOnly) const {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        Collider2D* c = *it;
        if (!c->live_.fixture || !Usable(c->gameObject()) || (touchOnly && !c->touchable)) continue;
        if (c->live_.fixture->TestPoint({world.x, world.y})) return c;
    }
    return nullptr;
}

}  // namespace engine
