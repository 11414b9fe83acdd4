/*
 * Spreads a loaded player record over the managers that use it, then runs the shared actions on
 * faith, crystals, difficulty, pause, rewards and records. Start hands over to SaveManager; Load
 * fills this object and the level, skin, upgrade, tutorial and reward managers, and goes on to
 * InitGame only if isGDPC is set. InitGame reads what Load put in place, so it has to come after
 * it. Save passes the current values back to SaveManager. The other managers are reached through
 * Instance(), so a value set here is shared state, not a private copy.
 */
#include "game/core/MainGameManager.h"

#include "game/city/Building.h"
#include "game/city/DreamManager.h"
#include "game/city/UpgradeManager.h"
#include "game/core/Amounts.h"
#include "game/core/LevelController.h"
#include "game/persistence/SaveManager.h"
#include "game/threats/DefenceManager.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "engine/reflect/Reflect.h"

using engine::Current;

void MainGameManager::Reflect(engine::reflect::Builder<MainGameManager>& b) {
    // The strings are separate from the C++ names, so renaming a member leaves its string as it
    // was. faithAmount and CurrentFaithAmount bind the same int, as the two crystal names do, so
    // the pairs can't drift apart.
    b.field("CurrentAge", &MainGameManager::CurrentAge)
        .field("UpgradeCount", &MainGameManager::UpgradeCount)
        .field("faithAmount", &MainGameManager::faithAmount)
        .field("CurrentFaithAmount", &MainGameManager::faithAmount)
        .field("crystallsAmount", &MainGameManager::crystallsAmount)
        .field("CurrentCrystallsAmount", &MainGameManager::crystallsAmount)
        .field("difficultMode", &MainGameManager::difficultMode)
        .field("startAge", &MainGameManager::startAge)
        .tuning("needMoreFaith", &MainGameManager::needMoreFaith)
        .tuning("CheatFaith", &MainGameManager::CheatFaith)
        .tuning("Normal", &MainGameManager::Normal)
        .tuning("Hard", &MainGameManager::Hard)
        .tuning("Nightmare", &MainGameManager::Nightmare)
        .field("agePool", &MainGameManager::agePool)
        .field("StartDreaming", &MainGameManager::StartDreaming)
        .field("FaithBonusAmount", &MainGameManager::FaithBonusAmount)
        .field("CrystallsPerSession", &MainGameManager::CrystallsPerSession)
        .field("FaithPerSession", &MainGameManager::FaithPerSession)
        .field("isAdsAllowed", &MainGameManager::isAdsAllowed)
        .field("NoralHigh", &MainGameManager::NoralHigh)
        .field("HardHigh", &MainGameManager::HardHigh)
        .field("NightmareHigh", &MainGameManager::NightmareHigh)
        .field("savedStages", &MainGameManager::savedStages)
        .field("currentHigh", &MainGameManager::currentHigh)
        .field("isRated", &MainGameManager::isRated)
        .field("isTutorialPassed", &MainGameManager::isTutorialPassed)
        .field("isGDPC", &MainGameManager::isGDPC)
        .field("isGDPCAccepted", &MainGameManager::isGDPCAccepted)
        .field("isTimeStopped", &MainGameManager::isTimeStopped)
        .field("loadingScreen", &MainGameManager::loadingScreen)
        .get("isLoading", [](MainGameManager& m) { return m.isLoading(); })
        .get("analyticsStarted", [](MainGameManager& m) { return m.analytics.started(); })
        .op("InitGame", &MainGameManager::InitGame)
        .op("SetFaith", &MainGameManager::SetFaith)
        .op("SetCrystalls", &MainGameManager::SetCrystalls)
        .op("SetNewAge", &MainGameManager::SetNewAge)
        .op("SetDifficlut", &MainGameManager::SetDifficlut)
        .op("TimeStop", &MainGameManager::TimeStop)
        .op("TimeStart", &MainGameManager::TimeStart)
        .op("Save", &MainGameManager::Save)
        .op("CheckReward", &MainGameManager::CheckReward)
        .op("CheckHigh", &MainGameManager::CheckHigh)
        .op("GetDoubleBonus", &MainGameManager::GetDoubleBonus);
}

