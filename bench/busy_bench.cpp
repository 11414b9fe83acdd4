// The busiest scene a run can have: the last era's full town, monsters of every kind in equal
// numbers, both towers firing and a storm, held the same through every timed frame. One frame of
// logic and physics is timed against a Box2D-only step of copies of the same bodies in the same
// run (BoxTwin), and the monsters' number goes 10, 40 (ten of each kind), 160.
//
// The scene holds through the game's own tuning, set by console: no waves, no stage end, no
// weather but the bench's storm, houses and monsters too strong to fall, no attack skill for the
// bot. Slugs still die from any hit and walkers leave by the far side, so between frames, untimed,
// the missing ones come again by the spawner's own step and a storm that ended starts anew. The
// bot plays between frames (untimed) and keeps the platform up; frames with time stopped are not
// counted. Each figure is over 3000 frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BoxTwin.h"
#include "bench/Records.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/threats/Ammo.h"
#include "game/threats/DefenceManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "game/threats/SkillsManager.h"
#include "game/threats/TuretController.h"
#include "game/threats/WeatherController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kKinds = 4;
constexpr const char* kKindNames[kKinds] = {"flying", "slender", "slug", "portal"};

void Console(Game& game, const std::string& line) {
    const ConsoleReply r = game.console().Execute(line);
    if (!r.ok) throw std::runtime_error("busy bench: " + line + ": " + r.text);
}
void Set(Game& game, const std::string& line) { Console(game, "set " + line); }

struct Census {
    std::array<int, kKinds> monsters{};  // alive and listed, by kind
    int firing = 0;                      // towers with a target
    int bolts = 0;                       // bolts in flight
    bool storm = false;
};

Census Count() {
    Census c;
    for (auto& m : EnemySpawnController::Instance()->monsterUnits)
        if (m && m->alive()) ++c.monsters[size_t(m->monsterType)];
    for (auto& t : DefenceManager::Instance()->turets) {
        if (!t) continue;
        c.firing += t->target ? 1 : 0;
        c.bolts += t->BoltsInFlight();
    }
    auto* w = WeatherController::Instance();
    c.storm = w->currentProfile && w->currentProfile->name == "Storm";
    return c;
}

class BusyScene {
public:
    explicit BusyScene(int monsters) {
        for (int k = 0; k < kKinds; ++k) want_[size_t(k)] = monsters / kKinds + (k < monsters % kKinds ? 1 : 0);
        Build();
    }

    Game& game() { return *game_; }
    Bot& bot() { return *bot_; }
    int restarts = 0;
    int refilled = 0;
    int storms = 0;

    // Between frames, untimed: what left comes again, a storm that ended starts anew.
    void Hold() {
        if (!bot_->inRun()) {
            ++restarts;
            Build();
            return;
        }
        const Census c = Count();
        auto* spawner = EnemySpawnController::Instance();
        bool came = false;
        for (int k = 0; k < kKinds; ++k)
            for (int n = c.monsters[size_t(k)]; n < want_[size_t(k)]; ++n) {
                spawner->SpawnMonster(prefab_[size_t(k)]);
                ++refilled;
                came = true;
            }
        if (came) DefenceManager::Instance()->ToggleDefence(true, false);
        if (!c.storm) StartStorm();
    }

private:
    void Build() {
        bot_.reset();
        game_.reset();
        game_ = OpenGame(Record::LastEra, dir_.path);
        BotOptions calm;
        calm.lapsesPerMinute = 0;  // it never looks away: the platform stays up
        bot_ = std::make_unique<Bot>(*game_, calm);
        // One endless stage (no cards, no night), no waves and no weather of the run's own.
        Set(*game_, "LevelController.StageBaseDuration 1e9");
        Set(*game_, "LevelController.weatherCooldown 1e9");
        Set(*game_, "EnemySpawnController.spawnCooldown 1e9");
        auto* spawner = EnemySpawnController::Instance();
        for (size_t i = 0; i < spawner->monsterPrefabs.size(); ++i) {
            MonsterUnit* p = spawner->monsterPrefabs[i].get();
            if (!p) continue;
            Set(*game_, "EnemySpawnController.monsterPrefabs." + std::to_string(i) + ".MaxHp 1e30");
            prefab_[size_t(p->monsterType)] = p;
        }
        IntoRun(*game_, *bot_, Record::LastEra);
        auto* level = LevelController::Instance();
        for (size_t i = 0; i < level->currentTown.size(); ++i) {
            const std::string h = "LevelController.currentTown." + std::to_string(i);
            Set(*game_, h + ".MaxHP 1e30");
            Set(*game_, h + ".currentHP 1e30");
        }
        Set(*game_, "LevelController.mainHouse.MaxHP 1e30");
        Set(*game_, "LevelController.mainHouse.currentHP 1e30");
        // The attack skill would bring the whole field down at once: the bot gets none.
        auto* skills = SkillsManager::Instance();
        for (size_t i = 0; i < skills->skillProfiles.size(); ++i) {
            if (!skills->skillProfiles[i] || skills->skillProfiles[i]->Archetype != SkillType::Attack) continue;
            Set(*game_, "SkillsManager.skillProfiles." + std::to_string(i) + ".SkillLevel 0");
            Console(*game_, "call SkillsManager.ToggleInteractOne(" + std::to_string(i) + ", false)");
        }
        for (auto& w : WeatherController::Instance()->weatherProfiles)
            if (w && w->name == "Storm") storm_ = w;
        if (!storm_) throw std::runtime_error("busy bench: no Storm among the weather");
        Hold();
        // Settle: every body made, the monsters on their way, the towers on their targets.
        for (int f = 0; f < 180; ++f) {
            bot_->Step();
            Hold();
        }
    }

