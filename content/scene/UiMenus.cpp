// The main menu, the difficulty choice, the settings and the consent question.
//
// A window opened from the main menu takes its place (the menu hides, as `ToggleMenuMain(false)`
// does) and closing it brings the menu back, so only one screen's buttons can be touched at a time.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/ui/GDPC.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/PauseController.h"
#include "game/ui/SettingsController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace content {

using namespace content::ui;

namespace {

// Assembles the menu-side screens from UiKit parts and hands references to them to the game's
// managers, which later write the labels and show or hide the panels. Each builder hangs its
// objects under the hud, stores them with `reset`, and attaches click handlers that look the
// managers up again at the moment of the press. The managers are dereferenced without a check, so
// they must exist before a builder runs. `Modal` returns the inner window, which is why the panel
// to be toggled is taken from `window.parent()`.
UIManager* Ui() { return UIManager::Instance(); }
void Tap() { SoundManager::Instance()->TapSound(); }

// A button of the menu's bottom row; `x` counts from the bottom centre. The callers pass -310, 0
// and 310, so buttons 290 wide stand 20 pixels apart. The caption keeps 82 pixels free, enough for
// the 50-pixel glyph and its offset of 18.
Object& MenuButton(const std::string& name, Object& menu, float x, const std::string& icon, const std::string& en, const std::string& ru,
                   std::function<void()> onClick) {
    Object& b = Button(name, menu, "button", kBottom, {x, -22}, {290, 100}, std::move(onClick));
    Glyph(b, icon, 50, 18);
    Caption(b, en, ru, 32, 82);
    return b;
}

// One loop builds three columns that differ in sprite, stars and the labels they feed. The
// handlers here mirror the start button: that one hides the menu and opens this panel, the close
// button undoes both steps, and a mode button closes the panel without bringing the menu back.
void BuildDifficultyPanel(Object& hud) {
    auto* ui = Ui();
    auto* loc = LocalizationManager::Instance();
    Object& window = Modal("DifficultPanel", hud, {960, 480});
    ui->DifficultPanel.reset(window.parent());
    Title("DifficultyTitle", window, "Choose the difficulty", "Выбери сложность");
    CloseButton("DifficultCloseButton", window, [] {
        Tap();
        Ui()->ToggleDifficultPanel(false);
        Ui()->ToggleMenuMain(true);
    });
    // Pointers to members let each table row say which field of LocalizationManager and UIManager
    // receives its labels, so the loop needs no branch for each mode.
    struct Mode {
        const char* button;
        const char* sprite;
        LocalizationManager::LabelRef LocalizationManager::*name;
        LocalizationManager::LabelRef LocalizationManager::*caption;
        UIManager::LabelRef UIManager::*record;
        const char* recordName;
    };
    // The order of the rows matters: the row's index is the number given to `SetDifficlut` and
    // also sets the star count. Moving a row changes the difficulty its button starts.
    const Mode modes[] = {
        {"NormalButton", "button_green", &LocalizationManager::normDiff, &LocalizationManager::diff1, &UIManager::normalHigh, "normalHigh"},
        {"HardButton", "button", &LocalizationManager::hardDiff, &LocalizationManager::diff2, &UIManager::hardHigh, "hardHigh"},
        {"NightmareButton", "button_red", &LocalizationManager::nightmareDiff, &LocalizationManager::diff3, &UIManager::nightmareHigh,
         "nightmareHigh"},
    };
    for (int i = 0; i < 3; ++i) {
        const Mode& m = modes[i];
        // Index 0, 1, 2 gives -300, 0, 300. Columns 270 wide leave gaps of 30 and span 870 of the
        // window's 960 pixels.
        const float x = float(i - 1) * 300.f;
        Object& column = Picture(std::string(m.button) + "Column", window, "panel_dark", kCentre, {x, 30}, {270, 300}, true);
        // Draws i + 1 stars, centred as a group: each step adds 46 and half the total spread is
        // taken off. For i = 1 they stand at -23 and 23, for i = 2 at -46, 0 and 46.
        for (int s = 0; s <= i; ++s)
            Picture(std::string(m.button) + "Star" + std::to_string(s), column, "icon_star", kTop, {float(s) * 46.f - float(i) * 23.f, 18},
                    {44, 44});
        // `i` is captured by value because the loop is long over when the button is pressed. The
        // difficulty is set before `StartLevel`, so the level begins with the choice already made,
        // and the run's screen is switched on last.
        Object& b = Button(m.button, column, m.sprite, kCentre, {0, -6}, {236, 104}, [i] {
            Tap();
            Ui()->ToggleDifficultPanel(false);
            MainGameManager::Instance()->SetDifficlut(i);
            LevelController::Instance()->StartLevel();
            Ui()->GameMode(true);
        });
        (loc->*m.name).reset(&Caption(b, 36));
        // The record label is also the localization's caption: opening and closing the panel write the number after it.
        engine::Label& record = Text(m.recordName, column, "", Style(28, kLight), kBottom, {0, -22}, {250, 50});
        (ui->*m.record).reset(&record);
        (loc->*m.caption).reset(&record);
    }
}

// Captions made with empty text or no words are written by LocalizationManager through the
// references stored here; those made with `Words` or a two-language `Caption` carry their own. The
// slider callbacks ignore the value they receive and call SettingsController without arguments, so
// the references stored in `settings` tie the controller to the sliders.
void BuildSettingsPanel(Object& hud) {
    auto* ui = Ui();
    auto* loc = LocalizationManager::Instance();
    auto* settings = SettingsController::Instance();
    Object& window = Modal("SettingsPanel", hud, {860, 500}, {0, 40});
    ui->SettingsPanel.reset(window.parent());
    loc->Volume.reset(&Title("VolumeTitle", window));
    CloseButton("SettingsCloseButton", window, [] {
        Ui()->ToggleSettings(false);
        // Opened over the pause, it goes back to the pause; from the menu, back to the menu.
        if (!PauseController::Instance()->CloseSettings()) Ui()->ToggleMenuMain(true);
    });
    const TextStyle caption = Style(32, kInk, engine::TextAlign::Left, true);
    // Draws the row's icon, tinted dark for the parchment, and returns the same `y`, so the
    // caption and slider that follow line up with it. Changing the number in the `row` call moves
    // the whole row.
    auto row = [&](float y, const std::string& icon) {
        Picture(icon + "Glyph", window, icon, kTop, {-330, y}, {54, 54}).GetComponent<engine::UiImage>()->color = kInk;
        return y;
    };
    float y = row(130, "icon_music");
    loc->Music.reset(&Text("MusicCaption", window, "", caption, kTop, {-180, y}, {220, 56}));
    settings->Music.reset(&Slider("MusicSlider", window, kTop, {150, y}, {400, 70}, 0, 1, [](float) { SettingsController::Instance()->SetMusic(); }));
    y = row(230, "icon_sound");
    loc->Sounds.reset(&Text("SoundsCaption", window, "", caption, kTop, {-180, y}, {220, 56}));
    settings->Sounds.reset(&Slider("SoundSlider", window, kTop, {150, y}, {400, 70}, 0, 1, [](float) { SettingsController::Instance()->SetSound(); }));
    y = row(330, "icon_language");
    Words("LanguageCaption", window, "Language", "Язык", caption, kTop, {-180, y}, {220, 56});
    // Each language keeps its own name at its end of the slider.
    Text("RussianName", window, "Русский", Style(28, kInk, engine::TextAlign::Right), kTop, {15, y}, {130, 50});
    // With whole numbers, the range 0 to 1 leaves two stops, one for each language. The slider
    // covers x 120 to 240; the Russian name ends at 80 and the English one begins at 280, so each
    // stands 40 pixels from its end.
    auto& language = Slider("LanguageSlider", window, kTop, {180, y}, {120, 70}, 0, 1, [](float) { SettingsController::Instance()->SetLanguage(); });
    language.wholeNumbers = true;
    settings->Language.reset(&language);
    Text("EnglishName", window, "English", Style(28, kInk, engine::TextAlign::Left), kTop, {345, y}, {130, 50});
    // The consent answer can be changed here as easily as it was given.
    Object& consent = Button("ConsentButton", window, "button_grey", kBottom, {0, -18}, {440, 80}, [] { Ui()->ToggleGDPC(true); });
    Caption(consent, "Data and adverts", "Данные и реклама", 28);
}

}  // namespace

