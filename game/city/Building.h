#pragma once
// A house or the main house on a build point: hit points, damage, fire, ruin and self-repair.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

struct CitySkinProfile;
class BuildPoint;

enum class BuildingType { Type_1 = 0, Type_2 = 1, Type_3 = 2, Main = 3 };
enum class BuildingCondition { Normal = 0, Cracked = 1, LittleDamage = 2 };
VELDRAKE_ENUM_NAMES(BuildingType, "Type_1", "Type_2", "Type_3", "Main");
VELDRAKE_ENUM_NAMES(BuildingCondition, "Normal", "Cracked", "LittleDamage");

class Building : public engine::Behaviour<Building> {
public:
    static void Reflect(engine::reflect::Builder<Building>& b);

    BuildingType buildingType = BuildingType::Type_1;
    std::vector<std::string> spritePool{"", "", ""};
    engine::Ref<engine::SpriteRenderer> spriteBuilding;
    float rebuildDelay = 0;
    int peopleCount = 0;
    float humanHP = 0;
    float baseHP = 0;
    float weight = 0;
    std::vector<std::string> agesPool{"", "", "", ""};
    BuildingCondition buildingCondition = BuildingCondition::Normal;
    engine::Ref<BuildPoint> parentPoint;
    float MaxHP = 0;
    float currentHP = 0;
    bool isLeft = false;
    engine::Ref<engine::Object> indicator;
    engine::Ref<engine::Label> textIndicator;
    engine::Ref<engine::Object> fire;
    CitySkinProfile* SkinProfile = nullptr;

    int PeopleCount() const { return peopleCount; }
    float BuildingWeight() const { return weight; }

    // Finds its own parts (sprite, indicator, fire) again in a fresh copy.
    void Awake() override;
    void Init(BuildPoint* point, int layer, float strengthBonus, float specBonus, float Tools, bool _left);
    void SetSkin(CitySkinProfile* citySkin);
    void SetMainHouse();
    void CheckAge();
    void SetSprite(BuildingCondition condition);
    void TakeDamage(float damage);
    void Check();
    void Rebuild(float coef);
    void RebuildFast();
    void ClearPoint();
    engine::Routine ShowIndicator(std::string text);
    engine::Routine GameOverWait();
    engine::Routine BuildStatusChange();

    // Cancels every pending GameOverWait: the run they would end is already over.
    void StopGameOverWaits();
    int pendingGameOverWaits() const;

private:
    std::vector<engine::RoutineHandle> gameOverWaits_;
    // The Tools bonus the main house's repair delay already has taken off.
    float toolsTaken_ = 0;
};
