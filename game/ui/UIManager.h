#pragma once
// Every panel and counter; the only manager that shows and hides panels. It keeps no game state:
// it shows what the other managers hold and forwards the buttons' presses.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class UIManager : public Singleton<UIManager> {
public:
    static void Reflect(engine::reflect::Builder<UIManager>& b);
    using ObjectRef = engine::Ref<engine::Object>;
    using LabelRef = engine::Ref<engine::Label>;
    using ImageRef = engine::Ref<engine::UiImage>;

    LabelRef faithCountUI;
    LabelRef crystallsCountUI;
    ImageRef windLeft, windRight;
    LabelRef stageNum;
    ImageRef stageFill;
    ObjectRef DreamButton;
    ObjectRef GamePanel;
    ObjectRef UpgradePanel;
    ObjectRef MainMenu;
    ObjectRef DifficultPanel;
    ObjectRef ResourcesPanel;
    ObjectRef ShopPanel;
    ObjectRef GameElements;
    ObjectRef AirShipPanel;
    ObjectRef RateUsPanel;
    ObjectRef DailyRewardPanel;
    ObjectRef SettingsPanel;
    ObjectRef GDPCPanel;
    ObjectRef Ctulhu;
    engine::Ref<engine::SpriteRenderer> BG;  // the scene's background
    std::string nightBG;                     // sprite
    ObjectRef cloudsObject, starShine;
    ObjectRef Harvest, Support, Crew;        // overlays of the attack, balance and support skills
    LabelRef faithBonus;
    LabelRef faithSession;
    LabelRef highscore;
    LabelRef currentStages;
    LabelRef exitText;
    ImageRef exitPick;
    std::string wonPick, losePick;           // sprites
    ObjectRef adBonus;
    LabelRef normalHigh, hardHigh, nightmareHigh;
    std::string urlRate;
    // The background's own sprite, for a day without a background skin.
    std::string dayBG;
    // The scene's light and its colour by night.
    engine::Ref<engine::Light2D> globalLight;
    engine::Color nightLight{1, 1, 1, 1};

    // ---- Counters and indicators
    void SetFaithCurrentCount(int count);
    void SetCrystallsCurrentCount(int count);
    void SetStage(float amount, int number);
    // `spriteLeft`, `spriteRight`: sprite names.
    void ToggleWind(bool isOn, int direction, std::string spriteLeft, std::string spriteRight);
    void ToggleSkill(bool isOn, int num);
    void ToggleDream(bool isOn);
    void ToggleNight(bool isOn);
    void EnableAdBonus(bool isOn);

    // ---- Panels
    void ToggleMenuMain(bool isOn);
    void GameMode(bool isOn);
    void ToogleUpgradeMenu(bool isOn);
    void ToggleDifficultPanel(bool isOn);
    void OpenShop(bool isOn);
    void ToggleDailyReward(bool isOn);
    void ToggleGameElements(bool isOn);
    void ToggleAirship(bool isOn);
    void ToggleRateUs(bool isOn);
    void Rate(bool wannaRate);
    void ToggleSettings(bool isOn);
    void ToggleGDPC(bool isOn);
    void CloseAll();
    void ToggleResources(bool isOn, bool isGame, bool isWon);
    void DoubleBonus();
    void GrabBonus();

private:
    static void Show(const ObjectRef& o, bool on);
    // Gives the tutorial its stage when it stands at `hook`.
    static void TutorialHook(int hook);
    static void SetText(const LabelRef& label, const std::string& text);
};
