// The upgrade menu as a player meets it: level values, prices, era limits, the era change, buying
// with just enough and with too little, and a bought level in the next run and after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/Audio.h"

#include "tests/city/ProgressionFixture.h"

namespace {

// Hears what the game plays.
struct RecordingBackend : engine::AudioBackend {
    // Borrowed from the test, which reads the names here while the backend itself is handed over
    // to the engine.
    std::vector<std::string>* played;
    explicit RecordingBackend(std::vector<std::string>* p) : played(p) {}
    int Play(const engine::AudioClip& clip, float, bool) override {
        played->push_back(clip.name);
        // The count after adding serves as the sound's number, so the first is 1 and no two are
        // alike.
        return int(played->size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

// Reaches the upgrades in two ways: the manager's fields by path, for setting values and reading
// labels, and the dump's rows, for what the menu offers. Upgrades are looked up by type, so the
// tests don't depend on their order in the pool.
struct Upgrades : ProgressionFixture {
    // Index of an upgrade in the menu's order.
    int Index(const std::string& type) {
        const int n = int(Num("UpgradeManager.profilesPool.length"));
        // Get gives strings back in quotes, so the type is quoted before comparing.
        for (int i = 0; i < n; ++i)
            if (Get("UpgradeManager.profilesPool." + std::to_string(i) + ".upgradeType") == "\"" + type + "\"") return i;
        // The failure is recorded but the test goes on with upgrade 0, so later failures in the
        // same test may only follow from this one.
        ADD_FAILURE() << "no upgrade of type " << type;
        return 0;
    }
    // The start of a path into one upgrade's profile, to which callers add a field such as
    // ".cost".
    std::string P(const std::string& type) { return "UpgradeManager.profilesPool." + std::to_string(Index(type)); }
    void Open() {
        Ok("press UpgradesButton");
        Frames(1);
    }
    nlohmann::json Row(const std::string& type) {
        const auto d = Dump();
        for (auto& r : d["upgrades"]["rows"])
            if (r["type"] == type) return r;
        // Null means the menu has no such row, which is how the tests check that an era doesn't
        // offer an upgrade yet.
        return nullptr;
    }
    // Reads the text on the row itself, where Row reads the dump. The text comes back with its
    // quotes, so expected values need them too.
    std::string RowLabel(const std::string& type, const std::string& label) {
        const int n = int(Num("UpgradeManager.currentListUpgrades.length"));
        for (int i = 0; i < n; ++i) {
            const std::string row = "UpgradeManager.currentListUpgrades." + std::to_string(i);
            if (Get(row + ".profile.upgradeType") == "\"" + type + "\"") return Get(row + "." + label + ".text");
        }
        return "no row";
    }
    void ChangeEra() {
        Ok("press AgeUpButton");
        Frames(1);
    }
};

// FaithPower grows by 1 + 0.5 a level: 2, 3, 4.5. SkillBalance is nothing at level 0 and its base
// 4 at level 1, then 4 x 1.5 x 1.5 = 9 at level 2 and 9 x 1.5 = 13.5 at level 3. MoreHouses
// multiplies by its coefficient as it stands, so level 2 is 2 x 1.5 x 1.5 = 4.5.
TEST_F(Upgrades, LevelValuesPlainFromLevelZeroAndSkillsFromLevelOne) {
    // Values set here so the expectations can be worked out by hand.
    Set(P("FaithPower") + ".baseValue", "2");
    Set(P("FaithPower") + ".UpgradeCoef", "0.5");
    Set(P("SkillBalance") + ".baseValue", "4");
    Set(P("SkillBalance") + ".UpgradeCoef", "0.5");
    Set(P("MoreHouses") + ".baseValue", "2");
    Set(P("MoreHouses") + ".UpgradeCoef", "1.5");
    const struct {
        const char* type;
        int level;
        double value;
    } cases[] = {
        {"FaithPower", 0, 2},      {"FaithPower", 1, 3},   {"FaithPower", 2, 4.5},
        {"SkillBalance", 0, 0},    {"SkillBalance", 1, 4}, {"SkillBalance", 2, 9},  // growth applied twice at level 2
        {"SkillBalance", 3, 13.5}, {"MoreHouses", 0, 2},   {"MoreHouses", 2, 4.5},  // b x c^L
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at level " + std::to_string(c.level));
        Set(P(c.type) + ".currentLevel", std::to_string(c.level));
        EXPECT_DOUBLE_EQ(std::stod(Call("UpgradeManager.CheckUpgrade(" + std::to_string(Index(c.type)) + ")")), c.value);
    }
}

TEST_F(Upgrades, BonusesAreWholeButTheThreeSharesKeepTheirFraction) {
    // FaithPower 4.5 rounds to the even 4; MoreHouses 4.5 to 4; Fans keeps its share; level 0 already counts.
    Set(P("FaithPower") + ".baseValue", "2");
    Set(P("FaithPower") + ".UpgradeCoef", "0.5");
    Set(P("MoreHouses") + ".baseValue", "2");
    Set(P("MoreHouses") + ".UpgradeCoef", "1.5");
    Set("UpgradeManager.FaithPowerI", "2");
    Set("UpgradeManager.MoreHousesI", "2");
    Set("UpgradeManager.FansI", "0");
    // The bonuses are worked out from the levels here, so the values and levels above must be set
    // before this call.
    Call("UpgradeManager.Load()");
    auto b = Dump()["upgrades"]["bonuses"];
    EXPECT_EQ(b["FaithBonus"], 4.0);
    EXPECT_EQ(b["HouseCurrentLimit"], 4);
    const double fans = b["FansBonus"].get<double>(), strength = b["BuildingsStrengthBonus"].get<double>(),
                 speed = b["BuildingVelocityBonus"].get<double>();
    EXPECT_GT(fans, 0);
    EXPECT_LT(fans, 0.5) << "a share: kept, not rounded away";
    EXPECT_GT(strength, 0);
    EXPECT_GT(speed, 0);
    // At the last era's limits no share reaches 1.
    for (const char* t : {"Fans", "StrongBuildings", "SpeedBuild"}) {
        // Index 3 is the limit of the fourth and last era, the highest level a player can reach.
        Set(P(t) + ".currentLevel", Get(P(t) + ".MaxLevels.3"));
        EXPECT_LT(std::stod(Call("UpgradeManager.CheckUpgrade(" + std::to_string(Index(t)) + ")")), 1.0) << t;
    }
}

TEST_F(Upgrades, PricesGrowByRoundedStepsWithHalvesToEven) {
    Set(P("StrongDefence") + ".cost", "100");
    Set(P("StrongDefence") + ".costGrowCoef", "0.5");
    // Limits well above the levels tried, or a row would show DONE instead of its price.
    Set(P("StrongDefence") + ".MaxLevels", "[9, 9, 9, 9]");
    Open();
    // Each step adds half of the price before it, rounded: 100 + 50, 150 + 75, 225 + 112. Rounding
    // only at the end would start from 337.5 and give 338, so the last price tells the two ways
    // apart.
    const char* prices[] = {"100", "150", "225", "337"};  // 0.5 x 225 = 112.5 gives 112
    for (int level = 0; level < 4; ++level) {
        Set("UpgradeManager.StrongDefenceI", std::to_string(level));
        // Fills the rows again from the level just set; the open menu is not expected to notice
        // the change by itself.
        Call("UpgradeManager.InitMenu()");
        EXPECT_EQ(RowLabel("StrongDefence", "cost"), std::string("\"") + prices[level] + "\"") << "level " << level;
        EXPECT_EQ(RowLabel("StrongDefence", "level"), "\"" + std::to_string(level) + "\"");
    }
}

TEST_F(Upgrades, ARowAtItsEraLimitIsDoneUntilTheNextEraRaisesIt) {
    // Set before the menu opens, so the row is already at the first era's limit when it is first
    // filled.
    Set("UpgradeManager.StrongDefenceI", Get(P("StrongDefence") + ".MaxLevels.0"));
    Open();
    EXPECT_EQ(RowLabel("StrongDefence", "cost"), "\"DONE\"");
    EXPECT_EQ(RowLabel("StrongDefence", "level"), "\"MAX\"");
    EXPECT_EQ(Row("StrongDefence")["buyable"], false);
    // With faith to spare, the refusal below can only come from the finished row and not from the
    // price.
    Set("MainGameManager.faithAmount", "1000000");
    // The reply itself is wanted here because the press must fail; rfind from position 0 matches
    // only when the text begins with "error:".
    EXPECT_EQ(Do("press BuyStrongDefence").rfind("error:", 0), 0u) << "a finished row can't be pressed";
    // Rows of later eras are not offered yet.
    EXPECT_TRUE(Row("Fans").is_null());
    EXPECT_EQ(Dump()["upgrades"]["ageUpUsable"], false) << "nothing bought yet";

    // Kept from before the era change, to compare the main house's sprite with afterwards.
    const std::string villageLook = Get("LevelController.mainHouse.spriteBuilding.sprite");
    // Exactly the number the current era asks for, so reaching it must be enough without going
    // past it.
    Set("MainGameManager.UpgradeCount", Get("MainGameManager.CurrentAge.UpgradeRequest"));
    Call("UpgradeManager.InitMenu()");
    ASSERT_EQ(Dump()["upgrades"]["ageUpUsable"], true);
    ChangeEra();
    EXPECT_EQ(Dump()["era"], 1);
    EXPECT_EQ(Get("UpgradeManager.currentAge.text"), Get("MainGameManager.CurrentAge.AgeName"));
    EXPECT_NE(Get("LevelController.mainHouse.spriteBuilding.sprite"), villageLook) << "the main house shows the new era";
    EXPECT_EQ(Row("StrongDefence")["buyable"], true) << "the new era's limit is higher";
    EXPECT_FALSE(Row("Fans").is_null()) << "the new era offers more";
    EXPECT_EQ(Dump()["save"]["pp"]["Age"], 1) << "the era is saved";
    EXPECT_EQ(Dump()["upgrades"]["ageUpUsable"], false) << "the count is not set back: the next era asks for more";
}

TEST_F(Upgrades, TheLastEraHidesTheEraButtonAndOffersEveryUpgrade) {
    // The count is not used up by an era change, so one large number carries the city through all
    // three.
    Set("MainGameManager.UpgradeCount", "1000");
    Open();
    for (int era = 1; era <= 3; ++era) {
        ChangeEra();
        ASSERT_EQ(Dump()["era"], era);
    }
    EXPECT_EQ(Dump()["upgrades"]["ageUpShown"], false);
    EXPECT_EQ(Do("press AgeUpButton").rfind("error:", 0), 0u);
    // Called directly, past the hidden button, so NewAge itself must stop at the last era.
    Call("UpgradeManager.NewAge()");
    EXPECT_EQ(Dump()["era"], 3) << "no era after the last";
    EXPECT_EQ(Dump()["upgrades"]["rows"].size(), 10u);
}

// The balance equals the price, the edge where a purchase must still go through and leave 0. The
// level, the count, the saved values and the label on screen are all checked, since each could be
// missed on its own.
TEST_F(Upgrades, ExactlyTheBalanceBuysALevelAndSavesIt) {
    Open();
    const int price = Row("StrongDefence")["price"].get<int>();
    Set("MainGameManager.faithAmount", std::to_string(price));
    Ok("press BuyStrongDefence");
    Frames(1);
    auto d = Dump();
    EXPECT_EQ(d["faith"], 0);
    EXPECT_EQ(Row("StrongDefence")["level"], 1);
    EXPECT_EQ(d["upgrades"]["UpgradeCount"], 1);
    EXPECT_EQ(d["save"]["pp"]["StrongDefence"], 1);
    EXPECT_EQ(d["save"]["pp"]["Faith"], 0);
    EXPECT_EQ(Get("UIManager.faithCountUI.text"), "\": 0\"");
}

TEST_F(Upgrades, ARefusedBuyChangesAndSavesNothingAndShowsWhy) {
    std::vector<std::string> played;
    game().engine().audio.SetBackend(std::make_unique<RecordingBackend>(&played));
    Set("MainGameManager.crystallsAmount", "3");
    Open();
    // One upgrade falls short by a single faith, the other is tried with 3 crystals; both must be
    // refused in the same way, down to the logged message.
    for (const char* type : {"StrongDefence", "SkillBalance"}) {
        SCOPED_TRACE(type);
        const int price = Row(type)["price"].get<int>();
        if (std::string(type) == "StrongDefence") Set("MainGameManager.faithAmount", std::to_string(price - 1));
        const auto before = Dump();
        // The log's length before the press, so the line read after it is known to be new.
        const size_t logged = game().engine().device.log.size();
        Ok(std::string("press Buy") + type);
        const auto after = Dump();
        EXPECT_EQ(after["faith"], before["faith"]);
        EXPECT_EQ(after["crystals"], before["crystals"]);
        EXPECT_EQ(Row(type)["level"], 0);
        EXPECT_EQ(after["upgrades"]["UpgradeCount"], 0);
        EXPECT_EQ(after["save"]["pp"], before["save"]["pp"]) << "nothing saved";
        // An assertion, not an expectation: back() on an empty log would be undefined.
        ASSERT_GT(game().engine().device.log.size(), logged);
        EXPECT_EQ(game().engine().device.log.back(), "Not enough faith");
        EXPECT_EQ(Row(type)["refused"], true) << "the price flashes";
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back(), "refuse") << "the refusal's own sound, not the tap";
        // Lets the flash run out, which also gives the next upgrade a clean start.
        Seconds(1);
        EXPECT_EQ(Row(type)["refused"], false) << "the flash is short";
    }
}

TEST_F(Upgrades, ALevelBoughtCountsInTheNextRunAndSurvivesARestart) {
    Weightless();
    // Every kind of house alike, so two runs' first houses compare whatever kinds are drawn.
    const int kinds = int(Num("LevelController.buildingsPool.length"));
    for (int i = 0; i < kinds; ++i) {
        Set("LevelController.buildingsPool." + std::to_string(i) + ".baseHP", "50");
        Set("LevelController.buildingsPool." + std::to_string(i) + ".humanHP", "4");
    }
    StartRun();
    Seconds(1);
    const double before = Num("LevelController.currentTown.0.MaxHP");
    Call("LevelController.GameOver(false)");
    // The lost run's result panel has to be out of the way before the upgrade menu can be opened.
    Grab();
    Open();
    Set("MainGameManager.faithAmount", "100000");
    Ok("press BuyStrongBuildings");
    ASSERT_EQ(Row("StrongBuildings")["level"], 1);
    Ok("press UpgradesCloseButton");
    StartRun();
    Seconds(1);
    EXPECT_GT(Num("LevelController.currentTown.0.MaxHP"), before) << "the next run's houses are sturdier";
    // Read before the restart, so the value after it can be compared exactly with what the bought
    // level gave.
    const double bonus = Num("LevelController.BuildingsStrengthBonus");

    Ok("restart");
    Frames(2);
    Ok("press GDPCYesButton");
    // The tutorial's question is answered only when it is on screen, so the test works whether or
    // not the restart brings it up.
    if (Get("TutorialManager.stagesPool.0.gameObject.active") == "true") Ok("press TutorialNoButton");
    Frames(1);
    EXPECT_EQ(Get("UpgradeManager.StrongBuildingsI"), "1");
    EXPECT_EQ(Num("LevelController.BuildingsStrengthBonus"), bonus);
    EXPECT_EQ(Dump()["upgrades"]["UpgradeCount"], 1);
}

}  // namespace
