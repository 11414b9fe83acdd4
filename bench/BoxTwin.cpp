/*
 * Keeps a second Box2D world in line with a source world, body by body, under rules chosen by
 * kind. Sync is the entry point: it makes missing copies through Make, updates the existing ones
 * and removes those whose source is gone. copies_ ties each source body to its copy, with the
 * fixture data that reveals a rebuild and the number of the last Sync that saw it. On and
 * MadeDynamic decide where a copy departs from its source. Sync does not step the world, and it
 * must not run during a step, when Box2D is locked against such changes.
 */
#include "bench/BoxTwin.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

// This gravity is only a starting value; each Sync takes over the source's.
BoxTwin::BoxTwin(Kind kind) : kind_(kind), world_(b2Vec2{0, -9.81f}) {}

// Tells whether the copy should be enabled. For AsTheGame it follows the source exactly; for other
// kinds a disabled body still counts as on if at least one of its fixtures belongs to an object in
// play. A disabled body without fixtures stays off.
bool BoxTwin::On(b2Body* from) const {
    if (kind_ == Kind::AsTheGame || from->IsEnabled()) return from->IsEnabled();
    // Switched off by the game: on all the same unless it is off because its object is out of play.
    for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
        const auto* c = reinterpret_cast<const engine::Collider2D*>(f->GetUserData().pointer);
        const engine::Object* o = c ? c->gameObject() : nullptr;
        if (o && !o->isTemplate() && !o->isDestroyed() && o->activeInHierarchy()) return true;
    }
    return false;
}

// True only for the Sensing kind, and only for a kinematic body with a sensor fixture whose object
// hears triggers. Box2D pairs two bodies only when at least one is dynamic, so kinematic and
// static bodies alone give no contacts.
bool BoxTwin::MadeDynamic(b2Body* from) const {
    if (kind_ != Kind::Sensing || from->GetType() != b2_kinematicBody) return false;
    for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
        const auto* c = reinterpret_cast<const engine::Collider2D*>(f->GetUserData().pointer);
        if (f->IsSensor() && c && c->gameObject() && c->gameObject()->hearsTriggers()) return true;
    }
    return false;
}

// Serves as a cheap mark of the body's fixtures: if one fixture is swapped for another, the count
// stays 1 but this value changes. It is 0 for a body without fixtures.
uintptr_t BoxTwin::FirstFixture(b2Body* b) {
    b2Fixture* f = b->GetFixtureList();
    return f ? f->GetUserData().pointer : 0;
}

b2Body* BoxTwin::Make(b2Body* from) {
    b2BodyDef def;
    def.type = TypeFor(from);
    def.position = from->GetPosition();
    def.angle = from->GetAngle();
    def.linearVelocity = from->GetLinearVelocity();
    def.angularVelocity = from->GetAngularVelocity();
    def.linearDamping = from->GetLinearDamping();
    def.angularDamping = from->GetAngularDamping();
    // A body that is dynamic only in the twin must not fall, so it gets no gravity; sleep is
    // forbidden to it below.
    def.gravityScale = MadeDynamic(from) ? 0.f : from->GetGravityScale();
    def.fixedRotation = from->IsFixedRotation();
    def.bullet = from->IsBullet();
    def.awake = from->IsAwake();
    def.enabled = On(from);
    def.allowSleep = from->IsSleepingAllowed() && !MadeDynamic(from);
    b2Body* to = world_.CreateBody(&def);
    for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fd;
        // CreateFixture clones the shape, so the copy doesn't depend on the source's fixture
        // staying alive.
        fd.shape = f->GetShape();
        fd.isSensor = f->IsSensor();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.filter = f->GetFilterData();
        to->CreateFixture(&fd);
    }
    b2MassData md;
    from->GetMassData(&md);
    // Creating fixtures works out the mass from their densities; this puts the source's own mass
    // data in its place. Box2D ignores the call on bodies that aren't dynamic.
    if (to->GetType() == b2_dynamicBody) to->SetMassData(&md);
    return to;
}

void BoxTwin::Sync(b2World& source) {
    world_.SetGravity(source.GetGravity());
    // The same pairing rules as the game's world: the twin meets what it meets.
    if (kind_ == Kind::AsTheGame) world_.SetContactFilter(source.GetContactManager().m_contactFilter);
    // Stamps this pass. If it is now 7, a copy still marked 6 after the loop has lost its source.
    ++sync_;
    for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
        int fixtures = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
        auto it = copies_.find(b);
        // A body whose fixtures changed is not patched: its copy is destroyed and made anew below.
        if (it != copies_.end() && (it->second.fixtures != fixtures || it->second.firstFixture != FirstFixture(b))) {
            world_.DestroyBody(it->second.body);
            copies_.erase(it);
            it = copies_.end();
        }
        if (it == copies_.end()) {
            // Make has just copied the full state, so the updates below are not needed for a new
            // copy.
            copies_[b] = {Make(b), fixtures, FirstFixture(b), sync_};
            continue;
        }
        b2Body* t = it->second.body;
        it->second.seen = sync_;
        const b2BodyType type = TypeFor(b);
        if (t->GetType() != type) {
            t->SetType(type);
            // SetType recomputes the mass from the fixtures, so the source's mass data must be
            // written again after it.
            if (b->GetType() == b2_dynamicBody) {
                b2MassData md;
                b->GetMassData(&md);
                t->SetMassData(&md);
            }
        }
        // Enabling or disabling a body rebuilds or drops its broad-phase entries and contacts, so
        // it is done only on a real change.
        if (t->IsEnabled() != On(b)) t->SetEnabled(On(b));
        // Layers are applied to fixtures after they are made: the twin meets what the game's world meets.
        for (b2Fixture *f = b->GetFixtureList(), *g = t->GetFixtureList(); f && g; f = f->GetNext(), g = g->GetNext()) {
            const b2Filter &want = f->GetFilterData(), &have = g->GetFilterData();
            if (want.categoryBits != have.categoryBits || want.maskBits != have.maskBits || want.groupIndex != have.groupIndex) g->SetFilterData(want);
        }
        const float gravityScale = MadeDynamic(b) ? 0.f : b->GetGravityScale();
        if (t->GetGravityScale() != gravityScale) t->SetGravityScale(gravityScale);
        // Moved by the game, or pushed by a force the twin didn't get: it takes the same pose.
        if (!(t->GetPosition() == b->GetPosition()) || t->GetAngle() != b->GetAngle()) t->SetTransform(b->GetPosition(), b->GetAngle());
        // Velocities go first and the sleep state last: setting a nonzero velocity wakes a body,
        // which would undo a sleep set earlier.
        if (t->GetType() != b2_staticBody) {
            t->SetLinearVelocity(b->GetLinearVelocity());
            t->SetAngularVelocity(b->GetAngularVelocity());
            // A body the game keeps switched off never sleeps there: left to itself, Box2D decides.
            if (MadeDynamic(b)) t->SetAwake(true);
            else if (b->IsEnabled()) t->SetAwake(b->IsAwake());
        }
    }
    // The keys left over may point to source bodies already destroyed, so they are not
    // dereferenced here. erase returns the next entry, which keeps the walk valid after a removal.
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.seen == sync_) {
            ++it;
            continue;
        }
        world_.DestroyBody(it->second.body);
        it = copies_.erase(it);
    }
}
