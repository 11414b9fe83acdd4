#pragma once
// A headless game for a test: the real scene from the real tuning files, driven by console lines.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/Dump.h"
#include "app/Game.h"

class GameFixture : public ::testing::Test {
protected:
    // Starts the game on a fresh data folder (or `dataDir`), seed 1, English unless `lang` says otherwise.
    void StartGame(const std::string& lang = "en", const std::string& dataDir = "", const std::string& accountDir = "") {
        GameOptions o;
        o.seed = 1;
        o.lang = lang;
        o.dataDir = dataDir;
        o.accountDir = accountDir;
        game_ = std::make_unique<Game>(o);
    }
    void SetUp() override { StartGame(); }
    void TearDown() override { game_.reset(); }

    // One driver line; returns its answer without the newline. Errors come back as "error: ...".
    std::string Do(const std::string& line) {
        std::ostringstream out;
        Driver d(*game_, out);
        d.Line(line);
        std::string s = out.str();
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // Like Do, but fails the test when the line is answered with an error.
    std::string Ok(const std::string& line) {
        std::string r = Do(line);
        EXPECT_NE(r.rfind("error:", 0), 0u) << line << " -> " << r;
        return r;
    }
    double Num(const std::string& path) { return std::stod(Ok("get " + path)); }
    void Frames(int n) { game_->Frames(n); }
    nlohmann::json Dump() { return DumpState(*game_); }
    Game& game() { return *game_; }

    std::unique_ptr<Game> game_;
};
