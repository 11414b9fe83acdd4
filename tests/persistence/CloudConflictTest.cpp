// Conflicts between this device's record and the cloud copy, as pairs, and two devices taking
// turns with kills in between: the kept record is never behind either input in played time,
// and a save the device made is never replaced by an older copy of its own progress.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "game/persistence/PlayerParams.h"
#include "services/LocalGameServices.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Status = services::SavedGameRequestStatus;
using namespace std::chrono_literals;

namespace {

PlayerParams Record(int crystals) {
    PlayerParams p;
    p.Crystalls = crystals;
    p.durationSessionBonus = 1;
    p.Language = 1;
    p.isGDPC = true;
    p.TutorialPassed = true;
    return p;
}

struct CloudConflicts : GameFixture {
    void SetUp() override {}
    TempFolder root;
    fs::path account = root.path() / "account";
    fs::path Device(const std::string& name) { return root.path() / name; }

    void Start(const std::string& device) {
        fs::create_directories(Device(device));
        StartGame("en", Device(device).string(), account.string());
        Ok("clock 00:00 1");
    }
    services::LocalGameServices& Cloud() {
        return *dynamic_cast<services::LocalGameServices*>(services::PlatformClient().get());
    }
    // Another device commits `record` with `played` as its total played time.
    void CloudHolds(const PlayerParams& record, std::chrono::milliseconds played) {
        services::LocalGameServices other(account, root.path() / "elsewhere");
        other.Initialize({.savedGamesEnabled = true});
        other.Authenticate([](bool) {});
        for (int f = 0; f < 3; ++f) other.Pump();
        std::optional<services::SavedGameMetadata> game;
        other.SavedGame()->OpenWithAutomaticConflictResolution("qoxSaves", services::DataSource::ReadNetworkOnly,
                                                               services::ConflictResolutionStrategy::UseLongestPlaytime,
                                                               [&](Status, auto m) { game = m; });
        for (int f = 0; f < 3; ++f) other.Pump();
        std::string text = EncodePlayerParams(record);
        other.SavedGame()->CommitUpdate(*game, {.description = std::nullopt, .playedTime = played}, services::Bytes(text.begin(), text.end()),
                                        [](Status, auto) {});
        for (int f = 0; f < 3; ++f) other.Pump();
    }
    services::SavedGameMetadata CloudHead() {
        auto heads = services::LocalGameServices(account, {}).Heads("qoxSaves");
        EXPECT_EQ(heads.size(), 1u);
        return heads.empty() ? services::SavedGameMetadata{} : heads[0];
    }
    int CloudCrystals() {
        auto head = CloudHead();
        auto text = ReadText(account / "savedgames" / "qoxSaves" / (std::to_string(head.version) + ".bin"));
        auto r = DecodePlayerParams(text);
        return r ? r.record->Crystalls : -1;
    }
};

TEST_F(CloudConflicts, EachPairKeepsTheLongerPlayedRecordAndTheDevicesOwnUnsentSave) {
    struct Pair {
        const char* name;
        std::optional<int> local;          // the device's record, if any
        std::optional<std::string> mark;   // its cloud mark file, if any
        int cloud;                         // the cloud copy's crystals
        long long cloudPlayedMs;
        int kept;
    } pairs[] = {
        {"fresh install against a cloud record", std::nullopt, std::nullopt, 50, 3600000, 50},
        {"restored backup of an old sent record", 20, R"({"sent":true,"playedMs":1000})", 50, 3600000, 50},
        {"an old record from before the mark existed", 20, std::nullopt, 50, 3600000, 50},
        {"equal played times: the device's own unsent save", 60, R"({"sent":false,"playedMs":3600000})", 50, 3600000, 60},
        {"unsent, but another device played longer", 60, R"({"sent":false,"playedMs":1000})", 50, 3600000, 50},
        {"unsent and played longer", 60, R"({"sent":false,"playedMs":7200000})", 50, 3600000, 60},
        {"a mark that can't be read: the device's record is kept", 60, "garbage", 50, 3600000, 60},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.name);
        fs::remove_all(root.path());
        fs::create_directories(Device("a"));
        if (p.local) WriteText(Device("a") / "veldrakeData.json", EncodePlayerParams(Record(*p.local)));
        if (p.mark) WriteText(Device("a") / "veldrakeData.cloud.json", *p.mark);
        CloudHolds(Record(p.cloud), std::chrono::milliseconds(p.cloudPlayedMs));
        Start("a");
        Frames(60);
        EXPECT_EQ(Num("MainGameManager.CurrentCrystallsAmount"), p.kept);
        EXPECT_EQ(CloudCrystals(), p.kept) << "the kept record is the cloud's too";
        long long localPlayed = 0;
        if (p.mark && p.mark->find("playedMs") != std::string::npos)
            localPlayed = nlohmann::json::parse(*p.mark)["playedMs"].get<long long>();
        EXPECT_GE(CloudHead().totalTimePlayed.count(), std::max(localPlayed, p.cloudPlayedMs));
        game_.reset();
    }
}

TEST_F(CloudConflicts, TwoDevicesTakingTurnsWithKillsNeverStartBehind) {
    // The crystals are the played seconds of the progress they belong to, so a record with less
    // played time is also one with fewer crystals.
    std::mt19937 rng(99);
    // VELDRAKE_CLOUD_SESSIONS sets the number (40 here; scripts/reliability runs 200).
    const char* n = std::getenv("VELDRAKE_CLOUD_SESSIONS");
    const int sessions = n ? std::max(2, std::atoi(n)) : 40;
    int behind = 0, killedWrites = 0, killedBeforeSave = 0;
    std::map<std::string, int> localSaved;  // each device's last save on its own disk
    int cloudSaved = 0;                     // the last save that reached the cloud
    for (int s = 0; s < sessions; ++s) {
        const std::string device = s % 2 ? "b" : "a";
        SCOPED_TRACE("session " + std::to_string(s) + " on " + device);
        Start(device);
        Frames(30);
        int loaded = int(Num("MainGameManager.CurrentCrystallsAmount"));
        int expected = std::max(localSaved[device], cloudSaved);
        if (loaded < expected) ++behind;
        // Play a while, saving now and then.
        int saves = std::uniform_int_distribution<int>(1, 3)(rng);
        for (int i = 0; i < saves; ++i) {
            Frames(std::uniform_int_distribution<int>(60, 900)(rng));
            int crystals = int(Num("SaveManager.playedMs") / 1000);
            Ok("set MainGameManager.crystallsAmount " + std::to_string(crystals));
            Ok("call MainGameManager.Save()");
            localSaved[device] = crystals;
            Frames(10);
        }
        switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
            case 0:  // killed with the last write in flight: it never reaches the cloud
                Cloud().Settings().commit.failWith = Status::Timeout;
                Ok("set MainGameManager.crystallsAmount " + std::to_string(localSaved[device] + 1));
                Ok("call MainGameManager.Save()");
                localSaved[device] += 1;
                ++killedWrites;
                break;
            case 1:  // killed before a save: that progress was never saved anywhere
                Ok("set MainGameManager.crystallsAmount " + std::to_string(localSaved[device] + 5));
                ++killedBeforeSave;
                break;
            default: break;
        }
        game_.reset();
        cloudSaved = CloudCrystals();
    }
    std::printf("cloud conflicts: %d sessions on two devices, %d writes killed, %d kills before a save, %d starts "
                "behind the newest progress they could see\n",
                sessions, killedWrites, killedBeforeSave, behind);
    EXPECT_EQ(behind, 0);
}

}  // namespace
