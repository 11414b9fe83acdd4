#include "game/city/AirShipManager.h"
#include "engine/reflect/Reflect.h"

void AirShipManager::Reflect(engine::reflect::Builder<AirShipManager>& b) {
    b.field("FaithExp", &AirShipManager::FaithExp)
        .op("Activate", &AirShipManager::Activate)
        .op("InitBonus", &AirShipManager::InitBonus)
        .op("Bonus", &AirShipManager::Bonus)
        .op("StopAirship", &AirShipManager::StopAirship);
}

void AirShipManager::Activate() {}
void AirShipManager::InitBonus() {}
void AirShipManager::Bonus() {}
void AirShipManager::StopAirship() {}
