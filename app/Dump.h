#pragma once
// The whole state as one JSON object (the driver's dump; its members are listed in docs/driver.md).
#include <nlohmann/json.hpp>

class Game;

nlohmann::json DumpState(Game& game);
