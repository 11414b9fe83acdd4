#include "game/city/AirShipManager.h"

void AirShipManager::Reflect(engine::reflect::Builder<AirShipManager>& b) {
    b.field("FaithExp", &AirShipManager::FaithExp)
        .op("Activate", &AirShipManager::Activate)
        .op("StopAirship", &AirShipManager::StopAirship);
}

void AirShipManager::Activate() {}
void AirShipManager::StopAirship() {}
