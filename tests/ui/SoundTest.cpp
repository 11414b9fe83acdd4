// What each player plays: music by screen, winds by the weather's duration, the alarm and its loop,
// a hit sound per monster kind, the menu's silence, and the two volumes.
#include "tests/ui/UiGame.h"

namespace {

// Sends calls to SoundManager and then looks at the named players: which clip each one holds and
// whether it is playing. Every test starts from a booted game with the menu theme on, and StartRun
// moves on to a run where one is needed. A silenced player has a null clip, so Clip returns JSON
// rather than a string. SoundManager.Menu serves in several places to silence the wind or the
// alarm between steps.
struct Sound : UiGame {
    void SetUp() override { Boot(); }
    nlohmann::json Clip(const std::string& player) { return Player(player)["clip"]; }
    bool Playing(const std::string& player) { return Player(player)["playing"].get<bool>(); }
};

TEST_F(Sound, TheMenuThemePlaysFromTheStartAndTheGameThemeDuringARun) {
    EXPECT_EQ(Clip("music"), "theme_menu");
    EXPECT_TRUE(Playing("music"));
    StartRun();
    EXPECT_EQ(Clip("music"), "theme_game");
    EXPECT_TRUE(Playing("music"));
}

TEST_F(Sound, AWindSoundIsChosenByTheExactDuration) {
    using nlohmann::json;
    struct Case { const char* duration; json clip; };
    // 5 lies between two known durations and 10.5 just above one, so they show that neither the
    // nearest value nor a range is used.
    for (Case c : {Case{"10", "wind_0"}, Case{"6", "wind_1"}, Case{"4", "wind_2"}, Case{"5", nullptr}, Case{"10.5", nullptr},
                   Case{"0", nullptr}}) {
        SCOPED_TRACE(c.duration);
        // Silences the wind of the row before; otherwise the null expected for 5 could be hidden
        // by the clip that 4 started.
        Ok("call SoundManager.Menu()");
        Ok(std::string("call SoundManager.WindSound(") + c.duration + ")");
        EXPECT_EQ(Clip("wind"), c.clip);
        EXPECT_EQ(Playing("wind"), !c.clip.is_null());
    }
}

TEST_F(Sound, TheAlarmAlwaysSoundsAndItsLoopOnlyOverSilence) {
    Ok("call SoundManager.DangerSound(0)");
    EXPECT_EQ(Clip("danger"), "danger");
    // The player is still busy with the alarm from the call with 0, so the request for the loop is
    // dropped. After Menu has silenced the player the same call starts it.
    Ok("call SoundManager.DangerSound(3)");
    EXPECT_EQ(Clip("danger"), "danger") << "busy: the loop waits";
    Ok("call SoundManager.Menu()");
    Ok("call SoundManager.DangerSound(3)");
    EXPECT_EQ(Clip("danger"), "danger_loop");
    EXPECT_TRUE(Playing("danger"));
    // The alarm does not wait for silence: here it replaces the loop that is playing.
    Ok("call SoundManager.DangerSound(-1)");
    EXPECT_EQ(Clip("danger"), "danger") << "the alarm plays even then";
}

TEST_F(Sound, EachMonsterKindHasItsOwnPlayerSoHitsOnDifferentKindsOverlap) {
    struct Case { const char* type; const char* player; const char* clip; };
    const Case cases[] = {{"Flying", "fly", "hit_0"}, {"Slender", "tytan", "hit_1"}, {"Slug", "slug", "hit_2"}, {"Portal", "portal", "hit_3"}};
    // All four hits are sent before anything is checked. With a shared player the last clip would
    // have replaced the others, and the second loop would find it.
    for (const Case& c : cases) Ok(std::string("call SoundManager.MonsterSmash(") + c.type + ")");
    for (const Case& c : cases) {
        EXPECT_EQ(Clip(c.player), c.clip) << c.type;
        EXPECT_TRUE(Playing(c.player)) << c.type;
    }
}

TEST_F(Sound, OpeningTheMainMenuSilencesTheWindAndTheAlarm) {
    StartRun();
    // Both sounds are started first, so the silence checked below is the effect of opening the
    // menu.
    Ok("call SoundManager.WindSound(10)");
    Ok("call SoundManager.DangerSound(0)");
    Ok("call UIManager.ToggleMenuMain(true)");
    for (const char* p : {"wind", "danger"}) {
        EXPECT_TRUE(Clip(p).is_null()) << p;
        EXPECT_FALSE(Playing(p)) << p;
    }
    EXPECT_TRUE(Playing("music"));
}

TEST_F(Sound, TheMusicVolumeReachesTheMusicAndTheAlarmAndTheEffectsVolumeTheRest) {
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0) << "nothing set yet";
    EXPECT_EQ(Num("SoundManager.SoundsVolume"), 0);
    // The players have a volume of their own although the stored one is still 0, so the value to
    // compare with is taken from a player and not from SoundManager.
    const double effects = Player("fly")["volume"].get<double>();
    Ok("call SoundManager.SetMusicVolume(0.25)");
    EXPECT_EQ(Num("SoundManager.MusicVolume"), 0.25);
    for (const char* p : {"music", "danger"}) EXPECT_EQ(Player(p)["volume"], 0.25) << p;
    EXPECT_EQ(Player("fly")["volume"], effects);

    const double music = 0.25;
    Ok("call SoundManager.SetSoundsVolume(0.5)");
    EXPECT_EQ(Num("SoundManager.SoundsVolume"), 0.5);
    for (const char* p : {"fly", "tytan", "slug", "portal", "wind", "tap"}) EXPECT_EQ(Player(p)["volume"], 0.5) << p;
    // The alarm follows the music volume, so it has to stay at 0.25 together with the music while
    // the effects move to 0.5.
    for (const char* p : {"music", "danger"}) EXPECT_EQ(Player(p)["volume"], music) << p;
}

}  // namespace
