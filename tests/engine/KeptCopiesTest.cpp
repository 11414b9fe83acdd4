// Kept copies: a copy of a kept original that is destroyed goes as any object goes (its hooks,
// its handles, its routines, its lists) and the next copy made from its memory is a new copy in
// every way the scene shows: its settings from the original, its state fresh, its hooks again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include <box2d/box2d.h>

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteAnimator.h"
#include "tests/support/TreeState.h"

using namespace engine;

namespace {

// Filled by every Heart and cleared by the tests just before the stretch they want to check.
std::vector<std::string> hooks;

// A monster's heart: settings, a reference to its own part, state it gathers while it lives.
struct Heart : Behaviour<Heart> {
    // Lists the settings and the two references. The state of one life is left out, and a copy
    // must start with it fresh.
    static void Reflect(reflect::Builder<Heart>& b);
    float maxHp = 10;
    std::string cry = "a cry long enough to need its own room on the heap";
    std::vector<int> marks;  // settings: a list
    Ref<Object> eye;         // a child of the original: the copy's own
    Ref<Object> outside;     // leads out of the tree: kept
    // State of one life.
    float hp = 0;
    int beats = 0, routineSteps = 0;
    std::vector<int> seen;
    bool started = false;
    void Awake() override {
        hp = maxHp;
        hooks.push_back("Awake " + object().name);
    }
    void OnEnable() override { hooks.push_back("OnEnable"); }
    void OnDisable() override { hooks.push_back("OnDisable"); }
    void Start() override {
        started = true;
        hooks.push_back("Start");
        StartRoutine(Pulse());
    }
    void Update() override {
        ++beats;
        seen.push_back(beats);
    }
    void OnDestroy() override { hooks.push_back("OnDestroy"); }
    // Never ends by itself and counts one step a frame, so a routine left over from an earlier
    // life would show as extra steps.
    Routine Pulse() {
        for (;;) {
            ++routineSteps;
            co_await NextFrame();
        }
    }
};

void Heart::Reflect(reflect::Builder<Heart>& b) {
    b.field("maxHp", &Heart::maxHp).field("cry", &Heart::cry).field("marks", &Heart::marks).field("eye", &Heart::eye).field("outside", &Heart::outside);
}

// Cannot be assigned: a copy holding one is never made again from memory.
struct Fixed : Behaviour<Fixed> {
    const int n = 1;
};

struct KeptCopies : ::testing::Test {
    Engine engine;
    // Declared after engine, because members are initialised in that order and this reference
    // needs the engine to exist.
    Scene& scene = engine.scene;
    Object* world = nullptr;
    Object* original = nullptr;
    Heart* heart = nullptr;
    // Builds an original with something of each kind a copy has to restore: nested parts, a hidden
    // part, an animator with two clips, a list, a reference into the tree and one out of it. Up to
    // 4 destroyed copies may wait for reuse.
    void SetUp() override {
        hooks.clear();
        world = &scene.CreateObject("World");
        original = &scene.CreateTemplate("Monster");
        Object& eye = scene.CreateObject("Eye", original);
        eye.transform.SetLocalPosition({0.5f, 0.25f, 0});
        Object& pupil = scene.CreateObject("Pupil", &eye);
        pupil.SetActive(false);
        auto& anim = eye.AddComponent<SpriteAnimator>();
        anim.AddClip("Walk", {"walk_0", "walk_1"}, 8, true);
        anim.AddClip("Death", {"death_0", "death_1", "death_2"}, 8, false);
        anim.defaultClip = "Walk";
        heart = &original->AddComponent<Heart>();
        heart->marks = {1, 2, 3};
        heart->eye.reset(&eye);
        heart->outside.reset(world);
        original->tag = "Enemy";
        scene.KeepCopies(*original, 4);
    }
    void Frame() { engine.Step(1.f / 60.f); }
    Object& Copy() { return scene.Instantiate(*original, world); }
};

TEST_F(KeptCopies, ACopyMadeFromARetiredOneIsANewCopyInEverythingTheSceneShows) {
    Object& first = Copy();
    // Taken before the first frame, so the second copy can be compared at the same point of its
    // life.
    const std::string fresh = TreeState(first);
    Frame();
    Frame();
    auto* h = first.GetComponent<Heart>();
    auto* anim = first.Find("Eye")->GetComponent<SpriteAnimator>();
    ASSERT_EQ(h->beats, 2);
    ASSERT_EQ(anim->current(), "Walk");
    // A life leaves its marks everywhere: settings changed, parts moved and hidden, a clip playing.
    h->hp = 1;
    h->marks.push_back(99);
    h->cry = "changed";
    // Written to the field, not through SetEnabled, so no hook runs here; the OnDisable expected
    // below comes with the destruction.
    h->enabled = false;
    first.tag = "Dead";
    first.transform.SetLocalScale({-1, 1});
    first.Find("Eye")->transform.SetLocalPosition({9, 9, 0});
    first.Find("Eye/Pupil")->SetActive(true);
    anim->Play("Death");
    anim->clips[0].fps = 99;
    // Handles to the first life, taken while it is alive. They must read as empty after the
    // destruction and stay so when a new copy occupies the same memory.
    Ref<Object> oldRoot(&first);
    Ref<Heart> oldHeart(h);
    Ref<Object> oldEye(first.Find("Eye"));
    const uint64_t oldId = first.id();
    hooks.clear();
    // The copy is looked at only after a frame: by then its hooks have run, its handles are empty
    // and it waits in the pool.
    scene.Destroy(first);
    Frame();
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnDisable", "OnDestroy"})) << "it goes as any object goes";
    EXPECT_FALSE(oldRoot);
    EXPECT_FALSE(oldHeart);
    EXPECT_FALSE(oldEye);
    EXPECT_EQ(scene.keptCopies(*original).waiting, 1u);

    hooks.clear();
    Object& second = Copy();
    EXPECT_EQ(scene.keptCopies(*original).reused, 1u) << "made from the retired one";
    EXPECT_EQ(&second, &first) << "the same memory";
    EXPECT_FALSE(oldRoot) << "a handle to its earlier life still reads as nothing";
    EXPECT_FALSE(oldHeart);
    EXPECT_FALSE(oldEye);
    // The address is the same in both lives, so the id is what tells them apart; it must be a new,
    // higher one.
    EXPECT_GT(second.id(), oldId);
    EXPECT_EQ(TreeState(second), fresh);
    // Awake and OnEnable run within Instantiate, while Start waits for the first frame, just as
    // for a copy made from new memory.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Awake Monster", "OnEnable"}));
    auto* h2 = second.GetComponent<Heart>();
    // Awake sets this from maxHp, so 10 shows that the hook ran again over the 1 left by the
    // earlier life.
    EXPECT_EQ(h2->hp, 10.f);
    EXPECT_EQ(h2->beats, 0);
    EXPECT_TRUE(h2->seen.empty());
    EXPECT_FALSE(h2->started);
    EXPECT_EQ(h2->eye.get(), second.Find("Eye")) << "its own part, not the original's";
    EXPECT_EQ(h2->outside.get(), world);
    Frame();
    EXPECT_EQ(hooks, (std::vector<std::string>{"Awake Monster", "OnEnable", "Start"}));
    EXPECT_EQ(h2->beats, 1);
    EXPECT_EQ(h2->routineSteps, 1) << "only the new life's routine runs";
    EXPECT_EQ(second.Find("Eye")->GetComponent<SpriteAnimator>()->current(), "Walk");
    // The first life wrote 99 into its own clip list; the original's 8 must be back.
    EXPECT_EQ(second.Find("Eye")->GetComponent<SpriteAnimator>()->clips[0].fps, 8.f);
}

TEST_F(KeptCopies, ANewCopyTakesTheOriginalsSettingsOfNowAndTheEndOfTheScenesOrder) {
    Object& a = Copy();
    Object& b = Copy();
    scene.Destroy(a);
    Frame();
    // Changed after the first copy was retired. The next copy has to read the original when it is
    // made, so its Awake gives 50 and not 10.
    heart->maxHp = 50;  // the tuning changed in between
    Object& c = Copy();
    ASSERT_EQ(&c, &a);
    EXPECT_EQ(c.GetComponent<Heart>()->hp, 50.f);
    std::vector<Heart*> all;
    scene.FindAll(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b.GetComponent<Heart>()) << "the one made again is the newest";
    EXPECT_EQ(all[1], c.GetComponent<Heart>());
    // The search returns the first match in scene order. That is b, since the reused object moved
    // to the end, and the original is not found although it has the same name.
    EXPECT_EQ(scene.FindObject("Monster"), &b);
}

TEST_F(KeptCopies, ACopyWhoseShapeChangedOrThatOverflowsThePoolIsFreed) {
    struct Case {
        const char* what;
        void (*change)(Scene&, Object&);
    } cases[] = {
        {"a child added", [](Scene& s, Object& o) { s.CreateObject("Extra", &o); }},
        {"a child taken away", [](Scene&, Object& o) { o.Find("Eye")->SetParent(nullptr); }},
        {"a component added", [](Scene&, Object& o) { o.AddComponent<Fixed>(); }},
    };
    // A copy that no longer has the original's parts or components cannot be refilled from it, so
    // it must not be left waiting. Each round therefore starts with an empty pool.
    for (const Case& c : cases) {
        Object& o = Copy();
        c.change(scene, o);
        scene.Destroy(o);
        Frame();
        EXPECT_EQ(scene.keptCopies(*original).waiting, 0u) << c.what;
    }
    std::vector<Object*> many;
    // All six are alive together, so none can reuse another. When they go, four fill the pool and
    // two are freed.
    for (int i = 0; i < 6; ++i) many.push_back(&Copy());
    for (Object* o : many) scene.Destroy(*o);
    Frame();
    EXPECT_EQ(scene.keptCopies(*original).waiting, 4u) << "at most as many as asked wait";
    for (int i = 0; i < 6; ++i) Copy();
    EXPECT_EQ(scene.keptCopies(*original).waiting, 0u);
    // Of the six copies just made, four came from the pool and two from new memory. The count also
    // shows that no copy was reused in the rounds above.
    EXPECT_EQ(scene.keptCopies(*original).reused, 4u);
}

TEST_F(KeptCopies, AnOriginalThatGoesTakesItsWaitingCopiesWithIt) {
    Object& live = Copy();
    Object& other = Copy();
    scene.Destroy(other);
    Frame();
    ASSERT_EQ(scene.keptCopies(*original).waiting, 1u);
    // One copy is waiting and one is still alive at this point. The live one must survive its
    // original and later run its usual hooks, with no pool to return to.
    scene.Destroy(*original);
    Frame();
    hooks.clear();
    scene.Destroy(live);  // its original gone: freed
    Frame();
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
    EXPECT_EQ(scene.FindObject("Monster"), nullptr);
}

// A body and a trigger made again: no body or contact of the earlier life is left.
TEST_F(KeptCopies, AKeptCopysBodyAndTriggerAreMadeAgainAndHearOnlyTheirNewLife) {
    // Counts what one life hears. Both counts must start at 0 again in a reused copy.
    struct Ear : Behaviour<Ear> {
        int enters = 0, exits = 0;
        void OnTriggerEnter(Collider2D&) override { ++enters; }
        void OnTriggerExit(Collider2D&) override { ++exits; }
    };
    Object& wall = scene.CreateObject("Wall");
    wall.transform.SetLocalPosition({5, 0, 0});
    wall.AddComponent<Collider2D>().size = {1, 1};
    Object& bolt = scene.CreateTemplate("Bolt");
    auto& rb = bolt.AddComponent<Rigidbody2D>();
    rb.bodyType = BodyType::Kinematic;
    auto& col = bolt.AddComponent<Collider2D>();
    col.isTrigger = true;
    col.size = {1, 1};
    bolt.AddComponent<Ear>();
    scene.KeepCopies(bolt, 2);

    Object& a = scene.Instantiate(bolt);
    // Put right on the wall, so the trigger is touching it when the copy is destroyed; that
    // contact is what must not reach the next life.
    a.transform.SetLocalPosition({5, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(a.GetComponent<Ear>()->enters, 1);
    ASSERT_NE(a.GetComponent<Rigidbody2D>()->body(), nullptr);
    const size_t bodies = size_t(engine.physics.world().GetBodyCount());
    // Leaves a speed behind that would show if the next life took it over.
    a.GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    scene.Destroy(a);
    Frame();
    EXPECT_EQ(size_t(engine.physics.world().GetBodyCount()), bodies - 1) << "its body went with it";

    Object& b = scene.Instantiate(bolt);
    ASSERT_EQ(&b, &a);
    EXPECT_EQ(b.GetComponent<Rigidbody2D>()->body(), nullptr) << "a body comes at the next step, as for a new copy";
    EXPECT_EQ(b.GetComponent<Rigidbody2D>()->velocity().x, 0.f) << "the earlier life's push is gone";
    EXPECT_EQ(b.GetComponent<Ear>()->enters, 0);
    // Ten units from the wall, where the unit boxes cannot touch. An enter here would come from
    // the old contact, and so would an exit.
    b.transform.SetLocalPosition({-5, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(b.GetComponent<Ear>()->enters, 0) << "far from the wall: nothing heard";
    EXPECT_EQ(b.GetComponent<Ear>()->exits, 0);
    // With the old speed of 3, two frames would have moved it by 0.1.
    EXPECT_EQ(b.GetComponent<Rigidbody2D>()->position().x, -5.f);
    b.transform.SetLocalPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(b.GetComponent<Ear>()->enters, 1);
    // One pair only: the new contact, with nothing left of the first life's.
    EXPECT_EQ(engine.physics.touchingPairs(), 1u);
}

}  // namespace
