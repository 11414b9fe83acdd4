// Saves under failing file calls and power cuts: the old or the new record always loads whole,
// and a save that failed is never reported done.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/persistence/RecordFile.h"
#include "tests/persistence/FaultyFileOps.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Fault = FaultyFileOps::Fault;

namespace {

// Runs RecordFile's save and load against a real temporary folder, with FaultyFileOps making
// chosen calls fail and PowerCut rebuilding the folder from what had been flushed. Each test first
// lays down good records through Make(nullptr), then repeats the work through a faulty instance,
// and finally reads the result back with LoadedFaith, which uses a fresh RecordFile without
// injected faults. The records differ by one number that sets two fields, Faith and three times as
// many Crystalls, so text mixed from two saves doesn't match either. Log lines from all instances
// of a test gather in one shared list.
std::string RecordText(int faith) {
    PlayerParams p;
    p.Faith = faith;
    p.Crystalls = faith * 3;
    return EncodePlayerParams(p);
}

struct FileFaults : ::testing::Test {
    // The log callback holds the fixture's `this`, so a RecordFile made here must not outlive the
    // test. The clock is fixed, which keeps anything derived from the time the same on each run.
    RecordFile Make(FileOps* ops) {
        return RecordFile(folder.path(), [this](const std::string& line) { log.push_back(line); },
                          [] { return MakeLocalDateTime(2024, 3, 7, 14, 3, 7); }, ops);
    }
    std::optional<int> LoadedFaith() {
        RecordFile fresh = Make(nullptr);
        auto loaded = fresh.Load();
        if (!loaded.record) return std::nullopt;
        // Encoding the loaded record again and comparing it with the text for its Faith checks all
        // encoded fields, not just the one returned.
        EXPECT_EQ(EncodePlayerParams(*loaded.record), RecordText(loaded.record->Faith)) << "a torn record";
        return loaded.record->Faith;
    }
    int Lines(const std::string& part) const {
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    TempFolder folder;
    std::vector<std::string> log;
};

TEST_F(FileFaults, EveryStepOfASaveThatFailsLeavesTheOldRecordAndIsTriedAgain) {
    struct Row {
        const char* step;
        Fault fault;
        std::string onlyPath;
        const char* logged;  // what the log names as the reason
    } rows[] = {
        {"open", Fault::CreateFails, "veldrakeData.json.tmp", "cannot create"},
        {"short write", Fault::ShortWrite, "", "No space left"},
        {"disk full", Fault::DiskFull, "", "No space left"},
        {"fsync", Fault::FsyncFails, "", "cannot flush veldrakeData.json.tmp"},
        {"rename", Fault::RenameFails, "veldrakeData.json", "cannot replace"},
        {"folder sync", Fault::FolderSyncFails, "", "cannot flush the data folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        for (const auto& e : fs::directory_iterator(folder.path())) fs::remove_all(e.path());
        log.clear();
        ASSERT_TRUE(Make(nullptr).Save(RecordText(1)));
        FaultyFileOps ops;
        ops.fault = row.fault;
        ops.onlyPath = row.onlyPath;
        RecordFile file = Make(&ops);
        std::string error;
        EXPECT_FALSE(file.Save(RecordText(2), &error));
        EXPECT_FALSE(file.Save(RecordText(3), &error)) << "a failed save counted as done";
        EXPECT_NE(error.find(row.logged), std::string::npos) << error;
        // Counted before LoadedFaith runs, since its RecordFile writes to the same log. Two saves
        // failed, yet one line is expected.
        EXPECT_EQ(Lines("Could not save the record"), 1) << "the reason is logged once";
        auto faith = LoadedFaith();
        ASSERT_TRUE(faith);
        // The folder flush comes after the rename, so a failure there leaves record 3 already
        // visible under its name. A failure at any earlier step leaves record 1.
        if (row.fault == Fault::FolderSyncFails) EXPECT_EQ(*faith, 3) << "the new record is in place, only unflushed";
        else EXPECT_EQ(*faith, 1);
        // Nothing half-written is left to be mistaken for a record.
        EXPECT_FALSE(fs::exists(folder.path() / "veldrakeData.json.tmp"));
        // The disk recovers: the next save goes through.
        ops.fault = Fault::None;
        EXPECT_TRUE(file.Save(RecordText(4)));
        EXPECT_EQ(LoadedFaith(), 4);
    }
}

TEST_F(FileFaults, APowerCutAtAnyCallKeepsTheOldOrTheNewRecordAndADoneSaveIsKept) {
    int steps = 0;
    {
        ASSERT_TRUE(Make(nullptr).Save(RecordText(1)));
        ASSERT_TRUE(Make(nullptr).Save(RecordText(2)));
        FaultyFileOps count;
        // A faultless rehearsal counts the file calls of a third save, made with the same two
        // earlier saves behind it as in the loop below.
        ASSERT_TRUE(Make(&count).Save(RecordText(3)));
        steps = count.calls;
    }
    ASSERT_GT(steps, 5);
    // Going one past the count covers the cut after a finished save: if a save takes 12 calls,
    // cutAt 12 fails the last one and 13 fails none, so record 3 must survive.
    for (int cutAt = 1; cutAt <= steps + 1; ++cutAt) {
        SCOPED_TRACE("power cut at call " + std::to_string(cutAt));
        for (const auto& e : fs::directory_iterator(folder.path())) fs::remove_all(e.path());
        ASSERT_TRUE(Make(nullptr).Save(RecordText(1)));
        ASSERT_TRUE(Make(nullptr).Save(RecordText(2)));
        FaultyFileOps ops;
        // Must be built after the two good saves, because it takes the folder's present content as
        // already on the disk, and before the third, so that its hooks see each flush.
        PowerCut power(folder.path(), ops);
        ops.deadFrom = cutAt;
        bool done = Make(&ops).Save(RecordText(3));
        power.Cut();
        auto faith = LoadedFaith();
        ASSERT_TRUE(faith) << "no record after the cut";
        // Record 1 is not accepted: 2 was fully saved before the cut, so falling back beyond it
        // would lose progress.
        EXPECT_TRUE(*faith == 2 || *faith == 3) << *faith;
        if (done) EXPECT_EQ(*faith, 3) << "a save reported done was lost";
    }
}

TEST_F(FileFaults, ARecordThatCantBeReadStaysAndNothingIsSavedOverIt) {
    ASSERT_TRUE(Make(nullptr).Save(RecordText(5)));
    ASSERT_TRUE(Make(nullptr).Save(RecordText(6)));
    FaultyFileOps ops;
    ops.fault = Fault::ReadDenied;
    ops.onlyPath = "veldrakeData.json";
    RecordFile file = Make(&ops);
    auto loaded = file.Load();
    // The backup's name doesn't match onlyPath, so it stays readable, but it holds only 5. Loading
    // it would hide the newer 6, so no record is expected.
    EXPECT_FALSE(loaded.record);
    EXPECT_TRUE(loaded.keptAside.empty());
    EXPECT_EQ(Lines("Permission denied"), 1);
    EXPECT_FALSE(file.Save(RecordText(0)));
    EXPECT_FALSE(file.Blocked().empty());
    // Once it can be read again the newest progress is all there.
    EXPECT_EQ(LoadedFaith(), 6);
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
}

TEST_F(FileFaults, ASpoiledRecordThatCantBeKeptAsideStillLetsTheBackupLoad) {
    ASSERT_TRUE(Make(nullptr).Save(RecordText(4141)));
    ASSERT_TRUE(Make(nullptr).Save(RecordText(4200)));
    WriteText(folder.path() / "veldrakeData.json", "{\"Faith\":");
    // The disk is full: no copy can be made.
    FaultyFileOps ops;
    ops.fault = Fault::CreateFails;
    ops.error = ENOSPC;
    RecordFile file = Make(&ops);
    auto loaded = file.Load();
    ASSERT_TRUE(loaded.record);
    // The second save made 4141 the backup; 4200 was only in the file just spoiled. Reading still
    // works because CreateFails hits only opens that create.
    EXPECT_EQ(loaded.record->Faith, 4141);
    EXPECT_EQ(loaded.source, RecordFile::Source::Backup);
    EXPECT_EQ(ReadText(folder.path() / "veldrakeData.json"), "{\"Faith\":") << "the spoiled file stays";
    EXPECT_FALSE(file.Save(RecordText(4150)));
    // Space comes back: the spoiled file is kept aside first, the backup stays the good record.
    ops.fault = Fault::None;
    EXPECT_TRUE(file.Save(RecordText(4160)));
    EXPECT_EQ(LoadedFaith(), 4160);
    // The spoiled file must not take the backup's place during this save, so the backup still
    // holds 4141 and not the broken text.
    EXPECT_EQ(DecodePlayerParams(ReadText(folder.path() / "veldrakeData.backup.json")).record->Faith, 4141);
}

}  // namespace
