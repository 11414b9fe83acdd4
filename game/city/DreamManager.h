#pragma once
// The night: sending the city to sleep, and paying for the time away.
//
// The time asleep is the whole minutes since `MainGameManager.StartDreaming` (a time of day; a
// present time of day earlier than it means the night crossed midnight). Fewer than four pay
// nothing and the city sleeps on; a night pays for at most `CtulhuTime` minutes.
#include "game/core/Singleton.h"

class DreamManager : public Singleton<DreamManager> {
public:
    static void Reflect(engine::reflect::Builder<DreamManager>& b);

    int CtulhuTime = 60;  // editor, minutes

    // The shortest night that pays, and the game time after which a night in an open game is tested.
    static constexpr int kMinMinutes = 4;
    static constexpr float kInGameWait = 245.f;

    void StartDreaming();
    void CheckBonusTime();
    void BonusValue();
    bool CheckCtulhu();
    engine::Routine InGameCount();
    void SessionStop();

    // Whole minutes from StartDreaming to now.
    int MinutesAsleep() const;
    // The bonus a night would pay now (what BonusValue would hand out), 0 when awake or too short.
    int BonusNow() const;
    // Game seconds left before the open game tests the night; -1 when no test waits.
    float InGameCountLeft() const;

private:
    int ComputeBonus() const;
    engine::RoutineHandle count_{};
    double countDue_ = -1;
};
