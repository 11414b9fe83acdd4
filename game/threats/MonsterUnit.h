#pragma once
// One monster: it picks a building, goes to it, hits it at its pace, and dies from bolts or the
// attack skill. The kind's tuning lives in EnemyProfile; this is the behaviour and the state.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/threats/EnemyProfile.h"

class Building;

// The collision layer monsters live on: it ignores itself, since a monster does nothing to another
// and a crowd stacked on one building would otherwise be told every pair of itself each step.
inline constexpr int kMonsterLayer = 1;

class MonsterUnit : public engine::Behaviour<MonsterUnit, EnemyProfile> {
public:
    static void Reflect(engine::reflect::Builder<MonsterUnit>& b);

    engine::Ref<Building> target;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isMoving = false;
    bool isTriggered = false;
    bool IsCaptured = false;
    float currentHP = 0;
    bool isLeftSide = false;
    engine::Ref<engine::SpriteAnimator> animator;  // the body's clips: "Walk", "Attack", "Death"
    engine::Ref<engine::SpriteRenderer> body;      // the picture a hit flashes
    bool isVisible = false;
    engine::Ref<engine::Object> indicator;
    engine::Ref<engine::Label> textIndicator;
    engine::ClipRef attackSound;
    engine::ClipRef walkSound;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::Object> targetAnimation;
    bool isFlipped = false;
    bool Kamikaze = false;

    // Triggers set so far, for the console and tests ("Attack", "Death").
    int attackTriggers = 0;
    int deathTriggers = 0;

    void Init();
    void FlipMe();
    void CheckCoef();
    void GetTarget();
    void TakeDamage(float damage);
    void TakeDamagePerc(float perc);
    void KillMonster();
    void IMTarget();
    void AttackSound();
    bool alive() const { return alive_; }

    // A copy finds its parts by name: the body, its sound, the damage number and the tap marker.
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider2D& other) override { Contact(other); }
    void OnTriggerStay(engine::Collider2D& other) override { Contact(other); }
    void OnTriggerExit(engine::Collider2D& other) override;

    engine::Routine AttackWait();
    engine::Routine ShowIndicator(std::string text);
    engine::Routine Target();
    engine::Routine Slug();

private:
    void Contact(engine::Collider2D& other);
    void SetTrigger(const std::string& name);
    engine::Routine Walk();
    // A hit shows: the body flashes and sparks fly for a moment.
    void ShowHit();
    void AgeHit();
    bool alive_ = true;
    float hitLeft_ = 0;
    engine::Ref<engine::Object> sparks_;
};
