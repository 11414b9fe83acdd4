/*
 * Runs the tutorial over one shared index, currentTutorialStage. SetStage shows the panel at that
 * index and stops the clock; Next hides it, moves the index on and restarts the clock. EndTutorial
 * leaves the sequence and records it as passed.
 */
#include "game/ui/TutorialManager.h"
#include "engine/reflect/Reflect.h"

#include "game/city/SpecializationManager.h"
#include "game/core/MainGameManager.h"
#include "game/ui/SkinsManager.h"

void TutorialManager::Reflect(engine::reflect::Builder<TutorialManager>& b) {
    using T = TutorialManager;
    b.field("currentTutorialStage", &T::currentTutorialStage)
        .field("stagesPool", &T::stagesPool)
        .op("InitTutorial", &T::InitTutorial)
        .op("SetStage", &T::SetStage)
        .op("Next", &T::Next)
        .op("EndTutorial", &T::EndTutorial)
        .op("NextAndShow", &T::NextAndShow);
}

// Ignores an index outside the pool, including the -1 left by EndTutorial, and an empty slot.
void TutorialManager::ShowPanel(int stage, bool on) {
    if (stage < 0 || stage > lastIndex() || !stagesPool[size_t(stage)]) return;
    stagesPool[size_t(stage)]->object().SetActive(on);
}

void TutorialManager::InitTutorial() { SetStage(); }

void TutorialManager::SetStage() {
    if (currentTutorialStage == 0) SkinsManager::Instance()->TutorialBack(true);
    ShowPanel(currentTutorialStage, true);
    MainGameManager::Instance()->TimeStop();
}

void TutorialManager::Next() {
    auto* main = MainGameManager::Instance();
    // The specialization window that follows stage 6 keeps the game paused until a card is chosen;
    // without the window there (a card already taken) nothing would ever start the clock again.
    if (currentTutorialStage != 6 || !SpecializationManager::Instance()->isOpen()) main->TimeStart();
    // The panel must be hidden before the index moves, or the wrong one would be switched off.
    ShowPanel(currentTutorialStage, false);
    // Stops at the last panel: with fifteen, the index stays at 14.
    if (currentTutorialStage < lastIndex()) ++currentTutorialStage;
    SkinsManager::Instance()->TutorialBack(false);
    main->Save();
}

void TutorialManager::NextAndShow() {
    Next();
    SetStage();
}

void TutorialManager::EndTutorial() {
    ShowPanel(currentTutorialStage, false);
    // Matches no stage, so later calls show no panel.
    currentTutorialStage = -1;
    auto* main = MainGameManager::Instance();
    main->isTutorialPassed = true;
    SkinsManager::Instance()->TutorialBack(false);
    main->TimeStart();
    main->Save();
}