// The frame rate and analytics are set first because BeginStartup sets off the chain that ends in
// Load; both are then in place however soon that comes.
void MainGameManager::Start() {
    Current().time.targetFrameRate = 60;
    analytics.Start();
    SaveManager::Instance()->BeginStartup();
}

void MainGameManager::Load(const PlayerParams* Params) {
    // Each branch below clears the flag itself, LoadRecord before its own Save. A new way out of
    // either one has to clear it too, or later saves would be skipped.
    loading_ = true;
    if (Params) LoadRecord(*Params);
    else LoadFirstRun();
    if (loadingScreen) loadingScreen->SetActive(false);
    // Without isGDPC the game isn't set up here; the panel is shown instead, and InitGame is left
    // to be called later.
    if (isGDPC) InitGame();
    else UIManager::Instance()->ToggleGDPC(true);
}

void MainGameManager::LoadRecord(const PlayerParams& p) {
    // The last matching era wins; a record naming no known era keeps the fresh player's era.
    AgeProfile* age = nullptr;
    for (AgeProfile* a : agePool)
        if (a && a->AgeIndex == p.Age) age = a;
    if (age) CurrentAge = age;
    else if (!CurrentAge) CurrentAge = startAge;

    crystallsAmount = p.Crystalls;
    faithAmount = p.Faith;
    UpgradeCount = p.UpgradeCount;
    // LastTime comes back as StartDreaming, the same value Save hands over, so the two names stand
    // for one moment.
    StartDreaming = p.LastTime;

    auto* level = LevelController::Instance();
    level->CurrentDifficultCoef = p.Difficult;
    level->PeopleBonusPerSec = p.PeopleBonus;
    level->IsDream = p.isDream;
    level->durationBonusFaith = p.durationSessionBonus;

    auto* skins = SkinsManager::Instance();
    skins->SelectSkin(p.skinIndex, p.currentPlatform, p.currentCitySkin);

    // PowerBolts belongs to DefenceManager, while its neighbours here go to LevelController.
    level->ThickBricks = p.ThickBricks;
    DefenceManager::Instance()->PowerBolts = p.PowerBolts;
    level->ZeroGravity = p.ZeroGravity;
    level->Tools = p.Tools;
    level->Cultists = p.Cultists;

    NoralHigh = p.normalHighscore;
    HardHigh = p.highHighscore;
    NightmareHigh = p.nightmareHighscore;
    // savedStages is what CheckHigh compares with the records restored just above.
    savedStages = p.currentStage;
    isRated = p.isRated;
    isAdsAllowed = p.Ads;

    DailyRewardManager::Instance()->CurrentRewardIndex = p.currentDailyReward;
    DailyRewardManager::Instance()->LastVisit = p.lastVisit;

    isTutorialPassed = p.TutorialPassed;
    TutorialManager::Instance()->currentTutorialStage = p.nextTutorialStage;

    LocalizationManager::Instance()->SetLanguage(p.Language);

    isGDPC = p.isGDPC;
    isGDPCAccepted = p.isGDPCAccepted;

    auto* up = UpgradeManager::Instance();
    up->MoreHousesI = p.MoreHouses;
    up->SkillBalanceI = p.SkillBalance;
    up->StrongDefenceI = p.StrongDefence;
    up->FaithPowerI = p.FaithPower;
    up->StrongBuildingsI = p.StrongBuildings;
    up->FansI = p.Fans;
    up->SkillSupportCrewI = p.SkillSupportCrew;
    up->SpeedBuildI = p.SpeedBuild;
    up->ComfortI = p.Comfort;
    up->SkillHarvesI = p.SkillHarves;

    skins->SkullSkin = p.SkullSkin;
    skins->ArenaSkin = p.ArenaSkin;
    skins->EyePlatform = p.EyePlatform;
    skins->MeatPlatform = p.MeatPlatform;
    skins->TentaclesPlatform = p.TentaclesPlatform;
    skins->RainbowPlatform = p.RainbowPlatform;
    skins->PastaPlatform = p.PastaPlatform;
    skins->GothicCity = p.GothicCity;
    skins->CastleCity = p.CastleCity;
    // Both load paths call this last among the skin steps, after SelectSkin and the per-skin
    // values, so it finds the whole skin state in place.
    skins->LoadSkins();

    // Has to come before Save, which returns at once while the flag is set.
    loading_ = false;
    Save();  // after a cloud load the local file holds the same record
    // Runs after Save, so the file is written from the values as loaded. The first-run path has no
    // such call.
    DreamManager::Instance()->CheckBonusTime();
}

