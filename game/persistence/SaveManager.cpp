#include "game/persistence/SaveManager.h"

#include "engine/core/Engine.h"
#include "game/city/UpgradeManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/RecordFile.h"
#include "game/threats/DefenceManager.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"

namespace {
RecordFile FileIn(const std::string& folder) {
    return RecordFile(folder, [](const std::string& line) { engine::Current().device.Log(line); });
}
}  // namespace

void SaveManager::Reflect(engine::reflect::Builder<SaveManager>& b) {
    b.get("pp", [](SaveManager& s) { return s.GetData(); })
        .field("dataFolder", &SaveManager::dataFolder)
        .op("LoadLocal", &SaveManager::LoadLocal)
        .op("EncodeData", &SaveManager::EncodeData)
        .op("GetData", &SaveManager::GetData);
}

void SaveManager::BeginStartup() { LoadLocal(); }

void SaveManager::SaveLocal(int age, int crystalls, int faith, TimeSpan timeLast, int upgrades, float difCoef, int peopleBonus,
                            bool isDream, float duration, int modificator) {
    PlayerParams p;
    p.Faith = faith;
    p.Crystalls = crystalls;
    p.Age = age;
    p.LastTime = timeLast;
    p.UpgradeCount = upgrades;
    p.Difficult = difCoef;
    p.PeopleBonus = peopleBonus;
    p.isDream = isDream;
    p.durationSessionBonus = duration;
    p.lastDiffMod = modificator;
    auto* skins = SkinsManager::Instance();
    p.skinIndex = skins->currentSkin ? skins->currentSkin->indexSkin : 0;
    auto* level = LevelController::Instance();
    p.ThickBricks = level->ThickBricks;
    p.ZeroGravity = level->ZeroGravity;
    p.Tools = level->Tools;
    p.Cultists = level->Cultists;
    p.PowerBolts = DefenceManager::Instance()->PowerBolts;
    auto* main = MainGameManager::Instance();
    p.Ads = main->isAdsAllowed;
    p.normalHighscore = main->NoralHigh;
    p.highHighscore = main->HardHigh;
    p.nightmareHighscore = main->NightmareHigh;
    p.currentStage = main->savedStages;
    p.isRated = main->isRated;
    p.TutorialPassed = main->isTutorialPassed;
    p.nextTutorialStage = TutorialManager::Instance()->currentTutorialStage;
    p.currentDailyReward = DailyRewardManager::Instance()->CurrentRewardIndex;
    p.lastVisit = DailyRewardManager::Instance()->LastVisit;
    p.currentPlatform = skins->currentPlatform ? skins->currentPlatform->idPlatform : 0;
    p.currentCitySkin = skins->currentCitySkin ? skins->currentCitySkin->idSkin : 0;
    p.Language = LocalizationManager::Instance()->Lang;
    p.isGDPC = main->isGDPC;
    p.isGDPCAccepted = main->isGDPCAccepted;
    auto* up = UpgradeManager::Instance();
    p.MoreHouses = up->MoreHousesI;
    p.SkillBalance = up->SkillBalanceI;
    p.StrongDefence = up->StrongDefenceI;
    p.FaithPower = up->FaithPowerI;
    p.StrongBuildings = up->StrongBuildingsI;
    p.Fans = up->FansI;
    p.SkillSupportCrew = up->SkillSupportCrewI;
    p.SpeedBuild = up->SpeedBuildI;
    p.Comfort = up->ComfortI;
    p.SkillHarves = up->SkillHarvesI;
    p.SkullSkin = skins->SkullSkin;
    p.ArenaSkin = skins->ArenaSkin;
    p.EyePlatform = skins->EyePlatform;
    p.MeatPlatform = skins->MeatPlatform;
    p.TentaclesPlatform = skins->TentaclesPlatform;
    p.RainbowPlatform = skins->RainbowPlatform;
    p.PastaPlatform = skins->PastaPlatform;
    p.GothicCity = skins->GothicCity;
    p.CastleCity = skins->CastleCity;
    pp = p;
    if (dataFolder.empty()) return;
    FileIn(dataFolder).Save(EncodePlayerParams(pp));
}

void SaveManager::LoadLocal() {
    if (dataFolder.empty()) {
        LoadParams(nullptr);
        return;
    }
    auto loaded = FileIn(dataFolder).Load();
    if (loaded.record) {
        pp = *loaded.record;
        LoadParams(&pp);
    } else {
        LoadParams(nullptr);
    }
}

void SaveManager::EncodeData(const std::string& data) {
    if (data.empty()) {
        LoadLocal();
        return;
    }
    auto decoded = DecodePlayerParams(data);
    if (!decoded) {
        engine::Current().device.Log("Cloud record unreadable: " + decoded.error);
        LoadLocal();
        return;
    }
    pp = *decoded.record;
    LoadParams(&pp);
}

void SaveManager::LoadParams(const PlayerParams* params) { MainGameManager::Instance()->Load(params); }

std::string SaveManager::GetData() const { return EncodePlayerParams(pp); }
