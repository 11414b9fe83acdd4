// Bad input of every kind gets one clear line and changes nothing: driver commands with wrong,
// huge, binary and NaN arguments; tuning files with a field missing, of the wrong type, out of
// range or empty; command lines with numbers and paths that are not what they must be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "content/scene/Tuning.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Feeds bad input to three ways in: driver lines in a running game, tuning files at start-up and
// the command line. Refusals are checked for naming what was wrong, and the driver and tuning
// tests also check that no saved record was changed or created. All driver lines go to one game,
// so harm done by an early line still shows in the comparison at the end, while each tuning change
// starts from a fresh copy of the content.
struct BadDriverInput : GameFixture {};

TEST_F(BadDriverInput, EveryCommandAnswersOneErrorLineAndTheRecordStaysAsItWas) {
    Frames(3);
    // Writes a record first, so there is something to compare with after the bad lines.
    Ok("call MainGameManager.Save()");
    const fs::path record = fs::path(game().options().dataDir) / "veldrakeData.json";
    const std::string before = ReadText(record);
    const std::string huge(1 << 20, 'x');
    // The length is passed because the third byte is zero; without it the string would end after
    // two bytes.
    const std::string binary("\xff\xfe\x00\x01\x7f\x80", 6);
    // 1e400 is beyond the largest double, about 1.8e308, and the usual number parsers accept "nan"
    // and "-inf", so these need a refusal of their own.
    const std::string bads[] = {"banana", huge, binary, "nan", "-inf", "1e400"};
    // Each command with a bad argument where its argument goes.
    const std::vector<std::string> forms = {
        "frames %",        "seconds %",         "touch % 1",           "touch 1 %",
        "touch-world % 0", "touch-tag %",       "press %",             "press StartButton %",
        "slide % 0.5",     "slide MusicSlider %", "clock %",           "clock 12:00 %",
        "get %",           "get MainGameManager.%", "set LevelController.TapPower %",
        "set MainGameManager.isRated %", "set % 1", "call MainGameManager.SetFaith(%)",
        "call %()",        "call MainGameManager.%(1)", "dump %", "restart %", "quit %", "background %", "%",
    };
    for (const auto& form : forms) {
        for (const auto& bad : bads) {
            std::string line = form;
            // Replaces the first % only, so a form can hold just one.
            line.replace(line.find('%'), 1, bad);
            SCOPED_TRACE(form + " with " + (bad.size() > 20 ? std::to_string(bad.size()) + " bytes" : bad));
            std::string answer = Do(line);
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix.
            EXPECT_EQ(answer.rfind("error: ", 0), 0u) << answer.substr(0, 200);
            EXPECT_EQ(answer.find('\n'), std::string::npos) << "more than one line";
            // Input of a megabyte must be cut or left out of the message, not repeated.
            EXPECT_LT(answer.size(), 1000u) << "the answer echoes the whole input";
        }
    }
    // A line that is nothing but bytes, and a line of a megabyte.
    EXPECT_EQ(Do(binary).rfind("error: ", 0), 0u);
    EXPECT_EQ(Do(huge).rfind("error: ", 0), 0u);
    EXPECT_EQ(ReadText(record), before) << "bad input changed the record";
    // A valid command at the end shows that the driver still answers normally.
    EXPECT_EQ(Ok("get LevelController.isGameOver"), "true");
}

