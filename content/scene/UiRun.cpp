// The run's screen: its controls and indicators, the result of a run or a night, the rate-us offer,
// the airship's offer, and the night look laid over the world.
//
// The touch strips beside the platform are the screen's 190 px at either side, so every control
// of the run stays between x 200 and 1080; the banner's 320x50 strip at the top centre stays free.
#include "content/scene/Builders.h"
#include "content/scene/GuardianRise.h"
#include "content/scene/UiKit.h"
#include "engine/core/Engine.h"
#include "game/city/AirShipManager.h"
#include "game/city/DreamManager.h"
#include "game/core/LevelController.h"
#include "game/threats/SkillsManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace content {

using namespace content::ui;
using engine::Current;

namespace {

// Builds the controls seen during a run, the windows that open over it and the sprites of the
// night, and registers them with the managers that drive them. `BuildRunPanel` creates the panel
// first and passes it to the helpers that fill it; `BuildResultWindows` hangs modal windows beside
// it under the hud; `BuildNightScene` works on world sprites instead. Many objects start inactive
// and wait for a manager to show them. The back key's table finds panels and buttons by the names
// given here, so renaming one means changing that table too.
UIManager* Ui() { return UIManager::Instance(); }
void Tap() { SoundManager::Instance()->TapSound(); }

Object& Overlay(const std::string& name, Object& panel, const std::string& sprite) {
    Object& o = Fill(name, panel);
    Picture(o, sprite);
    o.SetActive(false);
    return o;
}

// UIManager writes the stage label and the fill. The fill is 278x24 inside a 284x30 bar, which
// leaves a border of 3 pixels on each side. As a filled image it keeps that size, and `fillAmount`
// sets how much of it shows, from nothing at the start.
void BuildStageBar(Object& panel) {
    auto* ui = Ui();
    Object& plate = Picture("StagePlate", panel, "panel_dark", kTopRight, {-10, 8}, {320, 104}, true);
    ui->stageNum.reset(&Text("stageNum", plate, "", Style(34, kGold, engine::TextAlign::Center, true), kTop, {0, 8}, {290, 46}));
    Object& bar = Picture("StageBar", plate, "bar_bg", kBottom, {0, -16}, {284, 30}, true);
    Object& fill = Box("stageFill", bar, kLeft, {3, 0}, {278, 24});
    auto& img = Picture(fill, "bar_fill", true);
    img.filled = true;
    img.fillAmount = 0;
    ui->stageFill.reset(&img);
}

void BuildWeightIndicator(Object& panel) {
    // The platform's lean: a locked slider whose knob leans with it, the level mark in the middle.
    Object& o = Box("WeightIndicator", panel, kTop, {0, 60}, {420, 30});
    Picture(o, "bar_bg", true);
    auto& slider = o.AddComponent<engine::Slider>();
    // The limits are symmetric, so a value of 0 puts the knob at the centre, on the level mark.
    // Uneven limits would shift the knob off the mark while the platform is level.
    slider.minValue = -45;
    slider.maxValue = 45;
    slider.interactable = false;
    Box("Fill", o, kCentre, {0, 0}, {420, 30});  // no fill: the knob alone shows the lean
    Picture("LevelMark", o, "", kCentre, {0, 0}, {4, 30}).GetComponent<engine::UiImage>()->color = {1, 1, 1, 0.8f};
    Picture("Handle", o, "slider_knob", kCentre, {0, 0}, {38, 38});
    LevelController::Instance()->weightIndicator.reset(&slider);
}

void BuildSkillButtons(Object& panel) {
    // In the order of the skills' effects: 0 balance, 1 support, 2 attack.
    const char* icons[] = {"skill_balance", "skill_support", "skill_attack"};
    // The index is both the icon's place and the number passed to `SkillButton`, so the icons must
    // keep the skills' order. Buttons 116 wide stand at -132, 0 and 132, which leaves gaps of 16
    // and makes the row reach 190 pixels either side of the centre.
    for (int i = 0; i < 3; ++i) {
        Object& b = Button("SkillButton" + std::to_string(i), panel, "button_blue", kBottom, {float(i - 1) * 132.f, -14}, {116, 116},
                           [i] { SkillsManager::Instance()->SkillButton(i); });
        Glyph(b, icons[i], 84);
        b.GetComponent<engine::Button>()->interactable = false;  // a locked skill's button stays unusable
    }
}

// Spans 210 to 410 pixels right of the centre: 20 clear of the skill row and still inside the
// limit for the run's controls. It starts hidden, and UIManager holds it as `DreamButton` to show
// it.
void BuildSleepButton(Object& panel) {
    Object& b = Button("SleepButton", panel, "button_blue", kBottom, {310, -14}, {200, 100}, [] {
        Tap();
        DreamManager::Instance()->StartDreaming();
    });
    Glyph(b, "icon_sleep", 48, 16);
    Caption(b, "Sleep", "Спать", 32, 78);
    b.SetActive(false);
    Ui()->DreamButton.reset(&b);
}

// One row of the result panel: a caption the localization writes and the value the panel writes.
void ResultRow(Object& window, float y, const std::string& captionName, LocalizationManager::LabelRef& caption, const std::string& valueName,
               UIManager::LabelRef& value, const std::string& icon = "") {
    Object& row = Picture(captionName + "Row", window, "panel_dark", kCentre, {150, y}, {480, 60}, true);
    caption.reset(&Text(captionName, row, "", Style(28, kLight, engine::TextAlign::Left), kLeft, {20, 0}, {300, 50}));
    // The value's distance from the row's right edge. With an icon, 14 of margin and 42 of picture
    // take 56 pixels, so 66 leaves a gap of 10; without one, 20 matches the caption's margin on
    // the left.
    float right = icon.empty() ? 20.f : 66.f;
    value.reset(&Text(valueName, row, "", Style(32, kGold, engine::TextAlign::Right, true), kRight, {-right, 0}, {140, 50}));
    if (!icon.empty()) Picture(valueName + "Icon", row, icon, kRight, {-14, 0}, {42, 42});
}

// The panel is laid out once and filled anew by UIManager for each result. The title and picture
// are its `exitText` and `exitPick`, and the picture can change between the two sprites named in
// `wonPick` and `losePick`. The rows are 60 high and 70 apart.
void BuildResultPanel(Object& hud) {
    auto* ui = Ui();
    auto* loc = LocalizationManager::Instance();
    Object& window = Modal("ResourcesPanel", hud, {900, 580}, {0, 10});
    ui->ResourcesPanel.reset(window.parent());
    auto& title = Title("exitText", window);
    title.wrap = true;
    ui->exitText.reset(&title);
    Object& pick = Picture("exitPick", window, "result_lost", kLeft, {40, -16}, {260, 260});
    ui->exitPick.reset(pick.GetComponent<engine::UiImage>());
    ui->wonPick = "result_won";
    ui->losePick = "result_lost";
    ResultRow(window, -140, "StagesCaption", loc->stages, "currentStages", ui->currentStages);
    ResultRow(window, -70, "HighscoreCaption", loc->highscore, "highscore", ui->highscore);
    ResultRow(window, 0, "FaithCollectCaption", loc->faithCollect, "faithSession", ui->faithSession, "icon_faith");
    ResultRow(window, 70, "BonusFaithCaption", loc->bonusFaith, "faithBonus", ui->faithBonus, "icon_faith");

    // The plain bonus under the figures; the advert's double under the picture, when an advert is ready.
    Object& grab = Button("GrabBonusButton", window, "button_green", kBottom, {150, -28}, {400, 96}, [] { Ui()->GrabBonus(); });
    loc->GrabBonus.reset(&Caption(grab, 34));
    Object& twice = Button("DoubleBonusButton", window, "button_blue", kBottom, {-280, -28}, {280, 96}, [] {
        Tap();
        Ui()->DoubleBonus();
    });
    Glyph(twice, "icon_video", 48, 18);
    Caption(twice, "Bonus x2", "Бонус x2", 34, 80);
    twice.SetActive(false);  // shown while an advert is ready
    ui->adBonus.reset(&twice);
}

// Both answers go to `Rate`, which is told by its flag which one was given. The 50 crystals are
// plain words in both languages, not a value read from tuning, so a change of the reward has to be
// repeated here.
void BuildRateUsPanel(Object& hud) {
    Object& window = Modal("RateUsPanel", hud, {760, 420});
    Ui()->RateUsPanel.reset(window.parent());
    Ui()->urlRate = "https://play.google.com/store/apps/details?id=game.veldrake";
    Title("RateUsTitle", window, "Enjoying Veldrake?", "Нравится Veldrake?");
    Words("RateUsText", window, "Rate the game in the store and get 50 crystals!", "Оцени игру в магазине и получи 50 кристаллов!",
          Style(30, kInk, engine::TextAlign::Center, false, true), kCentre, {-30, -20}, {560, 110});
    Picture("RateUsCrystal", window, "icon_crystal", kCentre, {300, -20}, {80, 80});
    Object& yes = Button("RateYesButton", window, "button_green", kBottom, {-170, -30}, {300, 96}, [] {
        Tap();
        Ui()->Rate(true);
    });
    Glyph(yes, "icon_star", 48, 18);
    Caption(yes, "Rate", "Оценить", 34, 80);
    Object& no = Button("RateNoButton", window, "button_grey", kBottom, {170, -30}, {300, 96}, [] {
        Tap();
        Ui()->Rate(false);
    });
    Caption(no, "No, thanks", "Нет, спасибо", 32);
}

// The icon and text are placeholders that AirShipManager replaces through its references. The
// refusal button is shared: LocalizationManager holds its caption, AirShipManager the button
// itself.
void BuildAirshipPanel(Object& hud) {
    auto* airship = AirShipManager::Instance();
    Object& window = Modal("AirShipPanel", hud, {760, 480});
    Ui()->AirShipPanel.reset(window.parent());
    Title("AirShipTitle", window, "The merchant's offer", "Предложение торговца");
    Object& icon = Picture("BonusIcon", window, "bonus_FreeFaith", kCentre, {0, -60}, {160, 160});
    airship->bonusIcon.reset(icon.GetComponent<engine::UiImage>());
    airship->bonusText.reset(&Text("BonusText", window, "", Style(28, kInk, engine::TextAlign::Center, true, true), kCentre, {0, 65}, {560, 80}));
    Object& take = Button("AirShipTakeButton", window, "button_green", kBottom, {-150, -30}, {270, 96},
                          [] { AirShipManager::Instance()->Bonus(); });
    Caption(take, "Take", "Взять", 34);
    Object& no = Button("AirShipNoButton", window, "button_grey", kBottom, {150, -30}, {270, 96}, [] {
        Tap();
        AirShipManager::Instance()->StopAirship();
    });
    LocalizationManager::Instance()->NoThanks.reset(&Caption(no, 30));
    airship->noBtn.reset(&no);
}

}  // namespace

