/*
 * Passes each order on to the towers listed in turets, skipping empty references. The spawner
 * switches the towers on through ToggleDefence, with isSingle false after each monster and true
 * once the wave is out.
 */
#include "game/threats/DefenceManager.h"
#include "engine/reflect/Reflect.h"

#include "game/threats/MonsterUnit.h"
#include "game/threats/TuretController.h"
#include "game/ui/SkinProfiles.h"

void DefenceManager::Reflect(engine::reflect::Builder<DefenceManager>& b) {
    using D = DefenceManager;
    b.field("turets", &D::turets)
        .field("TuretsPower", &D::TuretsPower)
        .field("PowerBolts", &D::PowerBolts)
        .op("ToggleDefence", &D::ToggleDefence)
        .op("SetTarget", &D::SetTarget)
        .op("SetSkin", &D::SetSkin);
}

void DefenceManager::ToggleDefence(bool isOn, bool isSingle) {
    for (auto& t : turets) {
        if (!t) continue;
        // When switching off, isSingle has no effect.
        if (!isOn) t->StopWork();
        else if (isSingle) t->LetsWork();
        else t->AnyTarget();
    }
}

void DefenceManager::SetSkin(CitySkinProfile* citySkin) {
    for (auto& t : turets)
        if (t) t->SetSkin(citySkin);
}

void DefenceManager::SetTarget(MonsterUnit* target) {
    // A null target changes nothing, so the towers cannot be cleared of their target this way.
    if (!target) return;
    target->IMTarget();
    for (auto& t : turets)
        if (t) t->SetTarget(target);
}
