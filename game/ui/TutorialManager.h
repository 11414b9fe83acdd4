/*
 * Holds the stage number that UIManager compares with its hooks before calling SetStage.
 */
#pragma once
// The first-run tutorial.
#include "game/core/Singleton.h"

class TutorialManager : public Singleton<TutorialManager> {
public:
    static void Reflect(engine::reflect::Builder<TutorialManager>& b);

    int currentTutorialStage = 0;

    void InitTutorial();
    void SetStage();
};