    void StartStorm() {
        auto* w = WeatherController::Instance();
        if (w->currentProfile) w->StopWeather();
        const auto all = w->weatherProfiles;
        w->weatherProfiles = {storm_};
        w->SetWeather();
        w->weatherProfiles = all;
        ++storms;
    }

    ScratchFolder dir_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Bot> bot_;
    std::array<int, kKinds> want_{};
    std::array<MonsterUnit*, kKinds> prefab_{};
    WeatherProfile* storm_ = nullptr;
};

double Percentile(std::vector<double>& v, int pct) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * size_t(pct) / 100)];
}

void Report(benchmark::State& state, const char* when, const Census& c) {
    const std::string at = when;
    for (int k = 0; k < kKinds; ++k) state.counters[at + "_" + kKindNames[k]] = c.monsters[size_t(k)];
    state.counters[at + "_towers_firing"] = c.firing;
    state.counters[at + "_bolts"] = c.bolts;
    state.counters[at + "_storm"] = c.storm;
}

// One reference step, timed: copies of the game's bodies in a world of their own.
struct Reference {
    explicit Reference(BoxTwin::Kind kind) : twin(kind) {}
    void Step(b2World& world) {
        twin.Sync(world);
        const auto t0 = Clock::now();
        twin.Step(Game::kFrame);
        us.push_back(std::chrono::duration<double>(Clock::now() - t0).count() * 1e6);
        contacts += twin.contacts();
    }
    BoxTwin twin;
    std::vector<double> us;
    double contacts = 0;
};

