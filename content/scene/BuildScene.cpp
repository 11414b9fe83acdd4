/*
 * Builds the whole scene in one pass. BuildScene creates the managers, loads the assets, copies
 * the tuning from managers.json onto the managers and then runs the builders one after another.
 * The builders share state through the manager singletons, the Assets they are given and objects
 * looked up by name, so their order matters. The two helpers at the top place a sprite or a UI
 * rectangle and return it, so a builder can go on to adjust it.
 */
#include "content/scene/Builders.h"
#include "game/Managers.h"

namespace content {

using engine::Current;

// pos is local to parent, so a child of the platform moves with it. The picture name is stored
// without a check that such a picture exists.
engine::Object& MakeSprite(const std::string& name, engine::Object* parent, const std::string& sprite, engine::Vec2 pos,
                           engine::Vec2 size, int layer, int order) {
    engine::Object& o = Current().scene.CreateObject(name, parent);
    o.transform.SetLocalPosition({pos.x, pos.y, 0});
    auto& sr = o.AddComponent<engine::SpriteRenderer>();
    sr.sprite = sprite;
    sr.size = size;
    sr.sortingLayer = layer;
    sr.sortingOrder = order;
    return o;
}

// Values are stored as given; a full-screen layer passes zeros for anchor, pivot and offset, and
// the logical screen size.
engine::UiRect& MakeRect(engine::Object& o, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 offset, engine::Vec2 size) {
    auto& r = o.AddComponent<engine::UiRect>();
    r.anchor = anchor;
    r.pivot = pivot;
    r.offset = offset;
    r.size = size;
    return r;
}

namespace {

// Each skill upgrade improves the skill of its kind: balance, the support crew's rebuild, the attack.
void LinkSkillUpgrades(Assets& assets) {
    for (auto& u : assets.upgrades) {
        SkillType kind;
        if (u->upgradeType == UpgradeType::SkillBalance) kind = SkillType::Balance;
        else if (u->upgradeType == UpgradeType::SkillSupportCrew) kind = SkillType::Support;
        else if (u->upgradeType == UpgradeType::SkillHarvest) kind = SkillType::Attack;
        else continue;
        // There is no break, so if two skills share a kind the last one wins; with no match
        // SkillOpened keeps its old value. The assets still own the skill.
        for (auto& s : assets.skills)
            if (s->Archetype == kind) u->SkillOpened = s.get();
    }
}

}  // namespace

void BuildScene(Assets& assets, const SceneOptions& options) {
    // Managers first: their creation hooks register them before anything asks for one.
#define VELDRAKE_MAKE_MANAGER(T) Current().scene.CreateObject(#T).AddComponent<T>();
    VELDRAKE_MANAGERS(VELDRAKE_MAKE_MANAGER)
#undef VELDRAKE_MAKE_MANAGER
    SaveManager::Instance()->dataFolder = options.dataFolder;
    // Must come before BuildWorld, which takes the main house's first pictures from
    // assets.citySkins.
    LoadAssets(assets, options.contentDir);

    TuningFile managers(options.contentDir, "managers.json");
    managers.Apply(*MainGameManager::Instance(), managers.Require(managers.root(), "MainGameManager", "top"), "MainGameManager");
    managers.Apply(*LevelController::Instance(), managers.Require(managers.root(), "LevelController", "top"), "LevelController");
    managers.Apply(*InputManager::Instance(), managers.Require(managers.root(), "InputManager", "top"), "InputManager");
    managers.Apply(*DreamManager::Instance(), managers.Require(managers.root(), "DreamManager", "top"), "DreamManager");
    if (DreamManager::Instance()->CtulhuTime < DreamManager::kMinMinutes)
        managers.Fail("DreamManager.CtulhuTime", "must be at least 4 minutes, the shortest night that pays");
    managers.Apply(*AdsManager::Instance(), managers.Require(managers.root(), "AdsManager", "top"), "AdsManager");
    managers.Apply(*BannerController::Instance(), managers.Require(managers.root(), "BannerController", "top"), "BannerController");
    managers.Apply(*DailyRewardManager::Instance(), managers.Require(managers.root(), "DailyRewardManager", "top"), "DailyRewardManager");
    if (DailyRewardManager::Instance()->baseCrystallCount < 0 || DailyRewardManager::Instance()->coefGrowCrystalls < 0)
        managers.Fail("DailyRewardManager", "rewards can't be negative");
    auto* level = LevelController::Instance();
    if (level->difficultSteps.size() < 4) managers.Fail("LevelController.difficultSteps", "needs at least 4 entries");
    // Written as a negated condition so that NaN fails too. Zero is refused on either side: -30
    // and 30 pass, 0 and 30 do not.
    if (!(level->minAngle < 0 && level->maxAngle > 0 && level->minAngle >= -45 && level->maxAngle <= 45))
        managers.Fail("LevelController.minAngle/maxAngle", "need -45 <= minAngle < 0 < maxAngle <= 45");
    if (level->StageBaseDuration <= 0) managers.Fail("LevelController.StageBaseDuration", "must be above 0");

    // Goes first because later builders find its objects by name: BuildThreats throws without
    // "Platform", while BuildSkinScene would just end up with null sprites.
    BuildWorld(assets, options.contentDir);
    BuildInterface();
    BuildSkinScene();
    BuildSpecializations(assets, options.contentDir);
    BuildAirship(assets, options.contentDir);
    BuildThreats(options.contentDir);
    BuildWeather(assets, options.contentDir);
    BuildSkills(assets, options.contentDir);
    // Has to follow BuildSkills, which fills assets.skills; earlier there would be nothing to
    // link.
    LinkSkillUpgrades(assets);
    BuildFeel();
    KeepCopies();
}

}  // namespace content
