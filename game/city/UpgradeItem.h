#pragma once
// One row of the upgrade menu: what the upgrade does, its level, the price of the next level and
// the buy button. The row finds its parts by child name, so any copy of the row template works.
#include <string>

#include "engine/ui/Ui.h"
#include "game/city/UpgradeProfile.h"
#include "game/core/Singleton.h"

class UpgradeItem : public engine::Behaviour<UpgradeItem> {
public:
    static void Reflect(engine::reflect::Builder<UpgradeItem>& b);

    engine::Ref<engine::Label> description, level, cost;
    engine::Ref<engine::Button> Upgrade;
    engine::Ref<engine::UiImage> upgradeImage;
    std::string faith = "icon_faith";       // sprite
    std::string crystalls = "icon_crystal"; // sprite
    UpgradeProfile* profile = nullptr;

    // Finds the parts: "description", "level", "cost", "Upgrade" (the button), "upgradeImage".
    void Awake() override;
    // The refused price flashes for a moment.
    void Update() override;

    void Init(UpgradeProfile* _profile);
    int CheckCost();
    void BuyUpgrade();

    // Seconds left of the refused price's flash; 0 when it shows plainly.
    float refusedFlash = 0;

private:
    void Refuse();
    engine::Color costColor_{};
};
