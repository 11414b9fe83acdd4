#pragma once
// 2D physics on Box2D: bodies, colliders, triggers between any two colliders, point queries.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ShapeOverlap.h"

class b2Body;
class b2DynamicTree;
class b2Fixture;
class b2World;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };

// The stamps of an object's transform as last read: while they read the same, so does its world
// matrix, and whatever was worked out from it still holds.
struct PoseChain {
    uint64_t world = 0;  // 0: nothing read (every stamp is 1 or more)
    uint64_t linear = 0;
    void Read(const Object& o);
    void Forget() { world = linear = 0; }
    // Whether nothing in the object's pose or its parents' changed since it was read.
    bool Matches(const Object& o) const;
    // The same turns, scales and parents all the way up, whatever the positions: the same linear part.
    bool SameLinear(const PoseChain& o) const { return world != 0 && o.world != 0 && linear == o.linear; }
};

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
    void Prepare() override { live_.queued.reserve(4); }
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
    // What belongs to this body in the world; a copy starts without any, and so does a kept copy
    // made again (its queue keeps its room).
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) {
            std::vector<Queued> room = std::move(queued);
            room.clear();
            std::destroy_at(this);
            std::construct_at(this);
            queued = std::move(room);
            return *this;
        }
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
        uint64_t bodySerial = 0;  // when its body was made: the order bodies are switched on and off
        // What the last copy back from the body read (its pose, its angle in degrees) and left
        // (the object's and its parents' poses): while all of it reads the same, copying again
        // would change nothing and the transform is where the body is.
        float keptBody[4] = {0, 0, 0, 0};
        PoseChain keptChain;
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
    // Its collision layer, 0 to PhysicsWorld::kLayers - 1 (others count as 0): the world's layer
    // matrix says which layers never touch, as triggers or as solids.
    int layer = 0;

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
    // What belongs to this collider in the world; a copy starts without any, and so does a kept
    // copy made again.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) {
            std::destroy_at(this);
            std::construct_at(this);
            return *this;
        }
        b2Fixture* fixture = nullptr;
        Outline outline;            // its fixture's shape, as the quick overlap tests read it
        b2Body* ownBody = nullptr;  // a follower body when the object has no rigid body of its own
        Vec2 builtScale{0, 0};
        Vec2 lastPos{};
        float lastRot = 0;
        uint64_t serial = 0;
        bool registered = false;
        // Its object's pose stamps when its fixture was last placed: while they read the same, so
        // does its world pose, and placing it again would change nothing.
        PoseChain chain;
        // Its place in the world's trigger broad phase and the box it was last given there.
        int proxy = -1;
        uint32_t treeSlot = 0;  // its place in the world's list of colliders in the broad phase
        float box[4] = {0, 0, 0, 0};
        bool boxFromPose = false;  // made from its body's pose (a body kept out of Box2D), not Box2D's
        uint64_t looked = 0;       // the step it last looked for neighbours in the tree
        bool proxyTrigger = false;
        bool proxyHears = false;     // whether its object heard triggers when it last looked for pairs
        int proxyLayer = 0;          // and the layer it was on
        uint64_t proxyMatrix = 0;    // and the layer matrix's version
        int filterLayer = 0;         // the layer and matrix version its fixture's Box2D filter was made for
        uint64_t filterMatrix = 0;
        uint64_t seen = 0;   // the step that last found it usable
        uint64_t moved = 0;  // the step its shape last moved (or changed, or stopped or began being a trigger)
        float pose[4] = {0, 0, 0, 0};       // its body's transform as of that step
        const b2Fixture* placed = nullptr;  // and the fixture it had then
        uint32_t firstPair = ~0u;  // its candidate pairs: a list threaded through the world's pairs
        uint32_t pairCount = 0;
        std::shared_ptr<Life> life;  // held so contacts can tell it was destroyed by a hook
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
    // Box2D's own step's seconds in the last step, measured while 0 or more when the step begins
    // (the engine's frame profile sets it); -1 leaves it unmeasured.
    double box2dSeconds = -1;

    static constexpr int kLayers = 16;  // as many as Box2D's filter bits
    // Colliders on layers a and b (either way round) are never paired: no trigger hooks, no solid
    // contact. Takes effect at the next step; a pair touching then is told Exit. Layers outside
    // 0..kLayers-1 are refused with std::out_of_range.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool IsLayerCollisionIgnored(int a, int b) const;
    // Candidate pairs the trigger broad phase holds now (those someone hears on a layer pair that
    // meets), and the pairs touching as of the last step.
    size_t trackedPairs() const { return pairs_.size() - freePairs_.size(); }
    size_t touchingPairs() const { return touching_.size(); }

