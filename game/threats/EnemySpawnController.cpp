/*
 * Sends monsters in waves, as a chain of routines: Spawn waits, fills one wave, sets the towers'
 * mode and starts the next Spawn. Each monster is a copy of a prefab drawn by chance, placed at a
 * random point of its kind and listed in monsterUnits. MonsterKilled and ClearMonsters take
 * entries out of that list, which the target searches read. Code that must halt the waves goes
 * through StopWaves, since the chain otherwise renews itself.
 */
#include "game/threats/EnemySpawnController.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "game/core/LevelController.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/MonsterUnit.h"

using engine::Current;

void EnemySpawnController::Reflect(engine::reflect::Builder<EnemySpawnController>& b) {
    using E = EnemySpawnController;
    b.field("SkySpawn", &E::SkySpawn)
        .field("PortalSpawn", &E::PortalSpawn)
        .field("SideSpawn", &E::SideSpawn)
        .field("PlatformSpawn", &E::PlatformSpawn)
        .tuning("spawnCooldown", &E::spawnCooldown)
        .field("monsterUnits", &E::monsterUnits)
        .field("monsterPrefabs", &E::monsterPrefabs)
        .field("currentSpawn", &E::currentSpawn)
        .field("portalLeft", &E::portalLeft)
        .field("portalRight", &E::portalRight)
        .get("wavesSpawned", [](E& e) { return e.wavesSpawned; })
        .get("waveRunning", [](E& e) { return e.waveRunning(); })
        .op("ActivateEnemies", &E::ActivateEnemies)
        .op("Spawn", +[] { Instance()->StartWaves(); })
        .op("SpawnPoint", &E::SpawnPoint)
        .op("GotRandomMonster", &E::GotRandomMonster)
        .op("GotChance", &E::GotChance)
        .op("Portal", &E::Portal)
        .op("GotMonster", &E::GotMonster)
        .op("GotAnyMonster", &E::GotAnyMonster)
        .op("MonsterCount", &E::MonsterCount)
        .op("MonsterKilled", &E::MonsterKilled)
        .op("ClearMonsters", &E::ClearMonsters)
        .op("DamageAllMonsters", &E::DamageAllMonsters)
        .op("StopEnemies", &E::StopEnemies);
}

// The wait before a wave counts as running too, because it is part of the same routine.
bool EnemySpawnController::waveRunning() const { return Current().scheduler.IsRunning(wave_); }

// This does not stop a chain already running: a second call adds another one, and wave_ then
// follows the newest.
void EnemySpawnController::StartWaves() { wave_ = StartRoutine(Spawn()); }

// The controller owns no routine but its waves, so stopping them all stops every chain.
void EnemySpawnController::StopWaves() {
    StopAllRoutines();
    wave_ = {};
}

void EnemySpawnController::ActivateEnemies() {
    ClearMonsters();
    StartWaves();
}

engine::Routine EnemySpawnController::Spawn() {
    // The wait comes first, so even the first wave appears only spawnCooldown after the start.
    co_await engine::Wait(spawnCooldown);
    auto* level = LevelController::Instance();
    auto* defence = DefenceManager::Instance();
    MonsterUnit* monster = GotRandomMonster();
    LogWave(level->MOD_Monster);
    // A fractional size rounds up: 2.5 lets i run through 0, 1 and 2, which makes three monsters,
    // and 0 makes none. A missing prefab or spawn point ends the wave early, yet it is still
    // counted and the next one still starts.
    for (int i = 0; monster && float(i) < level->MOD_Monster; ++i) {
        if (!SpawnMonster(monster)) break;
        defence->ToggleDefence(true, false);
        monster = GotRandomMonster();
    }
    ++wavesSpawned;
    defence->ToggleDefence(true, true);
    StartWaves();
}

// The wave's size in the shortest form that reads back ("MOD_Monster 2.5"), in a line whose room
// is kept, so a wave's log line costs no allocation.
void EnemySpawnController::LogWave(float count) {
    // The shortest form of a float fits easily in 32 characters, so the result needs no error
    // check. No terminator is written, which is why the append takes the end pointer.
    char number[32];
    const auto end = std::to_chars(number, number + sizeof number, count).ptr;
    logLine_.assign("MOD_Monster ");
    logLine_.append(number, end);
    Current().device.Log(logLine_);
}

