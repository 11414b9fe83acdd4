/*
 * Shows and hides the game's panels and writes its counters, reading the values from the other
 * managers. Most toggles pass their flag to Show, and on opening they also play a sound, fill the
 * panel through its own manager or offer the tutorial its stage through TutorialHook. GameElements
 * is shared by several panels, so the last toggle called decides whether it shows. The end of a
 * run goes through ToggleResources, which fills the results, and then GrabBonus, which pays the
 * bonus and returns to the main menu.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "game/city/AirShipManager.h"
#include "game/city/DreamManager.h"
#include "game/city/UpgradeManager.h"
#include "game/core/Amounts.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/ui/AdsManager.h"
#include "game/ui/BannerController.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/GDPC.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SettingsController.h"
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TutorialManager.h"
#include "engine/reflect/Reflect.h"

namespace {

bool Russian() { return LocalizationManager::Instance()->Lang == 0; }

// ": " and the amount in plain decimal, a negative one with its minus sign.
std::string Counter(int count) { return ": " + std::to_string(count); }

}  // namespace

void UIManager::Reflect(engine::reflect::Builder<UIManager>& b) {
    using U = UIManager;
    b.field("faithCountUI", &U::faithCountUI)
        .field("crystallsCountUI", &U::crystallsCountUI)
        .field("windLeft", &U::windLeft)
        .field("windRight", &U::windRight)
        .field("stageNum", &U::stageNum)
        .field("stageFill", &U::stageFill)
        .field("DreamButton", &U::DreamButton)
        .field("GamePanel", &U::GamePanel)
        .field("UpgradePanel", &U::UpgradePanel)
        .field("MainMenu", &U::MainMenu)
        .field("DifficultPanel", &U::DifficultPanel)
        .field("ResourcesPanel", &U::ResourcesPanel)
        .field("ShopPanel", &U::ShopPanel)
        .field("GameElements", &U::GameElements)
        .field("AirShipPanel", &U::AirShipPanel)
        .field("RateUsPanel", &U::RateUsPanel)
        .field("DailyRewardPanel", &U::DailyRewardPanel)
        .field("SettingsPanel", &U::SettingsPanel)
        .field("GDPCPanel", &U::GDPCPanel)
        .field("Ctulhu", &U::Ctulhu)
        .field("BG", &U::BG)
        .field("nightBG", &U::nightBG)
        .field("cloudsObject", &U::cloudsObject)
        .field("starShine", &U::starShine)
        .field("Harvest", &U::Harvest)
        .field("Support", &U::Support)
        .field("Crew", &U::Crew)
        .field("faithBonus", &U::faithBonus)
        .field("faithSession", &U::faithSession)
        .field("highscore", &U::highscore)
        .field("currentStages", &U::currentStages)
        .field("exitText", &U::exitText)
        .field("exitPick", &U::exitPick)
        .field("wonPick", &U::wonPick)
        .field("losePick", &U::losePick)
        .field("adBonus", &U::adBonus)
        .field("normalHigh", &U::normalHigh)
        .field("hardHigh", &U::hardHigh)
        .field("nightmareHigh", &U::nightmareHigh)
        .field("urlRate", &U::urlRate)
        .field("dayBG", &U::dayBG)
        .field("globalLight", &U::globalLight)
        .op("SetFaithCurrentCount", &U::SetFaithCurrentCount)
        .op("SetCrystallsCurrentCount", &U::SetCrystallsCurrentCount)
        .op("SetStage", &U::SetStage)
        .op("ToggleWind", &U::ToggleWind)
        .op("ToggleSkill", &U::ToggleSkill)
        .op("ToggleDream", &U::ToggleDream)
        .op("ToggleNight", &U::ToggleNight)
        .op("EnableAdBonus", &U::EnableAdBonus)
        .op("ToggleMenuMain", &U::ToggleMenuMain)
        .op("GameMode", &U::GameMode)
        .op("ToogleUpgradeMenu", &U::ToogleUpgradeMenu)
        .op("ToggleDifficultPanel", &U::ToggleDifficultPanel)
        .op("OpenShop", &U::OpenShop)
        .op("ToggleDailyReward", &U::ToggleDailyReward)
        .op("ToggleGameElements", &U::ToggleGameElements)
        .op("ToggleAirship", &U::ToggleAirship)
        .op("ToggleRateUs", &U::ToggleRateUs)
        .op("Rate", &U::Rate)
        .op("ToggleSettings", &U::ToggleSettings)
        .op("ToggleGDPC", &U::ToggleGDPC)
        .op("CloseAll", &U::CloseAll)
        .op("ToggleResources", &U::ToggleResources)
        .op("DoubleBonus", &U::DoubleBonus)
        .op("GrabBonus", &U::GrabBonus);
}

// An unset reference is skipped, so a scene without some panel still works with every toggle.
void UIManager::Show(const ObjectRef& o, bool on) {
    if (o) o->SetActive(on);
}

void UIManager::SetText(const LabelRef& label, const std::string& text) {
    if (label) label->text = text;
}

// The stage must match exactly: opening the shop with hook 13 does nothing at stage 12. SetStage
// leaves the index alone, so opening the same window again before Next shows the same panel again.
void UIManager::TutorialHook(int hook) {
    auto* tutorial = TutorialManager::Instance();
    if (!MainGameManager::Instance()->isTutorialPassed && tutorial->currentTutorialStage == hook) tutorial->SetStage();
}

// ---- Counters and indicators

void UIManager::SetFaithCurrentCount(int count) { SetText(faithCountUI, Counter(count)); }

void UIManager::SetCrystallsCurrentCount(int count) { SetText(crystallsCountUI, Counter(count)); }

void UIManager::SetStage(float amount, int number) {
    if (stageFill) stageFill->fillAmount = amount;
    SetText(stageNum, (Russian() ? "Этап " : "Stage ") + std::to_string(number));
}

// Direction -1 lights only the right indicator, 1 only the left and 0 both. Any other value leaves
// the two as they were. With isOn false the direction is ignored and both go dark.
void UIManager::ToggleWind(bool isOn, int direction, std::string spriteLeft, std::string spriteRight) {
    auto show = [](const ImageRef& image, bool on, const std::string& sprite) {
        if (!image) return;
        image->object().SetActive(on);
        // An empty name keeps the sprite the image already has.
        if (on && !sprite.empty()) image->sprite = sprite;
    };
    if (!isOn) {
        show(windLeft, false, "");
        show(windRight, false, "");
        return;
    }
    switch (direction) {
        case 0: show(windLeft, true, spriteLeft); show(windRight, true, spriteRight); break;
        case -1: show(windLeft, false, ""); show(windRight, true, spriteRight); break;
        case 1: show(windLeft, true, spriteLeft); show(windRight, false, ""); break;
        default: break;
    }
}

// The tap sounds for switching off as well as on, and even for a number that matches no overlay.
void UIManager::ToggleSkill(bool isOn, int num) {
    SoundManager::Instance()->TapSound();
    switch (num) {
        case 0: Show(Support, isOn); break;
        case 1: Show(Crew, isOn); break;
        case 2: Show(Harvest, isOn); break;
        default: break;
    }
}

void UIManager::ToggleDream(bool isOn) {
    Show(DreamButton, isOn);
    // Only the button's appearance can start stage 8; hiding it never does.
    if (isOn) TutorialHook(8);
}

void UIManager::ToggleNight(bool isOn) {
    SoundManager::Instance()->TapSound();
    if (isOn) {
        // Night alone does not bring it out: the result of CheckCtulhu decides, and a false one
        // hides it.
        Show(Ctulhu, DreamManager::Instance()->CheckCtulhu());
        Show(starShine, true);
        Show(cloudsObject, true);
        if (BG) BG->sprite = nightBG;
        // The sea, the platform and the city darken too; the light's colour, as the weather dims its intensity.
        if (globalLight) globalLight->color = nightLight;
        return;
    }
    // White takes the night tint off again. The light and the three night objects are reset before
    // the check on BG, so they return to day even without a background.
    if (globalLight) globalLight->color = {1, 1, 1, 1};
    Show(Ctulhu, false);
    Show(starShine, false);
    Show(cloudsObject, false);
    if (!BG) return;
    const SkinProfile* skin = SkinsManager::Instance()->currentSkin;
    // The day picture comes from the current skin when it names one, otherwise from dayBG; no skin
    // at all also falls back to dayBG.
    BG->sprite = skin && !skin->background.empty() ? skin->background : dayBG;
}

void UIManager::EnableAdBonus(bool isOn) { Show(adBonus, isOn); }

// ---- Panels

void UIManager::ToggleMenuMain(bool isOn) {
    Show(MainMenu, isOn);
    Show(GameElements, isOn);
    // Only closing the menu touches the banner here, and only opening it calls the menu sound.
    if (isOn) SoundManager::Instance()->Menu();
    else BannerController::Instance()->ShowBanner(false);
}

void UIManager::GameMode(bool isOn) {
    Show(GamePanel, isOn);
    Show(GameElements, isOn);
    // The banner follows the game view, unlike the shop and upgrade windows, which turn it off
    // when they open.
    BannerController::Instance()->ShowBanner(isOn);
}

void UIManager::ToogleUpgradeMenu(bool isOn) {
    Show(UpgradePanel, isOn);
    Show(GameElements, isOn);
    // Closing ends here, so the tutorial, banner, sound and menu set-up belong to opening alone.
    if (!isOn) return;
    TutorialHook(10);
    BannerController::Instance()->ShowBanner(false);
    SoundManager::Instance()->TapSound();
    UpgradeManager::Instance()->InitMenu();
}

void UIManager::ToggleDifficultPanel(bool isOn) {
    Show(DifficultPanel, isOn);
    auto* main = MainGameManager::Instance();
    const std::string prefix = Russian() ? "Рекорд: " : "Record: ";
    // The three records are rewritten on closing too, so the labels take the current values and
    // language at every call.
    SetText(normalHigh, prefix + std::to_string(main->NoralHigh));
    SetText(hardHigh, prefix + std::to_string(main->HardHigh));
    SetText(nightmareHigh, prefix + std::to_string(main->NightmareHigh));
    if (isOn) TutorialHook(2);
}

void UIManager::OpenShop(bool isOn) {
    Show(ShopPanel, isOn);
    auto* shop = ShopController::Instance();
    // Runs in both directions: closing drops the rows, and opening clears any left over before
    // InitMenu fills the shop again.
    shop->ClearStuffs();
    if (!isOn) return;
    TutorialHook(13);
    BannerController::Instance()->ShowBanner(false);
    SoundManager::Instance()->TapSound();
    shop->InitMenu();
}

void UIManager::ToggleDailyReward(bool isOn) {
    Show(DailyRewardPanel, isOn);
    if (isOn) DailyRewardManager::Instance()->Init();
}

void UIManager::ToggleGameElements(bool isOn) { Show(GameElements, isOn); }

// Opening stops the clock and closing starts it, so a close restarts the game even if something
// else had paused it.
void UIManager::ToggleAirship(bool isOn) {
    Show(AirShipPanel, isOn);
    auto* main = MainGameManager::Instance();
    if (!isOn) {
        main->TimeStart();
        return;
    }
    SoundManager::Instance()->TapSound();
    main->TimeStop();
    AirShipManager::Instance()->InitBonus();
}

void UIManager::ToggleRateUs(bool isOn) { Show(RateUsPanel, isOn); }

void UIManager::Rate(bool wannaRate) {
    auto* main = MainGameManager::Instance();
    if (wannaRate) {
        engine::Current().device.OpenURL(urlRate);
        main->SetCrystalls(50);
    }
    // Set whichever answer was given, so GrabBonus does not ask again after a refusal.
    main->isRated = true;
    ToggleRateUs(false);
    main->Save();
}

void UIManager::ToggleSettings(bool isOn) {
    SoundManager::Instance()->TapSound();
    Show(GameElements, isOn);
    Show(SettingsPanel, isOn);
    if (isOn) SettingsController::Instance()->InitSettings();
}

void UIManager::ToggleGDPC(bool isOn) {
    SoundManager::Instance()->TapSound();
    Show(GDPCPanel, isOn);
    if (isOn) GDPC::Instance()->InitGDPC();
}

// Goes through the toggles instead of hiding panels directly, so that their closing work runs too:
// the banner is turned off and the shop's rows are cleared. ToggleSettings also plays a tap. The
// difficulty, resources, airship, rating, daily reward and GDPC panels are left as they are.
void UIManager::CloseAll() {
    ToogleUpgradeMenu(false);
    ToggleMenuMain(false);
    GameMode(false);
    OpenShop(false);
    Show(GameElements, false);
    ToggleSettings(false);
}

// Opens or closes the results. When opening, isWon picks the text and picture, and isGame tells
// whether a played run is being reported; without one the session's faith is left blank. Every
// path ends in a save.
void UIManager::ToggleResources(bool isOn, bool isGame, bool isWon) {
    auto* main = MainGameManager::Instance();
    Show(ResourcesPanel, isOn);
    // The main menu is the opposite of this panel, so closing the results brings it back.
    ToggleMenuMain(!isOn);
    if (isOn) {
        SetFaithCurrentCount(main->CurrentFaithAmount());
        SetText(faithBonus, std::to_string(main->FaithBonusAmount));
        SetText(currentStages, std::to_string(main->savedStages));
        // Must come before currentHigh is read for the label below.
        main->CheckHigh();
        SetText(highscore, std::to_string(main->currentHigh));
        SoundManager::Instance()->DeathWindow();
        const bool ru = Russian();
        if (isWon) SetText(exitText, ru ? "Падая, закрывайте двери!" : "When fall, shut the doors!");
        else SetText(exitText, ru ? "Снесли, как бульдозером!" : "Demolished like with a bulldozer!");
        if (exitPick) exitPick->sprite = isWon ? wonPick : losePick;
        if (!isGame) {
            SetText(faithSession, " ");
            main->Save();
            return;
        }
        SetText(faithSession, std::to_string(main->FaithPerSession));
    }
    // A lost run gives up its stages, but only after the label was written: losing at 7 shows "7"
    // and saves 0. A win keeps them for later.
    if (isGame && !isWon) main->savedStages = 0;
    main->Save();
}

void UIManager::DoubleBonus() { AdsManager::Instance()->ShowRewarded(false); }

void UIManager::GrabBonus() {
    auto* main = MainGameManager::Instance();
    SoundManager::Instance()->TapSound();
    // The bonus has to be added before it is zeroed below, and the counter is drawn from the new
    // total.
    amounts::AddTo(main->faithAmount, main->FaithBonusAmount);
    SetFaithCurrentCount(main->faithAmount);
    main->FaithBonusAmount = 0;
    main->FaithPerSession = 0;
    main->CrystallsPerSession = 0;
    SoundManager::Instance()->ToggleBackgroundTheme(false);
    // Closing with isGame false keeps savedStages, and its save already holds the paid total and
    // the emptied bonus.
    ToggleResources(false, false, false);
    // Asks for a rating only with stages saved, outside a dream and before any answer was given; a
    // lost run has just had its stages zeroed, so it does not ask.
    if (main->savedStages > 0 && !LevelController::Instance()->IsDream && !main->isRated) ToggleRateUs(true);
    TutorialHook(9);
    main->CheckReward();
}
