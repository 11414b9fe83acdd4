// The record file: atomic replacement, the backup, unreadable files kept aside, failed writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "game/persistence/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Checks a RecordFile against real files in a temporary folder: records built from a single faith
// number are encoded, saved, damaged on disk and loaded back, then judged by source, kept-aside
// paths, log lines and raw bytes. The fixture ties a folder, a log and a file together under a
// fixed clock, so the names of kept files can be compared literally. One table of damage serves
// two tests, one with a backup and one without. The later tests make writing fail or kill a child
// process during a save, and the parent then looks at what is left on disk.
PlayerParams RecordWithFaith(int faith) {
    PlayerParams p;
    p.Faith = faith;
    // The other members are derived from faith, so a mix of two saves would not equal the record
    // rebuilt from its faith. Faith 200 gives 1400 % 1000 = 400 here; faith 1 gives a Difficult of
    // 1.333..., so equality after a load also needs the float to survive the text form.
    p.Crystalls = faith * 7 % 1000;
    p.Difficult = 1.f + float(faith) / 3.f;
    return p;
}

class RecordFileTest : public ::testing::Test {
protected:
    // The log callback holds this fixture's address, so the returned object must not be used after
    // the fixture is gone.
    RecordFile MakeFile() {
        return RecordFile(folder.path(), [this](const std::string& line) { log.push_back(line); },
                          [] { return MakeLocalDateTime(2024, 3, 7, 14, 3, 7); });
    }
    bool Save(int faith) { return file.Save(EncodePlayerParams(RecordWithFaith(faith))); }
    // Finds kept records and kept backups alike, as both names contain ".corrupt-". Sorted because
    // directory iteration has no defined order.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) kept.push_back(entry.path());
        std::sort(kept.begin(), kept.end());
        return kept;
    }
    std::string Logged() const {
        std::string all;
        for (const auto& line : log) all += line + "\n";
        return all;
    }

    // Declaration order matters: the initializer of file calls MakeFile, which reads folder and
    // hands out access to log, so both must stay above it.
    TempFolder folder;
    std::vector<std::string> log;
    RecordFile file = MakeFile();
};

TEST_F(RecordFileTest, NoFileMeansNoRecord) {
    auto loaded = file.Load();
    EXPECT_FALSE(loaded.record);
    EXPECT_EQ(loaded.source, RecordFile::Source::None);
    // A missing file is an ordinary first start, not a fault, so nothing is logged.
    EXPECT_TRUE(log.empty());
}

