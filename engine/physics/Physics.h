#pragma once
// 2D physics on Box2D: bodies, colliders, triggers between any two colliders, point queries.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Behaviour<Rigidbody2D> {
public:
    static void Reflect(reflect::Builder<Rigidbody2D>& b);
    // Settings: the next physics step takes a changed value even when it was written directly.
    BodyType bodyType = BodyType::Kinematic;
    float gravityScale = 1.f;
    float mass = 1.f;  // a dynamic body's mass, whatever its colliders' sizes

    // The body's angle in degrees, counter-clockwise, as of the last physics step.
    float rotation() const;
    Vec2 position() const;
    // Asked-for pose, reached at the next physics step; when asked twice, the last one counts.
    void MoveRotation(float degrees) { live_.pendingRotation = degrees; }
    void MovePosition(Vec2 world) { live_.pendingPosition = world; }
    // Given before the body exists (the frame its object was made), these wait for it and are
    // applied in the order given; velocity() already reads what they make it.
    void AddForce(Vec2 force);
    void AddRelativeForce(Vec2 localForce);
    void AddImpulse(Vec2 impulse);
    void AddRelativeImpulse(Vec2 localImpulse);
    void SetVelocity(Vec2 v);
    Vec2 velocity() const;
    void SetBodyType(BodyType type);
    void SetGravityScale(float scale);
    void SetMass(float kilograms);

    ~Rigidbody2D() override;
    void Awake() override;
    void OnDestroy() override;
    b2Body* body() const { return live_.body; }

private:
    friend class PhysicsWorld;
    enum class Push { Force, RelativeForce, Impulse, RelativeImpulse, Velocity };
    struct Queued {
        Push kind;
        Vec2 value;
    };
    void Give(Push kind, Vec2 v);
    static void Apply(b2Body* body, Push kind, Vec2 v);
    // What belongs to this body in the world; a copy starts without any.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
        b2Body* body = nullptr;
        std::vector<Queued> queued;
        std::optional<float> pendingRotation;
        std::optional<Vec2> pendingPosition;
        Vec2 syncedPos{};
        float syncedRot = 0;
        // The angle last asked for, in degrees, and the body angle it became: read back as asked,
        // so 15 stays exactly 15 through the radians.
        float askedDegrees = 0;
        float askedRadians = 0;
        bool asked = false;
        bool registered = false;
    } live_;
};

class Collider2D : public Behaviour<Collider2D> {
public:
    static void Reflect(reflect::Builder<Collider2D>& b);
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 size{1, 1};   // box size in the object's units
    float radius = 0.5f;
    Vec2 offset{};
    bool isTrigger = false;
    // False keeps the collider out of the touch query (zones that overlap what a finger presses).
    bool touchable = true;

    Rigidbody2D* attachedRigidbody() const;
    // The middle of its shape in the world (as of the last physics step once it has one).
    Vec2 worldCenter() const;
    // True when the world point lies inside the collider.
    bool OverlapPoint(Vec2 world) const;

    ~Collider2D() override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    // What belongs to this collider in the world; a copy starts without any.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;  // a follower body when the object has no rigid body of its own
        Vec2 builtScale{0, 0};
        Vec2 lastPos{};
        float lastRot = 0;
        uint64_t serial = 0;
        bool registered = false;
    } live_;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    Vec2 gravity{0, -9.81f};
    // One step: apply asked-for poses, integrate, copy poses back, report trigger contacts.
    void Step(float dt);
    // The collider at a world point: the newest one whose shape contains it, or nothing.
    Collider2D* OverlapPoint(Vec2 world) const;
    // What a finger at a world point touches: the newest touchable collider there, or nothing.
    Collider2D* TouchPoint(Vec2 world) const;
    void Forget(Collider2D* c);
    void Forget(Rigidbody2D* rb);
    // Live bodies and colliders join when created and leave when destroyed; a step visits them in
    // the scene's order (object creation, then component order) without walking the scene.
    void Register(Rigidbody2D* rb);
    void Register(Collider2D* c);
    // Gives a made body its component's type, gravity scale and mass, then the pushes that waited for it.
    void Settle(Rigidbody2D* rb);
    b2World& world() { return *world_; }

private:
    void Attach(Collider2D* c);
    void EnsureBody(Rigidbody2D* rb);
    void ReportContacts();
    Collider2D* NewestAt(Vec2 world, bool touchOnly) const;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;  // as first seen in a step: the serials' order
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> liveBodies_;  // in the scene's order
    std::vector<Collider2D*> liveColliders_;
    std::vector<std::pair<uint64_t, uint64_t>> touching_;  // sorted, as of the last step
    // Scratch kept between steps so a steady frame allocates nothing.
    std::vector<std::pair<uint64_t, uint64_t>> touchingNow_;
    std::vector<Collider2D*> nearFound_;
    std::vector<Rigidbody2D*> stepBodies_;
    std::vector<Collider2D*> stepColliders_;
    std::map<uint64_t, Collider2D*> bySerial_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
