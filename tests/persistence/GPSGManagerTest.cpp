// The cloud saved game as the game drives it: sign-in, read, writes, played time, failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/persistence/GPSGManager.h"
#include "services/LocalGameServices.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using services::Bytes;
using Status = services::SavedGameRequestStatus;

// B and S turn text into bytes and back one char at a time, so records can be written and compared
// as strings.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

// GPSGManager is used through static calls, so its state outlives a single test. SetUp gives it a
// clock and a log that point into this fixture, and TearDown has to take both away before the
// fixture is destroyed.
class GPSGManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager reads the time from the member now, so a test lets time pass by changing
        // that variable and never has to wait.
        GPSGManager::SetClock([this] { return now; });
        GPSGManager::SetLog([this](const std::string& line) { log.push_back(line); });
        Launch(root / "device");
    }
    void TearDown() override {
        GPSGManager::Reset();
        GPSGManager::SetClock({});
        GPSGManager::SetLog({});
        services::InstallPlatformClient(nullptr);
    }

    // A start of the app on the device whose data folder is `data`, signed in to the account.
    void Launch(const std::filesystem::path& data) {
        // The account folder plays the cloud and data plays the device's own storage. Launching
        // again with the same account therefore finds what was committed before. The client is
        // installed before Init so that the manager starts with it.
        client = std::make_shared<services::LocalGameServices>(account, data);
        services::InstallPlatformClient(client);
        GPSGManager::Init(false);
    }
    bool SignIn() {
        std::optional<bool> ok;
        GPSGManager::Auth([&](bool success) { ok = success; });
        Settle();
        // An answer that never came counts as a failed sign-in.
        return ok.value_or(false);
    }
    // Frames pass until nothing is waiting for an answer.
    void Settle() {
        // The number of frames is fixed, with no check for pending work. It only has to be larger
        // than the delays of a whole chain of requests, such as an open followed by a commit.
        for (int frame = 0; frame < 200; ++frame) GPSGManager::Pump();
    }
    std::pair<Status, std::string> ReadCloud() {
        std::optional<std::pair<Status, std::string>> got;
        GPSGManager::ReadSaveData(GPSGManager::FILE_NAME, [&](Status s, Bytes b) { got.emplace(s, S(b)); });
        Settle();
        // The fallback pair makes a callback that never ran show up as a failed comparison with a
        // readable text.
        return got.value_or(std::pair(Status::InternalError, "no answer"));
    }
    services::SavedGameMetadata OnlyHead() {
        auto heads = client->Heads("qoxSaves");
        // EXPECT is used because ASSERT can only return from a void function. The line after it
        // avoids indexing an empty list.
        EXPECT_EQ(heads.size(), 1u);
        return heads.empty() ? services::SavedGameMetadata{} : heads[0];
    }
    // Reads the account through a second client with no device folder, so the result does not
    // depend on the manager or on the metadata it keeps. The pumps after Authenticate matter:
    // SavedGame() gives null until the sign-in has been answered.
    std::string CloudBytes() {
        services::LocalGameServices reader(account, {});
        reader.Initialize({.savedGamesEnabled = true});
        std::string bytes = "none";
        reader.Authenticate([](bool) {});
        reader.Pump(), reader.Pump();
        reader.SavedGame()->ReadBinaryData(OnlyHead(), [&](Status, Bytes b) { bytes = S(b); });
        reader.Pump(), reader.Pump();
        return bytes;
    }
    int Logged(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

    TempFolder root;
    // Members are initialised in the order they are declared, so root has to stay above account.
    std::filesystem::path account = root / "account";
    LocalDateTime now = MakeLocalDateTime(2024, 3, 7, 14, 0, 0);
    std::vector<std::string> log;
    std::shared_ptr<services::LocalGameServices> client;
};

TEST_F(GPSGManagerTest, SignedOutRequestsAnswerAtOnceAndWritesAreSkipped) {
    // Replaces the client that SetUp installed, and Init then starts the manager over with it.
    services::InstallPlatformClient(std::make_shared<services::SignedOutGameServices>());
    GPSGManager::Init(false);
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(GPSGManager::IsAuthenticated());

    std::optional<Status> read, open, list;
    GPSGManager::ReadSaveData("qoxSaves", [&](Status s, Bytes b) {
        read = s;
        EXPECT_TRUE(b.empty());
    });
    GPSGManager::OpenSaveData("qoxSaves", [&](Status s, auto m) {
        open = s;
        EXPECT_FALSE(m);
    });
    GPSGManager::GetSavesList([&](Status s, auto) { list = s; });
    // Answered inside the call, before any frame.
    EXPECT_EQ(read, Status::AuthenticationError);
    EXPECT_EQ(open, Status::AuthenticationError);
    EXPECT_EQ(list, Status::AuthenticationError);
    GPSGManager::WriteSaveData(B("record"));
    EXPECT_FALSE(GPSGManager::WriteInProgress());
}

