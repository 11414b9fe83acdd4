#pragma once
// The first-run tutorial: fifteen stage panels shown at the matching moments of the game.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

// Marks a stage panel.
class TutorialStage : public engine::Behaviour<TutorialStage> {
public:
    static void Reflect(engine::reflect::Builder<TutorialStage>&) {}
};

class TutorialManager : public Singleton<TutorialManager> {
public:
    static void Reflect(engine::reflect::Builder<TutorialManager>& b);

    int currentTutorialStage = 0;
    std::vector<engine::Ref<TutorialStage>> stagesPool;  // editor

    void InitTutorial();
    void SetStage();
    void Next();
    void EndTutorial();
    // Next, then the following stage at once: the buttons of stages 0, 3 and 4, whose successors
    // have no moment of their own.
    void NextAndShow();

private:
    void ShowPanel(int stage, bool on);
    int lastIndex() const { return int(stagesPool.size()) - 1; }
};
