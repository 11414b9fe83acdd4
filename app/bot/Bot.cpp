#include "app/bot/Bot.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "engine/device/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInput.h"
#include "game/city/AirShipManager.h"
#include "game/city/Building.h"
#include "game/city/UpgradeItem.h"
#include "game/city/UpgradeManager.h"
#include "engine/ui/UiScrollList.h"
#include "game/city/SpecializationManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/threats/EnemySpawnController.h"
#include "game/threats/MonsterUnit.h"
#include "game/threats/SkillsManager.h"
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"

namespace {

const char* kDifficultyButtons[] = {"NormalButton", "HardButton", "NightmareButton"};
// Buttons that close a window standing between the bot and the next run, or that stops the game:
// consent, the tutorial's offer, the daily reward, the rating question, the airship, the result.
const char* kAnswers[] = {"GDPCYesButton", "TakeRewardButton", "RateNoButton", "AirShipNoButton", "GrabBonusButton"};
constexpr int kReadFrames = 45;    // a moment to read the cards or the menu before pressing
// Frames without progress before the bot presses a button it doesn't know.
constexpr int kStuckFallback = 120;

std::string ModeName(DifficultMode m) { return engine::reflect::Codec<DifficultMode>::ToJson(m).get<std::string>(); }

}  // namespace

Bot::Bot(Game& game, BotOptions options) : game_(game), o_(options), rng_(options.seed) {}

// What the scene's FindObject gives, without walking the scene each frame. A found object stays
// the first of its name while it lives under that name: objects made later come after it. Finding
// none holds only while the scene's structure is unchanged.
engine::Object* Bot::Find(std::string_view name) {
    const engine::Scene& scene = game_.engine().scene;
    auto it = found_.find(name);
    if (it == found_.end()) it = found_.emplace(std::string(name), Found{}).first;
    Found& f = it->second;
    if (engine::Object* o = f.object.get(); o && !o->isDestroyed() && o->name == name) return o;
    if (!f.object.raw() && f.version == scene.structureVersion()) return nullptr;
    engine::Object* o = scene.FindObject(name);
    f.object.reset(o);
    f.version = scene.structureVersion();
    return o;
}

// A finger reaches a button only where nothing lies over it.
bool Bot::Reachable(engine::Button& b) {
    auto* rect = b.object().GetComponent<engine::UiRect>();
    // Without a rectangle there is no place to test, so the button counts as reachable.
    if (!rect) return true;
    const engine::Rect r = rect->screenRect();
    // Tests the centre alone: a button covered only at its edge still counts.
    return engine::HitTestUi(game_.engine().scene, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}).button == &b;
}

bool Bot::PressIfUsable(std::string_view name) {
    engine::Object* o = Find(name);
    if (!o || !o->activeInHierarchy()) return false;
    auto* b = o->GetComponent<engine::Button>();
    if (!b || !b->usable() || !Reachable(*b)) return false;
    return b->Press();
}

void Bot::Step() {
    // The input must be in place before the frame that reads it, and the look must come after, so
    // that the next choice rests on fresh values.
    Act();
    game_.Frame();
    Observe();
}

void Bot::Act() {
    // A full-screen advert: it pays as it opens, so the bot closes it at once.
    if (PressIfUsable("AdvertCloseButton")) return;
    auto* level = LevelController::Instance();
    const bool playing = level->isRunning && !MainGameManager::Instance()->isTimeStopped;
    if (playing && !SpecializationManager::Instance()->isOpen()) {
        stuck_ = 0;
        menuWait_ = 0;
        if (Sleep() || TapAirship()) return;
        Balance();
        return;
    }
    // A window or the menu: a moment to read it, then one press.
    if (++menuWait_ < kReadFrames) return;
    // A tutorial stage lies over whatever it explains, the specialization window included.
    if (Tutorial()) {
        menuWait_ = 0;
        return;
    }
    if (SpecializationManager::Instance()->isOpen()) {
        ChooseSpecialization();
        return;
    }
    if (AnswerWindows() || (!level->isRunning && (Shop() || BuySkin() || StartRun()))) {
        menuWait_ = 0;
        stuck_ = 0;
        return;
    }
    stuck_ += kReadFrames;
    menuWait_ = 0;
    if (stuck_ >= kStuckFallback) Fallback();
}

