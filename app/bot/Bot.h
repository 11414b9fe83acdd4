#pragma once
// A player for soak runs, benchmarks and tuning: it plays from the menu by touches and presses
// only, as a person would, and keeps a record of every run it finishes.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Game;
class MonsterUnit;
namespace engine {
class Object;
class Button;
}

struct BotOptions {
    int difficulty = 0;       // 0 Normal, 1 Hard, 2 Nightmare
    uint64_t seed = 1;        // the bot's own choices (lapses), apart from the game's
    // How the bot plays: a new player reacts late, taps no faster than a few times a second and
    // now and then looks away.
    int reactionFrames = 12;  // what it sees is this old
    int tapGapFrames = 20;    // at least this long between two taps (three a second)
    float deadBand = 4.f;     // degrees it lets the platform lean before it taps
    int lookAhead = 18;       // frames it extrapolates the tilt over
    float lapsesPerMinute = 1.5f;  // moments it looks away
    float lapseSeconds = 2.5f;     // how long it looks away, at most
};

struct BotRun {
    int run = 0;
    std::string difficulty;  // as the game played it
    int stage = 0;           // stage number reached
    int faith = 0;           // faith earned during the run (without the end bonus)
    int bonus = 0;           // the end bonus offered
    std::string ending;      // "tipped", "mainHouse", "sleep" or "other"
    uint64_t frames = 0;
    double seconds = 0;      // game seconds
    bool reachedNight = false;
    int housesBuilt = 0;
    int cardsChosen = 0;
    int kills = 0;           // monsters brought down during the run
    int monsterTaps = 0;     // taps that pointed the towers at an attacking monster
    int skillsUsed = 0;
    int era = 0;             // era index the run was played in
    int upgradesBought = 0;  // upgrade levels bought before it, since the bot started
    bool airshipTaken = false;
};

class Bot {
public:
    explicit Bot(Game& game, BotOptions options = {});

    // One frame of play: look, act, advance the game one frame, take note.
    void Step();
    // The two halves of Step, for a loop that advances the game itself (the window).
    void Act();
    void Observe();

    const std::vector<BotRun>& runs() const { return runs_; }
    std::function<void(const BotRun&)> onRunEnd;
    bool inRun() const { return inRun_; }
    // The run being played, as far as it has got.
    BotRun currentRun() const;
    uint64_t frames() const { return frames_; }
    // Frames in which something stopped the game and the bot found nothing to answer it with.
    int stuckFrames() const { return stuck_; }
    const std::string& lastProblem() const { return problem_; }
    // Upgrade levels the bot bought, and the highest era index it has played in.
    int upgradesBought() const { return upgradesBought_; }
    int highestEra() const { return highestEra_; }
    int skinsBought() const { return skinsBought_; }

private:
    bool Reachable(engine::Button& b);
    bool PressIfUsable(std::string_view name);
    bool Press(const std::string& name);
    bool AnswerWindows();
    bool StartRun();
    void Fallback();
    void Balance();
    void ChooseSpecialization();
    void TouchZone(bool right);
    // Points the towers at a monster that is hitting a building; true when it tapped.
    bool TapAttacker();
    // Fires a skill that helps now; true when it pressed one.
    bool UseSkills();
    void CountKills();
    // Between runs: buys upgrades (the cheapest it can pay first) and changes the era when it can.
    bool Shop();
    // In a run: goes to sleep once the night has run a while, taps the airship when it flies by.
    bool Sleep();
    // The tutorial's answers: it says yes and reads every stage.
    bool Tutorial();
    // The shop: the tutorial's gift, then one platform skin once the crystals allow it.
    bool BuySkin();
    bool TapAirship();
    void BeginRun();
    void EndRun();
    engine::Object* Find(std::string_view name);

    Game& game_;
    BotOptions o_;
    std::mt19937_64 rng_;
    std::vector<BotRun> runs_;
    BotRun current_{};
    bool inRun_ = false;
    uint64_t frames_ = 0;
    uint64_t runStartFrame_ = 0;
    double runStartTime_ = 0;
    int faithAtStart_ = 0;
    std::deque<float> seen_;       // platform angles, newest last
    int sinceTap_ = 1000;
    int lapseLeft_ = 0;
    int stuck_ = 0;
    int menuWait_ = 0;
    std::string problem_;
    std::vector<engine::Ref<MonsterUnit>> watched_;  // monsters alive in the last frame
    uint64_t mainFellFrame_ = 0;                     // the last frame the main house stood at 0 or less
    std::set<std::string> ignored_;
    std::string lastPressed_;
    int samePresses_ = 0;
    // State of the frame before the end, to tell how a run ended.
    float lastAngle_ = 0;
    float lastMainHp_ = 1;
    int lastStage_ = 0;
    bool shopped_ = false;
    int upgradesBought_ = 0;
    int highestEra_ = 0;
    int airshipWait_ = 0;
    bool skinDone_ = false;  // bought and applied, or given up
    int skinSteps_ = 0;
    int skinsBought_ = 0;
    // Objects the bot looks up by name, as the scene last found them (see Find).
    struct Found {
        engine::Ref<engine::Object> object;
        uint64_t version = 0;  // the scene's structure when it found none
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Found, NameHash, std::equal_to<>> found_;
};