// The menu is a plain stretched rectangle, not a `Modal`, so the object itself is stored rather
// than its parent. Each handler that opens a window hides the menu first; the window's own close
// handler has to show it again, or the player is left without a menu.
void BuildMainMenu(Object& hud) {
    auto* ui = Ui();
    Object& menu = Fill("MainMenu", hud);
    ui->MainMenu.reset(&menu);
    Picture("Logo", menu, "logo", kTop, {0, 6}, {430, 148});
    // Starts no run by itself: it leads to the difficulty panel, whose mode buttons call
    // `StartLevel`.
    Object& start = Button("StartButton", menu, "button_green", kTop, {0, 206}, {400, 108}, [] {
        Tap();
        Ui()->ToggleMenuMain(false);
        Ui()->ToggleDifficultPanel(true);
    });
    Glyph(start, "icon_play", 54, 28);
    LocalizationManager::Instance()->startBtn.reset(&Caption(start, 44, 98));
    // On a dark plate, so it reads over the day sky, the night and every background skin alike.
    Object& plate = Picture("TryAgainPlate", menu, "panel_dark", kTop, {0, 157}, {560, 48}, true);
    Words("TryAgain", plate, "Try again!", "Попробуй ещё раз!", Style(34, kGold, engine::TextAlign::Center, true), kCentre, {0, -1},
          {530, 44});
    // The words are a child of the plate, so this one switch hides both. LevelController holds the
    // plate and decides when it is seen.
    plate.SetActive(false);
    LevelController::Instance()->tryAgain.reset(&plate);

    MenuButton("UpgradesButton", menu, -310, "icon_upgrade", "Upgrades", "Улучшения", [] {
        Ui()->ToggleMenuMain(false);
        Ui()->ToogleUpgradeMenu(true);
    });
    MenuButton("ShopButton", menu, 0, "icon_shop", "Shop", "Магазин", [] {
        Ui()->ToggleMenuMain(false);
        Ui()->OpenShop(true);
        Ui()->ToggleGameElements(true);  // the balances stay in sight while shopping
    });
    MenuButton("SettingsButton", menu, 310, "icon_settings", "Settings", "Настройки", [] {
        Ui()->ToggleMenuMain(false);
        Ui()->ToggleSettings(true);
    });
}

