/*
 * Asks the player for consent and stores the answer. InitGDPC fills in the text for the current
 * language; Yes and No both end in Answer, which saves the choice, starts the game on a first
 * answer and closes the panel.
 */
#include "game/ui/GDPC.h"

#include "engine/core/Engine.h"
#include "game/core/MainGameManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/UIManager.h"
#include "engine/reflect/Reflect.h"

void GDPC::Reflect(engine::reflect::Builder<GDPC>& b) {
    b.field("textGDPC", &GDPC::textGDPC)
        .field("urlGDPC", &GDPC::urlGDPC)
        .field("GDPCRU", &GDPC::GDPCRU)
        .field("GDPCEN", &GDPC::GDPCEN)
        .op("InitGDPC", &GDPC::InitGDPC)
        .op("OpenLink", &GDPC::OpenLink)
        .op("Yes", &GDPC::Yes)
        .op("No", &GDPC::No);
}

void GDPC::InitGDPC() {
    if (textGDPC) textGDPC->text = LocalizationManager::Instance()->Lang != 0 ? GDPCEN : GDPCRU;
}

void GDPC::OpenLink() { engine::Current().device.OpenURL(urlGDPC); }

void GDPC::Yes() { Answer(true); }
void GDPC::No() { Answer(false); }

void GDPC::Answer(bool accepted) {
    auto* main = MainGameManager::Instance();
    // Read before the flag is set below; otherwise every answer would look like a repeat and
    // InitGame would not run.
    const bool askedBefore = main->isGDPC;
    main->isGDPC = true;
    main->isGDPCAccepted = accepted;
    main->Save();  // the answer must outlive a quit before the next save
    if (!askedBefore) main->InitGame();
    UIManager::Instance()->ToggleGDPC(false);
}