struct BadTuning : ::testing::Test {
    TempFolder folder;
    // Built from folder, so it has to be declared after it: members are initialised in order of
    // declaration.
    fs::path dir = folder.path() / "content";
    void Fresh() {
        // Removes the last change along with everything else, so each start sees exactly one
        // fault.
        fs::remove_all(dir);
        fs::copy(content::FindContentDir(), dir, fs::copy_options::recursive);
    }
    // Returns the error's text, or an empty string if the game started, which then fails the
    // callers' search for a file name. Exceptions of other types are not caught here and fail the
    // test.
    std::string Boot() {
        GameOptions o;
        o.contentDir = dir.string();
        o.dataDir = (folder.path() / "data").string();
        o.seed = 1;
        o.lang = "en";
        fs::create_directories(o.dataDir);
        try {
            Game game(o);
        } catch (const content::ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(BadTuning, EveryFileWithAFieldMissingOfTheWrongTypeOutOfRangeOrEmptyIsNamed) {
    // One field of each file, and a value outside its range.
    struct Field {
        const char* file;
        const char* pointer;
        json outOfRange;
        const char* named;
    } fields[] = {
        {"managers.json", "/LevelController/houseSpawnCooldown", 0, "LevelController.houseSpawnCooldown"},
        {"managers.json", "/LevelController/TapPower", -1, "LevelController.TapPower"},
        {"ages.json", "/ages/1/FaithCoef", -2.5, "ages.1.FaithCoef"},
        {"upgrades.json", "/upgrades/2/cost", -60, "upgrades.2.cost"},
        {"upgrades.json", "/upgrades/0/MaxLevels", json::array({2, 3, 4, 100000}), "upgrades.0.MaxLevels"},
        {"buildings.json", "/houses/0/weight", 1e9, "houses.0.weight"},
        {"specializations.json", "/specializations/1/Value", -6, "specializations.1.Value"},
        {"skins.json", "/citySkins/1/cost", -100, "citySkins.1.cost"},
    };
    for (const auto& f : fields) {
        struct Change {
            const char* what;
            std::optional<json> value;  // none: the field is taken out
        } changes[] = {{"missing", std::nullopt}, {"wrong type", json::object({{"a", 1}})}, {"out of range", f.outOfRange}};
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(f.file) + f.pointer + ": " + c.what);
            Fresh();
            json j = json::parse(ReadText(dir / f.file));
            const json::json_pointer at(f.pointer);
            // Guards against a pointer that no longer matches the file. Writing through one could
            // add a new field and test nothing.
            ASSERT_TRUE(j.contains(at));
            // A field can be erased only through its parent object, so the pointer is split into
            // the parent and its last key.
            if (!c.value) j[at.parent_pointer()].erase(at.back());
            else j[at] = *c.value;
            WriteText(dir / f.file, j.dump(2));
            std::string error = Boot();
            EXPECT_NE(error.find(std::string(f.file) + ": "), std::string::npos) << error;
            EXPECT_NE(error.find(f.named), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
            // Fresh() rebuilds only the content folder. The data folder stays from one start to
            // the next, so a record left by any earlier start would be caught here too.
            EXPECT_FALSE(fs::exists(folder.path() / "data" / "veldrakeData.json")) << "a start that failed wrote";
        }
    }
    for (const char* file : {"managers.json", "ages.json", "upgrades.json", "buildings.json", "specializations.json",
                             "skins.json"}) {
        SCOPED_TRACE(std::string(file) + " empty");
        Fresh();
        WriteText(dir / file, "");
        std::string error = Boot();
        // An empty file has its own message, apart from the errors about single fields.
        EXPECT_NE(error.find(std::string(file) + ": is empty"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(BadCommandLine, NumbersAndPathsAreParsedStrictlyAndNamed) {
    TempFolder folder;
    WriteText(folder.path() / "afile", "x");
    // A pipe is neither a folder nor a regular file, yet it is a valid script. An ordinary open
    // for reading would wait for a writer, and there is none here, so parsing must accept the path
    // without waiting on it.
    ASSERT_EQ(mkfifo((folder.path() / "apipe").c_str(), 0600), 0);
    // The seed is a whole unsigned 64-bit number: 18446744073709551615 is 2^64 - 1 and passes,
    // while -1 and 1.5 do not. Minutes may have a fraction but not be zero, and frames must be
    // plain whole digits, so 1e3 is refused.
    struct Case {
        std::vector<std::string> args;
        const char* named;  // empty: accepted
    } cases[] = {
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--minutes", "nan"}, "--minutes"},
        {{"--minutes", "1e400"}, "--minutes"},
        {{"--minutes", "0"}, "--minutes"},
        {{"--minutes", "1.5"}, ""},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frames", "1e3"}, "--frames"},
        {{"--runs", "-3"}, "--runs"},
        {{"--script", folder.path().string()}, "--script"},
        {{"--script", (folder.path() / "missing").string()}, "--script"},
        {{"--script", "-"}, ""},
        {{"--script", (folder.path() / "apipe").string()}, ""},
        {{"--data-dir", "/dev/null"}, "--data-dir"},
        {{"--data-dir", (folder.path() / "afile").string()}, "--data-dir"},
        {{"--data-dir", (folder.path() / "new").string()}, ""},
        {{"--account", "/dev/null"}, "--account"},
        {{"--seed"}, "--seed needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> all = {"veldrake", "--headless"};
        all.insert(all.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of all, so that vector must not change or go away
        // before parsing is done.
        for (auto& a : all) argv.push_back(a.data());
        CommandLine cl;
        std::string error;
        bool ok = ParseCommandLine(int(argv.size()), argv.data(), cl, error);
        // The first two arguments are fixed, so the option is at index 2. The size check covers
        // the case of an option given without its value.
        SCOPED_TRACE(all[2] + (all.size() > 3 ? " " + all[3] : ""));
        if (std::string(c.named).empty()) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        }
    }
}

}  // namespace
