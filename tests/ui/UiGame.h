#pragma once
// A game past its first start: the consent answered, the tutorial declined, the main menu in front of the player.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/GameFixture.h"

class UiGame : public GameFixture {
protected:
    void SetUp() override {}

    void Boot(const std::string& lang = "en") {
        game_.reset();
        StartGame(lang);
        Ok("clock 12:00 100");
        Frames(5);
        Ok("press GDPCYesButton");
        Ok("press TutorialNoButton");  // a player who knows the game
        Frames(1);
    }
    void StartRun(const std::string& difficultyButton = "NormalButton") {
        Ok("press StartButton");
        Ok("press " + difficultyButton);
        Frames(1);
    }

    // A text as the console prints it, without its quotes.
    std::string Str(const std::string& path) {
        auto j = nlohmann::json::parse(Ok("get " + path), nullptr, false);
        return j.is_string() ? j.get<std::string>() : j.dump();
    }
    std::string Label(const std::string& name) { return Str("UIManager." + name + ".text"); }

    static bool Has(const nlohmann::json& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
    bool Shown(const std::string& panel) { return Has(Dump()["panels"], panel); }
    bool Reachable(const std::string& button) { return Has(Dump()["buttons"], button); }
    // One sound player as the dump shows it: clip, playing, volume.
    nlohmann::json Player(const std::string& name) { return Dump()["sound"][name]; }

    std::string RecordFile() {
        std::ifstream in(std::filesystem::path(game().options().dataDir) / "veldrakeData.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
