#pragma once
// Keeps the player record: builds it from the managers, writes the local file, reads it back.
#include <string>

#include "game/core/Singleton.h"
#include "game/persistence/PlayerParams.h"

class SaveManager : public Singleton<SaveManager> {
public:
    static void Reflect(engine::reflect::Builder<SaveManager>& b);

    PlayerParams pp;          // the record last written or read
    std::string dataFolder;   // the private data folder; set by the scene

    // The start-up chain's reading half: the cloud when signed in, else the local file.
    void BeginStartup();
    void SaveLocal(int age, int crystalls, int faith, TimeSpan timeLast, int upgrades, float difCoef, int peopleBonus,
                   bool isDream, float duration, int modificator);
    void LoadLocal();
    // A record's JSON text (from the cloud) handed to the game; empty text falls back to the file.
    void EncodeData(const std::string& data);
    void LoadParams(const PlayerParams* params);
    std::string GetData() const;
};
