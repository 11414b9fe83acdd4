// The local game services: answers counted in frames, an account shared by devices, conflicts.
#include <gtest/gtest.h>

#include "services/LocalGameServices.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using services::Bytes;
using services::DataSource;
using services::LocalGameServices;
using services::SavedGameMetadata;
using Status = services::SavedGameRequestStatus;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

// One device signed in to the shared account, with helpers that wait for each answer.
struct Device {
    // The constructor only initialises the client. A test calls SignIn itself, so it can change
    // settings first or leave the device signed out.
    Device(const std::filesystem::path& account, const std::filesystem::path& data) : client(account, data) {
        client.Initialize({.savedGamesEnabled = true});
    }

    // Pumps until the callback has filled the optional passed by reference, so a helper can be
    // written like an ordinary call. After 100 frames it fails the test and returns an empty T,
    // which lets the test run on to its other checks.
    template <class T>
    T Await(std::optional<T>& answer) {
        for (int frame = 0; frame < 100 && !answer; ++frame) client.Pump();
        EXPECT_TRUE(answer) << "no answer within 100 frames";
        return answer.value_or(T{});
    }

    bool SignIn() {
        std::optional<bool> ok;
        client.Authenticate([&](bool success) { ok = success; });
        return Await(ok);
    }
    std::pair<Status, std::optional<SavedGameMetadata>> Open(const std::string& name,
                                                             DataSource source = DataSource::ReadNetworkOnly) {
        // The outer optional says whether an answer came at all, the inner one whether that answer
        // carried metadata.
        std::optional<std::pair<Status, std::optional<SavedGameMetadata>>> got;
        client.SavedGame()->OpenWithAutomaticConflictResolution(
            name, source, services::ConflictResolutionStrategy::UseLongestPlaytime,
            [&](Status s, std::optional<SavedGameMetadata> m) { got.emplace(s, m); });
        return Await(got);
    }
    std::pair<Status, Bytes> Read(const SavedGameMetadata& game) {
        std::optional<std::pair<Status, Bytes>> got;
        client.SavedGame()->ReadBinaryData(game, [&](Status s, Bytes b) { got.emplace(s, b); });
        return Await(got);
    }
    std::pair<Status, std::optional<SavedGameMetadata>> Commit(const SavedGameMetadata& game, const std::string& data,
                                                               services::PlayedTime played) {
        std::optional<std::pair<Status, std::optional<SavedGameMetadata>>> got;
        client.SavedGame()->CommitUpdate(game, {.description = "d", .playedTime = played}, B(data),
                                         [&](Status s, std::optional<SavedGameMetadata> m) { got.emplace(s, m); });
        return Await(got);
    }
    std::pair<Status, std::vector<SavedGameMetadata>> List() {
        std::optional<std::pair<Status, std::vector<SavedGameMetadata>>> got;
        client.SavedGame()->FetchAllSavedGames(DataSource::ReadNetworkOnly,
                                               [&](Status s, std::vector<SavedGameMetadata> l) { got.emplace(s, l); });
        return Await(got);
    }
    // An empty string comes back both for a new saved game and for a failed open. Only the failed
    // open also trips the status check.
    std::string OpenAndRead(const std::string& name) {
        auto [status, game] = Open(name);
        EXPECT_EQ(status, Status::Success);
        return game ? S(Read(*game).second) : "";
    }

    LocalGameServices client;
};

class LocalGameServicesTest : public ::testing::Test {
protected:
    // Declaration order matters: account is built from root, and both devices from account. The
    // devices share the account folder but have a data folder each, so what passes between them
    // goes through the account.
    TempFolder root;
    std::filesystem::path account = root / "account";
    Device a{account, root / "device-a"};
    Device b{account, root / "device-b"};
};

