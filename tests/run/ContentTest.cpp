// The tuning files are read strictly: a missing or malformed file, field or value stops the start
// with one line that names the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "content/scene/Tuning.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Starts the game on a damaged copy of the tuning files and checks what the refusal says. SetUp
// copies the content folder into a temporary one, a test changes the copy through Read and Write,
// and Boot builds a Game on it, giving back the text of a ContentError or an empty string when the
// start succeeds. The tests look for the file and field in that text. Some call SetUp again
// midway, because each kind of damage has to be judged on a fresh copy.
struct Content : ::testing::Test {
    std::unique_ptr<TempFolder> folder;  // a folder of its own: tests run in parallel processes
    fs::path dir;
    void SetUp() override {
        // On a repeated call the new folder is built first and the old one is destroyed by the
        // assignment, so dir has to be set again from the new path.
        folder = std::make_unique<TempFolder>();
        dir = folder->path() / "content";
        fs::copy(content::FindContentDir(), dir, fs::copy_options::recursive);
    }
    std::string Read(const std::string& file) {
        std::ifstream in(dir / file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Boot
    // reads it. Opening it this way empties an existing file, so a shorter text leaves no old tail
    // behind.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    // Only ContentError is turned into text. An exception of another type leaves Boot and fails
    // the test, so a refusal has to arrive as a ContentError to count.
    std::string Boot() {
        GameOptions o;
        o.contentDir = dir.string();
        o.seed = 1;
        o.lang = "en";
        try {
            Game game(o);
        } catch (const content::ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(Content, TheShippedFilesStartTheGame) { EXPECT_EQ(Boot(), ""); }

TEST_F(Content, ABrokenFileOrFieldIsNamedInOneLine) {
    using nlohmann::json;
    // A field set to a bad value, or taken out when the value is null.
    struct Case { const char* file; const char* pointer; json value; const char* named; };
    // The pointer says where to do the damage, and the last column is a part of the expected
    // message, with dots for slashes: "/ages/0/FaithCoef" is reported as "ages.0.FaithCoef". Only
    // the rows that take a field out expect ": missing".
    const Case cases[] = {
        {"specializations.json", "/specializations/0/Value", nullptr, "specializations.json: specializations.0.Value: missing"},
        {"specializations.json", "/specializations/3/Type", "Laser", "specializations.json: specializations.3.Type"},
        {"specializations.json", "/specializations/1/Image", "card_Laser", "specializations.json: specializations.1.Image"},
        {"specializations.json", "/specializations/2/Value", "much", "specializations.json: specializations.2.Value"},
        {"specializations.json", "/specializations/4/SpecName", "", "specializations.json: specializations.4.SpecName"},
        {"buildings.json", "/mainHouse/weight", -4, "buildings.json: mainHouse.weight"},
        {"buildings.json", "/mainHouse/baseHP", nullptr, "buildings.json: mainHouse.baseHP: missing"},
        {"buildings.json", "/houses/1/buildingType", "Main", "buildings.json: houses.1.buildingType"},
        {"ages.json", "/ages/0/FaithCoef", nullptr, "ages.json: ages.0.FaithCoef: missing"},
        {"managers.json", "/LevelController/difficultSteps", json::array({9, 9}), "managers.json: LevelController.difficultSteps"},
        {"managers.json", "/LevelController/difficultSteps", json::array({1, 2, -3, 4}), "managers.json: LevelController.difficultSteps"},
        {"managers.json", "/LevelController/SpecialStageDelay", 0, "managers.json: LevelController.SpecialStageDelay"},
        {"managers.json", "/LevelController/houseSpawnCooldown", "six", "managers.json: LevelController.houseSpawnCooldown"},
        {"managers.json", "/LevelController/StageBaseDuration", nullptr, "managers.json: LevelController.StageBaseDuration: missing"},
    };
    for (const Case& c : cases) {
        // Without a new copy the damage of the row before would still be there, and its error
        // could be the one reported.
        SetUp();
        json j = json::parse(Read(c.file));
        const json::json_pointer at(c.pointer);
        // The key is erased from its parent object: for "/ages/0/FaithCoef" that is "FaithCoef" in
        // "/ages/0". Assigning null would leave the key in place, which is not the same as a
        // missing field.
        if (c.value.is_null()) j[at.parent_pointer()].erase(at.back());
        else j[at] = c.value;
        Write(c.file, j.dump(2));
        const std::string error = Boot();
        EXPECT_NE(error.find(c.named), std::string::npos) << c.pointer << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    SetUp();
    // Whatever follows, a text that begins with "{]" can't be parsed, since a key or a closing
    // brace must come after the opening brace.
    Write("specializations.json", Read("specializations.json").replace(0, 1, "{]"));
    EXPECT_NE(Boot().find("specializations.json: not valid JSON"), std::string::npos);
}

TEST_F(Content, AMissingFileAndTooFewCardsStopTheStart) {
    fs::remove(dir / "specializations.json");
    EXPECT_NE(Boot().find("specializations.json"), std::string::npos);
    SetUp();
    // This is valid JSON and the field is present, so it is the empty list itself that has to be
    // refused.
    Write("specializations.json", "{\"specializations\": []}");
    EXPECT_NE(Boot().find("specializations.json: specializations"), std::string::npos);
}

}  // namespace
