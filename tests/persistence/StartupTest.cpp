// The start-up chain end to end in the headless game: sign-in, the cloud read or the local
// file, one Load, and Load's one save reaching the file and the cloud with the same bytes.
#include <algorithm>

#include "game/persistence/DataFolderLock.h"
#include "game/persistence/GPSGManager.h"
#include "game/persistence/RecordFile.h"
#include "services/LocalGameServices.h"
#include "tests/support/TempFolder.h"
#include "tests/support/GameFixture.h"

namespace {

using Status = services::SavedGameRequestStatus;
using namespace std::chrono_literals;

// Many tests compare the file or the cloud with EncodePlayerParams(Record(...)) byte for byte
// after the game has loaded and saved it. A value added here must therefore be one that Load
// accepts and Save writes back unchanged, or those tests fail together.
PlayerParams Record(int normalHigh, int faith) {
    PlayerParams p;
    p.normalHighscore = normalHigh;
    p.Faith = faith;
    p.durationSessionBonus = 1;
    p.Ads = true;
    p.Language = 1;
    p.isGDPC = true;
    p.TutorialPassed = true;
    p.LastTime = 22h + 15min;
    return p;
}

// Each test lays out files under base, calls Start, runs frames with Settle, then compares the
// game's values with the device file and the cloud. The device and the account are sibling
// folders, so a test can fill or inspect either one without going through the running game.
class StartupTest : public GameFixture {
protected:
    void SetUp() override {}  // each test starts the game on the folders it prepares

    std::filesystem::path data() const { return base / "device"; }
    std::filesystem::path account() const { return base / "account"; }
    std::filesystem::path file() const { return data() / "veldrakeData.json"; }

    // The device folder has to exist before the game starts on it. A signed-out start passes an
    // empty account path, which is why the account folder is not created by such a run.
    void Start(bool signedIn) {
        std::filesystem::create_directories(data());
        StartGame("en", data().string(), signedIn ? account().string() : "");
    }
    // The client of the running game, to set its delays and failures before it answers.
    services::LocalGameServices& Cloud() {
        auto* local = dynamic_cast<services::LocalGameServices*>(services::PlatformClient().get());
        EXPECT_NE(local, nullptr) << "the game is not signed in to a local account";
        return *local;
    }
    // Sign-in, the cloud read, Load and its commit are spread over frames, so nothing about their
    // outcome can be checked until some have run. Sixty are enough for the chains tested here,
    // including one whose answers fail.
    void Settle() { Frames(60); }

    // Another device commits `text` to the account, as if it had played there before.
    void CloudHolds(const std::string& text) {
        // The second client shares the account folder but has a device folder of its own, so
        // seeding the cloud leaves the files of the device under test alone.
        services::LocalGameServices other(account(), base / "other-device");
        other.Initialize({.savedGamesEnabled = true});
        std::optional<services::SavedGameMetadata> game;
        other.Authenticate([](bool) {});
        // Answers are delivered by Pump, not by the calls that ask for them. The open callback
        // below writes into the local variable game, so it has to be pumped before that variable
        // is used.
        for (int f = 0; f < 3; ++f) other.Pump();
        other.SavedGame()->OpenWithAutomaticConflictResolution(
            "qoxSaves", services::DataSource::ReadNetworkOnly,
            services::ConflictResolutionStrategy::UseLongestPlaytime, [&](Status, auto m) { game = m; });
        for (int f = 0; f < 3; ++f) other.Pump();
        // ASSERT leaves this helper, not the test that called it: after a failure here the test
        // runs on with an unseeded cloud, and its later checks may fail as well.
        ASSERT_TRUE(game);
        // The hour of played time is what a device's own played time is weighed against in the
        // retry test: a device with no mark loses to it, one with three hours wins.
        other.SavedGame()->CommitUpdate(*game, {.description = {}, .playedTime = 1h}, services::Bytes(text.begin(), text.end()),
                                        [](Status, auto) {});
        // The client is destroyed when this function returns, so the commit is pumped through
        // before that.
        for (int f = 0; f < 3; ++f) other.Pump();
    }
    std::vector<services::SavedGameMetadata> CloudVersions() {
        // A throwaway client reads the heads from the account folder, so this works with no game
        // running and doesn't disturb the one that is. More than one head means that versions
        // stand side by side.
        return services::LocalGameServices(account(), {}).Heads("qoxSaves");
    }
    std::string CloudText() {
        auto heads = CloudVersions();
        // With no head or several there is no single text to return. The count is returned
        // instead, for example "versions: 0", which can't equal an encoded record and so shows the
        // reason in the failed comparison.
        if (heads.size() != 1) return "versions: " + std::to_string(heads.size());
        return ReadText(account() / "savedgames" / "qoxSaves" / (std::to_string(heads[0].version) + ".bin"));
    }
    int Get(const std::string& path) { return int(Num(path)); }
    // The log belongs to the running game, so call this before game_.reset().
    std::string Logged() {
        std::string all;
        for (const auto& line : game().engine().device.log) all += line + "\n";
        return all;
    }