TEST_F(RecordFileTest, SaveWritesExactlyTheTextAndKeepsThePreviousAsBackup) {
    ASSERT_TRUE(Save(1));
    // The first save had no earlier file to turn into a backup.
    EXPECT_FALSE(fs::exists(file.BackupPath()));
    ASSERT_TRUE(Save(2));
    // The third save shows that the backup moves forward: after 1, 2, 3 it holds 2, not 1.
    ASSERT_TRUE(Save(3));
    EXPECT_EQ(ReadText(file.Path()), EncodePlayerParams(RecordWithFaith(3)));
    EXPECT_EQ(ReadText(file.BackupPath()), EncodePlayerParams(RecordWithFaith(2)));
    auto loaded = file.Load();
    EXPECT_EQ(loaded.source, RecordFile::Source::File);
    EXPECT_EQ(loaded.record, RecordWithFaith(3));
    EXPECT_EQ(loaded.text, ReadText(file.Path()));
    // Nothing but the record and its backup is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// One way to damage a saved record. spoil gets the path of the record file and replaces what is
// there.
struct Corruption {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::string keptBytes;  // what the kept-aside file must hold
    // When set, the test checks that the kept entry is a folder, since there are no bytes to
    // compare.
    bool keptIsFolder = false;
};

std::vector<Corruption> Corruptions() {
    // The encoded record has to be longer than 200 characters for this to cut anything; substr
    // returns the whole text if it is shorter.
    std::string truncated = EncodePlayerParams(RecordWithFaith(99)).substr(0, 200);
    // Leading spaces are legal in JSON, so with "{}" at the end it is the size, kMaxBytes + 12,
    // that rules this text out and not its syntax.
    std::string large(RecordFile::kMaxBytes + 10, ' ');
    large += "{}";
    // The length is passed because the text begins with a zero byte: built from the bare literal,
    // the string would end there and be empty. The 12 bytes include the zero at the end.
    std::string binary("\x00\x01{\"Faith\":\x00", 12);
    // The inner lambda keeps its own copy of the bytes, since it runs after this function's local
    // strings are gone.
    auto write = [](std::string bytes) { return [bytes](const fs::path& p) { WriteText(p, bytes); }; };
    return {
        {"empty", write(""), ""},
        {"truncated", write(truncated), truncated},
        {"not JSON", write("hello"), "hello"},
        {"wrong member type", write(R"({"Faith":"lots"})"), R"({"Faith":"lots"})"},
        {"out of range", write(R"({"Faith":3e10})"), R"({"Faith":3e10})"},
        {"binary", write(binary), binary},
        {"too large", write(large), large},
        {"a folder", [](const fs::path& p) {
             // The file has to go first; a folder can't be created where a file of that name
             // exists.
             fs::remove(p);
             fs::create_directory(p);
         }, "", true},
    };
}

TEST_F(RecordFileTest, UnreadableFileIsKeptAsideAndTheBackupTakesItsPlace) {
    for (const auto& c : Corruptions()) {
        SCOPED_TRACE(c.name);
        // A new folder for each kind of damage, so the kept file's number starts at 1 again.
        TempFolder scratch;
        RecordFile f(scratch.path(), [this](const std::string& line) { log.push_back(line); },
                     [] { return MakeLocalDateTime(2024, 3, 7, 14, 3, 7); });
        // Two saves put record 1 in the backup and record 2 in the file, so loading faith 1 proves
        // the backup was used.
        ASSERT_TRUE(f.Save(EncodePlayerParams(RecordWithFaith(1))));
        ASSERT_TRUE(f.Save(EncodePlayerParams(RecordWithFaith(2))));
        c.spoil(f.Path());

        // Drops whatever the saves logged, so the single line expected below belongs to Load.
        log.clear();
        auto loaded = f.Load();
        EXPECT_EQ(loaded.source, RecordFile::Source::Backup);
        EXPECT_EQ(loaded.record, RecordWithFaith(1));
        ASSERT_EQ(loaded.keptAside.size(), 1u);
        fs::path kept = loaded.keptAside[0];
        EXPECT_EQ(kept.filename(), "veldrakeData.corrupt-20240307-140307-1.json");
        if (c.keptIsFolder) EXPECT_TRUE(fs::is_directory(kept));
        else EXPECT_EQ(ReadText(kept), c.keptBytes);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(kept.filename().string()), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("backup"), std::string::npos) << log[0];

        // The backup was written back as the record: the next start is an ordinary one.
        auto again = f.Load();
        EXPECT_EQ(again.source, RecordFile::Source::File);
        EXPECT_EQ(again.record, RecordWithFaith(1));
    }
}

TEST_F(RecordFileTest, UnreadableFileWithoutBackupGivesNoRecordAndIsKept) {
    for (const auto& c : Corruptions()) {
        SCOPED_TRACE(c.name);
        TempFolder scratch;
        RecordFile f(scratch.path(), [this](const std::string& line) { log.push_back(line); },
                     [] { return MakeLocalDateTime(2024, 3, 7, 14, 3, 7); });
        // A single save leaves no backup to fall back on.
        ASSERT_TRUE(f.Save(EncodePlayerParams(RecordWithFaith(1))));
        c.spoil(f.Path());

        log.clear();
        auto loaded = f.Load();
        EXPECT_FALSE(loaded.record);
        ASSERT_EQ(loaded.keptAside.size(), 1u);
        if (!c.keptIsFolder) EXPECT_EQ(ReadText(loaded.keptAside[0]), c.keptBytes);
        EXPECT_NE(log.at(0).find("starting without a record"), std::string::npos) << log[0];
        // The bad file has been moved away by now, so a second Load simply finds nothing.
        EXPECT_FALSE(f.Load().record);
        ASSERT_TRUE(f.Save(EncodePlayerParams(RecordWithFaith(5))));
        EXPECT_EQ(f.Load().record, RecordWithFaith(5));
        // Neither the later loads nor the new save may touch the file kept aside.
        EXPECT_TRUE(fs::exists(loaded.keptAside[0]));
    }
}

// The clock stands still, so only the number at the end tells the names apart: "first", "second"
// and "third" take 1, 2 and 3, while the backup has its own count and takes 1.
TEST_F(RecordFileTest, KeptFilesNeverOverwriteEachOther) {
    ASSERT_TRUE(Save(1));
    WriteText(file.Path(), "first");
    file.Load();
    WriteText(file.Path(), "second");
    file.Load();
    ASSERT_TRUE(Save(2));
    // With both files spoiled, one Load has to keep two files aside and return no record.
    WriteText(file.BackupPath(), "bad backup");
    WriteText(file.Path(), "third");
    EXPECT_FALSE(file.Load().record);

    auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 4u);
    std::set<std::string> contents;
    for (const auto& k : kept) contents.insert(ReadText(k));
    EXPECT_EQ(contents, (std::set<std::string>{"first", "second", "third", "bad backup"}));
    EXPECT_TRUE(fs::exists(folder / "veldrakeData.backup.corrupt-20240307-140307-1.json"));
    EXPECT_TRUE(fs::exists(folder / "veldrakeData.corrupt-20240307-140307-3.json"));
}

