#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float kRad = 3.14159265358979323846f / 180.f;

Vec2 WorldScale(const Object& o) {
    Affine m = o.transform.worldMatrix();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

bool Usable(const Object* o) { return o && !o->isTemplate() && !o->isDestroyed() && o->activeInHierarchy(); }

}  // namespace

// ---- Rigidbody2D

float Rigidbody2D::rotation() const {
    if (body_ && asked_ && body_->GetAngle() == askedRadians_) return askedDegrees_;
    if (body_) return body_->GetAngle() / kRad;
    return gameObject() ? object().transform.rotation() : 0.f;
}

Vec2 Rigidbody2D::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    return gameObject() ? object().transform.position() : Vec2{};
}

void Rigidbody2D::AddForce(Vec2 f) {
    if (body_) body_->ApplyForceToCenter({f.x, f.y}, true);
}
void Rigidbody2D::AddRelativeForce(Vec2 f) {
    if (!body_) return;
    b2Vec2 w = body_->GetWorldVector({f.x, f.y});
    body_->ApplyForceToCenter(w, true);
}
void Rigidbody2D::AddImpulse(Vec2 i) {
    if (body_) body_->ApplyLinearImpulseToCenter({i.x, i.y}, true);
}
void Rigidbody2D::AddRelativeImpulse(Vec2 i) {
    if (!body_) return;
    body_->ApplyLinearImpulseToCenter(body_->GetWorldVector({i.x, i.y}), true);
}
void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (body_)
        body_->SetType(type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Static ? b2_staticBody : b2_kinematicBody);
}
Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
}
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

Rigidbody2D::~Rigidbody2D() { OnDestroy(); }
void Rigidbody2D::OnDestroy() {
    if (HasCurrent()) Current().physics.Forget(this);
    body_ = nullptr;
}

// ---- Collider2D

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject() ? object().GetComponent<Rigidbody2D>() : nullptr; }

bool Collider2D::OverlapPoint(Vec2 world) const { return fixture_ && fixture_->TestPoint({world.x, world.y}); }

Collider2D::~Collider2D() { OnDestroy(); }
void Collider2D::OnDestroy() {
    if (HasCurrent()) Current().physics.Forget(this);
    fixture_ = nullptr;
    ownBody_ = nullptr;
}

// ---- PhysicsWorld

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2{0, -9.81f})) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Forget(Collider2D* c) {
    if (c->fixture_) {
        b2Body* body = c->fixture_->GetBody();
        if (c->ownBody_) world_->DestroyBody(c->ownBody_);
        else if (body) body->DestroyFixture(c->fixture_);
    }
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    bySerial_.erase(c->serial_);
    std::erase(colliders_, c);
}

void PhysicsWorld::Forget(Rigidbody2D* rb) {
    if (rb->body_) {
        // Colliders on this body lose their fixtures with it; they rebuild on a follower if they live on.
        for (auto* c : colliders_)
            if (c->fixture_ && c->fixture_->GetBody() == rb->body_) c->fixture_ = nullptr;
        world_->DestroyBody(rb->body_);
    }
    rb->body_ = nullptr;
    std::erase(bodies_, rb);
}

void PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
    Object& o = rb->object();
    Vec2 p = o.transform.position();
    float r = o.transform.rotation();
    if (!rb->body_) {
        b2BodyDef def;
        def.type = rb->bodyType == BodyType::Dynamic ? b2_dynamicBody
                   : rb->bodyType == BodyType::Static ? b2_staticBody : b2_kinematicBody;
        def.position = {p.x, p.y};
        def.angle = r * kRad;
        def.gravityScale = rb->gravityScale;
        rb->body_ = world_->CreateBody(&def);
        rb->syncedPos_ = p;
        rb->syncedRot_ = r;
        bodies_.push_back(rb);
    } else if (std::fabs(p.x - rb->syncedPos_.x) > 1e-5f || std::fabs(p.y - rb->syncedPos_.y) > 1e-5f ||
               std::fabs(r - rb->syncedRot_) > 1e-4f) {
        // Moved by game code since the last step: the body follows the transform.
        rb->body_->SetTransform({p.x, p.y}, r * kRad);
    }
    if (rb->pendingRotation_ || rb->pendingPosition_) {
        b2Vec2 pos = rb->body_->GetPosition();
        float ang = rb->body_->GetAngle();
        if (rb->pendingPosition_) pos = {rb->pendingPosition_->x, rb->pendingPosition_->y};
        if (rb->pendingRotation_) ang = *rb->pendingRotation_ * kRad;
        rb->body_->SetTransform(pos, ang);
        if (rb->pendingRotation_) {
            rb->asked_ = true;
            rb->askedDegrees_ = *rb->pendingRotation_;
            rb->askedRadians_ = rb->body_->GetAngle();
        }
        rb->pendingRotation_.reset();
        rb->pendingPosition_.reset();
    }
}

