/*
 * Runs a monster from its first target to its removal. Init scales its stats and picks a building,
 * Update walks it there, and Contact hands over to AttackWait once that building is touched.
 * AttackWait strikes, waits and starts itself again, or goes back to walking through GetTarget
 * when the building is gone or cracked. The flags isMoving and isTriggered keep walking and
 * attacking apart, and both damage methods end in KillMonster when health runs out.
 */
#include "game/threats/MonsterUnit.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/city/AirShipManager.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/threats/EnemySpawnController.h"
#include "game/ui/SoundManager.h"

using engine::Current;
using engine::Wait;
using namespace std::string_view_literals;

void MonsterUnit::Reflect(engine::reflect::Builder<MonsterUnit>& b) {
    using M = MonsterUnit;
    b.base<EnemyProfile>()
        .field("target", &M::target)
        .field("isMoving", &M::isMoving)
        .field("isTriggered", &M::isTriggered)
        .field("IsCaptured", &M::IsCaptured)
        .field("currentHP", &M::currentHP)
        .field("isLeftSide", &M::isLeftSide)
        .field("isVisible", &M::isVisible)
        .field("indicator", &M::indicator)
        .field("textIndicator", &M::textIndicator)
        .field("targetAnimation", &M::targetAnimation)
        .field("isFlipped", &M::isFlipped)
        .tuning("Kamikaze", &M::Kamikaze)
        .get("alive", [](M& m) { return m.alive(); })
        .get("attackTriggers", [](M& m) { return m.attackTriggers; })
        .get("deathTriggers", [](M& m) { return m.deathTriggers; })
        .op("Init", &M::Init)
        .op("FlipMe", &M::FlipMe)
        .op("CheckCoef", &M::CheckCoef)
        .op("GetTarget", &M::GetTarget)
        .op("TakeDamage", &M::TakeDamage)
        .op("TakeDamagePerc", &M::TakeDamagePerc)
        .op("KillMonster", &M::KillMonster)
        .op("IMTarget", &M::IMTarget)
        .op("AttackSound", &M::AttackSound);
}

// Parts that aren't found leave an empty reference, and the later uses test for that, so a monster
// may lack sparks, a label or a marker.
void MonsterUnit::Awake() {
    engine::Object& o = object();
    body.reset(o.GetComponent<engine::SpriteRenderer>());
    animator.reset(o.GetComponent<engine::SpriteAnimator>());
    // The attack clip's hit frame strikes the sound; set here, as a copy's callbacks name the copy.
    if (animator)
        animator->onEvent = [this](const std::string&, const std::string& name) {
            if (name == "Hit") AttackSound();
        };
    source.reset(o.GetComponent<engine::AudioSource>());
    indicator.reset(o.Find("Indicator"));
    engine::Object* text = o.Find("Indicator/Text");
    textIndicator.reset(text ? text->GetComponent<engine::Label>() : nullptr);
    targetAnimation.reset(o.Find("Target"));
    sparks_.reset(o.Find("Sparks"));
}

constexpr float kHitShow = 0.18f;

void MonsterUnit::ShowHit() {
    // A new hit restarts the flash at full length, even while an earlier one is still fading.
    hitLeft_ = kHitShow;
    if (sparks_) sparks_->SetActive(true);
    AgeHit();
}

void MonsterUnit::AgeHit() {
    // Zero or less means no flash is running, so the body's colour and the sparks are left alone.
    if (hitLeft_ <= 0) return;
    hitLeft_ -= Current().time.deltaTime;
    // The fraction runs from 1 down to 0. With 0.09 s left it is 0.5, which gives green and blue
    // 0.7 and a spark scale of 1.2; at 0 the body is back to plain white.
    const float t = std::max(0.f, hitLeft_ / kHitShow);
    if (body) body->color = {1, 1 - 0.6f * t, 1 - 0.6f * t, 1};
    if (sparks_) {
        const float s = 1.6f - 0.8f * t;  // the sparks spread as they fade
        sparks_->transform.SetLocalScale({s, s});
        if (hitLeft_ <= 0) sparks_->SetActive(false);
    }
}

void MonsterUnit::Init() {
    rb.reset(object().GetComponent<engine::Rigidbody2D>());
    GetTarget();
    IsCaptured = false;
    // Must come before the health line below, which reads the scaled CoefHP: MaxHp 100, CoefHP 1
    // and a difficulty of 1.5 start the monster at 150.
    CheckCoef();
    currentHP = MaxHp * CoefHP;
    if (source && walkSound) source->PlayOneShot(walkSound);
    if (monsterType != MonsterType::Slender) isVisible = true;
}

// Scales the coefficients in place, so each call multiplies them again.
void MonsterUnit::CheckCoef() {
    const float coef = LevelController::Instance()->CurrentDifficultCoef;
    CoefHP = CoefHP * coef;
    CoefAttack = CoefAttack * coef;
}

// Also resets the walking state. Clearing isTriggered lets Contact start an attack on the new
// building.
void MonsterUnit::GetTarget() {
    target.reset(LevelController::Instance()->GetBuildingForMonster(this));
    isMoving = true;
    isTriggered = false;
}

void MonsterUnit::FlipMe() {
    engine::Vec2 s = object().transform.localScale();
    // The indicator is a child, so it takes the same mirrored x as its parent: -1 times -1 is 1,
    // and the damage number stays readable.
    if (indicator) indicator->transform.SetLocalScale({-s.x, s.y});
    object().transform.SetLocalScale({-s.x, s.y});
    isFlipped = !isFlipped;
}