    // Declared before base, because members are initialised in the order of their declaration and
    // base takes its path from here.
    TempFolder root;
    // Tests that loop over cases point this at a fresh folder for each one. The path helpers read
    // it at every call, so all of them follow at once.
    std::filesystem::path base = root.path();  // where this test's device and account live
};

TEST_F(StartupTest, SignedOutWithoutAFileIsAFirstRunThatWritesNothing) {
    Start(false);
    Settle();
    EXPECT_FALSE(GPSGManager::IsAuthenticated());
    // With no record loaded pp stays null, which is how the tests tell a first run from a loaded
    // record.
    EXPECT_EQ(Ok("get SaveManager.pp"), "null");
    EXPECT_EQ(Ok("get MainGameManager.isAdsAllowed"), "true");
    EXPECT_EQ(Get("DailyRewardManager.LastVisit"), -1);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(StartupTest, SignedOutLoadsTheFileAndSavesItBackUnchanged) {
    std::filesystem::create_directories(data());
    PlayerParams saved = Record(12, 500);
    // A value other than the 0 expected after the load, so that the check on the step can tell a
    // field that is ignored from one that is read.
    saved.lastDiffMod = 5;
    WriteText(file(), EncodePlayerParams(saved));
    Start(false);
    Settle();
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 12);
    EXPECT_EQ(Get("MainGameManager.CurrentFaithAmount"), 500);
    EXPECT_EQ(Ok("get MainGameManager.StartDreaming"), "\"22:15:00.000\"");
    // lastDiffMod is not read back: the run's step starts at 0 and the save says so.
    EXPECT_EQ(Get("LevelController.currentDiffStep"), 0);
    saved.lastDiffMod = 0;
    EXPECT_EQ(ReadText(file()), EncodePlayerParams(saved));
    EXPECT_FALSE(std::filesystem::exists(account()));
}

TEST_F(StartupTest, SignedInTakesTheCloudRecordAndWritesItToFileAndCloudOnce) {
    std::filesystem::create_directories(data());
    // File and cloud differ in both numbers, so each check below shows which of the two records
    // was taken.
    WriteText(file(), EncodePlayerParams(Record(3, 10)));
    CloudHolds(EncodePlayerParams(Record(12, 800)));
    // Taken after the seeding and before the start, so the difference counts this game's commits
    // alone. at(0) throws if the seeding left no head, rather than reading past the end.
    std::uint64_t before = CloudVersions().at(0).version;
    Start(true);
    Settle();
    EXPECT_TRUE(GPSGManager::IsAuthenticated());
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 12);
    EXPECT_EQ(Get("MainGameManager.CurrentFaithAmount"), 800);
    EXPECT_EQ(ReadText(file()), EncodePlayerParams(Record(12, 800)));
    EXPECT_EQ(CloudText(), ReadText(file()));
    EXPECT_EQ(CloudVersions().at(0).version, before + 1) << "one commit, from Load's save";
    // The file it replaced is the backup, not lost.
    EXPECT_EQ(ReadText(data() / "veldrakeData.backup.json"), EncodePlayerParams(Record(3, 10)));
}

