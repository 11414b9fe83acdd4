#pragma once
// A headless game ready for runs: the menu is up, the main house has its hit points, and a run
// starts as the difficulty panel starts one (the difficulty, then StartLevel).
#include <string>

#include "tests/support/GameFixture.h"

struct RunFixture : GameFixture {
    void SetUp() override {
        StartGame();
        Frames(2);
        // The first-run tutorial and its hooks are not what these tests look at.
        Ok("set MainGameManager.isTutorialPassed true");
        Ok("call LevelController.mainHouse.SetMainHouse()");
    }

    void Start(int difficulty = 0) {
        Ok("call MainGameManager.SetDifficlut(" + std::to_string(difficulty) + ")");
        Ok("call LevelController.StartLevel()");
    }
    // A city that weighs nothing: the platform stays level however long a test waits.
    void Weightless() {
        Ok("set LevelController.mainHouse.weight 0");
        const int n = int(Num("LevelController.buildingsPool.length"));
        for (int i = 0; i < n; ++i) Ok("set LevelController.buildingsPool." + std::to_string(i) + ".weight 0");
    }
    void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
    std::string Get(const std::string& path) { return Ok("get " + path); }
    void Set(const std::string& path, const std::string& value) { Ok("set " + path + " " + value); }
    std::string Call(const std::string& expr) { return Ok("call " + expr); }
    std::string House(int i, const std::string& member) { return Get("LevelController.currentTown." + std::to_string(i) + "." + member); }
    // Presses the card that shows `type`, drawing afresh until the window offers it.
    void Choose(const std::string& type) {
        for (int draw = 0; draw < 200; ++draw) {
            for (int i = 0; i < 3; ++i) {
                static const char* slots[] = {"One", "Two", "Three"};
                if (Get(std::string("SpecializationManager.") + slots[i] + ".profile.Type") == "\"" + type + "\"") {
                    Ok("press SpecCard" + std::to_string(i));
                    return;
                }
            }
            Call("SpecializationManager.SetSlots()");
        }
        ADD_FAILURE() << "no card of " << type << " was ever drawn";
    }
};
