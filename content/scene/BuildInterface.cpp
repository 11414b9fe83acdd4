// The interface: one screen canvas at the 1280x720 logical size. Its direct children are the panels,
// drawn in the order made here (later ones on top): the run's controls, the main menu, the windows
// (each with a dim cover that takes every touch), the shared counters (readable over the windows
// that show them; the windows leave the top-left corner free), the tutorial and the loading cover.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "engine/render/Camera.h"
#include "game/core/MainGameManager.h"
#include "game/ui/UIManager.h"

namespace content {

using namespace content::ui;
using engine::Current;

namespace {

// The faith and crystal counters in the top-left corner (`GameElements`).
void BuildCounters(Object& hud) {
    auto* ui = UIManager::Instance();
    Object& group = Box("GameElements", hud, kTopLeft, {0, 0}, {300, 130});
    Object& plate = Picture("CountersPlate", group, "panel_dark", kTopLeft, {10, 8}, {250, 114}, true);
    struct Row { const char* icon; const char* name; UIManager::LabelRef UIManager::*field; float y; };
    for (Row r : {Row{"icon_faith", "faithCountUI", &UIManager::faithCountUI, 10}, Row{"icon_crystal", "crystallsCountUI", &UIManager::crystallsCountUI, 58}}) {
        Picture(std::string(r.name) + "Icon", plate, r.icon, kTopLeft, {12, r.y}, {46, 46});
        engine::Label& l = Text(r.name, plate, ": 0", Style(32, kGold, engine::TextAlign::Left, true), kTopLeft, {64, r.y}, {176, 46});
        (ui->*r.field).reset(&l);
    }
    ui->GameElements.reset(&group);
}

void BuildLoadingScreen(Object& hud) {
    Object& loading = Fill("LoadingScreen", hud);
    Picture(loading, "").color = engine::Color::Hex(0x14121c);
    loading.GetComponent<engine::UiImage>()->raycastTarget = true;
    Picture("LoadingLogo", loading, "logo", kCentre, {0, -30}, {640, 220});
    Words("LoadingText", loading, "Loading…", "Загрузка…", Style(30, kMuted), kCentre, {0, 120}, {600, 50});
    MainGameManager::Instance()->loadingScreen.reset(&loading);
}

}  // namespace

void BuildInterface() {
    Object& hud = Current().scene.CreateObject("HUD");
    hud.AddComponent<engine::Canvas>().sortOrder = 0;
    auto& rect = hud.AddComponent<engine::UiRect>();
    rect.anchor = rect.pivot = {0, 0};
    rect.size = {float(engine::kLogicalWidth), float(engine::kLogicalHeight)};

    BuildRunPanel(hud);
    BuildMainMenu(hud);
    BuildStorePanels(hud);
    BuildMenuWindows(hud);
    BuildResultWindows(hud);
    BuildRewardWindows(hud);
    BuildConsentWindow(hud);
    BuildCounters(hud);
    BuildTutorialPanels(hud);
    BuildLoadingScreen(hud);
    BuildNightScene();
    BuildSound();
}

}  // namespace content