MonsterUnit* EnemySpawnController::SpawnMonster(MonsterUnit* monster) {
    if (!monster) return nullptr;
    // SpawnPoint also sets currentSpawn, so it has to run before the point is read.
    const int idx = SpawnPoint(monster);
    engine::Object* point = currentSpawn.get();
    if (!point) return nullptr;
    engine::Object& copy = Current().scene.Instantiate(monster->object(), point);
    copy.transform.SetLocalPosition({0, 0, 0});
    auto* unit = copy.GetComponent<MonsterUnit>();
    const bool portal = monster->monsterType == MonsterType::Portal;
    // Point 1 makes a left-side monster and any other index a right-side one. Portal monsters are
    // flipped on the left, the other kinds on the right.
    if (idx == 1) {
        unit->isLeftSide = true;
        if (portal) {
            Portal(false);
            unit->FlipMe();
        }
    } else {
        unit->isLeftSide = false;
        if (portal) Portal(true);
        else unit->FlipMe();
    }
    unit->Init();
    monsterUnits.emplace_back(unit);
    return unit;
}

EnemySpawnController::Points* EnemySpawnController::PointsOf(const MonsterUnit& monster) {
    switch (monster.monsterType) {
        case MonsterType::Flying: return &SkySpawn;
        case MonsterType::Slender: return &SideSpawn;
        case MonsterType::Slug: return &PlatformSpawn;
        case MonsterType::Portal: return &PortalSpawn;
    }
    return nullptr;
}

int EnemySpawnController::SpawnPoint(MonsterUnit* monster) {
    Points* points = monster ? PointsOf(*monster) : nullptr;
    // The scene gives every kind its points; a kind without any makes no monster.
    if (!points || points->empty()) {
        // Without this, SpawnMonster would use the point left over from the previous monster.
        currentSpawn.reset();
        return -1;
    }
    const int idx = Current().device.RandomInt(int(points->size()));
    currentSpawn = (*points)[size_t(idx)];
    return idx;
}

// Gives one of eleven values from 0 to 1 in steps of 0.1, both ends included.
float EnemySpawnController::GotChance() { return float(Current().device.RandomInt(11)) / 10.f; }

MonsterUnit* EnemySpawnController::GotRandomMonster() {
    if (monsterPrefabs.empty()) return nullptr;
    const float roll = GotChance();
    MonsterUnit* candidate = monsterPrefabs[size_t(Current().device.RandomInt(int(monsterPrefabs.size())))].get();
    if (!candidate) return nullptr;
    // A low roll passes: a candidate with Chance 0.3 is kept on 0, 0.1, 0.2 and 0.3. On 0.8 the
    // first other prefab in list order with a Chance of at least 0.8 replaces it, and if there is
    // none the candidate is used after all.
    if (roll <= candidate->Chance) return candidate;
    for (auto& t : monsterPrefabs)
        if (t && t.get() != candidate && t->Chance >= roll) return t.get();
    return candidate;
}

void EnemySpawnController::Portal(bool isLeft) {
    engine::Object* effect = (isLeft ? portalLeft : portalRight).get();
    if (!effect) return;
    // Off and then on, so that an effect still active from an earlier portal is activated again.
    effect->SetActive(false);
    effect->SetActive(true);
}

MonsterUnit* EnemySpawnController::GotMonster(bool isLeft) {
    for (auto& m : monsterUnits) {
        if (!m) continue;
        // Finds a monster only while the list holds a single entry, and only on the side opposite
        // to isLeft. With two listed the answer is null, whatever their state.
        if (m->isVisible && !m->IsCaptured && monsterUnits.size() <= 1 && m->isLeftSide != isLeft) return m.get();
    }
    return nullptr;
}

MonsterUnit* EnemySpawnController::GotAnyMonster() {
    for (auto& m : monsterUnits)
        if (m && m->isVisible) return m.get();
    return nullptr;
}

int EnemySpawnController::MonsterCount() { return int(monsterUnits.size()); }

void EnemySpawnController::MonsterKilled(MonsterUnit* monster) {
    auto it = std::find_if(monsterUnits.begin(), monsterUnits.end(), [&](auto& m) { return m.raw() == monster; });
    // A monster that is not listed, for example after ClearMonsters, changes nothing.
    if (it != monsterUnits.end()) monsterUnits.erase(it);
}

void EnemySpawnController::ClearMonsters() {
    for (auto& m : monsterUnits)
        if (m) Current().scene.Destroy(m->object());
    monsterUnits.clear();  // its room stays for the next waves
}

void EnemySpawnController::DamageAllMonsters(bool isPerc, float damage) {
    StopWaves();
    // The loop runs over a copy because a MonsterKilled call during it would erase from
    // monsterUnits and invalidate the iteration.
    const auto listed = monsterUnits;
    for (auto& m : listed) {
        if (!m) continue;
        if (isPerc) m->TakeDamagePerc(damage);
        else m->TakeDamage(damage);
    }
    // The waves start over with a full cooldown, even if none were running before the call.
    StartWaves();
}

// Leaves wavesSpawned and the towers' mode as they are; ActivateEnemies starts the waves again.
void EnemySpawnController::StopEnemies() {
    StopWaves();
    ClearMonsters();
}
