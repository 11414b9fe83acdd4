/*
 * Declares the skills singleton, which keeps no fields and addresses a single skill by its number.
 */
#pragma once
// The balance, attack and support skills.
#include "game/core/Singleton.h"

class SkillsManager : public Singleton<SkillsManager> {
public:
    static void Reflect(engine::reflect::Builder<SkillsManager>& b);

    void InitSkills();
    void StopSkills();
    void ToggleInteractOne(int num, bool isOn);
    void SkillButton(int num);
};