private:
    // Two colliders whose broad-phase boxes overlap, one of them a trigger: worth an exact test.
    // Each is on both colliders' lists; a free one has no colliders.
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint32_t nextA = ~0u, prevA = ~0u, nextB = ~0u, prevB = ~0u;
        uint32_t generation = 0;  // a slot used again is another pair
        bool tested = false;      // touching holds the exact test as of the last step
        bool touching = false;
        bool touchedLast = false;  // touching at the step before
    };
    // A pair touching at a step, by the colliders' serials (the order contacts are told in).
    struct Touch {
        uint64_t first, second;
        Collider2D* a;  // nothing once destroyed: a destroyed collider is told nothing more
        Collider2D* b;
        Life* lifeA;  // valid while a is, and through the hooks of the step that destroyed it
        Life* lifeB;
        uint32_t pair, generation;
        int kind;  // as told this step: 0 enter, 1 stay, 2 exit
        bool operator<(const Touch& o) const { return first != o.first ? first < o.first : second < o.second; }
        bool operator==(const Touch& o) const { return first == o.first && second == o.second; }
    };
    void Attach(Collider2D* c);
    void EnsureBody(Rigidbody2D* rb);
    void SwitchBodies();
    void UpdateProxies();
    void AddPair(Collider2D* a, Collider2D* b);
    void RemovePair(uint32_t k);
    void Link(uint32_t k, Collider2D* c);
    void Unlink(uint32_t k, Collider2D* c);
    void RemoveProxy(Collider2D* c);
    void ReportContacts();
    // Whether a pair of these two is worth keeping: someone hears it and their layers meet.
    bool Tracks(const Collider2D* a, const Collider2D* b) const;
    void SyncFilter(Collider2D* c);
    Collider2D* NewestAt(Vec2 world, bool touchOnly) const;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;  // as first seen in a step: the serials' order
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> liveBodies_;  // in the scene's order
    std::vector<Collider2D*> liveColliders_;
    std::vector<Touch> touching_;  // sorted, as of the last step
    // Scratch kept between steps so a steady frame allocates nothing.
    std::vector<Touch> touchingNow_;
    std::vector<Touch> entered_;
    std::vector<std::shared_ptr<Life>> graveyard_;  // of colliders destroyed while contacts are told
    bool telling_ = false;
    std::vector<Rigidbody2D*> stepBodies_;
    std::vector<Collider2D*> stepColliders_;
    // Those whose Box2D body is on when it should be off or the other way round.
    std::vector<Collider2D*> switchColliders_;
    std::vector<Rigidbody2D*> switchBodies_;
    // The broad phase of trigger contacts: every usable collider's box, kept up to date as they move,
    // and the pairs whose boxes overlap, so a step tests only those instead of asking per trigger.
    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Collider2D*> inTree_;
    std::vector<Collider2D*> moved_;
    std::vector<Pair> pairs_;
    std::vector<uint32_t> freePairs_;
    uint64_t stamp_ = 0;
    uint16_t ignored_[kLayers] = {};  // per layer, the layers it never meets, as bits
    uint64_t matrix_ = 0;             // the layer matrix's version: bumped by each change
    uint64_t nextSerial_ = 1;
    uint64_t nextBodySerial_ = 1;
};

}  // namespace engine
