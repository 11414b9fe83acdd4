/*
 * Searches a street's build points from two ends: a free point comes from the front of the list, a
 * building to crash from its back. Neither search changes anything, so a point stays on offer
 * until SetPointStatus marks it as taken.
 */
#include "engine/core/Object.h"
#include "game/city/Building.h"
#include "game/city/BuildPoint.h"
#include "game/city/BuildingHolder.h"
#include "engine/reflect/Reflect.h"

void BuildingHolder::Reflect(engine::reflect::Builder<BuildingHolder>& b) {
    b.field("buildingPoints", &BuildingHolder::buildingPoints)
        .field("isLeft", &BuildingHolder::isLeft)
        .op("GetPoint", &BuildingHolder::GetPoint)
        .op("GetBuildingForCrash", &BuildingHolder::GetBuildingForCrash)
        .op("SetPointStatus", &BuildingHolder::SetPointStatus)
        .op("LeftSide", &BuildingHolder::LeftSide);
}

void BuildingHolder::Awake() {
    buildingPoints.clear();
    for (engine::Object* ch : object().children())
        if (auto* p = ch->GetComponent<BuildPoint>()) buildingPoints.emplace_back(p);
}

BuildPoint* BuildingHolder::GetPoint() {
    for (auto& p : buildingPoints)
        if (p && p->isEmpty) return p.get();
    return nullptr;
}

Building* BuildingHolder::GetBuildingForCrash() {
    // With points A, B and C, where C is empty and B's building is not in Normal condition, the
    // search passes both and returns A's building.
    for (auto it = buildingPoints.rbegin(); it != buildingPoints.rend(); ++it) {
        BuildPoint* p = it->get();
        if (!p || p->isEmpty || p->object().children().empty()) continue;
        // Only the first child is examined. The empty check above has to come first, as front() on
        // an empty list is undefined.
        Building* b = p->object().children().front()->GetComponent<Building>();
        if (!b || b->buildingCondition != BuildingCondition::Normal) continue;
        return b;
    }
    return nullptr;
}

void BuildingHolder::SetPointStatus(BuildPoint* point, bool isEmpty) {
    for (auto& p : buildingPoints)
        if (p.get() == point) p->isEmpty = isEmpty;
}
