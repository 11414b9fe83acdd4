#include "game/ui/TutorialManager.h"
#include "engine/reflect/Reflect.h"

void TutorialManager::Reflect(engine::reflect::Builder<TutorialManager>& b) {
    b.field("currentTutorialStage", &TutorialManager::currentTutorialStage)
        .op("InitTutorial", &TutorialManager::InitTutorial)
        .op("SetStage", &TutorialManager::SetStage);
}

void TutorialManager::InitTutorial() {}
void TutorialManager::SetStage() {}