// Must run before `BuildFeel`: the pause button is placed on `GamePanel`, and its builder returns
// quietly when that is not set, leaving a run without one.
void BuildRunPanel(Object& hud) {
    auto* ui = Ui();
    Object& panel = Fill("GamePanel", hud);
    ui->GamePanel.reset(&panel);
    panel.SetActive(false);
    // The overlays are made before the controls, so they come earlier among the panel's children.
    // The field names don't match the sprites: `Support` holds the balance overlay, `Crew` the
    // support one and `Harvest` the attack one, in the order of skills 0, 1, 2.
    ui->Support.reset(&Overlay("BalanceOverlay", panel, "overlay_balance"));
    ui->Crew.reset(&Overlay("SupportOverlay", panel, "overlay_support"));
    ui->Harvest.reset(&Overlay("AttackOverlay", panel, "overlay_attack"));
    // Makes the two wind signs as mirror images, 30 pixels in from their edges, both hidden until
    // the wind needs showing.
    for (bool left : {true, false}) {
        Object& wind = Picture(left ? "windLeft" : "windRight", panel, left ? "wind_left" : "wind_right", left ? kLeft : kRight,
                               {left ? 30.f : -30.f, -40}, {128, 128});
        wind.SetActive(false);
        (left ? ui->windLeft : ui->windRight).reset(wind.GetComponent<engine::UiImage>());
    }
    BuildStageBar(panel);
    BuildWeightIndicator(panel);
    BuildSkillButtons(panel);
    BuildSleepButton(panel);
}

