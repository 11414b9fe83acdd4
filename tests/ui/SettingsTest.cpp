// The settings panel's sliders: the language slider rounds to a whole language, the volume sliders
// show what is heard and set the volumes at once.
#include "tests/ui/UiGame.h"

namespace {

struct Settings : UiGame {
    void OpenSettings() {
        Ok("press SettingsButton");
        ASSERT_TRUE(Shown("SettingsPanel"));
    }
    double Slider(const std::string& name) { return Dump()["sliders"][name].get<double>(); }
};

TEST_F(Settings, TheLanguageSliderRoundsToTheNearestLanguageHalfwayToRussian) {
    struct Case { const char* system; const char* value; int lang; const char* music; };
    for (Case c : {Case{"en", "0.5", 0, "Музыка"}, Case{"en", "0.4", 0, "Музыка"}, Case{"ru", "0.6", 1, "Music"}, Case{"ru", "1", 1, "Music"}}) {
        SCOPED_TRACE(std::string(c.system) + " to " + c.value);
        Boot(c.system);
        OpenSettings();
        Ok(std::string("slide LanguageSlider ") + c.value);
        EXPECT_EQ(Num("LocalizationManager.Lang"), c.lang);
        EXPECT_EQ(Slider("LanguageSlider"), double(c.lang));
        EXPECT_EQ(Dump()["labels"]["MusicCaption"], c.music) << "the panel's words switch at once";
    }
}

TEST_F(Settings, TheVolumeSlidersStartAtWhatIsHeardAndSetTheVolumesAtOnce) {
    Boot();
    const double music = Player("music")["volume"].get<double>();
    const double effects = Player("wind")["volume"].get<double>();
    OpenSettings();
    EXPECT_EQ(Slider("MusicSlider"), music) << "the stored volume is 0 until a change, the player sounds at its own";
    EXPECT_EQ(Slider("SoundSlider"), effects);
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0) << "opening the settings changes nothing";

    Ok("slide MusicSlider 0.25");
    Ok("slide SoundSlider 0.5");
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0.25);
    EXPECT_EQ(Player("music")["volume"], 0.25);
    EXPECT_EQ(Num("SoundManager.SoundsVolume"), 0.5);
    EXPECT_EQ(Player("slug")["volume"], 0.5);

    Ok("press SettingsCloseButton");
    OpenSettings();
    EXPECT_EQ(Slider("MusicSlider"), 0.25);
    EXPECT_EQ(Slider("SoundSlider"), 0.5);
}

TEST_F(Settings, TheVolumesAreNotInTheRecordButTheLanguageIsSavedAtOnce) {
    Boot();
    const std::string before = RecordFile();
    OpenSettings();
    Ok("slide MusicSlider 0.1");
    EXPECT_EQ(RecordFile(), before);
    // A quit right after choosing must not lose the language.
    Ok("slide LanguageSlider 0");
    EXPECT_NE(RecordFile(), before);
    EXPECT_NE(RecordFile().find("\"Language\":0"), std::string::npos) << RecordFile();
}

}  // namespace
