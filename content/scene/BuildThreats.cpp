// The threats in the world: four monster templates, their spawn points on both sides, the zones
// where they become visible and where they leave, the portals, and a tower at each platform end.
//
// Every spawn array is [left, right]: index 1 is the right side, whose monsters carry isLeftSide
// and go for the right-hand streets. The zones lie just off the screen and no finger touches them.
#include <cmath>

#include "content/scene/Builders.h"
#include "engine/physics/Physics.h"
#include "game/core/LevelController.h"
#include "game/threats/Ammo.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "game/threats/PortalOpening.h"
#include "game/threats/TuretController.h"

namespace content {

using engine::Current;
using engine::Object;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr float kDeckTop = 0.3f;  // above the platform's centre, in its own units

struct Kind {
    MonsterType type;
    const char* look;
    Vec2 size;      // picture, world units
    Vec2 collider;  // trigger box
    const char* walkSound;
};
constexpr Kind kKinds[] = {
    {MonsterType::Flying, "monster_flying", {0.95f, 0.95f}, {0.6f, 0.55f}, "spawn_flying"},
    {MonsterType::Slender, "monster_slender", {0.8f, 1.5f}, {0.5f, 1.3f}, "spawn_slender"},
    {MonsterType::Slug, "monster_slug", {1.0f, 0.66f}, {0.8f, 0.45f}, "spawn_slug"},
    {MonsterType::Portal, "monster_portal", {1.0f, 1.0f}, {0.6f, 0.6f}, "spawn_portal"},
};

Object& Zone(const std::string& tag, Vec2 centre, Vec2 size) {
    Object& o = Current().scene.CreateObject(tag, nullptr);
    o.tag = tag;
    o.transform.SetLocalPosition({centre.x, centre.y, 0});
    auto& col = o.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.touchable = false;  // a finger reaches through to the side strip under it
    col.size = size;
    return o;
}

Object& Point(const std::string& name, Object* parent, Vec2 pos) {
    Object& o = Current().scene.CreateObject(name, parent);
    o.transform.SetLocalPosition({pos.x, pos.y, 0});
    return o;
}

EnemySpawnController::Points Pair(const std::string& name, Object* parent, Vec2 left, Vec2 right) {
    return {engine::Ref<Object>(&Point(name + "Left", parent, left)), engine::Ref<Object>(&Point(name + "Right", parent, right))};
}

void CheckMonster(const TuningFile& file, const MonsterUnit& m, const std::string& where) {
    if (!(m.MaxHp > 0)) file.Fail(where + ".MaxHp", "must be above 0");
    if (!(m.CoefHP > 0)) file.Fail(where + ".CoefHP", "must be above 0");
    if (m.CoefAttack < 0) file.Fail(where + ".CoefAttack", "can't be negative");
    if (m.BaseDamage < 0) file.Fail(where + ".BaseDamage", "can't be negative");
    if (!(m.SpeedAttack > 0)) file.Fail(where + ".SpeedAttack", "must be above 0");
    if (!(m.MonsterSpeed > 0)) file.Fail(where + ".MonsterSpeed", "must be above 0");
    if (!(m.Chance >= 0 && m.Chance <= 1)) file.Fail(where + ".Chance", "must be from 0 to 1");
}

// The kind's clips: a walk of three pictures, an attack whose second picture is the blow (and
// its sound), a death that stays until the body falls out of the world.
void Animate(engine::SpriteAnimator& a, const std::string& look) {
    a.AddClip("Walk", {look + "_0", look + "_1", look + "_2"}, 6.f, true);
    a.AddClip("Attack", {look + "_0", look + "_attack", look + "_attack", look + "_attack"}, 12.f, false);
    a.AddEvent("Attack", 1, "Hit");
    a.AddClip("Death", {look + "_death"}, 1.f, false);
    a.defaultClip = "Walk";
}

Object& MonsterTemplate(const TuningFile& file, const json& e, size_t i) {
    const std::string where = "monsters." + std::to_string(i);
    file.Require(e, "monsterType", where);
    MonsterType type{};
    if (auto err = engine::reflect::Codec<MonsterType>::Parse(e["monsterType"], type); !err.empty()) file.Fail(where + ".monsterType", err);
    const Kind& kind = kKinds[int(type)];
    auto& scene = Current().scene;
    Object& t = scene.CreateTemplate(std::string("Monster_") + engine::reflect::Codec<MonsterType>::ToJson(type).get<std::string>());
    t.tag = "Monster";
    auto& sr = t.AddComponent<engine::SpriteRenderer>();
    sr.sprite = std::string(kind.look) + "_0";
    sr.size = kind.size;
    sr.sortingLayer = 2;
    // The portal walker is drawn facing right: it comes out of its portal toward the city.
    sr.flipX = type == MonsterType::Portal;
    Animate(t.AddComponent<engine::SpriteAnimator>(), kind.look);
    auto& col = t.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.size = kind.collider;
    col.layer = kMonsterLayer;
    auto& body = t.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::BodyType::Kinematic;
    auto& source = t.AddComponent<engine::AudioSource>();
    source.volume = 0.6f;

    Object& indicator = MakeSprite("Indicator", &t, "damage_number_bg", {0, kind.size.y * 0.5f + 0.3f}, {0.8f, 0.4f}, 4, 0);
    indicator.GetComponent<engine::SpriteRenderer>()->lit = false;
    indicator.SetActive(false);
    Object& text = scene.CreateObject("Text", &indicator);
    auto& label = text.AddComponent<engine::Label>();  // a copy finds its parts by name
    label.fontSize = 22;
    label.bold = true;
    label.color = engine::Color::Hex(0xfff4e0);
    // The sparks of a hit, shown a moment around the body.
    Object& sparks = Current().scene.CreateObject("Sparks", &t);
    for (int k = 0; k < 5; ++k) {
        const float a = float(k) * 1.2566f;
        Object& sp = MakeSprite("Spark" + std::to_string(k), &sparks, "spark", {std::cos(a) * 0.3f, std::sin(a) * 0.3f}, {0.26f, 0.26f}, 4, 2);
        sp.GetComponent<engine::SpriteRenderer>()->lit = false;
    }
    sparks.SetActive(false);
    Object& marker = MakeSprite("Target", &t, "target_marker", {0, 0}, {kind.size.y * 1.2f, kind.size.y * 1.2f}, 4, 1);
    marker.GetComponent<engine::SpriteRenderer>()->lit = false;
    marker.SetActive(false);

    auto& m = t.AddComponent<MonsterUnit>();
    file.Apply(m, e, where);
    CheckMonster(file, m, where);
    m.walkSound = SoundClip(kind.walkSound);
    m.attackSound = SoundClip("attack");
    return t;
}

Object& Portal(const std::string& name, Vec2 pos) {
    Object& o = MakeSprite(name, nullptr, "portal_effect", pos, {1.4f, 1.4f}, 1, -5);
    o.GetComponent<engine::SpriteRenderer>()->lit = false;
    o.AddComponent<PortalOpening>();
    return o;
}

void BuildSpawns(Object& platform) {
    auto* spawner = EnemySpawnController::Instance();
    spawner->SkySpawn = Pair("SkySpawn", nullptr, {-7.1f, 2.7f}, {7.1f, 2.7f});
    spawner->SideSpawn = Pair("SideSpawn", nullptr, {-7.2f, -0.95f}, {7.2f, -0.95f});
    spawner->PortalSpawn = Pair("PortalSpawn", nullptr, {-4.9f, 1.3f}, {4.9f, 1.3f});
    // The slugs crawl in from the platform's ends and ride it as it turns.
    spawner->PlatformSpawn = Pair("PlatformSpawn", &platform, {-4.4f, kDeckTop + 0.3f}, {4.4f, kDeckTop + 0.3f});
    spawner->portalLeft.reset(&Portal("PortalLeft", {-4.9f, 1.3f}));
    spawner->portalRight.reset(&Portal("PortalRight", {4.9f, 1.3f}));
    spawner->portalLeft->SetActive(false);
    spawner->portalRight->SetActive(false);

    // A Slender shows itself to the towers once it has walked out of its side's zone.
    Zone("GameZone", {7.6f, 0}, {2.3f, 7.2f});
    Zone("GameZone", {-7.6f, 0}, {2.3f, 7.2f});
    // Everything that leaves the play area ends in one of these.
    Zone("ClearZone", {11.5f, 0}, {3, 30});
    Zone("ClearZone", {-11.5f, 0}, {3, 30});
    Zone("ClearZone", {0, -7.5f}, {30, 3});
    Zone("ClearZone", {0, 8.5f}, {30, 3});
}

Ammo& BoltTemplate(const TuningFile& file) {
    Object& t = Current().scene.CreateTemplate("Bolt");
    t.tag = "Ammo";
    auto& sr = t.AddComponent<engine::SpriteRenderer>();
    sr.sprite = "bolt";
    sr.size = {0.14f, 0.38f};
    sr.sortingLayer = 3;
    auto& body = t.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::BodyType::Dynamic;
    body.gravityScale = 0;
    auto& col = t.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.size = {0.14f, 0.38f};
    auto& ammo = t.AddComponent<Ammo>();
    file.Apply(ammo, file.Require(file.root(), "bolt", "top"), "bolt");
    if (!(ammo.speed > 0)) file.Fail("bolt.speed", "must be above 0");
    return ammo;
}

void BuildTowers(const TuningFile& file, Object& platform) {
    auto* defence = DefenceManager::Instance();
    Ammo& bolt = BoltTemplate(file);
    const json& towers = file.Require(file.root(), "towers", "top");
    for (bool left : {true, false}) {
        const std::string name = left ? "TowerLeft" : "TowerRight";
        Object& tower = MakeSprite(name, &platform, "tower", {left ? -4.45f : 4.45f, kDeckTop}, {0.6f, 1.2f}, 1, 30);
        tower.GetComponent<engine::SpriteRenderer>()->pivot = {0.5f, 0};
        Object& head = MakeSprite("Head", &tower, "tower_head", {0, 1.15f}, {0.62f, 0.62f}, 1, 31);
        Object& shoot = Point("ShootPoint", &head, {0, 0.3f});
        auto& t = tower.AddComponent<TuretController>();
        file.Apply(t, towers, "towers");
        if (!(t.cooldown > 0)) file.Fail("towers.cooldown", "must be above 0");
        if (t.maxAmmo < 1) file.Fail("towers.maxAmmo", "must be at least 1");
        if (t.ammoPower < 0) file.Fail("towers.ammoPower", "can't be negative");
        t.isLeft = left;
        t.turetHead.reset(&head);
        t.shootPoint.reset(&shoot);
        t.startRotation = head.transform.localRotation();
        t.ammoPrefab.reset(&bolt);
        t.Body.reset(tower.GetComponent<engine::SpriteRenderer>());
        t.Head.reset(head.GetComponent<engine::SpriteRenderer>());
        defence->turets.emplace_back(&t);
    }
}

}  // namespace

void BuildThreats(const std::string& contentDir) {
    Object* platform = Current().scene.FindObject("Platform");
    if (!platform) throw ContentError("the scene has no platform for the threats");
    TuningFile monsters(contentDir, "monsters.json");
    auto* spawner = EnemySpawnController::Instance();
    monsters.Apply(*spawner, monsters.Require(monsters.root(), "EnemySpawnController", "top"), "EnemySpawnController");
    if (!(spawner->spawnCooldown > 0)) monsters.Fail("EnemySpawnController.spawnCooldown", "must be above 0");
    Current().physics.IgnoreLayerCollision(kMonsterLayer, kMonsterLayer);
    const json& list = monsters.Require(monsters.root(), "monsters", "top");
    if (!list.is_array() || list.empty()) monsters.Fail("monsters", "expected at least one monster template");
    for (size_t i = 0; i < list.size(); ++i)
        spawner->monsterPrefabs.emplace_back(MonsterTemplate(monsters, list[i], i).GetComponent<MonsterUnit>());
    BuildSpawns(*platform);
    TuningFile defence(contentDir, "defence.json");
    BuildTowers(defence, *platform);
}

}  // namespace content