void PhysicsWorld::Attach(Collider2D* c) {
    Object& o = c->object();
    Vec2 scale = WorldScale(o);
    Rigidbody2D* rb = o.GetComponent<Rigidbody2D>();
    bool rebuild = !c->fixture_ || std::fabs(scale.x - c->builtScale_.x) > 1e-5f || std::fabs(scale.y - c->builtScale_.y) > 1e-5f;
    if (rebuild) {
        if (c->fixture_) {
            if (c->ownBody_) world_->DestroyBody(c->ownBody_);
            else c->fixture_->GetBody()->DestroyFixture(c->fixture_);
            c->fixture_ = nullptr;
            c->ownBody_ = nullptr;
        }
        b2Body* body = nullptr;
        if (rb && rb->body_) {
            body = rb->body_;
        } else {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            Vec2 p = o.transform.position();
            def.position = {p.x, p.y};
            def.angle = o.transform.rotation() * kRad;
            body = c->ownBody_ = world_->CreateBody(&def);
        }
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        Vec2 off{c->offset.x * scale.x, c->offset.y * scale.y};
        if (c->shape == Collider2D::Shape::Box) {
            box.SetAsBox(std::max(0.001f, c->size.x * scale.x * 0.5f), std::max(0.001f, c->size.y * scale.y * 0.5f), {off.x, off.y}, 0);
            fd.shape = &box;
        } else {
            circle.m_radius = std::max(0.001f, c->radius * std::max(scale.x, scale.y));
            circle.m_p = {off.x, off.y};
            fd.shape = &circle;
        }
        fd.isSensor = c->isTrigger;
        fd.density = 1.f;
        c->fixture_ = body->CreateFixture(&fd);
        c->builtScale_ = scale;
    }
    if (c->ownBody_) {
        Vec2 p = o.transform.position();
        float r = o.transform.rotation();
        if (p.x != c->lastPos_.x || p.y != c->lastPos_.y || r != c->lastRot_) {
            c->ownBody_->SetTransform({p.x, p.y}, r * kRad);
            c->lastPos_ = p;
            c->lastRot_ = r;
        }
    }
}

void PhysicsWorld::Step(float dt) {
    // Gather what lives in the scene now; components register by being found here.
    std::vector<Rigidbody2D*> rbs;
    std::vector<Collider2D*> cols;
    Current().scene.FindAll(rbs, false);
    Current().scene.FindAll(cols, false);
    for (auto* rb : rbs) EnsureBody(rb);
    for (auto* c : cols) {
        if (!c->serial_) {
            c->serial_ = nextSerial_++;
            bySerial_[c->serial_] = c;
            colliders_.push_back(c);
        }
        Attach(c);
    }
    // Colliders of hidden objects stop touching and stop being found.
    for (auto* c : colliders_)
        if (c->fixture_) c->fixture_->GetBody()->SetEnabled(Usable(c->gameObject()));
    for (auto* rb : bodies_)
        if (rb->body_) rb->body_->SetEnabled(Usable(rb->gameObject()));

    world_->SetGravity({gravity.x, gravity.y});
    if (dt > 0) world_->Step(dt, 8, 3);

    for (auto* rb : rbs) {
        if (!rb->body_) continue;
        Vec2 p{rb->body_->GetPosition().x, rb->body_->GetPosition().y};
        float r = rb->rotation();
        rb->object().transform.SetPosition(p);
        rb->object().transform.SetRotation(r);
        rb->syncedPos_ = rb->object().transform.position();
        rb->syncedRot_ = rb->object().transform.rotation();
    }
    // Followers of moved parents (houses on the turning platform) catch up before contacts are read.
    for (auto* c : cols) Attach(c);
    ReportContacts();
}

void PhysicsWorld::ReportContacts() {
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<Collider2D*> live;
    for (auto* c : colliders_)
        if (c->fixture_ && Usable(c->gameObject())) live.push_back(c);
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider2D* a = live[i];
            Collider2D* b = live[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (a->gameObject() == b->gameObject()) continue;
            const b2AABB& ba = a->fixture_->GetAABB(0);
            const b2AABB& bb = b->fixture_->GetAABB(0);
            if (!b2TestOverlap(ba, bb)) continue;
            if (!b2TestOverlap(a->fixture_->GetShape(), 0, b->fixture_->GetShape(), 0, a->fixture_->GetBody()->GetTransform(),
                               b->fixture_->GetBody()->GetTransform()))
                continue;
            now.insert({std::min(a->serial_, b->serial_), std::max(a->serial_, b->serial_)});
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
    for (auto& p : touching_)
        if (!now.count(p)) notify(p.first, p.second, 2);
    for (auto& p : now) notify(p.first, p.second, touching_.count(p) ? 1 : 0);
    touching_ = std::move(now);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 world) const { return NewestAt(world, false); }
Collider2D* PhysicsWorld::TouchPoint(Vec2 world) const { return NewestAt(world, true); }

Collider2D* PhysicsWorld::NewestAt(Vec2 world, bool touchOnly) const {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        Collider2D* c = *it;
        if (!c->fixture_ || !Usable(c->gameObject()) || (touchOnly && !c->touchable)) continue;
        if (c->fixture_->TestPoint({world.x, world.y})) return c;
    }
    return nullptr;
}

}  // namespace engine
