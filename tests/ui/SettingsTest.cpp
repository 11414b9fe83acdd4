// The settings panel's sliders: the language slider rounds to a whole language, the volume sliders
// show what is heard and set the volumes at once.
#include "tests/ui/UiGame.h"

namespace {

// Moves the sliders and compares three places that must agree: the slider's position, the stored
// setting and the sound players or captions it acts on. The language goes into the game's record
// at once, while the volumes are kept in a settings file of their own and leave the record
// untouched. The second group of tests restarts the game to see that file read back, or refused
// and replaced.
struct Settings : UiGame {
    void OpenSettings() {
        Ok("press SettingsButton");
        ASSERT_TRUE(Shown("SettingsPanel"));
    }
    double Slider(const std::string& name) { return Dump()["sliders"][name].get<double>(); }
};

TEST_F(Settings, TheLanguageSliderRoundsToTheNearestLanguageHalfwayToRussian) {
    // Each case starts in the opposite language, so the switch can be seen. 0.5 and 0.4 go to 0,
    // Russian; 0.6 and 1 go to 1, English.
    struct Case { const char* system; const char* value; int lang; const char* music; };
    for (Case c : {Case{"en", "0.5", 0, "Музыка"}, Case{"en", "0.4", 0, "Музыка"}, Case{"ru", "0.6", 1, "Music"}, Case{"ru", "1", 1, "Music"}}) {
        SCOPED_TRACE(std::string(c.system) + " to " + c.value);
        Boot(c.system);
        OpenSettings();
        Ok(std::string("slide LanguageSlider ") + c.value);
        EXPECT_EQ(Num("LocalizationManager.Lang"), c.lang);
        // The slider itself jumps to the whole number and doesn't stay where it was dropped.
        EXPECT_EQ(Slider("LanguageSlider"), double(c.lang));
        EXPECT_EQ(Dump()["labels"]["MusicCaption"], c.music) << "the panel's words switch at once";
    }
}

TEST_F(Settings, TheVolumeSlidersStartAtWhatIsHeardAndSetTheVolumesAtOnce) {
    Boot();
    // Both volumes are read from the players before the panel opens, so the sliders are compared
    // with what was sounding and not with the stored zeros.
    const double music = Player("music")["volume"].get<double>();
    const double effects = Player("wind")["volume"].get<double>();
    OpenSettings();
    EXPECT_EQ(Slider("MusicSlider"), music) << "the stored volume is 0 until a change, the player sounds at its own";
    EXPECT_EQ(Slider("SoundSlider"), effects);
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0) << "opening the settings changes nothing";

    // 0.25 and 0.5 have exact binary forms, so the checks can use plain equality even if a value
    // passes through a float.
    Ok("slide MusicSlider 0.25");
    Ok("slide SoundSlider 0.5");
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0.25);
    EXPECT_EQ(Player("music")["volume"], 0.25);
    EXPECT_EQ(Num("SoundManager.SoundsVolume"), 0.5);
    // The starting volume was read from the wind; checking another player here shows that the one
    // slider reaches both.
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

namespace {

// The volumes are kept beside the record, in a file of their own, and come back at the next start.
struct KeptSettings : UiGame {
    std::filesystem::path File() { return std::filesystem::path(game().options().dataDir) / "settings.json"; }
    // A file that can't be opened gives an empty string.
    std::string Read() {
        std::ifstream in(File());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(KeptSettings, TheVolumesSurviveARestartAndTheRecordKeepsItsBytes) {
    Boot();
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before a change";
    const std::string record = RecordFile();
    Ok("press SettingsButton");
    Ok("slide MusicSlider 0.25");
    Ok("slide SoundSlider 0.5");
    EXPECT_EQ(RecordFile(), record);
    // Compared as parsed JSON, so spacing and key order in the file don't matter.
    EXPECT_EQ(nlohmann::json::parse(Read()), (nlohmann::json{{"music", 0.25}, {"effects", 0.5}}));
    Ok("restart");
    Frames(2);
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0.25);
    EXPECT_EQ(Num("SoundManager.SoundsVolume"), 0.5);
    EXPECT_EQ(Player("music")["volume"], 0.25);
    EXPECT_EQ(Player("wind")["volume"], 0.5);
    Ok("call UIManager.ToggleSettings(true)");
    EXPECT_EQ(Dump()["sliders"]["MusicSlider"], 0.25) << "the settings show the kept volume";
}

TEST_F(KeptSettings, AFileThatCantBeUsedIsLoggedIgnoredAndWrittenAfresh) {
    // In turn: no JSON at all, a list in place of an object, a volume out of range, and a missing
    // key. The last one holds a usable music volume of 0.2 that must still be ignored, so a file
    // counts as a whole or not at all.
    for (const char* bad : {"{not json", "[1, 2]", "{\"music\": 3, \"effects\": 0.5}", "{\"music\": 0.2}"}) {
        SCOPED_TRACE(bad);
        Boot();
        const double music = Player("music")["volume"].get<double>();
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the restart reads it.
        std::ofstream(File()) << bad;
        Ok("restart");
        Frames(2);
        EXPECT_EQ(Player("music")["volume"].get<double>(), music) << "the volumes start as they would without the file";
        EXPECT_EQ(Num("SoundManager.MusicVolume"), 0);
        // With exceptions turned off, bad text gives a discarded value that is not an object, so
        // the assertion fails and prints the file.
        auto kept = nlohmann::json::parse(Read(), nullptr, false);
        ASSERT_TRUE(kept.is_object()) << Read();
        EXPECT_NEAR(kept["music"].get<double>(), music, 1e-6);
        Ok("restart");
        Frames(2);
        EXPECT_NEAR(Player("music")["volume"].get<double>(), music, 1e-6) << "the rewritten file reads back";
    }
}

}  // namespace
