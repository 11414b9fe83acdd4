// The three skills from skills.json, in button order, and each button's padlock and recharge ring.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "game/threats/SkillsManager.h"

namespace content {

using engine::Current;
using engine::Object;
using engine::Vec2;
using nlohmann::json;

// Fills the skill profiles first, then attaches the buttons. SkillButton0 to SkillButton2 must
// already be in the scene, otherwise a ContentError is thrown.
void BuildSkills(Assets& assets, const std::string& contentDir) {
    TuningFile file(contentDir, "skills.json");
    auto* skills = SkillsManager::Instance();
    file.Apply(*skills, file.Require(file.root(), "SkillsManager", "top"), "SkillsManager");
    if (skills->skillRechargeDelay < 0) file.Fail("SkillsManager.skillRechargeDelay", "can't be negative");
    const json& list = file.Require(file.root(), "skills", "top");
    // The button loop below runs exactly three times, so any other count would leave profiles and
    // buttons out of step.
    if (!list.is_array() || list.size() != 3) file.Fail("skills", "expected three skills, one per button");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "skills." + std::to_string(i);
        auto p = std::make_unique<SkillProfile>();
        p->name = file.Require(list[i], "name", where).get<std::string>();
        file.Apply(*p, list[i], where, {}, {"name"});
        if (p->SkillLevel < 0) file.Fail(where + ".SkillLevel", "can't be negative");
        if (p->Strength < 0) file.Fail(where + ".Strength", "can't be negative");
        // The manager gets a plain pointer and the assets take ownership. The pointer has to be
        // taken before the move, which leaves p null; the profile itself stays at the same
        // address.
        skills->skillProfiles.push_back(p.get());
        assets.skills.push_back(std::move(p));
    }
    // Buttons are added in the same order as the profiles, so entry 1 of the JSON list belongs to
    // SkillButton1.
    for (int i = 0; i < 3; ++i) {
        Object* b = Current().scene.FindObject("SkillButton" + std::to_string(i));
        if (!b) throw ContentError("the run panel has no SkillButton" + std::to_string(i));
        skills->buttonsPool.emplace_back(b->GetComponent<engine::Button>());
        Object& ring = ui::Picture("Ring", *b, "skill_ring_0", ui::kCentre, {0, 0}, {112, 112});
        // The ring starts hidden, as does the padlock below.
        ring.SetActive(false);
        Object& lock = ui::Picture("Padlock", *b, "padlock", Vec2{1, 1}, {-6, -6}, {44, 44});
        lock.SetActive(false);
    }
}

}  // namespace content