bool Bot::Press(const std::string& name) {
    // An ignored name fails here, which lets the callers move on to their next button.
    if (ignored_.count(name)) return false;
    if (!PressIfUsable(name)) return false;
    // A button pressed again and again that changes nothing is left alone from then on.
    if (name == lastPressed_) {
        // The third press in a row of the same name puts it on the ignore list; a press of another
        // button starts the count again.
        if (++samePresses_ >= 3) ignored_.insert(name);
    } else {
        lastPressed_ = name;
        samePresses_ = 1;
    }
    return true;
}

bool Bot::AnswerWindows() {
    // Every offer of the airship is taken, however many came before.
    if (PressIfUsable("AirShipTakeButton")) return true;
    if (Tutorial()) return true;
    for (const char* name : kAnswers)
        if (Press(name)) return true;
    return false;
}

bool Bot::StartRun() {
    // Tries the button of the wanted difficulty, and the start button only when that one can't be
    // pressed.
    return Press(kDifficultyButtons[std::clamp(o_.difficulty, 0, 2)]) || Press("StartButton");
}

// Something the bot doesn't know stands in the way: it takes the topmost usable button, one that
// backs out ("Close", "No") when there is one, as a player taps whatever the screen offers.
void Bot::Fallback() {
    auto roots = engine::CanvasRootsInOrder(game_.engine().scene);
    // From the last root back, as the last is drawn on top.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        std::vector<engine::Button*> buttons, usable;
        (*it)->GetComponentsInChildren(buttons);
        for (engine::Button* b : buttons)
            if (b->usable() && !ignored_.count(b->object().name) && Reachable(*b)) usable.push_back(b);
        if (usable.empty()) continue;
        // The first usable button stands unless one that backs out is found.
        engine::Button* pick = usable.front();
        for (engine::Button* b : usable)
            if (b->object().name.find("Close") != std::string::npos || b->object().name.find("No") != std::string::npos) {
                pick = b;
                break;
            }
        problem_ = "pressed " + pick->object().name + " to get on";
        // Each unknown button gets one try in a run; BeginRun clears the list.
        ignored_.insert(pick->object().name);
        pick->Press();
        stuck_ = 0;
        return;
    }
}

void Bot::ChooseSpecialization() {
    menuWait_ = 0;
    auto* manager = SpecializationManager::Instance();
    auto* level = LevelController::Instance();
    bool damaged = false;
    for (auto& h : level->currentTown)
        if (h && h->buildingCondition != BuildingCondition::Normal) damaged = true;
    // What the bot values: a lighter city first, a repair when houses burn, then income and walls.
    auto worth = [&](SpecType t) {
        switch (t) {
            case SpecType::ZeroGravity: return 6.f;
            case SpecType::Repair: return damaged ? 7.f : 0.5f;
            case SpecType::Cultists: return 4.f;
            case SpecType::ThickBricks: return 3.5f;
            case SpecType::Tools: return 3.f;
            case SpecType::PowerfullBolts: return 2.5f;
            case SpecType::Recharge: return 1.f;
        }
        return 0.f;
    };
    int best = 0;
    float bestWorth = -1;
    SpecializationSlot* slots[] = {manager->One.get(), manager->Two.get(), manager->Three.get()};
    for (int i = 0; i < 3; ++i) {
        if (!slots[i] || !slots[i]->profile) continue;
        float w = worth(slots[i]->profile->Type) + engine::UniformReal(rng_, 0.f, 1.5f);
        if (w > bestWorth) bestWorth = w, best = i;
    }
    if (PressIfUsable("SpecCard" + std::to_string(best))) ++current_.cardsChosen;
    else problem_ = "the specialization window has no usable card";
}

