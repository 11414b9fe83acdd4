// One play run: its start, its stage changes by day and by night, its timers and its end.
#include <algorithm>

#include "engine/device/Device.h"
#include "game/city/AirShipManager.h"
#include "game/city/Building.h"
#include "game/city/DreamManager.h"
#include "game/city/SpecializationManager.h"
#include "game/city/UpgradeManager.h"
#include "game/core/Amounts.h"
#include "game/core/InputManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/SkillsManager.h"
#include "game/threats/WeatherController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/LossAnimation.h"
#include "game/ui/UIManager.h"
#include "engine/reflect/Reflect.h"

using engine::Current;
using engine::Wait;

void LevelController::ReflectRun(engine::reflect::Builder<LevelController>& b) {
    using L = LevelController;
    b.tuning("StageBaseDuration", &L::StageBaseDuration)
        .field("DifficultModificatorValue", &L::DifficultModificatorValue)
        .get("CurrentDifficultMod", [](L& l) { return l.CurrentDifficultMod(); })
        .field("SpecialModificator", &L::SpecialModificator)
        .tuning("SpecialStageDelay", &L::SpecialStageDelay)
        .tuning("SpecialStageDuration", &L::SpecialStageDuration)
        .tuning("TimeSmooth", &L::TimeSmooth)
        .tuning("difficultSteps", &L::difficultSteps)
        .field("currentDiffStep", &L::currentDiffStep)
        .field("CurrentDifficultStage", &L::CurrentDifficultStage)
        .field("CurrentDifficultCoef", &L::CurrentDifficultCoef)
        .field("MOD_Monster", &L::MOD_Monster)
        .field("currentDifAmount", &L::currentDifAmount)
        .field("countBaseStages", &L::countBaseStages)
        .field("background", &L::background)
        .tuning("weatherCooldown", &L::weatherCooldown)
        .field("fansAvatar", &L::fansAvatar)
        .field("durationBonusFaith", &L::durationBonusFaith)
        .field("profitBonusFaith", &L::profitBonusFaith)
        .field("isStep", &L::isStep)
        .field("tickStep", &L::tickStep)
        .field("IsDream", &L::IsDream)
        .field("isDayTime", &L::isDayTime)
        .field("ExtraFaith", &L::ExtraFaith)
        .get("isRunning", [](L& l) { return l.isRunning; })
        .op("StartLevel", &L::StartLevel)
        .op("RiseDifficult", &L::RiseDifficult)
        .op("ModIndex", &L::ModIndex)
        .op("GameOver", &L::GameOver)
        .op("AirShipGo", &L::AirShipGo)
        .op("Difficult", +[] { Instance()->StartRoutine(Instance()->Difficult()); })
        .op("Special", +[] { Instance()->StartRoutine(Instance()->Special()); })
        .op("AirShip", +[] { Instance()->StartRoutine(Instance()->AirShip()); })
        .op("Weather", +[] { Instance()->StartRoutine(Instance()->Weather()); });
}

// True only while the tutorial is unfinished and stands at exactly this stage, so a SetStage
// behind it cannot fire from another stage.
static bool TutorialAt(int stage) {
    return !MainGameManager::Instance()->isTutorialPassed && TutorialManager::Instance()->currentTutorialStage == stage;
}

// Leftover houses go first, then the run's counters are reset, then the first houses and the
// timers start, and RiseDifficult opens the first stage. Values that survive a sleep, such as
// durationBonusFaith and currentDiffStep, are not reset here because GameOver decides on them.
void LevelController::StartLevel() {
    for (auto& house : currentTown) {
        if (!house) continue;
        house->ClearPoint();
        Current().scene.Destroy(house->object());
    }
    auto* main = MainGameManager::Instance();
    auto* ui = UIManager::Instance();
    CurrentDifficultStage = main->savedStages;
    ui->SetStage(currentDifAmount, CurrentDifficultStage);
    UpgradeManager::Instance()->CheckUpgrades();
    MOD_Monster = 0;
    SoundManager::Instance()->ToggleBackgroundTheme(true);
    SkillsManager::Instance()->InitSkills();
    // Must be empty before CreateBuilding, or the destroyed houses would still count against
    // HouseCurrentLimit.
    currentTown.clear();
    // Has to be false before the routines start: the income and building loops end when they see
    // it set.
    isGameOver = false;
    isRunning = true;
    peopleCount = 0;
    faithBank = 0;
    currentAngle = 0;
    WeatherCoef = 0;
    profitBonusFaith = 1;
    main->SetFaith(0);
    ExtraFaith = 0;
    main->FaithBonusAmount = 0;
    ShowIndicator(0);
    if (tryAgain) tryAgain->SetActive(false);
    TurnPlatform(0);
    CreateBuilding();
    CurrentZone = CurrentAngleZone::A;
    StartRoutine(Weather());
    StartRoutine(CityBuilding());
    StartRoutine(FaithBankStep());
    // RiseDifficult reads this flag below, so a run opens with the daytime branch and its stage
    // number goes up by one at once.
    isDayTime = true;
    EnemySpawnController::Instance()->ActivateEnemies();
    ui->ToggleDream(false);
    DifficultModificatorValue = DifficultModificatorValue * DifficultModificatorValue;
    RiseDifficult();
    if (fansAvatar) fansAvatar->SetActive(FansBonus > 0);
    StartRoutine(AirShip());
    if (TutorialAt(3)) TutorialManager::Instance()->SetStage();
}

