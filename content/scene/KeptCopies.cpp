// What a run makes over and over is kept when it goes and made again from its memory: monsters,
// bolts and weather effects (engine/core/CopyPool.h), so a settled run allocates nothing.
#include <algorithm>
#include <utility>
#include <vector>

#include "content/scene/Builders.h"
#include "engine/core/Engine.h"
#include "game/threats/Ammo.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "game/threats/TuretController.h"
#include "game/threats/WeatherController.h"
#include "game/threats/WeatherProfile.h"

namespace content {

namespace {
// At most this many retired copies of one original wait; `ready` of them are made with the scene,
// as many as a run has out at once, so a run's first waves take theirs from memory too.
constexpr size_t kMonstersKept = 64, kMonstersReady = 8;
constexpr size_t kBoltsKept = 16;  // ready: as many as the towers keep flying
constexpr size_t kEffectsKept = 2, kEffectsReady = 1;
// Routines a run may have at once (every monster's attack, every house's hit number): their
// entries and frames (the game's are all under 128 bytes) are made with the scene.
constexpr size_t kRoutinesReady = 512, kRoutineFrameBytes = 128;
}  // namespace

void KeepCopies() {
    engine::Scene& scene = engine::Current().scene;
    engine::Current().scheduler.Reserve(kRoutinesReady, kRoutineFrameBytes);
    if (auto* spawner = EnemySpawnController::Instance()) {
        for (auto& m : spawner->monsterPrefabs)
            if (m) scene.KeepCopies(m->object(), kMonstersKept, kMonstersReady);
        spawner->monsterUnits.reserve(kMonstersKept);
        for (auto* points : {&spawner->SkySpawn, &spawner->PortalSpawn, &spawner->SideSpawn, &spawner->PlatformSpawn})
            for (auto& p : *points)
                if (p) p->ReserveChildren(kMonstersKept);
    }
    if (auto* defence = DefenceManager::Instance()) {
        std::vector<std::pair<const engine::Object*, size_t>> bolts;  // each original, the towers' bolts of it
        for (auto& t : defence->turets) {
            if (!t || !t->ammoPrefab) continue;
            t->ammos.reserve(size_t(std::max(0, t->maxAmmo)));
            if (t->shootPoint) t->shootPoint->ReserveChildren(std::max(kBoltsKept, size_t(std::max(0, t->maxAmmo))));
            const engine::Object* original = &t->ammoPrefab->object();
            auto it = std::find_if(bolts.begin(), bolts.end(), [&](auto& b) { return b.first == original; });
            if (it == bolts.end()) bolts.push_back({original, size_t(std::max(0, t->maxAmmo))});
            else it->second += size_t(std::max(0, t->maxAmmo));
        }
        for (auto& [original, flying] : bolts) scene.KeepCopies(*original, std::max(kBoltsKept, flying), flying);
    }
    if (auto* weather = WeatherController::Instance()) {
        for (auto* w : weather->weatherProfiles)
            if (w && w->WeatherPrefab) scene.KeepCopies(*w->WeatherPrefab, kEffectsKept, kEffectsReady);
        if (weather->weatherParent) weather->weatherParent->ReserveChildren(2 * kEffectsKept);
    }
}

}  // namespace content
