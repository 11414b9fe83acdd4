#pragma once
// The interface language and the fixed labels of the panels, written all at once when it is set.
#include <vector>

#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    using LabelRef = engine::Ref<engine::Label>;
    static void Reflect(engine::reflect::Builder<LocalizationManager>& b);

    // 0 Russian; every other value reads as English.
    int Lang = 1;

    // Tutorial stage texts.
    LabelRef stage1, stage2, stage3, stage4, stage5, stage6, stage7, stage8, stage9, stage10, stage11, stage12, stage13, stage14,
        stage15;
    // Tutorial buttons.
    LabelRef startBtnTutorial, no;
    std::vector<LabelRef> nextTutorial;
    // Main menu, upgrade menu, specialization window.
    LabelRef startBtn, changeAge, chooseSpec;
    // Result panel captions.
    LabelRef stages, highscore, faithCollect, bonusFaith;
    // Difficulty panel.
    LabelRef diff1, diff2, diff3, normDiff, hardDiff, nightmareDiff;
    // Settings.
    LabelRef Volume, Music, Sounds;
    // Customization title, the bonus buttons.
    LabelRef HowWould, GrabBonus, NoThanks;
    // Daily reward calendar.
    LabelRef TakeReward, Day1, Day2, Day3, Day4, Day5, Day6, Day7;
    LabelRef Day1reward, Day2reward, Day3reward, Day4reward, Day5reward, Day6reward, Day7reward;

    void SetLanguage(int lang);
    void SetRU();
    void SetEN();

private:
    void Write(bool russian);
};
