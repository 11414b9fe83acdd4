// The record's limits as the running scene's eras and upgrade profiles set them.
#include <algorithm>

#include "game/city/UpgradeManager.h"
#include "game/city/UpgradeProfile.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/RecordLimits.h"

// Collects the record's upper bounds from the managers that exist: the highest era index in the
// age pool, then a level cap per upgrade type and the sum over the profiles. A missing manager
// leaves the defaults of RecordLimits, except that the level caps become 100.
RecordLimits SceneRecordLimits() {
    RecordLimits l;
    if (MainGameManager::Exists()) {
        int maxAge = 0;
        for (AgeProfile* a : MainGameManager::Instance()->agePool)
            if (a) maxAge = std::max(maxAge, a->AgeIndex);
        l.maxAge = maxAge;
    }
    if (UpgradeManager::Exists()) {
        int total = 0;
        for (UpgradeProfile* p : UpgradeManager::Instance()->profilesPool) {
            if (!p) continue;
            // The larger of MaxLevel and the entries of MaxLevels counts: 3 with {2, 5} gives 5.
            int top = p->MaxLevel;
            for (int m : p->MaxLevels) top = std::max(top, m);
            int i = static_cast<int>(p->upgradeType);
            if (i >= 0 && i < 10) l.maxUpgradeLevel[i] = std::max(l.maxUpgradeLevel[i], top);
            // The total adds up even where the cap above keeps only the highest: two profiles of
            // one type with tops 3 and 5 add 8.
            total += top;
        }
        l.maxUpgradesBought = total;
    } else {
        std::fill(std::begin(l.maxUpgradeLevel), std::end(l.maxUpgradeLevel), 100);
    }
    return l;
}