// The wrap is done on reading, so currentDiffStep can stand one past the end between calls. With
// four steps the indices run 0, 1, 2, 3, 0; an empty list gives 0.
int LevelController::ModIndex() {
    if (difficultSteps.empty()) return 0;
    if (currentDiffStep >= int(difficultSteps.size())) currentDiffStep = 0;
    return difficultSteps[size_t(currentDiffStep)];
}

// Runs at each change of stage: it books the reward, raises the difficulty, then starts the next
// timer. With SpecialStageDelay 4, k = 0, 1 and 2 start Difficult and k = 3 starts Special. From
// then on the count stays past the limit, so each later call leads to another Special until
// GameOver sets it back to 0.
void LevelController::RiseDifficult() {
    const int k = countBaseStages;
    const float s = DifficultModificatorValue;
    const float P = float(PeopleBonusPerSec);
    auto* ui = UIManager::Instance();
    if (isDayTime) {
        SpecialModificator = float(ModIndex());
        SoundManager::Instance()->DangerSound(k);
        currentDiffStep += 1;
        CurrentDifficultStage += 1;
        // k still holds the count before this call, so by day the coefficient rises at k = 0 and 2
        // but not at 1 or 3.
        if (k % 2 == 0) CurrentDifficultCoef += s;
        durationBonusFaith += s;
        // With profitBonusFaith 1, durationBonusFaith 1.5 after the raise and P 20 this adds 1 *
        // 30 * 8 = 240. After a loss PeopleBonusPerSec is 0, so the call from StartLevel adds
        // nothing.
        amounts::AddTo(ExtraFaith, engine::RoundToInt(profitBonusFaith * (durationBonusFaith * P) * 8.f));
        ui->SetStage(currentDifAmount, CurrentDifficultStage);
        currentDifAmount = 0;
    } else {
        // By night the profit factor grows before it is used: with s 0.5 it goes from 1 to 1.5,
        // and the same 30 then gives 1.5 * 30 * 4 = 180.
        profitBonusFaith += s;
        amounts::AddTo(ExtraFaith, engine::RoundToInt(profitBonusFaith * (durationBonusFaith * P) * 4.f));
        CurrentDifficultCoef += s;
    }
    countBaseStages = k + 1;
    if (k + 1 < SpecialStageDelay) {
        // MOD_Monster stops at 10, while SpecialModificator keeps the full step.
        MOD_Monster = std::min(SpecialModificator, 10.f);
        StartRoutine(Difficult());
        return;
    }
    // Entries 2 and 3 are read whatever the array's length; a short array counts as zero there.
    auto step = [&](size_t i) { return i < difficultSteps.size() ? difficultSteps[i] : 0; };
    float v;
    // The flag still tells which kind of stage has just ended: coming from day the night scene is
    // switched on, coming from night it was switched on earlier. It is cleared only after this
    // test.
    if (isDayTime) {
        if (background) background->SetActive(true);
        ui->ToggleDream(true);
        v = float(step(2));
    } else {
        v = float(step(3));
    }
    SpecialModificator = v;
    MOD_Monster = std::min(v, 10.f);
    isDayTime = false;
    StartRoutine(Special());
}

engine::Routine LevelController::Difficult() {
    currentDifAmount = 0;
    isDayTime = true;
    UIManager::Instance()->SetStage(0, CurrentDifficultStage);
    isStep = true;
    // Update adds this once per call, so the progress reaches 1 over the stage when TimeSmooth
    // equals the time between updates: 50 seconds and 0.02 give 0.0004, and 2500 updates at 50 a
    // second make 1.
    tickStep = (1.f / StageBaseDuration) * TimeSmooth;
    // The stage is waited out in two halves so that the duration bonus grows at its middle; a run
    // that ends earlier does not get it.
    co_await Wait(StageBaseDuration * 0.5f);
    durationBonusFaith += DifficultModificatorValue;
    co_await Wait(StageBaseDuration * 0.5f);
    isStep = false;
    if (TutorialAt(6)) TutorialManager::Instance()->SetStage();
    SpecializationManager::Instance()->OpenWindow();
}