void BusyFrame(benchmark::State& state) {
    BusyScene scene(int(state.range(0)));
    // Box2D alone with the same bodies (every body in play on, Box2D's own pairing): the reference.
    // And the same bodies as the game gives them to Box2D: Box2D's part of the game's frame.
    // And Box2D finding the trigger pairs too, as the game's physics layer does.
    Reference alone(BoxTwin::Kind::Plain), configured(BoxTwin::Kind::AsTheGame), sensing(BoxTwin::Kind::Sensing);
    for (Reference* r : {&alone, &configured, &sensing}) r->twin.Sync(scene.game().engine().physics.world());
    Report(state, "start", Count());
    const int towers = int(DefenceManager::Instance()->turets.size());
    std::vector<double> frameUs;
    // The frame's phases (the engine's frame profile, on for every timed frame: a few clock
    // readings, counted in the frame's own figure).
    std::vector<double> behavioursUs, layerUs, gameBoxUs;
    int stopped = 0;
    double bolts = 0, bodies = 0, contacts = 0;
    double trackedPairs = 0, touchingPairs = 0;  // the engine's trigger pairs: kept, and touching
    uint64_t allocs = 0;
    for (auto _ : state) {
        scene.bot().Act();
        const bool running = scene.game().engine().time.timeScale != 0.f;
        engine::FrameProfile& profile = scene.game().engine().profile;  // a restart makes a new game
        profile.on = true;
        const uint64_t before = CurrentAllocs().allocations;
        auto t0 = Clock::now();
        TraceAllocs(true);
        scene.game().Frame();
        TraceAllocs(false);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        const uint64_t made = CurrentAllocs().allocations - before;
        scene.bot().Observe();
        state.SetIterationTime(s);
        scene.Hold();
        if (!running) {
            ++stopped;
            continue;
        }
        frameUs.push_back(s * 1e6);
        behavioursUs.push_back((profile.updates + profile.routines) * 1e6);
        layerUs.push_back((profile.physics - profile.box2d) * 1e6);
        gameBoxUs.push_back(profile.box2d * 1e6);
        allocs += made;
        b2World& world = scene.game().engine().physics.world();  // a restart makes a new game
        alone.Step(world);
        configured.Step(world);
        sensing.Step(world);
        bolts += Count().bolts;
        bodies += alone.twin.bodies();
        contacts += world.GetContactCount();
        trackedPairs += double(scene.game().engine().physics.trackedPairs());
        touchingPairs += double(scene.game().engine().physics.touchingPairs());
    }
    Report(state, "end", Count());
    const double n = double(std::max<size_t>(1, frameUs.size()));
    state.counters["towers"] = towers;
    state.counters["mean_bolts"] = bolts / n;
    state.counters["bodies"] = bodies / n;
    // Box2D's own contacts in the game's world (it pairs only solids) and in Box2D alone (sensors
    // with a dynamic body too).
    state.counters["box2d_contacts"] = contacts / n;
    state.counters["twin_contacts"] = alone.contacts / n;
    state.counters["tracked_pairs"] = trackedPairs / n;
    state.counters["touching_pairs"] = touchingPairs / n;
    state.counters["refilled"] = scene.refilled;
    state.counters["storms"] = scene.storms;
    state.counters["restarts"] = scene.restarts;
    state.counters["stopped_frames"] = stopped;
    state.counters["allocs_per_frame"] = double(allocs) / n;
    const double fp50 = Percentile(frameUs, 50), fp99 = Percentile(frameUs, 99);
    const double bp50 = Percentile(alone.us, 50), bp99 = Percentile(alone.us, 99);
    state.counters["frame_p50_us"] = fp50;
    state.counters["frame_p99_us"] = fp99;
    state.counters["box2d_p50_us"] = bp50;
    state.counters["box2d_p99_us"] = bp99;
    state.counters["ratio"] = bp50 > 0 ? fp50 / bp50 : 0;
    state.counters["frames_per_s"] = fp50 > 0 ? 1e6 / fp50 : 0;
    const double cp50 = Percentile(configured.us, 50);
    state.counters["configured_box2d_p50_us"] = cp50;
    state.counters["configured_ratio"] = cp50 > 0 ? fp50 / cp50 : 0;
    const double sp50 = Percentile(sensing.us, 50);
    state.counters["sensing_box2d_p50_us"] = sp50;
    state.counters["sensing_contacts"] = sensing.contacts / n;
    state.counters["sensing_ratio"] = sp50 > 0 ? fp50 / sp50 : 0;
    // What the frame is made of, against Box2D alone: the behaviours and routines, the physics
    // layer around Box2D (poses, trigger pairs and their hooks), Box2D's own step in the game.
    const double behaviours = Percentile(behavioursUs, 50), layer = Percentile(layerUs, 50), gameBox = Percentile(gameBoxUs, 50);
    state.counters["behaviours_p50_us"] = behaviours;
    state.counters["physics_layer_p50_us"] = layer;
    state.counters["game_box2d_p50_us"] = gameBox;
    state.counters["behaviours_ratio"] = bp50 > 0 ? behaviours / bp50 : 0;
    state.counters["physics_layer_ratio"] = bp50 > 0 ? layer / bp50 : 0;
}

BENCHMARK(BusyFrame)->Arg(10)->Arg(40)->Arg(160)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
