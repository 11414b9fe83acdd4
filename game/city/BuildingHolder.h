#pragma once
// One street: its build points in order and its side of the platform.
#include <vector>

#include "engine/core/Component.h"

class BuildPoint;
class Building;

class BuildingHolder : public engine::Behaviour<BuildingHolder> {
public:
    static void Reflect(engine::reflect::Builder<BuildingHolder>& b);

    std::vector<engine::Ref<BuildPoint>> buildingPoints;
    bool isLeft = false;

    // Gathers the points from the street's children, in child order.
    void Awake() override;
    BuildPoint* GetPoint();
    Building* GetBuildingForCrash();
    void SetPointStatus(BuildPoint* point, bool isEmpty);
    bool LeftSide() const { return isLeft; }
};
