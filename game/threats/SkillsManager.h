#pragma once
// The balance, attack and support skills: three buttons, their recharges and their effects.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"
#include "game/threats/SkillProfile.h"

class SkillsManager : public Singleton<SkillsManager> {
public:
    static void Reflect(engine::reflect::Builder<SkillsManager>& b);

    std::vector<SkillProfile*> skillProfiles;           // editor: in button order
    std::vector<engine::Ref<engine::Button>> buttonsPool;  // editor
    float skillRechargeDelay = 0;                       // editor
    SkillProfile* First = nullptr;
    SkillProfile* Second = nullptr;
    SkillProfile* Third = nullptr;

    void Start() override;
    void Update() override;

    void InitSkills();
    void SkillButton(int num);
    void CheckType(SkillProfile* skill);
    engine::Routine UseBalance(SkillProfile* skill);
    void UseAttack(SkillProfile* skill);
    void UseSupport(SkillProfile* skill);
    engine::Routine Recharge(int num);
    void ToggleInteractOne(int num, bool isOn);
    void FastRecharge(int num);
    void ToggleInteract(bool isOn);
    void StopSkills();
    engine::Routine Attack();
    engine::Routine Support();

    // For the console and the look: whether button `num` can be pressed, and the seconds its
    // latest recharge has left (0 when none runs).
    bool Usable(int num) const;
    float RechargeLeft(int num) const;
    // A Balance use is holding the platform.
    int balanceActive = 0;

private:
    void DrawButtons();
    std::vector<double> rechargeEnds_;
    // What DrawButtons changes on each button, found once.
    struct ButtonParts {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Object> padlock;
        engine::Ref<engine::Object> ring;
        engine::Ref<engine::UiImage> ringImage;
        int step = -1;  // the ring picture shown
    };
    std::vector<ButtonParts> parts_;
};
