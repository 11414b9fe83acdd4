#pragma once
// Monster waves on both sides: a timed routine waits, then makes a wave of the size the stage
// sets; the list of monsters on the field answers the towers' target queries.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

class MonsterUnit;

class EnemySpawnController : public Singleton<EnemySpawnController> {
public:
    static void Reflect(engine::reflect::Builder<EnemySpawnController>& b);

    using Points = std::vector<engine::Ref<engine::Object>>;
    Points SkySpawn;       // editor
    Points PortalSpawn;    // editor
    Points SideSpawn;      // editor
    Points PlatformSpawn;  // editor
    float spawnCooldown = 0;  // editor
    std::vector<engine::Ref<MonsterUnit>> monsterUnits;
    std::vector<engine::Ref<MonsterUnit>> monsterPrefabs;  // editor
    engine::Ref<engine::Object> currentSpawn;
    engine::Ref<engine::Object> portalLeft;   // editor
    engine::Ref<engine::Object> portalRight;  // editor

    // Waves made since the game started, for the console and the bot.
    int wavesSpawned = 0;
    bool waveRunning() const;

    void ActivateEnemies();
    engine::Routine Spawn();
    int SpawnPoint(MonsterUnit* monster);
    // One monster of a wave: a copy of `monster` on a random point of its kind, mirrored for its
    // side, started and listed. None when its kind has no point.
    MonsterUnit* SpawnMonster(MonsterUnit* monster);
    MonsterUnit* GotRandomMonster();
    float GotChance();
    void Portal(bool isLeft);
    MonsterUnit* GotMonster(bool isLeft);
    MonsterUnit* GotAnyMonster();
    int MonsterCount();
    void MonsterKilled(MonsterUnit* monster);
    void ClearMonsters();
    void DamageAllMonsters(bool isPerc, float damage);
    void StopEnemies();

private:
    void StartWaves();
    void StopWaves();
    Points* PointsOf(const MonsterUnit& monster);
    void LogWave(float count);
    engine::RoutineHandle wave_;
    std::string logLine_;
};
