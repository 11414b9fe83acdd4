/*
 * Prepares a benchmark's starting state in stages that must follow one another: a folder, a game
 * opened on it, then a bot stepped into a run. OpenGame puts the last era's record on disk before
 * it builds the Game, while IntoRun changes the live level through LevelController's instance.
 */
#include "bench/Records.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/Console.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/PlayerParams.h"
#include "game/persistence/RecordFile.h"

ScratchFolder::ScratchFolder(Medium medium) {
    std::error_code ec;
    const bool shm = medium == Medium::Memory && std::filesystem::is_directory("/dev/shm", ec);
    const std::filesystem::path base = shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (base / "veldrake-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in this buffer with the unique name, so path is copied from
    // it only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("bench: can't make a scratch folder in " + base.string());
    path = pattern;
}
ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

const char* RecordName(Record r) { return r == Record::NewPlayer ? "new_player" : "last_era"; }

std::unique_ptr<Game> OpenGame(Record record, const std::string& dataDir) {
    if (record == Record::LastEra) {
        PlayerParams p;
        p.Age = 3;
        p.Faith = 100000;
        p.Crystalls = 500;
        p.TutorialPassed = true;
        p.isGDPC = true;
        p.isGDPCAccepted = true;
        p.MoreHouses = 5;
        // The temporary stream closes when this statement ends, so the record is written out
        // before the Game below is constructed.
        std::ofstream(std::filesystem::path(dataDir) / RecordFile::kFileName) << EncodePlayerParams(p);
    }
    GameOptions o;
    o.seed = 1;
    o.lang = "en";
    o.dataDir = dataDir;
    return std::make_unique<Game>(o);
}

void IntoRun(Game& game, Bot& bot, Record record) {
    // The cap keeps a bot that never reaches a run from looping forever.
    for (int f = 0; f < 20000 && !bot.inRun(); ++f) bot.Step();
    if (record != Record::LastEra) return;
    auto* level = LevelController::Instance();
    level->HouseCurrentLimit = 1000;
    // Builds until a call adds nothing: sizes 3, 4, 5, 5 end it after the third call. The
    // size_t(-1) start lets even an empty town get a first try.
    for (size_t before = size_t(-1); before != level->currentTown.size();) {
        before = level->currentTown.size();
        level->CreateBuilding();
    }
    game.console().Execute("set LevelController.mainHouse.weight 0");
    for (auto& house : level->currentTown)
        if (house) house->weight = 0;
    const int pool = int(level->buildingsPool.size());
    for (int i = 0; i < pool; ++i) game.console().Execute("set LevelController.buildingsPool." + std::to_string(i) + ".weight 0");
    game.Frames(2);
}