// Sets the defaults by hand on the same managers LoadRecord fills. Unlike LoadRecord it ends
// without a Save, so nothing is written here for a new player.
void MainGameManager::LoadFirstRun() {
    crystallsAmount = 0;
    isGDPC = isGDPCAccepted = false;
    CurrentAge = startAge;
    UpgradeCount = 0;
    faithAmount = 0;
    auto* level = LevelController::Instance();
    level->durationBonusFaith = 1;
    isAdsAllowed = true;
    isRated = isTutorialPassed = false;
    NoralHigh = HardHigh = NightmareHigh = savedStages = 0;
    TutorialManager::Instance()->currentTutorialStage = 0;
    // Seconds of the day become whole milliseconds, the fraction beyond that cut off: 3600.5 gives
    // 3600500.
    StartDreaming = std::chrono::milliseconds(int64_t(Current().device.Now().secondsOfDay * 1000.0));
    DailyRewardManager::Instance()->CurrentRewardIndex = 0;
    // No day of the year is -1, so CheckReward takes a new player as not yet seen today.
    DailyRewardManager::Instance()->LastVisit = -1;

    auto* skins = SkinsManager::Instance();
    skins->SelectSkin(0, 0, 0);
    auto* up = UpgradeManager::Instance();
    up->MoreHousesI = up->SkillBalanceI = up->StrongDefenceI = up->FaithPowerI = up->StrongBuildingsI = 0;
    up->FansI = up->SkillSupportCrewI = up->SpeedBuildI = up->ComfortI = up->SkillHarvesI = 0;
    skins->SkullSkin = skins->ArenaSkin = skins->EyePlatform = skins->MeatPlatform = skins->TentaclesPlatform = 0;
    skins->RainbowPlatform = skins->PastaPlatform = skins->GothicCity = skins->CastleCity = 0;
    skins->LoadSkins();

    auto* loc = LocalizationManager::Instance();
    const std::string lang = Current().device.systemLanguage;
    // These three language codes choose Russian with Lang 0; other codes choose English with Lang
    // 1.
    if (lang == "ru" || lang == "uk" || lang == "be") {
        loc->Lang = 0;
        loc->SetRU();
    } else {
        loc->Lang = 1;
        loc->SetEN();
    }
    loading_ = false;
}

void MainGameManager::InitGame() {
    // Replaces the loaded balance before the counter is filled below, so the screen shows
    // CheatFaith and a later Save stores it.
    if (needMoreFaith) faithAmount = CheatFaith;
    UpgradeManager::Instance()->Upgrades();
    auto* ui = UIManager::Instance();
    ui->SetFaithCurrentCount(faithAmount);
    ui->SetCrystallsCurrentCount(crystallsAmount);
    auto* level = LevelController::Instance();
    ui->ToggleNight(level->IsDream);
    auto* tutorial = TutorialManager::Instance();
    // This test is the exact opposite of the one that starts the tutorial at the end. A player at
    // stage 3 with the tutorial unfinished gets the reward check; one at stage 0 gets InitTutorial
    // instead.
    if (isTutorialPassed || tutorial->currentTutorialStage != 0) CheckReward();
    auto* skins = SkinsManager::Instance();
    // The level may have no main house, so it is checked; the defences take the same city skin
    // either way.
    if (level->mainHouse) level->mainHouse->SetSkin(skins->currentCitySkin);
    DefenceManager::Instance()->SetSkin(skins->currentCitySkin);
    Current().time.timeScale = 1;
    SoundManager::Instance()->ToggleBackgroundTheme(false);
    if (!isTutorialPassed && tutorial->currentTutorialStage == 0) tutorial->InitTutorial();
}

// Despite the name, count is a change to the balance and not a new balance. The session total
// takes the same change, and the counter is refreshed from the result.
void MainGameManager::SetFaith(int count) {
    amounts::AddTo(faithAmount, count);
    amounts::AddTo(FaithPerSession, count);
    UIManager::Instance()->SetFaithCurrentCount(faithAmount);
}

