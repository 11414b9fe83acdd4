// The city on the platform: houses added on the era's streets, people, faith income, targets.
#include "engine/device/Device.h"
#include "game/city/AirShipManager.h"
#include "game/city/Building.h"
#include "game/city/BuildPoint.h"
#include "game/city/BuildingHolder.h"
#include "game/core/Amounts.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/MonsterUnit.h"
#include "game/ui/SkinsManager.h"
#include "engine/reflect/Reflect.h"

using engine::Current;
using engine::Wait;

void LevelController::ReflectCity(engine::reflect::Builder<LevelController>& b) {
    using L = LevelController;
    b.field("mainHouse", &L::mainHouse)
        .field("buildingsPool", &L::buildingsPool)
        .field("linesPool", &L::linesPool)
        .tuning("houseSpawnCooldown", &L::houseSpawnCooldown)
        .field("currentTown", &L::currentTown)
        .field("peopleCount", &L::peopleCount)
        .field("faithBank", &L::faithBank)
        .field("FaithBonus", &L::FaithBonus)
        .field("BuildingsStrengthBonus", &L::BuildingsStrengthBonus)
        .field("BuildingVelocityBonus", &L::BuildingVelocityBonus)
        .field("ComfortBonus", &L::ComfortBonus)
        .field("ThickBricks", &L::ThickBricks)
        .field("Tools", &L::Tools)
        .field("Cultists", &L::Cultists)
        .field("HouseCurrentLimit", &L::HouseCurrentLimit)
        .field("PeopleBonusPerSec", &L::PeopleBonusPerSec)
        .op("CreateBuilding", &L::CreateBuilding)
        .op("CheckLines", &L::CheckLines)
        .op("PeopleCount", &L::PeopleCount)
        .op("GetBuilding", &L::GetBuilding)
        .op("BuildEveryHouse", &L::BuildEveryHouse)
        .op("Repair", &L::Repair)
        .op("GetBuildingForMonster", &L::GetBuildingForMonster)
        .op("SetMainSkin", &L::SetMainSkin)
        .op("CityBuilding", +[] { Instance()->StartRoutine(Instance()->CityBuilding()); })
        .op("FaithBankStep", +[] { Instance()->StartRoutine(Instance()->FaithBankStep()); });
}

// Odd street indices serve isRight and even ones the other side, and the first street with a point
// to give wins. With StreetsCount 3 the right side has street 1, the left 0 and 2. Capping by the
// pool's size keeps an era that asks for more streets than exist inside the array.
BuildPoint* LevelController::CheckLines(bool isRight) {
    AgeProfile* age = MainGameManager::Instance()->CurrentAge;
    if (!age) return nullptr;
    const int streets = std::min<int>(age->StreetsCount, int(linesPool.size()));
    for (int i = 0; i < streets; ++i) {
        if ((i % 2 == 1) != isRight) continue;
        BuildingHolder* street = linesPool[size_t(i)].get();
        if (!street) continue;
        if (BuildPoint* p = street->GetPoint()) return p;
    }
    return nullptr;
}

void LevelController::CreateBuilding() {
    // At or above: a call that adds a pair can step past the limit, and the next one must still stop.
    if (int(currentTown.size()) >= HouseCurrentLimit) return;
    auto* skins = SkinsManager::Instance();
    // One call tries one house per side, right first; a side with no point left is skipped without
    // holding up the other.
    for (bool right : {true, false}) {
        BuildPoint* point = CheckLines(right);
        if (!point || buildingsPool.empty()) continue;
        Building* tmpl = buildingsPool[size_t(Current().device.RandomInt(int(buildingsPool.size())))].get();
        if (!tmpl) continue;
        engine::Object& copy = Current().scene.Instantiate(tmpl->object(), &point->object());
        copy.SetSiblingIndex(0);
        Building* house = copy.GetComponent<Building>();
        currentTown.emplace_back(house);
        house->SkinProfile = skins->currentCitySkin;
        // The house is already in currentTown here, so the second argument runs -1, -2, -3 as the
        // town grows.
        house->Init(point, -int(currentTown.size()), BuildingsStrengthBonus, ThickBricks, Tools, !right);
    }
}

