#pragma once
// Fixed starting points for the benchmarks, so a figure never depends on what ran before it:
// a new player (no record), and a returning player in the last era whose run has a full town.
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/bot/Bot.h"

enum class Record { NewPlayer, LastEra };

// A game on its own fresh data folder holding `record`, seed 1, English.
std::unique_ptr<Game> OpenGame(Record record, const std::string& dataDir);
// Plays with the bot until a run is under way; for LastEra, fills every building place of the
// town and makes it weigh nothing, so the run lasts however long it is measured.
void IntoRun(Game& game, Bot& bot, Record record);
// A fresh temporary folder, removed with its files when the holder goes. In memory (/dev/shm
// where there is one) for the benchmarks that time the simulation: a save's disk flush is the save
// benchmark's to measure, not theirs.
struct ScratchFolder {
    enum class Medium { Disk, Memory };
    explicit ScratchFolder(Medium medium = Medium::Memory);
    ~ScratchFolder();
    std::string path;
};
const char* RecordName(Record r);
