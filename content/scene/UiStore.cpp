// The upgrade menu and the shop (large windows under the counters), the daily reward calendar and the
// customization window. Their rows and cells are filled by their own managers.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "engine/ui/UiScrollList.h"
#include "game/city/UpgradeItem.h"
#include "game/city/UpgradeManager.h"
#include "game/core/MainGameManager.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace content {

using namespace content::ui;

namespace {

UIManager* Ui() { return UIManager::Instance(); }
void Tap() { SoundManager::Instance()->TapSound(); }

// A window below the counters, as wide as the screen allows.
Object& LargeWindow(const std::string& name, Object& hud) { return Modal(name, hud, {1200, 570}, {0, 62}); }

// The row template: what the upgrade does, its level, and the buy button with the price and its currency.
Object& UpgradeRowTemplate() {
    Object& row = engine::Current().scene.CreateTemplate("UpgradeRow");
    MakeRect(row, kTop, kTop, {0, 0}, {1100, 66});
    Picture(row, "panel_dark", true);
    Text("description", row, "", Style(28, kLight, engine::TextAlign::Left, false, true), kLeft, {22, 0}, {640, 58});
    Words("levelCaption", row, "Level", "Уровень", Style(22, kMuted, engine::TextAlign::Right), kLeft, {670, 0}, {130, 40});
    Text("level", row, "", Style(30, kGold, engine::TextAlign::Center, true), kLeft, {806, 0}, {70, 50});
    Object& buy = Button("Upgrade", row, "button_green", kRight, {-10, 0}, {200, 56}, {});
    Text("cost", buy, "", Style(28, kLight, engine::TextAlign::Right, true), kLeft, {10, -2}, {130, 46});
    Picture("upgradeImage", buy, "icon_faith", kRight, {-12, 0}, {40, 40});
    row.AddComponent<UpgradeItem>();
    return row;
}

void BuildUpgradePanel(Object& hud) {
    auto* upgrades = UpgradeManager::Instance();
    Object& window = LargeWindow("UpgradePanel", hud);
    Ui()->UpgradePanel.reset(window.parent());
    Title("UpgradesTitle", window, "Upgrades", "Улучшения");
    CloseButton("UpgradesCloseButton", window, [] {
        Tap();
        Ui()->ToogleUpgradeMenu(false);
        Ui()->ToggleMenuMain(true);
    });
    // The era: its name, the progress towards the next one and the button that moves to it.
    Object& era = Picture("EraPlate", window, "panel_dark", kTop, {-170, 100}, {760, 76}, true);
    upgrades->currentAge.reset(&Text("currentAge", era, "", Style(30, kGold, engine::TextAlign::Left, true), kLeft, {20, 0}, {260, 50}));
    Object& bar = Picture("AgeBar", era, "bar_bg", kRight, {-20, 0}, {420, 30}, true);
    auto& fill = Picture(Box("ageValue", bar, kLeft, {3, 0}, {414, 24}), "bar_fill", true);
    fill.filled = true;
    fill.fillAmount = 0;
    upgrades->ageValue.reset(&fill);
    Object& ageUp = Button("AgeUpButton", window, "button_green", kTop, {410, 96}, {300, 88}, [] {
        Tap();
        UpgradeManager::Instance()->NewAge();
    });
    ageUp.GetComponent<engine::Button>()->interactable = false;  // usable once enough upgrades are bought
    upgrades->AgeUp.reset(ageUp.GetComponent<engine::Button>());
    LocalizationManager::Instance()->changeAge.reset(&Caption(ageUp, 32));
    Object& list = Picture("UpgradeList", window, "panel_dark", kBottom, {0, -24}, {1140, 340}, true);
    auto& scroll = list.AddComponent<engine::UiScrollList>();
    Object& row = UpgradeRowTemplate();
    scroll.SetRowTemplate(row);
    upgrades->upgradeParent.reset(&list);
    upgrades->upgradePrefab.reset(&row);
}

void BuildShopPanel(Object& hud) {
    Object& window = LargeWindow("ShopPanel", hud);
    Ui()->ShopPanel.reset(window.parent());
    Title("ShopTitle", window, "Shop", "Магазин");
    CloseButton("ShopCloseButton", window, [] {
        Tap();
        Ui()->OpenShop(false);
        Ui()->ToggleMenuMain(true);
    });
    Picture("StuffHolder", window, "panel_dark", kBottom, {0, -24}, {1140, 430}, true);
}

void BuildDailyRewardPanel(Object& hud) {
    auto* loc = LocalizationManager::Instance();
    Object& window = Modal("DailyRewardPanel", hud, {1200, 540}, {0, 40});
    Ui()->DailyRewardPanel.reset(window.parent());
    Title("DailyRewardTitle", window, "Daily reward", "Награда дня");
    CloseButton("DailyRewardCloseButton", window, [] {
        MainGameManager::Instance()->TimeStart();
        Ui()->ToggleDailyReward(false);
        Ui()->CloseAll();
        Ui()->ToggleMenuMain(true);
    });
    LocalizationManager::LabelRef LocalizationManager::*days[] = {&LocalizationManager::Day1, &LocalizationManager::Day2, &LocalizationManager::Day3,
                                                                  &LocalizationManager::Day4, &LocalizationManager::Day5, &LocalizationManager::Day6,
                                                                  &LocalizationManager::Day7};
    LocalizationManager::LabelRef LocalizationManager::*rewards[] = {
        &LocalizationManager::Day1reward, &LocalizationManager::Day2reward, &LocalizationManager::Day3reward, &LocalizationManager::Day4reward,
        &LocalizationManager::Day5reward, &LocalizationManager::Day6reward, &LocalizationManager::Day7reward};
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i + 1);
        Object& cell = Picture("DailyCell" + n, window, "daily_cell_blue", kTop, {float(i - 3) * 162.f, 104}, {150, 250}, true);
        (loc->*days[i]).reset(&Text("Day" + n, cell, "", Style(28, kLight, engine::TextAlign::Center, true), kTop, {0, 12}, {136, 40}));
        Picture("DailyIcon" + n, cell, i == 6 ? "daily_chest" : "daily_" + n, kCentre, {0, 0}, {104, 104});
        (loc->*rewards[i]).reset(&Text("Day" + n + "reward", cell, "", Style(24, kGold, engine::TextAlign::Center, true), kBottom, {0, -14}, {140, 40}));
        Object& fade = Fill("Fade", cell);
        Picture(fade, "").color = {0.05f, 0.04f, 0.1f, 0.55f};
        fade.SetActive(false);
    }
    Object& take = Button("TakeRewardButton", window, "button_green", kBottom, {0, -30}, {420, 100},
                          [] { DailyRewardManager::Instance()->GetReward(); });
    take.GetComponent<engine::Button>()->interactable = false;  // the calendar makes it usable when a reward is due
    loc->TakeReward.reset(&Caption(take, 34));
}

void BuildCustomizationPanel(Object& hud) {
    Object& window = Modal("CustomizationPanel", hud, {1000, 560}, {0, 52});
    LocalizationManager::Instance()->HowWould.reset(&Title("HowWouldTitle", window));
    CloseButton("CustomizationCloseButton", window, [panel = window.parent()] {
        Tap();
        panel->SetActive(false);
    });
    for (int i = 0; i < 3; ++i)
        Picture("SkinSelector" + std::to_string(i), window, "panel_dark", kCentre, {float(i - 1) * 310.f, 30}, {280, 330}, true);
}

}  // namespace

void BuildStorePanels(Object& hud) {
    BuildUpgradePanel(hud);
    BuildShopPanel(hud);
}

void BuildRewardWindows(Object& hud) {
    BuildDailyRewardPanel(hud);
    BuildCustomizationPanel(hud);
}

}  // namespace content
