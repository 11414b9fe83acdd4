// The two languages: the fixed labels switch all at once, any language other than 0 reads as
// English, and a new player's language comes from the system's.
#include "tests/ui/UiGame.h"

namespace {

using Localization = UiGame;

// Compares label texts after the language is set by a call, or taken from the device's language
// when the game starts. Number 0 gives Russian and the other numbers tried give English. Scene
// fields are read by their path, while the dumped labels give the interface's own words, and both
// have to follow the same switch. The consent test builds its games itself, one for each device
// language.
TEST_F(Localization, SwitchingRewritesEveryFixedLabelAtOnce) {
    Boot();
    struct Case { const char* path; const char* en; const char* ru; };
    // The texts are compared character for character, so a change of wording or punctuation in the
    // game has to be made here too. A null in the last column means that the Russian text of that
    // label is not compared.
    const Case cases[] = {
        {"LocalizationManager.stage1.text",
         "Welcome to the Veldrake. An ancient god had chosen you to take the city, hanging on a brink of death, under your command. Do "
         "you need some playing tips to keep you on track?",
         "Добро пожаловать в Veldrake. Древнее божество выбрало тебя, чтобы ты взял под свое управление город, что висит на волоске от "
         "смерти. Тебе нужны подсказки в игре, чтобы не потеряться?"},
        {"LocalizationManager.stage15.text", "Good, now you have a new visuals for your city. Let’s change it.", nullptr},
        {"LocalizationManager.startBtnTutorial.text", "Yes!", "Да!"},
        {"LocalizationManager.no.text", "No.", "Нет!"},
        {"LocalizationManager.nextTutorial.0.text", "Next", "Вперёд."},
        {"LocalizationManager.nextTutorial.13.text", "Next", "Вперёд."},
        {"LocalizationManager.startBtn.text", "Continue", "Продолжить"},
        {"LocalizationManager.changeAge.text", "Change era", "Сменить эру"},
        {"LocalizationManager.faithCollect.text", "Faith collected", "Собрано веры"},
        {"LocalizationManager.diff2.text", "Record: ", "Рекорд: "},
        {"LocalizationManager.nightmareDiff.text", "Nighmare", "Кошмар"},
        {"LocalizationManager.Sounds.text", "Sounds", "Эффекты"},
        {"LocalizationManager.HowWould.text", "How would your City look like?", "Как будет выглядеть твой город?"},
        {"LocalizationManager.GrabBonus.text", "Grab Bonus", "Забрать."},
        {"LocalizationManager.NoThanks.text", "No, Thanks!", "Нет, спасибо!"},
        {"LocalizationManager.TakeReward.text", "Take your reward", "Забрать награду"},
        {"LocalizationManager.Day7.text", "Day 7", "День 7"},
        {"LocalizationManager.Day1reward.text", "40 crystalls", "40 кристаллов"},
        {"LocalizationManager.Day7reward.text", "100 crystalls", "100 кристаллов"},
    };
    // Each pass switches away from the language of the pass before, so a label that is not
    // rewritten shows up with the old text. The last pass uses 2 to cover a number that is neither
    // of the two languages.
    for (int lang : {0, 1, 0, 2}) {
        Ok("call LocalizationManager.SetLanguage(" + std::to_string(lang) + ")");
        for (const Case& c : cases) {
            // Besides skipping the row, this keeps a null pointer out of the comparison with a
            // string.
            if (lang == 0 && !c.ru) continue;
            EXPECT_EQ(Str(c.path), lang == 0 ? c.ru : c.en) << c.path << " in " << lang;
        }
        EXPECT_EQ(Dump()["labels"]["UpgradesButton"], lang == 0 ? "Улучшения" : "Upgrades") << "the interface's own words follow too";
    }
}

TEST_F(Localization, AnyLanguageButZeroIsEnglishAndKeepsItsNumber) {
    Boot();
    // Going to Russian first makes the English label below a result of the switch to 2 and not a
    // leftover from the start.
    Ok("call LocalizationManager.SetLanguage(0)");
    Ok("call LocalizationManager.SetLanguage(2)");
    EXPECT_EQ(Num("LocalizationManager.Lang"), 2);
    EXPECT_EQ(Dump()["labels"]["StartButton"], "Continue");
    Ok("press SettingsButton");
    // The slider stands at 1 while the stored number is 2. If placing it counted as a move by the
    // player, opening the panel would turn the 2 into 1.
    EXPECT_EQ(Dump()["sliders"]["LanguageSlider"], 1.0) << "the settings show English";
    EXPECT_EQ(Num("LocalizationManager.Lang"), 2) << "placing the slider is no change";
}

TEST_F(Localization, AUkrainianDeviceStartsANewPlayerInRussian) {
    Boot("uk");
    EXPECT_EQ(Num("LocalizationManager.Lang"), 0);
    auto labels = Dump()["labels"];
    EXPECT_EQ(labels["StartButton"], "Продолжить");
    EXPECT_EQ(labels["SettingsButton"], "Настройки");
    // The record is written by this call, so it has to come before the file is read. The search is
    // on the raw text and relies on there being no space after the colon.
    Ok("call MainGameManager.Save()");
    EXPECT_NE(RecordFile().find("\"Language\":0"), std::string::npos);
}

TEST_F(Localization, TheConsentQuestionSpeaksTheDevicesLanguage) {
    struct Case { const char* system; const char* title; };
    // "be" stands for the device languages that get Russian, and "de" for those that get English.
    for (Case c : {Case{"be", "Твои данные"}, Case{"de", "Your data"}}) {
        // The old game is destroyed before the next is built. StartGame alone would build the new
        // one first and only then drop the old.
        game_.reset();
        StartGame(c.system);
        Frames(5);
        EXPECT_EQ(Dump()["labels"]["GDPCTitle"], c.title) << c.system;
        EXPECT_EQ(Str("GDPC.textGDPC.text"), Str(std::string("GDPC.") + (std::string(c.system) == "be" ? "GDPCRU" : "GDPCEN")));
    }
}

}  // namespace
