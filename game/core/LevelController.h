#pragma once
// The play run on the platform: balance (tilt, pushes, angle check), the run's stages and end,
// and the city's growth and income. Split over LevelControllerBalance/Run/City.cpp.
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "game/core/GameTypes.h"
#include "game/core/Singleton.h"

class Building;
class BuildPoint;
class BuildingHolder;
class MonsterUnit;
struct CitySkinProfile;

class LevelController : public Singleton<LevelController> {
public:
    static void Reflect(engine::reflect::Builder<LevelController>& b);

    // ---- Balance
    float TapPower = 0;                          // editor
    float TapSmooth = 0;                         // editor
    float currentSmooth = 0;
    engine::Ref<engine::Slider> weightIndicator; // editor
    engine::Ref<engine::Object> tryAgain;        // editor
    float maxAngle = 45;                         // editor
    float minAngle = -45;                        // editor
    engine::Ref<engine::Rigidbody2D> townPlatform;  // editor
    float currentAngle = 0;
    float coefA = 0;                             // editor
    float coefB = 0;                             // editor
    float coefC = 0;                             // editor
    bool isGameOver = true;
    float curRotation = 0;
    bool isGodHand = false;
    float WeatherCoef = 0;
    bool isForceBalance = false;
    CurrentAngleZone CurrentZone = CurrentAngleZone::A;
    float FansBonus = 0;
    float ZeroGravity = 0;

    float CurrentAngle() const { return currentAngle; }

    // ---- Run
    float StageBaseDuration = 0;                 // editor
    float DifficultModificatorValue = 0;
    float SpecialModificator = 0;
    int SpecialStageDelay = 0;                   // editor
    float SpecialStageDuration = 0;              // editor
    float TimeSmooth = 0;                        // editor
    std::vector<int> difficultSteps;             // editor
    int currentDiffStep = 0;
    int CurrentDifficultStage = 0;
    float CurrentDifficultCoef = 0;
    float MOD_Monster = 0;
    float currentDifAmount = 0;
    int countBaseStages = 0;
    engine::Ref<engine::Object> background;      // editor
    float weatherCooldown = 0;                   // editor
    engine::Ref<engine::Object> fansAvatar;      // editor
    float durationBonusFaith = 1;
    float profitBonusFaith = 1;
    bool isStep = false;
    float tickStep = 0;
    bool IsDream = false;
    bool isDayTime = false;
    int ExtraFaith = 0;
    // A run is in progress: set by StartLevel, cleared by the GameOver that ends it. Not the same
    // as !isGameOver, which the angle check sets just before it calls GameOver.
    bool isRunning = false;

    float CurrentDifficultMod() const { return DifficultModificatorValue; }

    // ---- City and income
    engine::Ref<Building> mainHouse;             // editor
    std::vector<engine::Ref<Building>> buildingsPool;  // editor: house templates
    std::vector<engine::Ref<BuildingHolder>> linesPool;  // editor: streets in order
    float houseSpawnCooldown = 0;                // editor
    std::vector<engine::Ref<Building>> currentTown;
    int peopleCount = 0;
    int faithBank = 0;
    float FaithBonus = 1;
    float BuildingsStrengthBonus = 0;
    float BuildingVelocityBonus = 0;
    int ComfortBonus = 0;
    float ThickBricks = 0;
    float Tools = 0;
    float Cultists = 0;
    int HouseCurrentLimit = 0;
    int PeopleBonusPerSec = 0;

    // ---- Balance operations
    void Update() override;
    void CheckAngle();
    void ToTheRight(bool isLong);
    void ToTheLeft(bool isLong);
    void SetSmooth();
    float PeopleWeight();
    float GotWeight();
    float GetAngleCoef();

    // ---- Run operations
    void StartLevel();
    void RiseDifficult();
    int ModIndex();
    void GameOver(bool isSleep);
    void AirShipGo();
    engine::Routine Difficult();
    engine::Routine Special();
    engine::Routine AirShip();
    engine::Routine Weather();

    // ---- City operations
    void CreateBuilding();
    BuildPoint* CheckLines(bool isRight);
    void PeopleCount();
    Building* GetBuildingForMonster(MonsterUnit* monster);
    Building* GetBuilding();
    void BuildEveryHouse(float coef);
    void Repair();
    void SetMainSkin(CitySkinProfile* citySkin);
    engine::Routine CityBuilding();
    engine::Routine FaithBankStep();

private:
    static void ReflectBalance(engine::reflect::Builder<LevelController>& b);
    static void ReflectRun(engine::reflect::Builder<LevelController>& b);
    static void ReflectCity(engine::reflect::Builder<LevelController>& b);
    // The platform's angle as the body reports it now.
    float ReadAngle() const;
    void TurnPlatform(float degrees);
    void ShowIndicator(float value);
};
