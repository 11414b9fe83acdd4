#pragma once
// What the game itself can reach in each member of the record. A record from an older or
// retuned game, or one edited by hand, is brought inside these limits before it is used, so a
// number the game never makes can't freeze a loop or overflow a sum.
#include <string>
#include <vector>

#include "game/persistence/PlayerParams.h"

struct RecordLimits {
    int maxAge = 3;                  // the highest AgeIndex of the eras
    int maxUpgradesBought = 200;     // every upgrade at its last era's limit
    int maxUpgradeLevel[10] = {};    // per UpgradeType, the largest era limit
    int maxSkin = 64;                // skin, platform and city skin ids
    int maxTutorialStage = 16;
    int maxDailyReward = 7;
};

// The highest stage a run can reach; a record that claims more is brought to it.
inline constexpr int kMaxStage = 100000;
// Bonuses and coefficients stay far below anything that overflows what they multiply.
inline constexpr float kMaxBonus = 1e6f;

// Brings each member inside its limits; returns one line per member it changed.
std::vector<std::string> ClampToLimits(PlayerParams& record, const RecordLimits& limits);

// The limits of the scene that is running (its eras and upgrade profiles).
RecordLimits SceneRecordLimits();