TEST_F(LocalGameServicesTest, AnswersArriveOnTheFrameTheirDelaySays) {
    struct Case {
        int delay;
        // A delay of 0 still takes one frame, the same as a delay of 1, because answers are
        // delivered by Pump and not inside the request.
        int framesUntilAnswer;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    ASSERT_TRUE(a.SignIn());
    for (const auto& c : cases) {
        a.client.Settings().open.delayFrames = c.delay;
        bool answered = false;
        a.client.SavedGame()->OpenWithAutomaticConflictResolution(
            "qoxSaves", DataSource::ReadNetworkOnly, services::ConflictResolutionStrategy::UseLongestPlaytime,
            [&](Status, std::optional<SavedGameMetadata>) { answered = true; });
        int frames = 0;
        // The limit of 10 frames ends the loop when no answer comes, and the count check then
        // fails.
        while (!answered && frames < 10) {
            a.client.Pump();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilAnswer) << "delay " << c.delay;
    }
}

TEST_F(LocalGameServicesTest, NewSavedGameOpensEmpty) {
    ASSERT_TRUE(a.SignIn());
    EXPECT_EQ(a.OpenAndRead("qoxSaves"), "");
    // Opening alone already creates a version, before anything is committed.
    EXPECT_EQ(a.client.Heads("qoxSaves").size(), 1u);
}

TEST_F(LocalGameServicesTest, CommitsInTurnReplaceTheVersion) {
    ASSERT_TRUE(a.SignIn());
    auto game = a.Open("qoxSaves").second.value();
    // Each commit is made to the metadata returned by the one before, so the versions form a
    // single line and one head remains.
    auto first = a.Commit(game, "one", 1min).second.value();
    auto second = a.Commit(first, "two", 2min).second.value();
    // The played time given in a commit replaces the stored total. Adding 1 min and 2 min would
    // have given 3.
    EXPECT_EQ(second.totalTimePlayed, 2min);
    EXPECT_EQ(second.description, "d");
    ASSERT_EQ(a.client.Heads("qoxSaves").size(), 1u);
    // Device B has its own data folder, so it can only get "two" from the account.
    EXPECT_EQ(b.SignIn(), true);
    EXPECT_EQ(b.OpenAndRead("qoxSaves"), "two");
}

// Both devices open the same version; whichever commits second forks it; the next open keeps
// the version with the longer played time, whatever the order of the commits.
TEST_F(LocalGameServicesTest, TwoDevicesInConflictKeepTheLongerPlayedTime) {
    struct Case {
        services::PlayedTime aPlayed, bPlayed;
        bool aCommitsFirst;
        const char* kept;
    } cases[] = {
        {10min, 2min, true, "A"},
        {10min, 2min, false, "A"},
        {3min, 20min, true, "B"},
        {3min, 20min, false, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept + std::string(c.aCommitsFirst ? ", A first" : ", B first"));
        // Fresh folders for each case keep the forks of one case out of the next.
        TempFolder scratch;
        Device da(scratch / "account", scratch / "a");
        Device db(scratch / "account", scratch / "b");
        ASSERT_TRUE(da.SignIn() && db.SignIn());
        auto base = da.Commit(da.Open("qoxSaves").second.value(), "base", 1min).second.value();
        auto seenByA = da.Open("qoxSaves").second.value();
        auto seenByB = db.Open("qoxSaves").second.value();
        // A fork needs both devices to start from the same version, so this is asserted before
        // either commits.
        ASSERT_EQ(seenByA.version, base.version);
        ASSERT_EQ(seenByB.version, base.version);
        if (c.aCommitsFirst) {
            da.Commit(seenByA, "A", c.aPlayed);
            db.Commit(seenByB, "B", c.bPlayed);
        } else {
            db.Commit(seenByB, "B", c.bPlayed);
            da.Commit(seenByA, "A", c.aPlayed);
        }
        // The second commit is kept beside the first, so neither record is lost yet. The account
        // holds both heads until some device opens the saved game.
        EXPECT_EQ(da.client.Heads("qoxSaves").size(), 2u);
        // This open settles the conflict for both devices: A sees one head afterwards, and opening
        // it there gives the same record.
        EXPECT_EQ(db.OpenAndRead("qoxSaves"), c.kept);
        EXPECT_EQ(da.client.Heads("qoxSaves").size(), 1u);
        EXPECT_EQ(da.OpenAndRead("qoxSaves"), c.kept);
    }
}

TEST_F(LocalGameServicesTest, OnlyTheNetworkSeesAnotherDevicesCommit) {
    ASSERT_TRUE(a.SignIn() && b.SignIn());
    a.Commit(a.Open("qoxSaves").second.value(), "from A", 1min);
    // B opens after A has committed, so its commit follows A's version and makes no fork.
    b.Commit(b.Open("qoxSaves").second.value(), "from B", 2min);
    // A last saw its own commit, and the cache still gives it that version. Asking the network
    // brings B's newer one.
    auto cached = a.Open("qoxSaves", DataSource::ReadCacheOrNetwork).second.value();
    EXPECT_EQ(S(a.Read(cached).second), "from A");
    EXPECT_EQ(a.OpenAndRead("qoxSaves"), "from B");
}

TEST_F(LocalGameServicesTest, SettingsMakeEachOperationFail) {
    ASSERT_TRUE(a.SignIn());
    auto game = a.Open("qoxSaves").second.value();
    for (Status failure : {Status::Timeout, Status::InternalError, Status::AuthenticationError, Status::BadInput}) {
        SCOPED_TRACE(services::ToString(failure));
        auto& s = a.client.Settings();
        // All four operations are given the same failure, so each helper below must report it
        // through its own callback.
        s.open.failWith = s.read.failWith = s.commit.failWith = s.list.failWith = failure;
        EXPECT_EQ(a.Open("qoxSaves"), std::pair(failure, std::optional<SavedGameMetadata>{}));
        EXPECT_EQ(a.Read(game).first, failure);
        EXPECT_EQ(a.Commit(game, "lost", 1min).first, failure);
        EXPECT_EQ(a.List().first, failure);
        // s is a reference, so this puts the client's own settings back to their defaults. The
        // open after the loop needs that to succeed.
        s = {};
    }
    // The commits that failed left nothing behind: the saved game still reads as empty.
    EXPECT_EQ(a.OpenAndRead("qoxSaves"), "");
}

TEST_F(LocalGameServicesTest, FailedOrMissingSignIn) {
    a.client.Settings().signInFails = true;
    EXPECT_FALSE(a.SignIn());
    EXPECT_FALSE(a.client.IsAuthenticated());
    EXPECT_EQ(a.client.SavedGame(), nullptr);

    services::SignedOutGameServices none;
    std::optional<bool> ok;
    none.Authenticate([&](bool success) { ok = success; });
    // This asks whether the optional is empty, meaning that no answer came inside the call. After
    // the pump, the comparison with false checks the answer it holds.
    EXPECT_FALSE(ok);
    none.Pump();
    EXPECT_EQ(ok, false);
    EXPECT_EQ(none.SavedGame(), nullptr);
}

TEST_F(LocalGameServicesTest, SigningOutFailsRequestsUnderWay) {
    ASSERT_TRUE(a.SignIn());
    // The pointer is taken before signing out, because SavedGame() returns null afterwards.
    services::SavedGameClient* service = a.client.SavedGame();
    auto game = a.Open("qoxSaves").second.value();
    std::optional<Status> status;
    service->ReadBinaryData(game, [&](Status s, Bytes) { status = s; });
    // No frame has passed since the read was requested, so it is still waiting when the sign-out
    // happens. Its callback must still run, with an error, or a caller would wait for ever.
    a.client.SignOut();
    for (int frame = 0; frame < 5; ++frame) a.client.Pump();
    EXPECT_EQ(status, Status::AuthenticationError);
    EXPECT_EQ(a.client.SavedGame(), nullptr);
}

TEST_F(LocalGameServicesTest, ListingShowsEachSavedGame) {
    ASSERT_TRUE(a.SignIn());
    a.Commit(a.Open("qoxSaves").second.value(), "x", 5min);
    // Opening without a commit is enough for the name to appear in the list.
    a.Open("other");
    auto [status, games] = a.List();
    EXPECT_EQ(status, Status::Success);
    ASSERT_EQ(games.size(), 2u);
    // "other" is listed first although it was created second, so callers should not read the order
    // of creation from the list.
    EXPECT_EQ(games[0].filename, "other");
    EXPECT_EQ(games[1].filename, "qoxSaves");
    EXPECT_EQ(games[1].totalTimePlayed, 5min);
    // A name with path parts is refused with BadInput, delivered as an ordinary answer.
    EXPECT_EQ(a.Open("../escape").first, Status::BadInput);
}

}  // namespace