// A cloud that answers and holds nothing is not the same as one that can't be read: here the
// file's record may be committed, whereas after a failed read it must not be.
TEST_F(StartupTest, SignedInWithAnEmptyCloudUsesTheFileAndFillsTheCloud) {
    std::filesystem::create_directories(data());
    WriteText(file(), EncodePlayerParams(Record(7, 42)));
    Start(true);
    Settle();
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 7);
    EXPECT_EQ(CloudText(), EncodePlayerParams(Record(7, 42)));
}

TEST_F(StartupTest, FailuresOnTheWayToTheCloudFallBackToTheFile) {
    struct Case {
        const char* name;
        std::function<void(services::LocalGameServicesSettings&)> fail;
        bool cloudWrittenAfter;
    } cases[] = {
        {"sign-in fails", [](auto& s) { s.signInFails = true; }, false},
        {"open times out", [](auto& s) { s.open.failWith = Status::Timeout; }, false},
        {"read fails", [](auto& s) { s.read.failWith = Status::InternalError; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder scratch;
        base = scratch.path();
        std::filesystem::create_directories(data());
        WriteText(file(), EncodePlayerParams(Record(4, 9)));
        CloudHolds(EncodePlayerParams(Record(20, 2000)));
        Start(true);
        // Start has created the client, but Settle has not yet run the frames in which it answers,
        // so the failure is in place in time for the first request.
        c.fail(Cloud().Settings());
        Settle();
        EXPECT_EQ(Get("MainGameManager.NoralHigh"), 4);
        EXPECT_EQ(ReadText(file()), EncodePlayerParams(Record(4, 9)));
        // The cloud may hold newer progress than the file: nothing is committed over it unread.
        EXPECT_EQ(CloudText(), EncodePlayerParams(c.cloudWrittenAfter ? Record(4, 9) : Record(20, 2000)));
        // The game is closed before scratch goes out of scope, so it is not left running on the
        // folder of a finished case.
        game_.reset();
    }
}

TEST_F(StartupTest, CloudTextThatIsNotARecordFallsBackToTheFile) {
    std::filesystem::create_directories(data());
    WriteText(file(), EncodePlayerParams(Record(6, 60)));
    // Well-formed JSON with text where a number belongs, so it is the record decoder that rejects
    // it. Because the cloud was read, the file's record is then committed over it, unlike after a
    // failed read.
    CloudHolds("{\"Faith\":\"lots\"}");
    Start(true);
    Settle();
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 6);
    EXPECT_NE(Logged().find("The cloud record is not a record"), std::string::npos) << Logged();
    EXPECT_EQ(CloudText(), EncodePlayerParams(Record(6, 60)));
}

TEST_F(StartupTest, UnreadableFileIsKeptAndTheGameStillStarts) {
    std::filesystem::create_directories(data());
    // The text breaks off inside a member name, as a half-written file would. There is no backup
    // beside it, so the game has nothing to fall back on and begins as a first run.
    WriteText(file(), "{\"Faith\":12,\"Crysta");
    Start(false);
    Settle();
    EXPECT_EQ(Ok("get SaveManager.pp"), "null");
    EXPECT_EQ(Ok("get MainGameManager.isAdsAllowed"), "true") << "a first run";
    bool kept = false;
    // The kept copy's name has a part after the prefix that the test can't predict, so the folder
    // is searched. rfind with position 0 matches at the start of the name alone, and the content
    // must be the broken text, byte for byte.
    for (const auto& entry : std::filesystem::directory_iterator(data()))
        kept |= entry.path().filename().string().rfind("veldrakeData.corrupt-", 0) == 0 &&
                ReadText(entry.path()) == "{\"Faith\":12,\"Crysta";
    EXPECT_TRUE(kept);
    EXPECT_NE(Logged().find("is not a record"), std::string::npos) << Logged();
}

TEST_F(StartupTest, OldFileWithoutNewerMembersLoadsThemAsFresh) {
    std::filesystem::create_directories(data());
    WriteText(file(), R"({"Faith":77,"Crystalls":5,"Age":0,"isGDPC":true,"normalHighscore":2})");
    Start(false);
    Settle();
    EXPECT_EQ(Get("MainGameManager.CurrentFaithAmount"), 77);
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 2);
    EXPECT_EQ(Get("MainGameManager.HardHigh"), 0);
    EXPECT_EQ(Get("UpgradeManager.FansI"), 0);
    // A first run without a file has ads allowed. This file has no Ads member, and the result is
    // false, so a missing member does not get the first run's value.
    EXPECT_EQ(Ok("get MainGameManager.isAdsAllowed"), "false");
}