// The main menu's handlers reach these panels through UIManager, so both must be built before its
// buttons can be pressed.
void BuildMenuWindows(Object& hud) {
    BuildDifficultyPanel(hud);
    BuildSettingsPanel(hud);
}

// Both language versions of the text are handed to GDPC, and the label starts empty for it to
// fill; an edit to one version needs the same edit in the other. The window has no close button,
// and the back key's table lists it without a button, so the player leaves it by answering.
void BuildConsentWindow(Object& hud) {
    auto* gdpc = GDPC::Instance();
    Object& window = Modal("GDPCPanel", hud, {940, 540}, {0, 44});
    Ui()->GDPCPanel.reset(window.parent());
    Title("GDPCTitle", window, "Your data", "Твои данные");
    gdpc->GDPCEN =
        "Veldrake is free and shows adverts. With your consent our advertising partner may use data from this device to show adverts "
        "that suit you better. Without it you still see adverts, only less personal ones. Your answer changes nothing else in the "
        "game.";
    gdpc->GDPCRU =
        "Veldrake бесплатна и показывает рекламу. С твоего согласия наш рекламный партнёр может использовать данные этого устройства, "
        "чтобы показывать более подходящую тебе рекламу. Без согласия реклама тоже будет, только менее персональная. Больше твой "
        "ответ ни на что в игре не влияет.";
    gdpc->urlGDPC = "https://veldrake.game/privacy";
    // Wrapped text in a box from y 100 to 320. The policy button's top edge is at 540 - 136 - 80 =
    // 324, so a longer text has just 4 pixels to spare before it meets the button.
    gdpc->textGDPC.reset(&Text("textGDPC", window, "", Style(27, kInk, engine::TextAlign::Center, false, true), kTop, {0, 100}, {840, 220}));
    Object& link = Button("GDPCPolicyButton", window, "button_grey", kBottom, {0, -136}, {540, 80}, [] {
        SoundManager::Instance()->TapSound();
        GDPC::Instance()->OpenLink();
    });
    Caption(link, "Privacy policy", "Политика конфиденциальности", 28);
    Object& yes = Button("GDPCYesButton", window, "button_green", kBottom, {-180, -30}, {320, 96}, [] { GDPC::Instance()->Yes(); });
    Caption(yes, "Accept", "Принять", 34);
    Object& no = Button("GDPCNoButton", window, "button_grey", kBottom, {180, -30}, {320, 96}, [] { GDPC::Instance()->No(); });
    Caption(no, "Decline", "Отказаться", 34);
}

}  // namespace content
