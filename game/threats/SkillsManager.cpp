#include "game/threats/SkillsManager.h"
#include "engine/reflect/Reflect.h"

void SkillsManager::Reflect(engine::reflect::Builder<SkillsManager>& b) {
    b.op("InitSkills", &SkillsManager::InitSkills)
        .op("StopSkills", &SkillsManager::StopSkills)
        .op("ToggleInteractOne", &SkillsManager::ToggleInteractOne)
        .op("SkillButton", &SkillsManager::SkillButton);
}

void SkillsManager::InitSkills() {}
void SkillsManager::StopSkills() {}
void SkillsManager::ToggleInteractOne(int, bool) {}
void SkillsManager::SkillButton(int) {}