TEST_F(RecordFileTest, SavingOverAFileSpoiledSinceTheLoadKeepsItFirst) {
    ASSERT_TRUE(Save(1));
    WriteText(file.Path(), "{\"Faith\":");
    // Save itself inspects the file it is about to replace. Otherwise the spoiled text would
    // become the backup or be lost.
    ASSERT_TRUE(Save(2));
    auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), "{\"Faith\":");
    EXPECT_EQ(file.Load().record, RecordWithFaith(2));
    EXPECT_NE(Logged().find("before saving"), std::string::npos) << Logged();
}

TEST_F(RecordFileTest, FailedWriteKeepsThePreviousFileAndSaysSo) {
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    std::string before = ReadText(file.Path());
    std::string backupBefore = ReadText(file.BackupPath());
    // The temporary file's place is taken by a folder, so the new record can't be written.
    fs::create_directory(folder / "veldrakeData.json.tmp");
    std::string error;
    EXPECT_FALSE(file.Save(EncodePlayerParams(RecordWithFaith(3)), &error));
    EXPECT_NE(error.find("veldrakeData.json.tmp"), std::string::npos) << error;
    EXPECT_NE(Logged().find("Could not save the record"), std::string::npos);
    EXPECT_EQ(ReadText(file.Path()), before);
    // The backup must still hold record 1: a save that moved record 2 into it before the new text
    // was written would fail here.
    EXPECT_EQ(ReadText(file.BackupPath()), backupBefore);
    EXPECT_EQ(file.Load().record, RecordWithFaith(2));
}

TEST_F(RecordFileTest, FullDiskKeepsThePreviousFile) {
    ASSERT_TRUE(Save(1));
    std::string before = ReadText(file.Path());
    // A file-size limit makes every write past 64 bytes fail as a full disk would.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, the write fails with an error instead,
        // which is what Save has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both lowered, which an ordinary process can't undo, so this is
        // done in the child and not in the test process.
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        bool saved = file.Save(EncodePlayerParams(RecordWithFaith(2)), &error);
        // The exit code carries the verdict to the parent: 0 if the save failed with the expected
        // error. _exit keeps the child from running the rest of the tests or the exit handlers it
        // inherited.
        _exit(!saved && error.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail as a write error";
    EXPECT_EQ(ReadText(file.Path()), before);
    // The half-written temporary file must be cleaned up after the failure.
    EXPECT_FALSE(fs::exists(folder / "veldrakeData.json.tmp"));
    EXPECT_EQ(file.Load().record, RecordWithFaith(1));
}

TEST_F(RecordFileTest, DataFolderThatIsAFileFailsToSave) {
    WriteText(folder / "notafolder", "x");
    // The data folder's path names a regular file, so nothing can be created beneath it. The
    // failure shows in the result and in the log.
    RecordFile f(folder / "notafolder", [this](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(f.Save(EncodePlayerParams(RecordWithFaith(1))));
    EXPECT_FALSE(log.empty());
}

// A process killed at any moment of a save leaves the old record or the new one, whole.
TEST_F(RecordFileTest, KilledWhileSavingAlwaysLeavesAReadableRecord) {
    // A fixed seed repeats the same delays, though where in a save the kill lands still depends on
    // scheduling.
    std::mt19937 rng(7);
    int lastSeen = 0;
    // Gives the first child something to load, and the parent too if that child dies before its
    // first save.
    ASSERT_TRUE(Save(0));
    for (int round = 0; round < 200; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordFile f(folder.path(), [](const std::string&) {});
            auto loaded = f.Load();
            int faith = loaded.record ? loaded.record->Faith : 0;
            // Has no way out: the child saves ever higher faith until the parent kills it.
            for (;;) f.Save(EncodePlayerParams(RecordWithFaith(++faith)));
        }
        usleep(std::uniform_int_distribution<useconds_t>(200, 4000)(rng));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing writes while the parent loads.
        waitpid(child, nullptr, 0);

        auto loaded = file.Load();
        // Source::Backup would mean the record file was missing or torn at the moment of the kill.
        ASSERT_EQ(loaded.source, RecordFile::Source::File) << "round " << round << ": " << Logged();
        ASSERT_TRUE(loaded.keptAside.empty());
        // Progress never goes back: each child carried on from the record the last one left.
        ASSERT_GE(loaded.record->Faith, lastSeen);
        ASSERT_EQ(*loaded.record, RecordWithFaith(loaded.record->Faith));
        lastSeen = loaded.record->Faith;
    }
    // Without this the test would pass even if no child ever finished a save.
    EXPECT_GT(lastSeen, 0);
    EXPECT_TRUE(KeptAside().empty());
}

}  // namespace
