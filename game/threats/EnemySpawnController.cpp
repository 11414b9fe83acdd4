#include "game/threats/EnemySpawnController.h"
#include "engine/reflect/Reflect.h"

void EnemySpawnController::Reflect(engine::reflect::Builder<EnemySpawnController>& b) {
    b.op("ActivateEnemies", &EnemySpawnController::ActivateEnemies)
        .op("ClearMonsters", &EnemySpawnController::ClearMonsters)
        .op("StopEnemies", &EnemySpawnController::StopEnemies);
}

void EnemySpawnController::ActivateEnemies() {}
void EnemySpawnController::ClearMonsters() {}
void EnemySpawnController::StopEnemies() {}
