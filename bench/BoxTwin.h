#pragma once
// A Box2D world of its own holding copies of another world's bodies, for a reference step: how
// long Box2D alone takes for the same bodies, fixtures and motion, with nothing of the game around.
#include <cstdint>
#include <unordered_map>

#include <box2d/box2d.h>

class BoxTwin {
public:
    // As the game has it: the game's pairing rules and which bodies are on. Plain: Box2D left to
    // itself, every body whose object is in play on and Box2D's own pairing (sensors included), as
    // a world holding the same bodies would be stepped without the game's knowledge of them.
    // Sensing: Plain, and Box2D also finding the trigger pairs the game finds itself: a kinematic
    // body whose object hears triggers is made dynamic (no gravity, never asleep), since Box2D
    // pairs no two bodies that are not dynamic.
    enum class Kind { AsTheGame, Plain, Sensing };
    explicit BoxTwin(Kind kind = Kind::AsTheGame);
    // Makes the twin hold what `source` holds now: a copy for each new body, poses, velocities,
    // type, gravity scale and enabled state for the others, and no copy of a body that went.
    void Sync(b2World& source);
    // One step as the engine steps its world.
    void Step(float dt) { world_.Step(dt, 8, 3); }
    int bodies() const { return world_.GetBodyCount(); }
    int contacts() const { return world_.GetContactCount(); }

private:
    struct Copy {
        b2Body* body;
        int fixtures;
        uintptr_t firstFixture;  // tells a new body from an old one at the same address
        uint64_t seen;
    };
    static uintptr_t FirstFixture(b2Body* b);
    b2Body* Make(b2Body* from);
    bool On(b2Body* from) const;
    bool MadeDynamic(b2Body* from) const;
    b2BodyType TypeFor(b2Body* from) const { return MadeDynamic(from) ? b2_dynamicBody : from->GetType(); }
    Kind kind_;
    b2World world_;
    std::unordered_map<b2Body*, Copy> copies_;
    uint64_t sync_ = 0;
};