// A save made while signed out stays on the device; the next save while signed in carries
// the then-current record to the cloud.
TEST_F(StartupTest, SaveWhileSignedOutReachesTheCloudOnlyWithTheNextSignedInSave) {
    std::filesystem::create_directories(data());
    WriteText(file(), EncodePlayerParams(Record(1, 1)));
    Start(false);
    Settle();
    Ok("set MainGameManager.NoralHigh 9");
    Ok("call MainGameManager.Save()");
    EXPECT_TRUE(CloudVersions().empty());
    game_.reset();

    Start(true);
    Settle();
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 9);
    // Loading can itself send the 9 to the cloud. The new value 10 makes sure that what is found
    // there comes from this explicit save.
    Ok("set MainGameManager.NoralHigh 10");
    Ok("call MainGameManager.Save()");
    // The file can be read straight after a save, but the commit to the cloud needs frames to
    // land.
    Settle();
    PlayerParams latest = DecodePlayerParams(ReadText(file())).record.value();
    EXPECT_EQ(latest.normalHighscore, 10);
    EXPECT_EQ(CloudText(), ReadText(file()));
}

TEST_F(StartupTest, ConsoleShowsTheRecordAndTheCloud) {
    std::filesystem::create_directories(data());
    WriteText(file(), EncodePlayerParams(Record(5, 50)));
    Start(true);
    Settle();
    EXPECT_EQ(Ok("get SaveManager.pp.normalHighscore"), "5");
    EXPECT_EQ(Ok("get SaveManager.IsAuthenticated"), "true");
    auto versions = nlohmann::json::parse(Ok("get SaveManager.cloudVersions"));
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]["filename"], "qoxSaves");
    // The cloud was empty, so its one version comes from this game's own save. The metadata the
    // game holds must have moved on to that version, not stayed at what it was when the cloud was
    // opened.
    EXPECT_EQ(nlohmann::json::parse(Ok("get SaveManager.gameMetadata"))["version"], versions[0]["version"]);
    auto save = Dump()["save"];
    EXPECT_EQ(save["pp"]["normalHighscore"], 5);
    EXPECT_EQ(save["signedIn"], true);
    EXPECT_EQ(save["cloudVersions"], versions);
}

// ---- the app's lifecycle and the cloud ----