engine::Routine LevelController::Special() {
    co_await Wait(SpecialStageDuration);
    RiseDifficult();
}

// The tutorial is asked about again after the first wait, since it can move on meanwhile. With
// StageBaseDuration 60 the ship comes after 120 seconds, or after 60 during the tutorial, where it
// also stays 5 seconds longer with a SetStage in between.
engine::Routine LevelController::AirShip() {
    auto tutorialOver = [] {
        return MainGameManager::Instance()->isTutorialPassed || TutorialManager::Instance()->currentTutorialStage > 7;
    };
    const bool over = tutorialOver();
    co_await Wait(over ? 2.f * StageBaseDuration : StageBaseDuration);
    AirShipManager::Instance()->Activate();
    if (tutorialOver()) {
        co_await Wait(30);
    } else {
        co_await Wait(5);
        TutorialManager::Instance()->SetStage();
        co_await Wait(30);
    }
    AirShipManager::Instance()->StopAirship();
}

engine::Routine LevelController::Weather() {
    co_await Wait(weatherCooldown);
    if (!isGameOver) WeatherController::Instance()->SetWeather();
}

void LevelController::AirShipGo() { StartRoutine(AirShip()); }

// Ends a run by sleep (true) or by loss (false). The clearing is largely shared; at the last
// branch a sleep keeps the stage, difficulty and income rate for the next run, while a loss resets
// them.
void LevelController::GameOver(bool isSleep) {
    // Only the first end counts: later calls (another wait of the fallen main house, a stray
    // call from the menu) would hand out the result and its bonus a second time.
    if (!isRunning) return;
    isRunning = false;
    isGameOver = true;
    // The fall is drawn from the city as it stood, before the rules below clear it.
    if (!isSleep) LossAnimation::Instance()->CaptureCity();
    DefenceManager::Instance()->ToggleDefence(false, false);
    auto* enemies = EnemySpawnController::Instance();
    enemies->ClearMonsters();
    enemies->StopEnemies();
    WeatherController::Instance()->StopWeather();
    SkillsManager::Instance()->StopSkills();
    // A run that ends under the card window takes the window with it and lets time run again;
    // no card of the dead run may start a stage.
    if (auto* cards = SpecializationManager::Instance(); cards->isOpen()) {
        cards->SpecWindow->SetActive(false);
        MainGameManager::Instance()->TimeStart();
    }
    auto* ui = UIManager::Instance();
    ui->CloseAll();
    ui->ToggleMenuMain(true);
    // Ends the stage, income, building and airship timers, so none of them can act on the cleared
    // city.
    StopAllRoutines();
    InputManager::Instance()->isTapped = false;
    if (mainHouse) {
        mainHouse->StopGameOverWaits();
        mainHouse->RebuildFast();
    }
    for (auto& house : currentTown) {
        if (!house) continue;
        house->ClearPoint();
        Current().scene.Destroy(house->object());
    }
    isStep = false;
    MOD_Monster = 0;
    auto* main = MainGameManager::Instance();
    // Stored before the loss branch zeroes CurrentDifficultStage; StartLevel reads it back.
    main->savedStages = CurrentDifficultStage;
    countBaseStages = 0;
    currentTown.clear();
    peopleCount = 0;
    faithBank = 0;
    currentAngle = 0;
    WeatherCoef = 0;
    // The rewards RiseDifficult gathered during the run are handed over here in one sum.
    main->FaithBonusAmount = ExtraFaith;
    main->SetFaith(0);
    AirShipManager::Instance()->StopAirship();
    ShowIndicator(0);
    TurnPlatform(0);
    profitBonusFaith = 1;
    if (background) background->SetActive(false);
    if (isSleep) {
        IsDream = true;
    } else {
        CurrentDifficultStage = 0;
        CurrentDifficultCoef = 0;
        DreamManager::Instance()->SessionStop();
        PeopleBonusPerSec = 0;
        IsDream = false;
        SpecializationManager::Instance()->ResetSpecs();
        durationBonusFaith = 1;
        profitBonusFaith = 1;
        currentDiffStep = 0;
    }
    CurrentZone = CurrentAngleZone::A;
    if (fansAvatar) fansAvatar->SetActive(false);
    if (tryAgain) tryAgain->SetActive(true);
    ui->ToggleDream(false);
    ui->ToggleResources(true, true, isSleep);
}