// Also a change and not a new balance; CrystallsPerSession is left alone here.
void MainGameManager::SetCrystalls(int count) {
    amounts::AddTo(crystallsAmount, count);
    UIManager::Instance()->SetCrystallsCurrentCount(crystallsAmount);
}

// A null profile is stored as it is, and Save then writes era 0.
void MainGameManager::SetNewAge(AgeProfile* profile) { CurrentAge = profile; }

void MainGameManager::SetDifficlut(int num) {
    float mult = 0;
    switch (num) {
        case 0: difficultMode = DifficultMode::Normal; mult = Normal; break;
        case 1: difficultMode = DifficultMode::Hard; mult = Hard; break;
        case 2: difficultMode = DifficultMode::Nightmare; mult = Nightmare; break;
        // An unknown number leaves both the mode and the level's multiplier untouched, so the two
        // stay in step and the starting 0 in mult is never applied.
        default: return;
    }
    LevelController::Instance()->DifficultModificatorValue = mult;
}

// The scale and the flag change together here and in TimeStart; code that sets timeScale directly
// leaves isTimeStopped behind.
void MainGameManager::TimeStop() {
    Current().time.timeScale = 0;
    isTimeStopped = true;
}

void MainGameManager::TimeStart() {
    Current().time.timeScale = 1;
    isTimeStopped = false;
}

void MainGameManager::Save() {
    // Keeps a half-restored state from being written over a good record while LoadRecord is still
    // filling the managers.
    if (loading_) return;
    auto* level = LevelController::Instance();
    // The era is stored as its AgeIndex, the number LoadRecord looks for in agePool, so changing
    // an index in the pool changes what older records point to.
    SaveManager::Instance()->SaveLocal(CurrentAge ? CurrentAge->AgeIndex : 0, crystallsAmount, faithAmount, StartDreaming, UpgradeCount,
                                       level->CurrentDifficultCoef, level->PeopleBonusPerSec, level->IsDream,
                                       level->durationBonusFaith, level->currentDiffStep);
}

void MainGameManager::CheckReward() {
    auto* daily = DailyRewardManager::Instance();
    const int today = Current().device.Now().dayOfYear;
    Current().device.Log(std::to_string(daily->LastVisit));
    Current().device.Log(std::to_string(today));
    // Opens the panel on a new day or while the index is still 0. With LastVisit 41 and today 41,
    // index 2 shows nothing and index 0 shows the panel. LastVisit isn't updated here, so calling
    // again can show it again.
    if (daily->LastVisit != today || daily->CurrentRewardIndex == 0) UIManager::Instance()->ToggleDailyReward(true);
}

void MainGameManager::CheckHigh() {
    // Points at the record of the current mode, so the comparison and the update below are written
    // once for all three.
    int* record = nullptr;
    switch (difficultMode) {
        case DifficultMode::Normal: record = &NoralHigh; break;
        case DifficultMode::Hard: record = &HardHigh; break;
        case DifficultMode::Nightmare: record = &NightmareHigh; break;
        default: return;
    }
    // The record only goes up: 12 with 15 stages becomes 15, while 12 with 9 stages stays 12.
    // currentHigh is copied afterwards so that it shows the raised value. Nothing is saved here.
    if (*record < savedStages) *record = savedStages;
    currentHigh = *record;
}

void MainGameManager::GetDoubleBonus() {
    // Pays twice the bonus, so 150 adds 300. This must come before the reset below, which clears
    // FaithBonusAmount; a second call then adds nothing until a new bonus is set.
    amounts::AddTo(faithAmount, amounts::SaturatingMul(2, FaithBonusAmount));
    UIManager::Instance()->SetFaithCurrentCount(faithAmount);
    FaithPerSession = FaithBonusAmount = CrystallsPerSession = 0;
    UIManager::Instance()->ToggleResources(false, false, false);
    auto* tutorial = TutorialManager::Instance();
    // Moves the tutorial on only if it is waiting at stage 9; at other stages the payout leaves it
    // where it is.
    if (!isTutorialPassed && tutorial->currentTutorialStage == 9) tutorial->SetStage();
}