bool Bot::Shop() {
    if (shopped_) return false;
    auto* menu = UpgradeManager::Instance();
    engine::Object* panel = Find("UpgradePanel");
    // The menu may still be under a window; it opens the upgrades once it can reach them.
    if (!panel || !panel->activeInHierarchy()) return Press("UpgradesButton");
    if (PressIfUsable("AgeUpButton")) return true;
    // The cheapest level it can pay for; faith and crystals each against their own balance.
    auto* main = MainGameManager::Instance();
    std::vector<std::pair<int, std::string>> affordable;
    for (auto& row : menu->currentListUpgrades) {
        if (!row || !row->profile || row->profile->currentLevel >= row->profile->MaxLevel) continue;
        const int price = row->CheckCost();
        if (price > (row->profile->isSkill ? main->crystallsAmount : main->faithAmount)) continue;
        affordable.emplace_back(price, "Buy" + row->profile->name);
    }
    std::stable_sort(affordable.begin(), affordable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [price, name] : affordable) {
        if (!PressIfUsable(name)) continue;
        ++upgradesBought_;
        return true;
    }
    // What it can pay for lies below the list's edge: it scrolls on, as a finger drags the rows up.
    auto* list = menu->upgradeParent ? menu->upgradeParent->GetComponent<engine::UiScrollList>() : nullptr;
    if (!affordable.empty() && list && list->scrollPosition() < list->maxScroll()) {
        list->ScrollBy(80);
        return true;
    }
    shopped_ = true;
    return Press("UpgradesCloseButton");
}

bool Bot::Tutorial() {
    if (PressIfUsable("TutorialYesButton")) return true;
    for (int i = 1; i < 15; ++i)
        if (PressIfUsable("TutorialNextButton" + std::to_string(i))) return true;
    return false;
}

bool Bot::BuySkin() {
    auto* main = MainGameManager::Instance();
    auto* tutorial = TutorialManager::Instance();
    auto* shop = ShopController::Instance();
    const bool gift = !main->isTutorialPassed && (tutorial->currentTutorialStage == 13 || tutorial->currentTutorialStage == 14);
    engine::Object* panel = Find("ShopPanel");
    const bool inShop = panel && panel->activeInHierarchy();
    if (!gift && (skinDone_ || main->crystallsAmount < 150)) return inShop && PressIfUsable("ShopCloseButton");
    if (++skinSteps_ > 40) {  // something stands in the way: leave the shop for good
        skinDone_ = true;
        return PressIfUsable("CustomizationCloseButton") || PressIfUsable("ShopCloseButton");
    }
    if (!inShop) return PressIfUsable("ShopButton");
    if (gift) {
        if (tutorial->currentTutorialStage != 14) return false;  // the stage's window comes first
        if (!shop->isSales) return PressIfUsable("ShopCategory0");
        return PressIfUsable("ShopBuyButton" + std::to_string(shop->storeStuffItems.size() - 1));
    }
    if (!shop->CustomizationPanel || !shop->CustomizationPanel->activeInHierarchy()) return PressIfUsable("ShopCategory1");
    SkinItemHolder* platform = shop->Platform.get();
    if (!platform || !platform->Platform) return false;
    if (platform->Platform->isOpen) {
        // A platform it owns is on show: applied once it has bought one, else the next one.
        if (skinsBought_ > 0 && platform->Platform == SkinsManager::Instance()->currentPlatform) {
            skinDone_ = true;
            return PressIfUsable("CustomizationCloseButton");
        }
        if (skinsBought_ > 0) return PressIfUsable("CustomizationApplyButton");
        return PressIfUsable("PlatformNextButton");
    }
    if (platform->Platform->cost > main->crystallsAmount) return PressIfUsable("PlatformNextButton");
    if (!PressIfUsable("PlatformBuyButton")) return false;
    ++skinsBought_;
    return true;
}

bool Bot::Sleep() {
    auto* level = LevelController::Instance();
    // It stays up for one period of the night for its faith, then goes to sleep.
    if (level->isDayTime || level->countBaseStages <= level->SpecialStageDelay) return false;
    return PressIfUsable("SleepButton");
}

bool Bot::TapAirship() {
    auto* ship = AirShipManager::Instance();
    if (!ship->isActive || !ship->Airship) {
        airshipWait_ = 0;
        return false;
    }
    // A moment to notice it; then a tap on it where nothing covers it.
    if (++airshipWait_ < o_.reactionFrames * 4) return false;
    auto& eng = game_.engine();
    engine::Camera* cam = eng.mainCamera();
    if (!cam) return false;
    const engine::Vec2 world{ship->Airship->transform.localPosition().x, ship->Airship->transform.localPosition().y};
    const engine::Vec2 screen = cam->WorldToScreen(world);
    if (screen.x < 0 || screen.x > 1280 || screen.y < 0 || screen.y > 720) return false;
    if (engine::HitTestUi(eng.scene, screen)) return false;
    eng.input.BeginTouch(0, screen);
    airshipWait_ = 0;
    current_.airshipTaken = true;
    return true;
}