engine::Routine LevelController::CityBuilding() {
    for (;;) {
        // BuildingVelocityBonus shortens the wait by its share: 10 seconds with 0.25 become 7.5.
        // It is read again each round, so a change acts from the next wait.
        co_await Wait(houseSpawnCooldown - houseSpawnCooldown * BuildingVelocityBonus);
        if (isGameOver) co_return;
        AgeProfile* age = MainGameManager::Instance()->CurrentAge;
        // Reaching the era's limit ends the routine rather than pausing it, and StartLevel starts
        // a new one. HouseCurrentLimit in CreateBuilding is a separate limit that only skips the
        // call.
        if (!age || int(currentTown.size()) >= age->BuildingsLimit) co_return;
        CreateBuilding();
    }
}

void LevelController::PeopleCount() {
    int n = 0;
    for (auto& house : currentTown)
        if (house && house->buildingCondition == BuildingCondition::Normal) ++n;
    AgeProfile* age = MainGameManager::Instance()->CurrentAge;
    // One household is counted on top of the sound houses, even in an empty town. Three sound
    // houses, 4 people each and ComfortBonus 1 give (3 + 1) * (4 + 1) = 20.
    peopleCount = (n + 1) * ((age ? age->HumanPerBuilding : 0) + ComfortBonus);
}

engine::Routine LevelController::FaithBankStep() {
    for (;;) {
        co_await Wait(1);
        if (isGameOver) co_return;
        // Counted anew before each payment, so houses lost or built since the last one already
        // tell.
        PeopleCount();
        AgeProfile* age = MainGameManager::Instance()->CurrentAge;
        float coef = age ? age->FaithCoef : 0.f;
        // Left to right in single precision, as the income has always been computed.
        float income = coef * float(peopleCount);
        income = income * FaithBonus;
        faithBank = engine::RoundToInt(income);
        // Taken before the Cultists share is added, so the stage rewards in RiseDifficult rest on
        // the plain income.
        PeopleBonusPerSec = faithBank;
        // Worked through: FaithCoef 0.5, 13 people and FaithBonus 1.2 make 7.8, banked as 8;
        // Cultists 0.1 with FaithExp 5 adds 4, so SetFaith gets 12.
        float share = Cultists * float(faithBank);
        share = share * float(AirShipManager::Instance()->FaithExp);
        amounts::AddTo(faithBank, engine::RoundToInt(share));
        MainGameManager::Instance()->SetFaith(faithBank);
        faithBank = 0;
    }
}

Building* LevelController::GetBuildingForMonster(MonsterUnit* monster) {
    if (!monster) return nullptr;
    auto search = [&]() -> Building* {
        // Streets are searched from the last to the first, the reverse of the order in which
        // CheckLines offers them.
        for (int i = int(linesPool.size()) - 1; i >= 0; --i) {
            if ((i % 2 == 1) != monster->isLeftSide) continue;
            if (BuildingHolder* street = linesPool[size_t(i)].get())
                if (Building* b = street->GetBuildingForCrash()) return b;
        }
        return nullptr;
    };
    switch (monster->monsterType) {
        case MonsterType::Flying:
        case MonsterType::Slender:
            if (Building* b = search()) return b;
            return mainHouse.get();
        case MonsterType::Slug:
            return mainHouse.get();
        case MonsterType::Portal:
            if (Building* b = search()) return b;
            // A portal does not fall back on the main house: with nothing to hit it changes side
            // and returns null, so its next call searches the other streets.
            monster->isLeftSide = !monster->isLeftSide;
            return nullptr;
    }
    monster->isLeftSide = !monster->isLeftSide;
    return nullptr;
}

Building* LevelController::GetBuilding() {
    size_t damaged = 0;
    for (auto& house : currentTown)
        if (!house || house->buildingCondition != BuildingCondition::Normal) ++damaged;
    // An empty town passes this test too (0 == 0), which keeps the draw below from running on an
    // empty list.
    if (damaged == currentTown.size()) return mainHouse.get();
    return currentTown[size_t(Current().device.RandomInt(int(currentTown.size())))].get();
}

void LevelController::BuildEveryHouse(float coef) {
    for (auto& house : currentTown)
        if (house) house->Rebuild(coef);
}

void LevelController::Repair() {
    for (auto& house : currentTown)
        if (house) house->RebuildFast();
}

// Changes the main house alone; the other houses take currentCitySkin when CreateBuilding makes
// them.
void LevelController::SetMainSkin(CitySkinProfile* citySkin) {
    if (mainHouse) mainHouse->SetSkin(citySkin);
}
