#include "game/city/AirShipManager.h"

void AirShipManager::Reflect(engine::reflect::Builder<AirShipManager>& b) {
    b.field("FaithExp", &AirShipManager::FaithExp)
        .field("MonsterSpeed", &AirShipManager::MonsterSpeed)
        .field("TuretsPower", &AirShipManager::TuretsPower)
        .op("Activate", &AirShipManager::Activate)
        .op("InitBonus", &AirShipManager::InitBonus)
        .op("Bonus", &AirShipManager::Bonus)
        .op("StopAirship", &AirShipManager::StopAirship);
}

void AirShipManager::Activate() {}
void AirShipManager::InitBonus() {}
void AirShipManager::Bonus() {}
void AirShipManager::StopAirship() {}
