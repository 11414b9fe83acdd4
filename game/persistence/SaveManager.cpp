#include "game/persistence/SaveManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/city/UpgradeManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/GPSGManager.h"
#include "game/persistence/RecordFile.h"
#include "game/threats/DefenceManager.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"
#include "services/LocalGameServices.h"
#include "engine/reflect/Reflect.h"

using engine::Current;
using Status = services::SavedGameRequestStatus;

namespace {

void Log(const std::string& line) {
    if (engine::HasCurrent()) Current().device.Log(line);
}

RecordFile FileIn(const std::string& folder) { return RecordFile(folder, Log, EngineLocalNow); }

nlohmann::json MetadataJson(const services::SavedGameMetadata& m) {
    return {{"filename", m.filename},
            {"version", m.version},
            {"description", m.description},
            {"totalTimePlayed", TimeSpanToText(m.totalTimePlayed)}};
}

nlohmann::json CloudVersionsJson() {
    // Every version of the saved game that the account holds and no commit replaced.
    nlohmann::json versions = nlohmann::json::array();
    if (auto* local = dynamic_cast<services::LocalGameServices*>(GPSGManager::Client().get()))
        for (const auto& m : local->Heads(GPSGManager::FILE_NAME)) versions.push_back(MetadataJson(m));
    return versions;
}

nlohmann::json GameMetadataJson() {
    return GPSGManager::gameMetadata ? MetadataJson(*GPSGManager::gameMetadata) : nlohmann::json();
}

}  // namespace

LocalDateTime EngineLocalNow() {
    if (!engine::HasCurrent()) return LocalNow();
    engine::LocalClock now = Current().device.Now();
    using namespace std::chrono;
    auto day = local_days{year{now.year} / January / 1} + days{now.dayOfYear - 1};
    return LocalDateTime{day.time_since_epoch() + milliseconds{std::llround(now.secondsOfDay * 1000.0)}};
}

void SaveManager::Reflect(engine::reflect::Builder<SaveManager>& b) {
    b.get("pp", [](SaveManager& s) -> PlayerParams* { return s.pp ? &*s.pp : nullptr; })
        .get("ppJson", [](SaveManager& s) { return s.pp ? EncodePlayerParams(*s.pp) : std::string(); })
        .field("dataFolder", &SaveManager::dataFolder)
        .field("lastSaveWritten", &SaveManager::lastSaveWritten)
        .get("IsAuthenticated", [](SaveManager&) { return GPSGManager::IsAuthenticated(); })
        .get("cloudWriting", [](SaveManager&) { return GPSGManager::WriteInProgress(); })
        .get("gameMetadata", [](SaveManager&) { return CloudView{GameMetadataJson()}; })
        .get("cloudVersions", [](SaveManager&) { return CloudView{CloudVersionsJson()}; })
        .op("SaveLocal", &SaveManager::SaveLocal)
        .op("LoadLocal", &SaveManager::LoadLocal)
        .op("EncodeData", &SaveManager::EncodeData)
        .op("LoadParams", &SaveManager::LoadParams)
        .op("GetData", &SaveManager::GetData);
}

namespace {
// The registered instance; a duplicate removed at creation must not end the cloud session.
SaveManager* registered = nullptr;
}  // namespace

nlohmann::json SaveManager::DumpState() const {
    return {{"pp", pp ? nlohmann::json::parse(EncodePlayerParams(*pp)) : nlohmann::json()},
            {"lastSaveWritten", lastSaveWritten},
            {"signedIn", GPSGManager::IsAuthenticated()},
            {"cloudWriting", GPSGManager::WriteInProgress()},
            {"gameMetadata", GameMetadataJson()},
            {"cloudVersions", CloudVersionsJson()}};
}

void SaveManager::OnAwake() {
    registered = this;
    GPSGManager::SetClock(EngineLocalNow);
    GPSGManager::SetLog(Log);
}

void SaveManager::Update() { GPSGManager::Pump(); }

void SaveManager::OnDestroy() {
    if (registered != this) return;
    registered = nullptr;
    GPSGManager::Reset();
}

void SaveManager::BeginStartup() {
    GPSGManager::Init(false);
    engine::Ref<SaveManager> self(this);
    GPSGManager::Auth([self](bool success) {
        if (!self) return;
        if (!success) return self->LoadLocal();
        GPSGManager::ReadSaveData(GPSGManager::FILE_NAME, [self](Status status, services::Bytes data) {
            if (!self) return;
            if (status == Status::Success) self->EncodeData(data);
            else self->LoadLocal();
        });
    });
}

void SaveManager::SaveLocal(int age, int crystalls, int faith, TimeSpan timeLast, int upgrades, float difCoef,
                            int peopleBonus, bool isDream, float duration, int modificator) {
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

    std::string warning;
    std::string text = EncodePlayerParams(*pp, &warning);
    if (!warning.empty()) Log("Saving the record: " + warning);
    // A file that could not be written is no reason to keep the record from the cloud.
    lastSaveWritten = !dataFolder.empty() && FileIn(dataFolder).Save(text);
    if (GPSGManager::IsAuthenticated()) GPSGManager::WriteSaveData(services::Bytes(text.begin(), text.end()));
}

void SaveManager::LoadLocal() {
    pp.reset();
    if (!dataFolder.empty()) pp = FileIn(dataFolder).Load().record;
    MainGameManager::Instance()->Load(pp ? &*pp : nullptr);
}

void SaveManager::EncodeData(const services::Bytes& data) {
    if (data.empty()) return LoadLocal();
    LoadParams(std::string(data.begin(), data.end()));
}

void SaveManager::LoadParams(const std::string& p) {
    auto decoded = DecodePlayerParams(p);
    if (!decoded) {
        // The start-up must still end in one Load: the local file stands in for the cloud.
        Log("The cloud record is not a record (" + decoded.error + "); loading the local file");
        return LoadLocal();
    }
    pp = decoded.record;
    MainGameManager::Instance()->Load(&*pp);
}

services::Bytes SaveManager::GetData() const {
    if (!pp) return {};
    std::string text = EncodePlayerParams(*pp);
    return services::Bytes(text.begin(), text.end());
}
