/*
 * Declares a singleton with three operations that take no arguments, and no fields of its own.
 */
#pragma once
// Monster waves on both sides.
#include "game/core/Singleton.h"

class EnemySpawnController : public Singleton<EnemySpawnController> {
public:
    static void Reflect(engine::reflect::Builder<EnemySpawnController>& b);

    void ActivateEnemies();
    void ClearMonsters();
    void StopEnemies();
};