TEST_F(GPSGManagerTest, BeforeSignInHasAnsweredNothingReachesTheClient) {
    std::optional<Status> read;
    GPSGManager::ReadSaveData("qoxSaves", [&](Status s, Bytes) { read = s; });
    EXPECT_EQ(read, Status::AuthenticationError);
    GPSGManager::WriteSaveData(B("record"));
    EXPECT_TRUE(SignIn());
    // The write made before sign-in was not queued. Signing in and letting the frames pass leaves
    // the account without a saved game.
    EXPECT_TRUE(client->Heads("qoxSaves").empty());
}

TEST_F(GPSGManagerTest, FreshCloudReadsEmptyAndKeepsTheMetadata) {
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(ReadCloud(), std::pair(Status::Success, std::string()));
    ASSERT_TRUE(GPSGManager::gameMetadata);
    EXPECT_EQ(GPSGManager::gameMetadata->filename, "qoxSaves");
}

TEST_F(GPSGManagerTest, WritesCountPlayedTimeFromInitAndBetweenCommits) {
    ASSERT_TRUE(SignIn());
    // Init ran at 14:00:00, so this write happens at 14:01:30 with 90 seconds played. Both the
    // total and the description below come from that.
    now += 90s;
    GPSGManager::WriteSaveData(B("first"));
    Settle();
    EXPECT_EQ(Logged("Cloud save status: Success"), 1);
    auto head = OnlyHead();
    EXPECT_EQ(head.totalTimePlayed, 90s);
    EXPECT_EQ(head.description, "Saved Thu Mar  7 14:01:30 2024");
    EXPECT_EQ(CloudBytes(), "first");

    now += 30min;
    GPSGManager::WriteSaveData(B("second"));
    Settle();
    EXPECT_EQ(Logged("Cloud save status: Success"), 1) << "the known metadata is committed to without an open";
    // The second write adds the time since the last commit to the stored total: 90 s + 30 min = 31
    // min 30 s.
    EXPECT_EQ(OnlyHead().totalTimePlayed, 31min + 30s);
    EXPECT_EQ(CloudBytes(), "second");

    // A clock set back adds nothing, and takes nothing away.
    now -= 2h;
    // The clock now reads 12:31:30, two hours before the last commit. The negative stretch counts
    // as zero, so the total stays as it was.
    GPSGManager::WriteSaveData(B("third"));
    Settle();
    EXPECT_EQ(OnlyHead().totalTimePlayed, 31min + 30s);
}

TEST_F(GPSGManagerTest, WriteWhoseOpenFailsIsLoggedDroppedAndTriedAgainNextTime) {
    ASSERT_TRUE(SignIn());
    // Nothing has been read yet, so the manager has no metadata and the write must open the saved
    // game first. That is the step made to fail.
    client->Settings().open.failWith = Status::Timeout;
    GPSGManager::WriteSaveData(B("lost"));
    Settle();
    EXPECT_EQ(Logged("Cloud save status: Timeout"), 1);
    EXPECT_TRUE(client->Heads("qoxSaves").empty());
    EXPECT_FALSE(GPSGManager::WriteInProgress());

    client->Settings().open.failWith.reset();
    GPSGManager::WriteSaveData(B("kept"));
    Settle();
    EXPECT_EQ(CloudBytes(), "kept");
}

TEST_F(GPSGManagerTest, FailedCommitForgetsTheMetadataSoTheNextWriteOpensAgain) {
    ASSERT_TRUE(SignIn());
    // This read leaves metadata in the manager, so the next write skips the open and goes straight
    // to the commit that is made to fail.
    ASSERT_EQ(ReadCloud().first, Status::Success);
    client->Settings().commit.failWith = Status::InternalError;
    GPSGManager::WriteSaveData(B("lost"));
    Settle();
    // With the metadata gone the next write starts with a fresh open, not with a version whose
    // commit did not succeed.
    EXPECT_FALSE(GPSGManager::gameMetadata);
    EXPECT_EQ(Logged("Cloud save status: Success"), 0);

    client->Settings().commit.failWith.reset();
    GPSGManager::WriteSaveData(B("kept"));
    Settle();
    EXPECT_EQ(Logged("Cloud save status: Success"), 1);
    EXPECT_EQ(CloudBytes(), "kept");
}

