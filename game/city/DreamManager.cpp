#include "game/city/DreamManager.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "game/core/Amounts.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/ui/UIManager.h"

using engine::Current;

void DreamManager::Reflect(engine::reflect::Builder<DreamManager>& b) {
    using D = DreamManager;
    b.tuning("CtulhuTime", &D::CtulhuTime)
        .get("MinutesAsleep", [](D& d) { return d.MinutesAsleep(); })
        .get("BonusNow", [](D& d) { return d.BonusNow(); })
        .get("InGameCountLeft", [](D& d) { return d.InGameCountLeft(); })
        .op("StartDreaming", &D::StartDreaming)
        .op("CheckBonusTime", &D::CheckBonusTime)
        .op("BonusValue", &D::BonusValue)
        .op("CheckCtulhu", &D::CheckCtulhu)
        .op("InGameCount", +[] {
            auto* d = Instance();
            d->count_ = d->StartRoutine(d->InGameCount());
        })
        .op("SessionStop", &D::SessionStop);
}

namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

int64_t NowMs() { return int64_t(std::floor(Current().device.Now().secondsOfDay * 1000.0)); }

}  // namespace

int DreamManager::MinutesAsleep() const {
    int64_t d = NowMs() - MainGameManager::Instance()->StartDreaming.count();
    if (d < 0) d += kDayMs;  // the night crossed midnight
    return int(d / 60000);
}

void DreamManager::StartDreaming() {
    auto* level = LevelController::Instance();
    // Only a run in its night can go to sleep: a stray press after the run ended would pay nothing.
    if (!level->isRunning) return;
    MainGameManager::Instance()->StartDreaming = std::chrono::milliseconds(NowMs());
    level->GameOver(true);
    UIManager::Instance()->ToggleNight(true);
    StopRoutine(count_);
    count_ = StartRoutine(InGameCount());
}

engine::Routine DreamManager::InGameCount() {
    countDue_ = Current().time.time + kInGameWait;
    co_await engine::Wait(kInGameWait);
    // A run started meanwhile keeps the screen: the night is tested when it is over (a lost
    // run has ended the night by then, a new sleep has started a count of its own).
    while (LevelController::Instance()->isRunning) co_await engine::Wait(1);
    countDue_ = -1;
    CheckBonusTime();
}

float DreamManager::InGameCountLeft() const {
    if (countDue_ < 0) return -1;
    return float(std::max(0.0, countDue_ - Current().time.time));
}

void DreamManager::CheckBonusTime() {
    if (!LevelController::Instance()->IsDream) return;
    if (MinutesAsleep() >= kMinMinutes) BonusValue();
}

int DreamManager::ComputeBonus() const {
    const float m = float(std::min(MinutesAsleep(), CtulhuTime));
    // Left to right in single precision.
    float v = m * float(LevelController::Instance()->PeopleBonusPerSec);
    v = v * 60.f;
    v = v * 0.05f;
    // Halves to even, as every rounding; a bonus past the int range stops at its end.
    const double r = std::fabs(std::nearbyint(double(v)));
    return amounts::Clamp(r >= 4e18 ? int64_t(4e18) : int64_t(r));
}

int DreamManager::BonusNow() const {
    if (!LevelController::Instance()->IsDream || MinutesAsleep() < kMinMinutes) return 0;
    return ComputeBonus();
}

void DreamManager::BonusValue() {
    auto* main = MainGameManager::Instance();
    auto* level = LevelController::Instance();
    main->FaithBonusAmount = ComputeBonus();
    auto* ui = UIManager::Instance();
    ui->ToggleResources(true, false, true);
    level->PeopleBonusPerSec = 0;
    level->IsDream = false;
    StopRoutine(count_);
    countDue_ = -1;
    ui->ToggleNight(false);
}

bool DreamManager::CheckCtulhu() { return MinutesAsleep() <= CtulhuTime; }

void DreamManager::SessionStop() {
    StopAllRoutines();
    countDue_ = -1;
    // A run lost while the city slept ends its night: the day scene comes back with it.
    auto* ui = UIManager::Instance();
    if (ui->starShine && ui->starShine->activeSelf()) ui->ToggleNight(false);
}
