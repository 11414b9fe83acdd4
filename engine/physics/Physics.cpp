#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float kRad = 3.14159265358979323846f / 180.f;
constexpr float kMinMass = 1e-4f;

b2BodyType ToBox2d(BodyType t) {
    return t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Static ? b2_staticBody : b2_kinematicBody;
}

// Signed: a collider's offset lands on the side its mirrored sprite shows.
Vec2 WorldScale(const Object& o) { return o.transform.worldMatrix().scale(); }

bool Usable(const Object* o) { return o && !o->isTemplate() && !o->isDestroyed() && o->activeInHierarchy(); }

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
        b2Vec2 c = live_.fixture->GetAABB(0).GetCenter();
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

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2{0, -9.81f})) {}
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
    bySerial_.erase(l.serial);
    std::erase(colliders_, c);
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
    InsertInOrder(liveColliders_, c);
}

void PhysicsWorld::Forget(Rigidbody2D* rb) {
    if (rb->live_.body) {
        // Colliders on this body lose their fixtures with it; they rebuild on a follower if they live on.
        for (auto* c : colliders_)
            if (c->live_.fixture && c->live_.fixture->GetBody() == rb->live_.body) c->live_.fixture = nullptr;
        world_->DestroyBody(rb->live_.body);
    }
    rb->live_.body = nullptr;
    std::erase(bodies_, rb);
    if (rb->live_.registered) std::erase(liveBodies_, rb);
    rb->live_.registered = false;
}

void PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
    auto& l = rb->live_;
    Object& o = rb->object();
    Vec2 p = o.transform.position();
    float r = o.transform.rotation();
    if (!l.body) {
        b2BodyDef def;
        def.type = ToBox2d(rb->bodyType);
        def.position = {p.x, p.y};
        def.angle = r * kRad;
        def.gravityScale = rb->gravityScale;
        l.body = world_->CreateBody(&def);
        l.syncedPos = p;
        l.syncedRot = r;
        bodies_.push_back(rb);
    } else if (std::fabs(p.x - l.syncedPos.x) > 1e-5f || std::fabs(p.y - l.syncedPos.y) > 1e-5f ||
               std::fabs(r - l.syncedRot) > 1e-4f) {
        // Moved by game code since the last step: the body follows the transform.
        l.body->SetTransform({p.x, p.y}, r * kRad);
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
    Vec2 scale = WorldScale(o);
    Rigidbody2D* rb = o.GetComponent<Rigidbody2D>();
    bool rebuild = !l.fixture || std::fabs(scale.x - l.builtScale.x) > 1e-5f || std::fabs(scale.y - l.builtScale.y) > 1e-5f;
    if (rebuild) {
        if (l.fixture) {
            if (l.ownBody) world_->DestroyBody(l.ownBody);
            else l.fixture->GetBody()->DestroyFixture(l.fixture);
            l.fixture = nullptr;
            l.ownBody = nullptr;
        }
        b2Body* body = nullptr;
        if (rb && rb->live_.body) {
            body = rb->live_.body;
        } else {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            Vec2 p = o.transform.position();
            def.position = {p.x, p.y};
            def.angle = o.transform.rotation() * kRad;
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
        fd.density = 1.f;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        l.fixture = body->CreateFixture(&fd);
        l.builtScale = scale;
    }
    if (l.ownBody) {
        Vec2 p = o.transform.position();
        float r = o.transform.rotation();
        if (p.x != l.lastPos.x || p.y != l.lastPos.y || r != l.lastRot) {
            l.ownBody->SetTransform({p.x, p.y}, r * kRad);
            l.lastPos = p;
            l.lastRot = r;
        }
    }
}

void PhysicsWorld::Step(float dt) {
    // What is in play now, in the scene's order; hooks below may add or remove components.
    // Reused across steps so a steady frame allocates nothing.
    auto& rbs = stepBodies_;
    auto& cols = stepColliders_;
    rbs.clear();
    cols.clear();
    for (auto* rb : liveBodies_)
        if (Usable(rb->gameObject())) rbs.push_back(rb);
    for (auto* c : liveColliders_)
        if (Usable(c->gameObject())) cols.push_back(c);
    for (auto* rb : rbs) EnsureBody(rb);
    for (auto* c : cols) {
        if (!c->live_.serial) {
            c->live_.serial = nextSerial_++;
            bySerial_[c->live_.serial] = c;
            colliders_.push_back(c);
        }
        Attach(c);
    }
    // Type, gravity and mass as set now (the colliders just made reweigh a body), then waiting pushes.
    for (auto* rb : rbs) Settle(rb);
    // Colliders of hidden objects stop touching and stop being found.
    for (auto* c : colliders_)
        if (c->live_.fixture) c->live_.fixture->GetBody()->SetEnabled(Usable(c->gameObject()));
    for (auto* rb : bodies_)
        if (rb->live_.body) rb->live_.body->SetEnabled(Usable(rb->gameObject()));

    world_->SetGravity({gravity.x, gravity.y});
    if (dt > 0) world_->Step(dt, 8, 3);

    for (auto* rb : rbs) {
        if (!rb->live_.body) continue;
        Vec2 p{rb->live_.body->GetPosition().x, rb->live_.body->GetPosition().y};
        float r = rb->rotation();
        rb->object().transform.SetPosition(p);
        rb->object().transform.SetRotation(r);
        rb->live_.syncedPos = rb->object().transform.position();
        rb->live_.syncedRot = rb->object().transform.rotation();
    }
    // Followers of moved parents (houses on the turning platform) catch up before contacts are read.
    for (auto* c : cols) Attach(c);
    ReportContacts();
}

void PhysicsWorld::ReportContacts() {
    // Each trigger asks the broad phase for what lies near it, instead of testing every pair.
    struct Near : b2QueryCallback {
        std::vector<Collider2D*>& found;
        explicit Near(std::vector<Collider2D*>& f) : found(f) {}
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
            return true;
        }
    } near(nearFound_);
    auto& now = touchingNow_;
    now.clear();
    for (auto* a : colliders_) {
        if (!a->isTrigger || !a->live_.fixture || !Usable(a->gameObject())) continue;
        const b2AABB& ba = a->live_.fixture->GetAABB(0);
        near.found.clear();
        world_->QueryAABB(&near, ba);
        for (Collider2D* b : near.found) {
            if (!b || b == a || !b->live_.fixture || !b->live_.serial || !Usable(b->gameObject())) continue;
            if (a->gameObject() == b->gameObject()) continue;
            if (!b2TestOverlap(ba, b->live_.fixture->GetAABB(0))) continue;
            if (!b2TestOverlap(a->live_.fixture->GetShape(), 0, b->live_.fixture->GetShape(), 0, a->live_.fixture->GetBody()->GetTransform(),
                               b->live_.fixture->GetBody()->GetTransform()))
                continue;
            now.push_back({std::min(a->live_.serial, b->live_.serial), std::max(a->live_.serial, b->live_.serial)});
        }
    }
    auto notify = [&](uint64_t sa, uint64_t sb, int kind) {
        auto ia = bySerial_.find(sa), ib = bySerial_.find(sb);
        if (ia == bySerial_.end() || ib == bySerial_.end()) return;
        Ref<Collider2D> a(ia->second), b(ib->second);
        auto call = [&](Collider2D* self, Collider2D* other) {
            if (!self || !other) return;
            Object& o = self->object();
            for (size_t k = 0; k < o.components().size(); ++k) {
                Component* comp = o.components()[k].get();
                if (!comp->enabled) continue;
                if (kind == 0) comp->OnTriggerEnter(*other);
                else if (kind == 1) comp->OnTriggerStay(*other);
                else comp->OnTriggerExit(*other);
                if (!a || !b) return;
            }
        };
        call(a.get(), b.get());
        call(b.get(), a.get());
    };
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    // Both lists are sorted: exits in last step's order, then enters and stays in this step's.
    size_t j = 0;
    for (auto& p : touching_) {
        while (j < now.size() && now[j] < p) ++j;
        if (j == now.size() || now[j] != p) notify(p.first, p.second, 2);
    }
    j = 0;
    for (auto& p : now) {
        while (j < touching_.size() && touching_[j] < p) ++j;
        notify(p.first, p.second, j < touching_.size() && touching_[j] == p ? 1 : 0);
    }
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