TEST_F(GPSGManagerTest, WritesInQuickSuccessionLeaveTheLastRecordInTheCloud) {
    ASSERT_TRUE(SignIn());
    // No frame passes between these writes, so all three are made before an answer can arrive.
    for (const char* record : {"one", "two", "three"}) {
        now += 1s;
        GPSGManager::WriteSaveData(B(record));
    }
    Settle();
    // One version, not a fork of three that the next open would settle by played time.
    EXPECT_EQ(CloudBytes(), "three");
    for (const char* record : {"four", "five"}) {
        now += 1s;
        GPSGManager::WriteSaveData(B(record));
        // One frame after each write lets the requests move on a little, so the next write can
        // arrive in the middle of an earlier one.
        GPSGManager::Pump();
    }
    Settle();
    EXPECT_EQ(CloudBytes(), "five");
    // Five steps of one second since Init add up to 5 s. Time that belonged to a replaced record
    // is still counted, and counted once.
    EXPECT_EQ(OnlyHead().totalTimePlayed, 5s);
}

// Device A's record has been played longer than the one device B committed over the same
// version: at A's next start the cloud gives A's record, and the reverse.
TEST_F(GPSGManagerTest, TwoDevicesInConflictGiveTheLongerPlayedRecord) {
    struct Case {
        std::chrono::minutes aPlayed, bPlayed;
        const char* expected;
    } cases[] = {{10min, 2min, "record of A"}, {3min, 20min, "record of B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TempFolder scratch;
        // Launch and the client both take the account from this member, so it must point at the
        // scratch folder before the launch. The clock is set back first too, because played time
        // is counted from Init.
        account = scratch / "account";
        now = MakeLocalDateTime(2024, 3, 7, 14, 0, 0);
        Launch(scratch / "a");
        ASSERT_TRUE(SignIn());
        ASSERT_EQ(ReadCloud().first, Status::Success);

        // The manager can stand for only one device at a time, so device B is a bare client pumped
        // by hand.
        services::LocalGameServices b(account, scratch / "b");
        b.Initialize({.savedGamesEnabled = true});
        b.Authenticate([](bool) {});
        std::optional<services::SavedGameMetadata> seenByB;
        for (int f = 0; f < 3; ++f) b.Pump();
        // B opens before A writes, so it holds the version that A is about to replace.
        b.SavedGame()->OpenWithAutomaticConflictResolution(
            "qoxSaves", services::DataSource::ReadNetworkOnly,
            services::ConflictResolutionStrategy::UseLongestPlaytime, [&](Status, auto m) { seenByB = m; });
        for (int f = 0; f < 3; ++f) b.Pump();
        ASSERT_TRUE(seenByB);

        now += c.aPlayed;
        GPSGManager::WriteSaveData(B("record of A"));
        Settle();
        // B commits to the version it saw earlier. As A has already replaced it, the account now
        // has two heads. B's played time is given directly, while A's comes from the clock.
        b.SavedGame()->CommitUpdate(*seenByB, {.playedTime = c.bPlayed}, B("record of B"), [](Status, auto) {});
        for (int f = 0; f < 3; ++f) b.Pump();
        ASSERT_EQ(client->Heads("qoxSaves").size(), 2u);

        // The restart drops the metadata the manager kept, so the read below has to open the saved
        // game, and that open settles the conflict: 10 min beats 2 min, and 3 min loses to 20 min.
        GPSGManager::Reset();
        Launch(scratch / "a");
        ASSERT_TRUE(SignIn());
        EXPECT_EQ(ReadCloud(), std::pair(Status::Success, std::string(c.expected)));
    }
}

TEST_F(GPSGManagerTest, AnswersOfAnEarlierLaunchAreDropped) {
    ASSERT_TRUE(SignIn());
    bool answered = false;
    GPSGManager::ReadSaveData("qoxSaves", [&](Status, Bytes) { answered = true; });
    // Keeps the earlier client alive after Launch replaces the member, so its pending answer can
    // still be delivered by pumping it.
    auto previous = client;
    Launch(root / "device");
    for (int f = 0; f < 10; ++f) previous->Pump();
    EXPECT_FALSE(answered);
    // The late answer must not leave its metadata behind either, or the new launch would write to
    // a version it never opened.
    EXPECT_FALSE(GPSGManager::gameMetadata);
}

TEST_F(GPSGManagerTest, ListingAsksTheNetwork) {
    ASSERT_TRUE(SignIn());
    GPSGManager::WriteSaveData(B("x"));
    Settle();
    std::optional<std::vector<services::SavedGameMetadata>> games;
    // The status is checked inside the callback, and the optional below catches the case where the
    // callback never runs.
    GPSGManager::GetSavesList([&](Status s, auto list) {
        EXPECT_EQ(s, Status::Success);
        games = list;
    });
    Settle();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->at(0).filename, "qoxSaves");
}

}  // namespace