// These windows must be ready before the guards of `BuildFeel` are laid, because a window that is
// not set then is skipped without an error and gets no cover.
void BuildResultWindows(Object& hud) {
    BuildResultPanel(hud);
    BuildAirshipPanel(hud);
    BuildRateUsPanel(hud);
}

// The sky and the light are looked up by name, so the world has to be built first. If one is not
// found, its UIManager reference is left unset and the rest is still built.
void BuildNightScene() {
    auto& scene = Current().scene;
    auto* ui = Ui();
    if (Object* sky = scene.FindObject("Sky"))
        if (auto* sr = sky->GetComponent<engine::SpriteRenderer>()) {
            ui->BG.reset(sr);
            // The day picture is whatever the sky shows at this moment, kept so it can be put back
            // after a night. Calling this while the night sky is up would store the wrong one.
            ui->dayBG = sr->sprite;
        }
    ui->nightBG = "sky_night";
    // The rising numbers -99, -98 and -97 put the stars farthest back, the clouds over them and
    // the guardian in front of both.
    Object& stars = MakeSprite("StarShine", nullptr, "stars", {0, 0}, {12.8f, 7.2f}, -99, 0);
    Object& clouds = MakeSprite("NightClouds", nullptr, "clouds", {0, 1.8f}, {12.8f, 3.6f}, -98, 0);
    // The guardian stands behind the platform (its sorting layer is below the chain's and the deck's).
    Object& guardian = MakeSprite("Ctulhu", nullptr, "ctulhu", {0, 0.4f}, {4.4f, 4.4f}, -97, 0);
    guardian.AddComponent<GuardianRise>();
    // Unlit sprites don't take the colour of the global light, so the stars, clouds and guardian
    // keep their own brightness when the night tint darkens the world. All three stay hidden until
    // night.
    for (Object* o : {&stars, &clouds, &guardian}) {
        o->GetComponent<engine::SpriteRenderer>()->lit = false;
        o->SetActive(false);
    }
    ui->starShine.reset(&stars);
    ui->cloudsObject.reset(&clouds);
    ui->Ctulhu.reset(&guardian);
    if (Object* light = scene.FindObject("Global Light")) ui->globalLight.reset(light->GetComponent<engine::Light2D>());
    ui->nightLight = {0.42f, 0.46f, 0.62f, 1.f};  // moonlight: dark, a little blue
}

}  // namespace content