void Bot::Balance() {
    ++sinceTap_;
    if (lapseLeft_ > 0) {
        --lapseLeft_;
        return;
    }
    if (engine::UniformReal(rng_, 0.f, 1.f) < o_.lapsesPerMinute / 3600.f) {
        lapseLeft_ = int(engine::UniformReal(rng_, 0.4f, std::max(0.4f, o_.lapseSeconds)) * 60.f);
        return;
    }
    const size_t lag = size_t(std::max(0, o_.reactionFrames));
    if (seen_.size() < lag + 2) return;
    const float a = seen_[seen_.size() - 1 - lag];
    const float v = a - seen_[seen_.size() - 2 - lag];
    const float predicted = a + v * float(o_.lookAhead);
    if (sinceTap_ < o_.tapGapFrames) return;
    // A skill when it helps; the finger is free for the platform otherwise.
    if (UseSkills()) return;
    // In a wind the bot watches the platform closer: it taps at half the lean.
    const float band = LevelController::Instance()->WeatherCoef != 0 ? o_.deadBand * 0.5f : o_.deadBand;
    if (predicted > band) TouchZone(true);        // a right push lowers the angle
    else if (predicted < -band) TouchZone(false);
    else TapAttacker();
}

bool Bot::UseSkills() {
    auto* skills = SkillsManager::Instance();
    auto* level = LevelController::Instance();
    const size_t onField = EnemySpawnController::Instance()->monsterUnits.size();
    bool hurt = level->mainHouse && level->mainHouse->currentHP < level->mainHouse->MaxHP * 0.5f;
    for (auto& h : level->currentTown)
        if (h && h->buildingCondition != BuildingCondition::Normal) hurt = true;
    for (size_t i = 0; i < skills->skillProfiles.size(); ++i) {
        const SkillProfile* p = skills->skillProfiles[i];
        if (!p || !skills->Usable(int(i))) continue;
        const bool helps = (p->Archetype == SkillType::Balance && std::fabs(level->CurrentAngle()) > 25.f) ||
                           (p->Archetype == SkillType::Attack && onField >= 3) || (p->Archetype == SkillType::Support && hurt);
        if (helps && PressIfUsable("SkillButton" + std::to_string(i))) {
            ++current_.skillsUsed;
            sinceTap_ = 0;
            return true;
        }
    }
    return false;
}

bool Bot::TapAttacker() {
    auto& eng = game_.engine();
    engine::Camera* cam = eng.mainCamera();
    if (!cam) return false;
    for (auto& m : EnemySpawnController::Instance()->monsterUnits) {
        if (!m || !m->alive() || !m->isTriggered || !m->isVisible) continue;
        const engine::Vec2 world = m->object().transform.position();
        const engine::Vec2 screen = cam->WorldToScreen(world);
        if (screen.x < 0 || screen.y < 0 || screen.x > engine::kLogicalWidth || screen.y > engine::kLogicalHeight) continue;
        if (engine::HitTestUi(eng.scene, screen)) continue;
        engine::Collider2D* c = eng.physics.TouchPoint(world);
        if (!c || c->gameObject() != &m->object()) continue;
        // Already the towers' target: nothing to gain.
        if (m->IsCaptured) continue;
        eng.input.BeginTouch(0, screen);
        sinceTap_ = 0;
        ++current_.monsterTaps;
        return true;
    }
    return false;
}

void Bot::CountKills() {
    // A monster counts once, when it is first seen dead; one that walks out alive doesn't count.
    thread_local std::vector<engine::Ref<MonsterUnit>> next;  // trades places with watched_: both keep their room
    next.clear();
    for (auto& m : watched_) {
        if (!m) continue;
        if (!m->alive()) ++current_.kills;
        else next.push_back(m);
    }
    for (auto& m : EnemySpawnController::Instance()->monsterUnits) {
        if (!m || !m->alive()) continue;
        if (std::find(next.begin(), next.end(), m) == next.end()) next.push_back(m);
    }
    watched_.swap(next);
    next.clear();
}

