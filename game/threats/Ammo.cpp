/*
 * Flies one bolt from launch to contact. Init must run first: it stores the tower, the damage and
 * the body, and gives the launch impulse. Update then applies a force that scales with the
 * distance to the target, until a trigger contact clears isMoving and reports back to the tower.
 */
#include "game/threats/Ammo.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "game/threats/MonsterUnit.h"
#include "game/threats/TuretController.h"

using engine::Current;

void Ammo::Reflect(engine::reflect::Builder<Ammo>& b) {
    using A = Ammo;
    b.tuning("speed", &A::speed)
        .field("damage", &A::damage)
        .field("target", &A::target)
        .field("isMoving", &A::isMoving)
        .field("parent", &A::parent);
}

void Ammo::Init(engine::Vec3 point, TuretController* turet, float _damage) {
    parent.reset(turet);
    damage = _damage;
    rb.reset(object().GetComponent<engine::Rigidbody2D>());
    target = point;
    // A bolt taken again leaves as a new one would: from rest, along the shoot point's up axis.
    if (auto* p = object().parent()) object().transform.SetRotation(p->transform.rotation());
    if (rb) {
        // Speed left from an earlier flight would add to the new impulse, so it is cleared first.
        rb->SetVelocity({0, 0});
        rb->AddRelativeImpulse({0, speed});
    }
    isMoving = true;
}

void Ammo::Update() {
    if (!isMoving || !rb) return;
    const engine::Vec2 p = object().transform.position();
    const engine::Vec2 away{p.x - target.x, p.y - target.y};
    rb->AddRelativeForce(away * (speed * Current().time.smoothDeltaTime));
}

void Ammo::OnTriggerEnter(engine::Collider2D& other) {
    // An inactive or disabled bolt ignores contacts, so it neither deals damage nor reports to its
    // tower.
    if (!object().activeInHierarchy() || !enabled) return;
    const std::string& tag = other.object().tag;
    if (tag == "Monster") {
        isMoving = false;
        // An object tagged Monster without a MonsterUnit takes no damage but still ends the
        // flight.
        if (auto* m = other.object().GetComponent<MonsterUnit>()) m->TakeDamage(damage);
        if (parent) parent->BestShout(this);
    } else if (tag == "ClearZone") {
        isMoving = false;
        if (parent) parent->HideMe(this);
    }
}