TEST_F(StartupTest, ASaveThatNeverReachedTheCloudWinsTheNextStartAndIsSent) {
    struct Case {
        const char* name;
        std::function<void(services::LocalGameServicesSettings&)> commit;
    } cases[] = {
        // The quit waits for the write under way, which lands.
        {"commit lands during the quit", [](auto& s) { s.commit.delayFrames = 40; }},
        // The write is lost with the app: the device remembers it was not sent.
        {"commit fails", [](auto& s) { s.commit.failWith = Status::Timeout; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder scratch;
        base = scratch.path();
        std::filesystem::create_directories(data());
        PlayerParams cloud = Record(3, 0);
        cloud.Crystalls = 100;
        CloudHolds(EncodePlayerParams(cloud));
        Start(true);
        Settle();
        ASSERT_EQ(Get("MainGameManager.CurrentCrystallsAmount"), 100);
        // Set after Settle, so that the load and its own save have gone through normally and the
        // delay or failure meets the save below.
        c.commit(Cloud().Settings());
        // SetCrystalls adds to the amount: 100 from the cloud and 7 here make the 107 expected
        // after the next start. If the older cloud record won, it would be 100 again.
        Ok("call MainGameManager.SetCrystalls(7)");
        Ok("call MainGameManager.Save()");
        // No frame runs between the save and this check, so the commit can't have finished. That
        // puts the quit in the middle of a write, which is the situation under test.
        EXPECT_EQ(Ok("get SaveManager.cloudWriting"), "true");
        game_.reset();  // the player closes the app with the write in flight

        Start(true);
        Settle();
        EXPECT_EQ(Get("MainGameManager.CurrentCrystallsAmount"), 107);
        EXPECT_EQ(DecodePlayerParams(ReadText(file())).record->Crystalls, 107);
        EXPECT_EQ(DecodePlayerParams(CloudText()).record->Crystalls, 107);
        game_.reset();
    }
}

TEST_F(StartupTest, AfterAFailedCloudReadNothingIsCommittedUntilARetryReadsIt) {
    struct Case {
        const char* name;
        long long localPlayedMs;  // what the device's mark says it has played
        int expectedHigh;         // the record kept once the cloud is read
    } cases[] = {
        {"the cloud was played longer", 0, 20},
        {"this device played longer", 3 * 3600 * 1000LL, 4},
    };
    // Both cases start alike, with 4 in the file and 20 in the cloud, and differ in played time:
    // no mark against the cloud's one hour, then 3 * 3600 * 1000 = 10,800,000 ms, or three hours,
    // against it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder scratch;
        base = scratch.path();
        std::filesystem::create_directories(data());
        WriteText(file(), EncodePlayerParams(Record(4, 9)));
        // For 0 no mark is written at all, so that case also covers a device that has never kept
        // one.
        if (c.localPlayedMs)
            WriteText(data() / "veldrakeData.cloud.json",
                      "{\"sent\":false,\"playedMs\":" + std::to_string(c.localPlayedMs) + "}");
        CloudHolds(EncodePlayerParams(Record(20, 2000)));
        Start(true);
        Cloud().Settings().read.failWith = Status::InternalError;
        Settle();
        EXPECT_EQ(Get("MainGameManager.NoralHigh"), 4);
        EXPECT_EQ(Ok("get SaveManager.cloudReadPending"), "true");
        // An explicit save while the read is still pending must reach the file alone. A commit now
        // would replace a record that nobody has compared with this one.
        Ok("call MainGameManager.Save()");
        Settle();
        EXPECT_EQ(CloudText(), EncodePlayerParams(Record(20, 2000))) << "committed over an unread cloud";

        Cloud().Settings().read.failWith.reset();
        // One full retry interval, read from the game so that the test follows a change to it, and
        // 60 frames more for the read, the choice and the commit that follow.
        Frames(int(Num("SaveManager.cloudRetryFrames")) + 60);
        EXPECT_EQ(Ok("get SaveManager.cloudReadPending"), "false");
        EXPECT_EQ(Get("MainGameManager.NoralHigh"), c.expectedHigh);
        EXPECT_EQ(DecodePlayerParams(ReadText(file())).record->normalHighscore, c.expectedHigh);
        EXPECT_EQ(DecodePlayerParams(CloudText()).record->normalHighscore, c.expectedHigh);
        game_.reset();
    }
}

TEST_F(StartupTest, LeavingDuringARunKeepsWhatTheRunCredited) {
    std::filesystem::create_directories(data());
    PlayerParams before = Record(6, 40);
    before.currentStage = 2;
    WriteText(file(), EncodePlayerParams(before));
    Start(false);
    Settle();
    Ok("set MainGameManager.isTutorialPassed true");
    Ok("call LevelController.mainHouse.SetMainHouse()");
    // A city that weighs nothing keeps the platform level for as long as the test waits.
    Ok("set LevelController.mainHouse.weight 0");
    for (int i = 0, n = Get("LevelController.buildingsPool.length"); i < n; ++i)
        Ok("set LevelController.buildingsPool." + std::to_string(i) + ".weight 0");
    Ok("call MainGameManager.SetDifficlut(0)");
    Ok("call LevelController.StartLevel()");
    // At 60 frames a second this is 12 seconds of play, time for the city to earn faith beyond the
    // 40 it started with.
    Frames(60 * 12);
    ASSERT_EQ(Ok("get LevelController.isRunning"), "true");
    int earned = Get("MainGameManager.CurrentFaithAmount");
    ASSERT_GT(earned, 40) << "the city earned nothing to keep";

    // The order matters: going to the background leaves the run going, so the same run can then be
    // quit, while quitting destroys the game and has to come last.
    for (const char* how : {"background", "quit"}) {
        SCOPED_TRACE(how);
        Frames(60 * 3);
        // Read with no frame between it and the leaving, so the saved faith can be compared for
        // equality although it rises during the run.
        int faith = Get("MainGameManager.CurrentFaithAmount");
        ASSERT_EQ(Ok("get LevelController.isRunning"), "true");
        if (std::string(how) == "background") Ok("background");
        else game_.reset();
        PlayerParams saved = DecodePlayerParams(ReadText(file())).record.value();
        EXPECT_EQ(saved.Faith, faith);
        // The rest is the record as the run found it.
        EXPECT_EQ(saved.currentStage, 2);
        EXPECT_EQ(saved.normalHighscore, 6);
    }
    // The next start is at the menu with the faith kept.
    Start(false);
    Settle();
    EXPECT_EQ(Ok("get LevelController.isRunning"), "false");
    // Strictly more than the first reading: the faith from the seconds played before each way of
    // leaving was kept too.
    EXPECT_GT(Get("MainGameManager.CurrentFaithAmount"), earned);
}

TEST_F(StartupTest, ValuesBeyondWhatTheGameReachesAreBroughtToTheirLimitsAndLogged) {
    std::filesystem::create_directories(data());
    // Faith and the normal highscore are ordinary values among the wild ones, to show that
    // limiting one field leaves its neighbours alone.
    PlayerParams wild = Record(5, 10);
    wild.MoreHouses = 2147483647;
    wild.Comfort = 1000;
    wild.currentStage = 2147483647;
    wild.nightmareHighscore = -3;
    wild.Crystalls = -20;
    wild.Language = 7;
    wild.SkullSkin = 9;
    WriteText(file(), EncodePlayerParams(wild));
    Start(false);
    Settle();
    // The top level comes from the game's own upgrade profile, so the test holds when that number
    // is changed. The stage limit below is a fixed number and has to be changed along with the
    // game's.
    const int moreHousesTop = Get("UpgradeManager.profilesPool.0.MaxLevels.3");
    EXPECT_EQ(Get("UpgradeManager.MoreHousesI"), moreHousesTop);
    EXPECT_LT(Get("UpgradeManager.ComfortI"), 1000);
    EXPECT_EQ(Get("MainGameManager.savedStages"), 100000);
    EXPECT_EQ(Get("MainGameManager.NightmareHigh"), 0);
    EXPECT_EQ(Get("MainGameManager.CurrentCrystallsAmount"), 0);
    // Values above a range come down to its top, so Language 7 becomes 1 and SkullSkin 9 becomes
    // 1; the negative highscore and crystals came up to 0.
    EXPECT_EQ(Get("LocalizationManager.Lang"), 1);
    EXPECT_EQ(Get("SkinsManager.SkullSkin"), 1);
    // In range values are untouched, and the record written back holds the limits.
    EXPECT_EQ(Get("MainGameManager.NoralHigh"), 5);
    PlayerParams saved = DecodePlayerParams(ReadText(file())).record.value();
    EXPECT_EQ(saved.MoreHouses, moreHousesTop);
    EXPECT_EQ(saved.currentStage, 100000);
    EXPECT_NE(Logged().find("MoreHouses 2147483647 is outside"), std::string::npos) << Logged();
    // A member of the wrong type still rejects the whole record, as before.
    game_.reset();
    // The game is closed before this write, since quitting can save over the file. The earlier
    // load and save left a backup, and as limiting didn't touch Faith, 10 is expected from it.
    WriteText(file(), R"({"Faith":"lots"})");
    Start(false);
    Settle();
    EXPECT_EQ(Get("MainGameManager.CurrentFaithAmount"), 10) << "the backup stands in for it";
}

TEST_F(StartupTest, TheConsentAnswerAndTheLanguageAreSavedAtOnce) {
    Start(false);
    Settle();
    // Shows that starting wrote nothing, so the file read after the button press can only come
    // from the press.
    ASSERT_FALSE(std::filesystem::exists(file()));
    Ok("press GDPCYesButton");
    PlayerParams saved = DecodePlayerParams(ReadText(file())).record.value();
    EXPECT_TRUE(saved.isGDPC);
    EXPECT_TRUE(saved.isGDPCAccepted);
    Settle();
    // Whatever window the first run opens, the settings are reached from the menu.
    Ok("set MainGameManager.isTutorialPassed true");
    Ok("call UIManager.CloseAll()");
    Ok("call UIManager.ToggleMenuMain(true)");
    Ok("press SettingsButton");
    // 0 is Russian while the game was started in English, so finding 0 after the restart proves
    // that it came from the saved record.
    Ok("slide LanguageSlider 0");
    EXPECT_EQ(DecodePlayerParams(ReadText(file())).record->Language, 0);
    Ok("restart");
    Settle();
    EXPECT_EQ(Get("LocalizationManager.Lang"), 0);
    EXPECT_EQ(Ok("get MainGameManager.isGDPCAccepted"), "true");
}

TEST_F(StartupTest, ASecondInstanceOnTheSameFolderPlaysWithoutSaving) {
    std::filesystem::create_directories(data());
    WriteText(file(), EncodePlayerParams(Record(8, 80)));
    {
        // Another instance holds the folder.
        DataFolderLock first(data().string());
        // Without the lock held here the game would save as usual, and the checks below would say
        // nothing about a second instance.
        ASSERT_TRUE(first.Held());
        Start(false);
        Settle();
        EXPECT_EQ(Get("MainGameManager.NoralHigh"), 8) << "it reads the record";
        EXPECT_NE(Ok("get SaveManager.savingRefused").find("another instance"), std::string::npos);
        // A value the file doesn't hold, so that any save which slips through changes its bytes.
        Ok("set MainGameManager.NoralHigh 99");
        Ok("call MainGameManager.Save()");
        EXPECT_EQ(Ok("get SaveManager.lastSaveWritten"), "false");
        // A restart loads again and could try for the folder anew. With the first instance still
        // there, saving must stay refused.
        Ok("restart");
        Settle();
        Ok("call MainGameManager.Save()");
        // Closed while the other lock is still held and before the file is read, so a save made on
        // quitting would be caught as well.
        game_.reset();
        EXPECT_EQ(ReadText(file()), EncodePlayerParams(Record(8, 80))) << "the folder was written";
        EXPECT_FALSE(std::filesystem::exists(data() / "veldrakeData.json.tmp"));
    }
    // Once the other has gone, a new one owns the folder.
    Start(false);
    // The block above has ended and released the first lock, so this start can take the folder.
    // The save of 9 then proves that the refusal doesn't outlast the other instance.
    Settle();
    EXPECT_EQ(Ok("get SaveManager.savingRefused"), "\"\"");
    Ok("set MainGameManager.NoralHigh 9");
    Ok("call MainGameManager.Save()");
    EXPECT_EQ(DecodePlayerParams(ReadText(file())).record->normalHighscore, 9);
}

}  // namespace