void Bot::TouchZone(bool right) {
    const std::string tag = right ? "Right" : "Left";
    auto& eng = game_.engine();
    engine::Camera* cam = eng.mainCamera();
    if (!cam) return;
    thread_local std::vector<engine::Collider2D*> cols;  // kept between taps
    cols.clear();
    eng.scene.FindAll(cols, false);
    for (auto* c : cols) {
        if (c->object().tag != tag) continue;
        // A place on the area that nothing covers: not a panel or a button, not a house or a monster.
        const engine::Vec2 centre = c->object().transform.worldMatrix().apply(c->offset);
        for (float dy : {0.f, 1.2f, -1.2f, 2.2f, -2.2f, 3.f, -3.f}) {
            const engine::Vec2 world{centre.x, centre.y + dy};
            const engine::Vec2 screen = cam->WorldToScreen(world);
            if (engine::HitTestUi(eng.scene, screen) || eng.physics.TouchPoint(world) != c) continue;
            eng.input.BeginTouch(0, screen);
            sinceTap_ = 0;
            return;
        }
        problem_ = "the " + tag + " touch area is covered";
        return;
    }
    problem_ = "no touch area tagged " + tag;
}

void Bot::Observe() {
    frames_ = game_.engine().time.frameCount;
    auto* level = LevelController::Instance();
    const float angle = level->townPlatform ? level->townPlatform->rotation() : 0.f;
    seen_.push_back(angle);
    if (seen_.size() > 240) seen_.pop_front();
    if (!inRun_ && level->isRunning) BeginRun();
    else if (inRun_ && !level->isRunning) EndRun();
    if (!inRun_) return;
    lastAngle_ = angle;
    lastMainHp_ = level->mainHouse ? level->mainHouse->currentHP : 1.f;
    if (lastMainHp_ <= 0) mainFellFrame_ = frames_;
    CountKills();
    lastStage_ = level->CurrentDifficultStage;
    if (!level->isDayTime) current_.reachedNight = true;
    current_.housesBuilt = std::max(current_.housesBuilt, int(level->currentTown.size()));
}

// A copy of the record with the figures so far filled in; the run itself is left as it was.
BotRun Bot::currentRun() const {
    BotRun r = current_;
    r.stage = lastStage_;
    r.faith = MainGameManager::Instance()->faithAmount - faithAtStart_;
    r.frames = frames_ - runStartFrame_;
    r.seconds = game_.engine().time.time - runStartTime_;
    r.ending = "playing";
    return r;
}

void Bot::BeginRun() {
    auto* main = MainGameManager::Instance();
    inRun_ = true;
    current_ = BotRun{};
    current_.run = int(runs_.size()) + 1;
    current_.difficulty = ModeName(main->difficultMode);
    runStartFrame_ = frames_;
    runStartTime_ = game_.engine().time.time;
    faithAtStart_ = main->faithAmount;
    current_.era = main->CurrentAge ? main->CurrentAge->AgeIndex : 0;
    current_.upgradesBought = upgradesBought_;
    highestEra_ = std::max(highestEra_, current_.era);
    shopped_ = false;
    lapseLeft_ = 0;
    watched_.clear();
    mainFellFrame_ = 0;
    ignored_.clear();
    lastPressed_.clear();
}

void Bot::EndRun() {
    auto* main = MainGameManager::Instance();
    auto* level = LevelController::Instance();
    inRun_ = false;
    current_.stage = lastStage_;
    current_.faith = main->faithAmount - faithAtStart_;
    current_.bonus = main->FaithBonusAmount;
    current_.frames = frames_ - runStartFrame_;
    current_.seconds = game_.engine().time.time - runStartTime_;
    if (level->IsDream) current_.ending = "sleep";
    // The fallen main house ends the run 2 s later; it may have been repaired meanwhile.
    else if (lastMainHp_ <= 0 || (mainFellFrame_ > runStartFrame_ && frames_ - mainFellFrame_ <= 150)) current_.ending = "mainHouse";
    else if (lastAngle_ >= level->maxAngle - 0.01f || lastAngle_ <= level->minAngle + 0.01f) current_.ending = "tipped";
    else current_.ending = "other";
    runs_.push_back(current_);
    if (onRunEnd) onRunEnd(current_);
}
