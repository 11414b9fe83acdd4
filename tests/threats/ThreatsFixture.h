#pragma once
// A run in which the test decides which monsters come and where: the waves wait a long time
// unless a test shortens them, the city weighs nothing, and monsters are put on the field as the
// spawner puts them (a copy of the kind's template under a spawn point, started with Init).
#include <string>

#include "engine/core/Engine.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/TuretController.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "tests/run/RunFixture.h"

struct ThreatsFixture : RunFixture {
    void SetUp() override {
        RunFixture::SetUp();
        Weightless();
        Set("LevelController.StageBaseDuration", "600");
        Set("LevelController.weatherCooldown", "600");
        Set("EnemySpawnController.spawnCooldown", "600");
        // The towers hold their fire unless a test lets them shoot.
        HoldFire(true);
        // A first start's windows would take the touches: the consent, then the daily reward.
        Frames(10);
        Do("press GDPCYesButton");
        Frames(2);
    }
    // The run's screen as a player has it: the menu gone, the run panel up.
    void Start(int difficulty = 0) {
        RunFixture::Start(difficulty);
        Call("UIManager.ToggleDailyReward(false)");
        Call("MainGameManager.TimeStart()");
        Call("UIManager.ToggleMenuMain(false)");
        Call("UIManager.GameMode(true)");
    }
    void HoldFire(bool hold) {
        static const float cooldown = DefenceManager::Instance()->turets[0]->cooldown;
        for (auto& t : DefenceManager::Instance()->turets) t->cooldown = hold ? 600.f : cooldown;
    }

    static EnemySpawnController* Spawner() { return EnemySpawnController::Instance(); }
    static MonsterUnit* Template(MonsterType type) {
        for (auto& t : Spawner()->monsterPrefabs)
            if (t && t->monsterType == type) return t.get();
        return nullptr;
    }
    // A monster of `type` on the given side (right: spawn index 1), listed and started.
    MonsterUnit* Put(MonsterType type, bool right = false) {
        auto* s = Spawner();
        MonsterUnit* t = Template(type);
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        auto& points = type == MonsterType::Flying    ? s->SkySpawn
                       : type == MonsterType::Slender ? s->SideSpawn
                       : type == MonsterType::Slug    ? s->PlatformSpawn
                                                      : s->PortalSpawn;
        engine::Object& copy = engine::Current().scene.Instantiate(t->object(), points[right ? 1 : 0].get());
        auto* m = copy.GetComponent<MonsterUnit>();
        m->isLeftSide = right;
        const bool mirror = type == MonsterType::Portal ? right : !right;
        if (mirror) m->FlipMe();
        m->Init();
        s->monsterUnits.emplace_back(m);
        return m;
    }
    // Moves a monster onto a world point (and so its trigger onto what is there).
    static void MoveTo(MonsterUnit* m, engine::Vec2 p) { m->object().transform.SetPosition(p); }
    static engine::Vec2 MainHouseAt() { return LevelController::Instance()->mainHouse->object().transform.position() + engine::Vec2{0, 0.8f}; }
    int Listed() { return int(Spawner()->monsterUnits.size()); }
    bool Listed(MonsterUnit* m) {
        for (auto& u : Spawner()->monsterUnits)
            if (u.raw() == m) return true;
        return false;
    }
};