void MonsterUnit::Update() {
    // Runs before the isMoving test so that the flash also fades on a monster that is attacking or
    // dead.
    AgeHit();
    if (!isMoving) return;
    Building* t = target.get();
    if (!t) {
        GetTarget();
        return;
    }
    engine::Vec2 dir;
    // A Slender crosses the field horizontally, to the right when flipped and to the left
    // otherwise, while other kinds head for their building.
    if (monsterType == MonsterType::Slender) dir = isFlipped ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
    else dir = t->object().transform.position() - object().transform.position();
    // The direction is not normalised, so for kinds that chase a building the step is a share of
    // the distance left: 10 units away at speed 0.5 and 0.02 s moves 0.1.
    object().transform.Translate(dir * (Current().time.smoothDeltaTime * MonsterSpeed), true);
    // Going again after an attack: back to the walk.
    if (animator && alive_ && animator->current() != "Walk") animator->Play("Walk");
}

void MonsterUnit::Contact(engine::Collider2D& other) {
    // Called for every collider the monster touches, other monsters included, in every step: the
    // tags are told apart by length first.
    const std::string_view tag = other.object().tag;
    if (tag == "ClearZone"sv) {
        // The controller is told first, while the monster still exists; nothing here may touch it
        // after the destroy.
        EnemySpawnController::Instance()->MonsterKilled(this);
        Current().scene.Destroy(object());
        return;
    }
    // Contact repeats in every step of an overlap, so isTriggered lets only the first one start
    // AttackWait. The component is looked up last, after the cheaper tests.
    if (!isTriggered && tag == "Building"sv && target && other.object().GetComponent<Building>() == target.get()) {
        isMoving = false;
        isTriggered = true;
        StartRoutine(AttackWait());
    }
}

void MonsterUnit::OnTriggerExit(engine::Collider2D& other) {
    // Init leaves a Slender's isVisible alone; leaving the game zone is what turns it on.
    if (monsterType == MonsterType::Slender && std::string_view(other.object().tag) == "GameZone"sv) isVisible = true;
}

void MonsterUnit::SetTrigger(const std::string& name) {
    if (name == "Attack") ++attackTriggers;
    if (name == "Death") ++deathTriggers;
    if (animator) animator->SetTrigger(name);
}

engine::Routine MonsterUnit::AttackWait() {
    SetTrigger("Attack");
    Damage = BaseDamage + CoefAttack;
    // The blow lands before the wait. The target is tested again afterwards because it may be gone
    // by then.
    if (target) target->TakeDamage(Damage);
    // The airship's factor stretches the pause: SpeedAttack 2 with a factor of 1.5 waits 3
    // seconds.
    co_await Wait(SpeedAttack * float(AirShipManager::Instance()->MonsterSpeed));
    if (Kamikaze) {
        KillMonster();
    } else if (!target || target->buildingCondition == BuildingCondition::Cracked) {
        GetTarget();
    } else {
        StartRoutine(AttackWait());
    }
}

static std::string Rounded(float damage) { return std::to_string(engine::RoundToInt(damage)); }

// Keeps up to seven significant digits and drops trailing zeros, so 12.50 shows as 12.5.
static std::string General(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

void MonsterUnit::TakeDamage(float damage) {
    SoundManager::Instance()->MonsterSmash(monsterType);
    ShowHit();
    StartRoutine(ShowIndicator(Rounded(damage)));
    currentHP = currentHP - damage;
    if (monsterType == MonsterType::Slug) {
        EnemySpawnController::Instance()->MonsterKilled(this);
        // Has to precede StartRoutine below, or the Slug routine that destroys the object would be
        // stopped as well. A Slug dies from one hit, whatever health it has left.
        StopAllRoutines();
        IsCaptured = false;
        isMoving = false;
        alive_ = false;
        StartRoutine(Slug());
        return;
    }
    if (currentHP <= 0) {
        SetTrigger("Death");
        KillMonster();
    }
}

void MonsterUnit::TakeDamagePerc(float perc) {
    SoundManager::Instance()->MonsterSmash(monsterType);
    ShowHit();
    // The argument is a fraction of the current health, not of the maximum: 0.25 on 80 removes 20,
    // and 1 removes everything.
    const float removed = currentHP * perc;
    currentHP = currentHP - removed;
    StartRoutine(ShowIndicator(General(removed)));
    if (currentHP <= 0) KillMonster();
}

// Stopping the routines cancels a pending AttackWait, so no further blow follows. The object isn't
// destroyed here: its body turns dynamic, and Contact removes it when it touches a ClearZone.
void MonsterUnit::KillMonster() {
    StopAllRoutines();
    IsCaptured = false;
    isMoving = false;
    alive_ = false;
    if (rb) rb->SetBodyType(engine::BodyType::Dynamic);
}

engine::Routine MonsterUnit::Slug() {
    SetTrigger("Death");
    co_await Wait(2);
    Current().scene.Destroy(object());
}

// The text is taken by value because the routine can outlive the caller's temporary string.
engine::Routine MonsterUnit::ShowIndicator(std::string text) {
    if (indicator) indicator->SetActive(true);
    if (textIndicator) textIndicator->text = "-" + text;
    co_await Wait(2);
    if (indicator) indicator->SetActive(false);
}

void MonsterUnit::IMTarget() { StartRoutine(Target()); }

engine::Routine MonsterUnit::Target() {
    if (targetAnimation) targetAnimation->SetActive(true);
    co_await Wait(2);
    if (targetAnimation) targetAnimation->SetActive(false);
}

void MonsterUnit::AttackSound() {
    if (source && attackSound) source->PlayOneShot(attackSound);
}
