/*
 * Passes one JSON object through six section functions in turn, then puts the save manager's own
 * dump under "save".
 */
#include "app/Dump.h"

#include "app/dump/Sections.h"
#include "game/persistence/SaveManager.h"

nlohmann::json DumpState(Game& game) {
    nlohmann::json out = nlohmann::json::object();
    DumpCore(game, out);
    DumpCity(game, out);
    DumpInterface(game, out);
    DumpProgression(game, out);
    DumpThreats(game, out);
    DumpMeta(game, out);
    out["save"] = SaveManager::Instance()->DumpState();
    return out;
}
