// The upgrade menu and the shop (large windows under the counters), the daily reward calendar, the
// customization window and the shop's not-enough window. Their rows and cells are filled by their
// own managers.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "engine/ui/UiScrollList.h"
#include "game/city/UpgradeItem.h"
#include "game/city/UpgradeManager.h"
#include "game/core/MainGameManager.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/ShopController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace content {

using namespace content::ui;
using engine::Current;

namespace {

UIManager* Ui() { return UIManager::Instance(); }
void Tap() { SoundManager::Instance()->TapSound(); }

// Y runs downwards in these anchors: 1 is the bottom edge, so {0, 1} is the bottom left corner.
constexpr Vec2 kBottomRight{1, 1};
constexpr Vec2 kBottomLeft{0, 1};

// A window below the counters, as wide as the screen allows.
Object& LargeWindow(const std::string& name, Object& hud) { return Modal(name, hud, {1200, 570}, {0, 62}); }

// The row template: what the upgrade does, its level, and the buy button with the price and its currency.
Object& UpgradeRowTemplate() {
    Object& row = engine::Current().scene.CreateTemplate("UpgradeRow");
    // The columns share the 1100 units of width without touching: the description ends at 22 + 640
    // = 662, the level caption runs from 670 to 800 and the level from 806 to 876. Widen one and
    // the next must move. UpgradeItem goes on last, when the parts already exist.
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

// Builds the era plate and the upgrade list and hands their live parts to UpgradeManager. The
// panel kept in UIManager is the window's parent, the cover behind it, so switching it takes the
// cover and the window together. UIManager, UpgradeManager and LocalizationManager must exist
// before this runs.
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
    // The fill is inset by 3 on each side of the bar: 414 + 2 * 3 = 420 wide and 24 + 2 * 3 = 30
    // high. It starts at 0, an empty bar, and ageValue is the handle that moves it later.
    auto& fill = Picture(Box("ageValue", bar, kLeft, {3, 0}, {414, 24}), "bar_fill", true);
    fill.filled = true;
    fill.fillAmount = 0;
    upgrades->ageValue.reset(&fill);
    // The tutorial's arrows look this button up by the name AgeUpButton, so a new name here needs
    // the same change in the stage table.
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
    // The scroll list and the manager get the same template object, and the list itself is the
    // parent for the rows. A change to the template therefore reaches both users.
    scroll.SetRowTemplate(row);
    upgrades->upgradeParent.reset(&list);
    upgrades->upgradePrefab.reset(&row);
}

// One offer's row, copied for every offer of the list on screen; the row finds its parts by name.
void BuildShopRowTemplate() {
    Object& row = Current().scene.CreateTemplate("ShopRow");
    auto& r = row.AddComponent<engine::UiRect>();
    // Anchor and pivot both sit at the top centre, so a row's y offset is the distance of its top
    // edge from the top of its parent.
    r.anchor = r.pivot = {0.5f, 0};
    r.size = {1100, 86};
    Picture(row, "panel", true);
    row.AddComponent<StoreStuffItem>();
    Picture("Icon", row, "", kLeft, {16, 0}, {68, 68});
    Text("Description", row, "", Style(28, kInk, engine::TextAlign::Left), kLeft, {100, 0}, {740, 70});
    Object& buy = Button("BuyButton", row, "button_green", kRight, {-10, 0}, {220, 80}, {});
    // With the pivot on its right edge the button ends 10 units inside the row: it spans 870 to
    // 1090 of 1100. The description ends at 100 + 740 = 840, which leaves 30 between them.
    buy.GetComponent<engine::UiRect>()->pivot = {1, 0.5f};
    Glyph(buy, "icon_crystal", 40, 14);
    Caption(buy, 30, 50);
    // Here the controller holds the template, while the upgrade panel gives its own to the scroll
    // list as well.
    ShopController::Instance()->rowTemplate.reset(&row);
}

// Builds the close button, the four category buttons and the holder for the offers, then the row
// template. ShopController and UIManager must exist first, because the parts are registered with
// them on the way.
void BuildShopPanel(Object& hud) {
    auto* shop = ShopController::Instance();
    Object& window = LargeWindow("ShopPanel", hud);
    Ui()->ShopPanel.reset(window.parent());
    Title("ShopTitle", window, "Shop", "Магазин");
    Object& close = CloseButton("ShopCloseButton", window, [] {
        Tap();
        Ui()->OpenShop(false);
        Ui()->ToggleMenuMain(true);
    });
    shop->bckBtn.reset(&close);
    // The category buttons; their numbers are SetCategory's, not the offers' categories.
    struct Category {
        const char *en, *ru, *icon;
    };
    // The position in this table is the number passed to SetCategory, so reordering the entries
    // changes what the buttons open. The tutorial also points at ShopCategory0 and ShopCategory1
    // by name.
    const Category categories[4] = {{"Specials", "Акции", "shop_gift"},
                                    {"Skins", "Облик", "shop_skins"},
                                    {"Crystals", "Кристаллы", "icon_crystal"},
                                    {"Faith", "Вера", "icon_faith"}};
    // The centres land at -420, -140, 140 and 420. With a width of 264 and a step of 280 there are
    // 16 units between neighbours. The first button starts red and the rest blue. The handler
    // copies i, since the loop variable is gone by the time of a click.
    for (int i = 0; i < 4; ++i) {
        Object& b = Button("ShopCategory" + std::to_string(i), window, i == 0 ? "button_red" : "button_blue", kTop,
                           {float(i) * 280.f - 420.f, 100}, {264, 80}, [i] {
                               Tap();
                               ShopController::Instance()->SetCategory(i);
                           });
        Glyph(b, categories[i].icon, 52, 18);
        Caption(b, categories[i].en, categories[i].ru, 30, 76);
    }
    Object& frame = Picture("StuffFrame", window, "panel_dark", kBottom, {0, -24}, {1140, 370}, true);
    // The holder is 20 smaller than the frame both ways, which leaves a margin of 10 on every side
    // for the rows.
    Object& holder = Box("StuffHolder", frame, kCentre, {0, 0}, {1120, 350});
    holder.AddComponent<engine::UiScrollList>();
    shop->StuffHolder.reset(&holder);
    BuildShopRowTemplate();
}

// Builds seven day cells and the button that takes the reward. A cell's texts go to
// LocalizationManager and its RewardItem to DailyRewardManager, so both must exist, as must
// UIManager.
void BuildDailyRewardPanel(Object& hud) {
    auto* loc = LocalizationManager::Instance();
    auto* daily = DailyRewardManager::Instance();
    Object& window = Modal("DailyRewardPanel", hud, {1200, 540}, {0, 40});
    Ui()->DailyRewardPanel.reset(window.parent());
    Title("DailyRewardTitle", window, "Daily reward", "Награда дня");
    // Closing here does more than hide the panel: it first calls TimeStart on the game manager,
    // and it runs CloseAll before the main menu is switched on.
    CloseButton("DailyRewardCloseButton", window, [] {
        MainGameManager::Instance()->TimeStart();
        Ui()->ToggleDailyReward(false);
        Ui()->CloseAll();
        Ui()->ToggleMenuMain(true);
    });
    // Pointers to members let the loop bind a different label field on each pass: days[0] is Day1
    // and days[6] is Day7. Both tables need seven entries in day order, because the loop indexes
    // them with the same i as the cell.
    LocalizationManager::LabelRef LocalizationManager::*days[] = {&LocalizationManager::Day1, &LocalizationManager::Day2, &LocalizationManager::Day3,
                                                                  &LocalizationManager::Day4, &LocalizationManager::Day5, &LocalizationManager::Day6,
                                                                  &LocalizationManager::Day7};
    LocalizationManager::LabelRef LocalizationManager::*rewards[] = {
        &LocalizationManager::Day1reward, &LocalizationManager::Day2reward, &LocalizationManager::Day3reward, &LocalizationManager::Day4reward,
        &LocalizationManager::Day5reward, &LocalizationManager::Day6reward, &LocalizationManager::Day7reward};
    for (int i = 0; i < 7; ++i) {
        // Object names and sprites count from 1 while i counts from 0, so i = 0 makes DailyCell1
        // with the sprite daily_1. The last day takes the chest instead.
        const std::string n = std::to_string(i + 1);
        // Today's cell stands out with a golden frame behind it.
        Object& highlight = Picture("DailyToday" + n, window, "bar_fill", kTop, {float(i - 3) * 162.f, 96}, {166, 266}, true);
        highlight.SetActive(false);
        // The cell is 150 by 250 at y 104 and the highlight 166 by 266 at y 96, so 8 units of gold
        // show on all four sides. The centres run from -486 to 486 in steps of 162, which leaves
        // 12 between two cells.
        Object& cell = Picture("DailyCell" + n, window, "daily_cell_blue", kTop, {float(i - 3) * 162.f, 104}, {150, 250}, true);
        (loc->*days[i]).reset(&Text("Day" + n, cell, "", Style(28, kLight, engine::TextAlign::Center, true), kTop, {0, 12}, {136, 40}));
        Picture("DailyIcon" + n, cell, i == 6 ? "daily_chest" : "daily_" + n, kCentre, {0, 0}, {104, 104});
        // Two lines where the words need them, so a long word takes no smaller type than a short one.
        (loc->*rewards[i]).reset(
            &Text("Day" + n + "reward", cell, "", Style(21, kGold, engine::TextAlign::Center, true, true), kBottom, {0, -6}, {146, 58}));
        // A dark sheet over the whole cell at 55 percent opacity, added after the icon and the
        // texts and switched off until the item needs it.
        Object& fade = Fill("Fade", cell);
        Picture(fade, "").color = {0.05f, 0.04f, 0.1f, 0.55f};
        fade.SetActive(false);
        auto& item = cell.AddComponent<RewardItem>();
        // The highlight is a child of the window, not of the cell, so the item cannot find it
        // below itself and needs this reference.
        item.back.reset(&highlight);
        item.Fade.reset(&fade);
        item.backColor.reset(cell.GetComponent<engine::UiImage>());
        item.blue = "daily_cell_blue";
        item.green = "daily_cell_green";
        // The position in this list is the day minus one. Entries are appended, so building the
        // panel a second time would add seven more.
        daily->rewards.emplace_back(&item);
    }
    Object& take = Button("TakeRewardButton", window, "button_green", kBottom, {0, -30}, {420, 100},
                          [] { DailyRewardManager::Instance()->GetReward(); });
    take.GetComponent<engine::Button>()->interactable = false;  // the calendar makes it usable when a reward is due
    daily->takeButton.reset(take.GetComponent<engine::Button>());
    loc->TakeReward.reset(&Caption(take, 34));
}

// One selector: its kind's name, the preview, the arrow to the pool's next item and the buy button.
SkinItemHolder& BuildSelector(Object& window, int kind) {
    // The kind indexes these tables without a check, so it must be 0, 1 or 2. The English name is
    // also the prefix of the object names, as in SkinNextButton.
    static const char* names[3] = {"Skin", "Platform", "City"};
    static const char* en[3] = {"Background", "Platform", "City"};
    static const char* ru[3] = {"Фон", "Платформа", "Город"};
    const std::string n = names[kind];
    Object& box = Picture(n + "Selector", window, "panel_dark", kCentre, {float(kind - 1) * 310.f, 10}, {290, 340}, true);
    auto& holder = box.AddComponent<SkinItemHolder>();
    Words(n + "Kind", box, en[kind], ru[kind], Style(30, kGold, engine::TextAlign::Center, true), kTop, {0, 12}, {260, 44});
    holder.imageStuff.reset(Picture(n + "Preview", box, "", kTop, {0, 64}, {256, 150}).GetComponent<engine::UiImage>());
    // The holder is looked up at the moment of the click. While this function runs, the
    // controller's reference is not set yet: BuildCustomizationPanel stores it only after the
    // selector is returned.
    auto selector = [kind]() -> SkinItemHolder* {
        auto* shop = ShopController::Instance();
        return kind == 0 ? shop->Skin.get() : kind == 1 ? shop->Platform.get() : shop->City.get();
    };
    Object& next = Button(n + "NextButton", box, "button_blue", kBottomRight, {-14, -14}, {96, 84}, [kind, selector] {
        Tap();
        SkinItemHolder* h = selector();
        // With an empty reference the tap still sounds, but nothing is changed.
        if (!h) return;
        if (kind == 0) h->GetNextSkin();
        else if (kind == 1) h->GetNextPlatform();
        else h->GetNextCity();
    });
    // The pivot in the button's own corner puts it 14 units in from the box's corner. This button
    // and the buy button take 96 + 160 + 2 * 14 = 284 of the box's 290, so only 6 units are free
    // between them.
    next.GetComponent<engine::UiRect>()->pivot = {1, 1};
    Glyph(next, "icon_play", 48);
    Object& buy = Button(n + "BuyButton", box, "button_green", kBottomLeft, {14, -14}, {160, 84}, [kind, selector] {
        Tap();
        if (SkinItemHolder* h = selector()) h->BuyNew(kind);
    });
    buy.GetComponent<engine::UiRect>()->pivot = {0, 1};
    Glyph(buy, "icon_crystal", 40, 12);
    holder.buyBtnText.reset(&Caption(buy, 30, 54));
    holder.buyBtn.reset(&buy);
    // The buy button starts hidden; the holder keeps the reference through which it can be shown.
    buy.SetActive(false);
    return holder;
}

void BuildCustomizationPanel(Object& hud) {
    auto* shop = ShopController::Instance();
    Object& window = Modal("CustomizationPanel", hud, {1000, 560}, {0, 52});
    shop->CustomizationPanel.reset(window.parent());
    LocalizationManager::Instance()->HowWould.reset(&Title("HowWouldTitle", window));
    CloseButton("CustomizationCloseButton", window, [] {
        Tap();
        ShopController::Instance()->OpenCustomization(false);
    });
    // The number must match the field it is stored in, because the click handlers map 0 to Skin, 1
    // to Platform and 2 to City. Swap two and the arrows would act on the wrong holder.
    shop->Skin.reset(&BuildSelector(window, 0));
    shop->Platform.reset(&BuildSelector(window, 1));
    shop->City.reset(&BuildSelector(window, 2));
    Object& apply = Button("CustomizationApplyButton", window, "button_green", kBottom, {0, -20}, {360, 84}, [] {
        Tap();
        ShopController::Instance()->SetSkins();
    });
    Caption(apply, "Apply", "Применить", 34);
    shop->OkCust.reset(apply.GetComponent<engine::Button>());
}

void BuildNotEnoughWindow(Object& hud) {
    Object& window = Modal("NotEnoughPanel", hud, {720, 340}, {0, 20});
    ShopController::Instance()->notEnoughWindow.reset(window.parent());
    Title("NotEnoughTitle", window, "Not enough crystals", "Не хватает кристаллов");
    Words("NotEnoughText", window, "Collect the daily reward or look at the shop's offers.",
          "Забери награду дня или загляни в предложения магазина.", Style(28, kInk, engine::TextAlign::Center, false, true), kTop,
          {0, 110}, {620, 110});
    // The handler keeps the cover's pointer from build time and hides it directly, without asking
    // the controller. This holds because the button lives below that same object.
    Object& ok = Button("NotEnoughCloseButton", window, "button_green", kBottom, {0, -26}, {260, 84}, [panel = window.parent()] {
        Tap();
        panel->SetActive(false);
    });
    Caption(ok, "OK", "Ясно", 34);
}

}  // namespace

void BuildStorePanels(Object& hud) {
    BuildUpgradePanel(hud);
    BuildShopPanel(hud);
}

// Call this once, after the managers exist: the daily panel appends its cells to the manager's
// list.
void BuildRewardWindows(Object& hud) {
    BuildDailyRewardPanel(hud);
    BuildCustomizationPanel(hud);
    BuildNotEnoughWindow(hud);
}

}  // namespace content
