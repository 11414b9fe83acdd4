#pragma once
// Game-wide state for the life of the app: currencies, era, difficulty, records, start-up and loading.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/Singleton.h"
#include "game/persistence/PlayerParams.h"
#include "services/Analytics.h"

class MainGameManager : public Singleton<MainGameManager> {
public:
    static void Reflect(engine::reflect::Builder<MainGameManager>& b);

    AgeProfile* CurrentAge = nullptr;
    int UpgradeCount = 0;
    int faithAmount = 0;
    int crystallsAmount = 0;
    DifficultMode difficultMode = DifficultMode::Normal;
    AgeProfile* startAge = nullptr;        // editor
    bool needMoreFaith = false;            // editor
    int CheatFaith = 0;                    // editor
    float Normal = 1;                      // editor
    float Hard = 1;                        // editor
    float Nightmare = 1;                   // editor
    std::vector<AgeProfile*> agePool;      // editor
    TimeSpan StartDreaming{0};
    int FaithBonusAmount = 0;
    int CrystallsPerSession = 0;
    int FaithPerSession = 0;
    bool isAdsAllowed = false;
    int NoralHigh = 0;
    int HardHigh = 0;
    int NightmareHigh = 0;
    int savedStages = 0;
    int currentHigh = 0;
    bool isRated = false;
    bool isTutorialPassed = false;
    bool isGDPC = false;
    bool isGDPCAccepted = false;
    bool isTimeStopped = false;
    engine::Ref<engine::Object> loadingScreen;  // editor
    services::Analytics analytics;

    int CurrentFaithAmount() const { return faithAmount; }
    int CurrentCrystallsAmount() const { return crystallsAmount; }

    // Start-up chain: sign in, read the cloud or the local file, then Load.
    void Start() override;
    // Spreads a record (or, with none, the first-run defaults) over every manager.
    void Load(const PlayerParams* Params);
    void InitGame();
    void SetFaith(int count);
    void SetCrystalls(int count);
    void SetNewAge(AgeProfile* profile);
    void SetDifficlut(int num);
    void TimeStop();
    void TimeStart();
    void Save();
    void CheckReward();
    void CheckHigh();
    void GetDoubleBonus();

    // True while Load is restoring: saves then write nothing.
    bool isLoading() const { return loading_; }

private:
    void LoadRecord(const PlayerParams& p);
    void LoadFirstRun();
    bool loading_ = false;
};
