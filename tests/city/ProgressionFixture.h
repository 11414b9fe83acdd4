#pragma once
// A headless game at the menu for the upgrade, night and airship tests: the consent and the
// tutorial are answered, and a run starts as the difficulty panel starts one.
#include <string>

#include "tests/support/GameFixture.h"

struct ProgressionFixture : GameFixture {
    void SetUp() override {
        StartGame();
        Frames(2);
        Ok("set MainGameManager.isTutorialPassed true");
    }
    std::string Get(const std::string& path) { return Ok("get " + path); }
    void Set(const std::string& path, const std::string& value) { Ok("set " + path + " " + value); }
    std::string Call(const std::string& expr) { return Ok("call " + expr); }
    void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
    void StartRun() {
        Call("MainGameManager.SetDifficlut(0)");
        Call("LevelController.StartLevel()");
        Frames(1);
    }
    // A city that weighs nothing: the platform stays level however long a test waits.
    void Weightless() {
        Set("LevelController.mainHouse.weight", "0");
        const int n = int(Num("LevelController.buildingsPool.length"));
        for (int i = 0; i < n; ++i) Set("LevelController.buildingsPool." + std::to_string(i) + ".weight", "0");
    }
    // Takes the result panel's bonus and puts off what opens after it (the day's reward, the rating).
    void Grab() {
        Ok("press GrabBonusButton");
        Frames(1);
        if (Shown("RateUsPanel")) Ok("press RateNoButton");
        if (Shown("DailyRewardPanel")) Ok("press DailyRewardCloseButton");
        Frames(1);
    }
    bool Shown(const std::string& panel) {
        const auto d = Dump();
        for (auto& p : d["panels"])
            if (p == panel) return true;
        return false;
    }
};
