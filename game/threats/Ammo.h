#pragma once
// One bolt: launched by an impulse along its up axis, steered by a force, hits the first monster.
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

class TuretController;

class Ammo : public engine::Behaviour<Ammo> {
public:
    static void Reflect(engine::reflect::Builder<Ammo>& b);

    float speed = 1;  // editor
    float damage = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vec3 target{};
    bool isMoving = false;
    engine::Ref<TuretController> parent;

    void Init(engine::Vec3 point, TuretController* turet, float _damage);
    void Update() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};
