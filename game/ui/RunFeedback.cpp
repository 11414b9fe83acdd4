/*
 * Draws a run's tap rings and side glows, the lean warning, the settling of new houses and the
 * rising faith gains. Update notices a tap or a gain and merely resets an age; the methods it
 * calls next turn ages into size, place and alpha. For rings, glows and floats an age below 0
 * means at rest and hidden. Rings and glows advance by unscaled time, houses and floats by scaled
 * time, so a time scale of 0 holds only the latter still.
 */
#include "game/ui/RunFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/city/Building.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/ui/SoundManager.h"

using engine::Current;

namespace {

constexpr engine::Color kRed{1.f, 0.22f, 0.16f, 1.f};

// Alpha is blended along with the colour, so a translucent indicator also grows more solid as it
// nears kRed.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// An alpha of 0 switches the object off as well, which is how ShowRings retires a ring.
void Place(engine::UiImage& image, engine::Vec2 at, float size, float alpha) {
    image.object().SetActive(alpha > 0);
    if (auto* r = image.object().GetComponent<engine::UiRect>()) {
        r->offset = at;
        r->size = {size, size};
    }
    image.color.a = alpha;
}

}  // namespace

void RunFeedback::Reflect(engine::reflect::Builder<RunFeedback>& b) {
    using F = RunFeedback;
    b.field("ringSeconds", &F::ringSeconds)
        .field("settleSeconds", &F::settleSeconds)
        .field("floatSeconds", &F::floatSeconds)
        .field("creakAt", &F::creakAt)
        .field("redFrom", &F::redFrom)
        .field("creakSource", &F::creakSource)
        .get("danger", [](F& f) { return f.danger; })
        .get("red", [](F& f) { return f.red; })
        .get("taps", [](F& f) { return f.taps; })
        .get("creaks", [](F& f) { return f.creaks; })
        .get("floats", [](F& f) { return f.floats; })
        .get("settling", [](F& f) { return f.settling(); });
}

void RunFeedback::Update() {
    // Room for every ring and float made once, not at a run's first tap or first faith.
    ringState_.resize(rings.size());
    floatState_.resize(faithFloats.size());
    auto* level = LevelController::Instance();
    auto* main = MainGameManager::Instance();
    const auto& time = Current().time;
    const bool running = level->isRunning;
    // Faith already held when a run starts is the baseline; without this it could float up as a
    // gain in the first frame.
    if (running && !wasRunning_) lastFaith_ = main->CurrentFaithAmount();
    wasRunning_ = running;

    auto& input = Current().input;
    if (running && !main->isTimeStopped && input.touchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        // Only the first frame of the first touch counts, so a held finger gives one ring, and a
        // press on the UI gives none.
        if (touch.phase == engine::TouchPhase::Began && !touch.overUi) {
            engine::Camera* cam = MainCamera();
            engine::Vec2 world = cam ? cam->ScreenToWorld(touch.position) : touch.position;
            if (engine::Collider2D* hit = Current().physics.OverlapPoint(world)) {
                const std::string& tag = hit->object().tag;
                // The side the finger is on, whichever push its strip gives.
                if (tag == "Right" || tag == "Left") Tap(touch.position, touch.position.x > engine::kLogicalWidth * 0.5f);
            }
        }
    }
    // This follows the tap check so that a new ring shows in the very frame of its tap.
    ShowRings(time.unscaledDeltaTime);
    ShowLean();
    SettleHouses(time.deltaTime);
    if (running) {
        const int faith = main->CurrentFaithAmount();
        // Only gains float. From 10 to 13 shows "+3"; from 13 to 9 shows nothing, but lastFaith_
        // still moves to 9, so the next gain is counted from there.
        if (faith > lastFaith_ && !faithFloats.empty()) {
            LabelRef& l = faithFloats[nextFloat_ % faithFloats.size()];
            floatState_[nextFloat_ % faithFloats.size()].age = 0;
            if (l) l->text = "+" + std::to_string(faith - lastFaith_);
            ++nextFloat_;
            ++floats;
        }
        lastFaith_ = faith;
    }
    FloatFaith(time.deltaTime);
}

void RunFeedback::Tap(engine::Vec2 screen, bool right) {
    ++taps;
    SoundManager::Instance()->TapSound();
    if (!rings.empty()) {
        // Rings are taken in turn, so with three of them a fourth quick tap restarts the first at
        // the new place, even if it is still fading.
        ringState_[nextRing_ % rings.size()] = {0, screen};
        ++nextRing_;
    }
    glowAge_[right ? 1 : 0] = 0;
}

void RunFeedback::ShowRings(float dt) {
    for (size_t i = 0; i < ringState_.size() && i < rings.size(); ++i) {
        Fading& f = ringState_[i];
        if (!rings[i] || f.age < 0) continue;
        const float t = f.age / ringSeconds;
        if (t >= 1) {
            f.age = -1;
            Place(*rings[i], f.at, 0, 0);
            continue;
        }
        // The ring grows fast and then slows while it fades evenly. Halfway, at t 0.5, ease is
        // 0.75, the size 132.5 and the alpha 0.45.
        const float ease = 1.f - (1.f - t) * (1.f - t);
        Place(*rings[i], f.at, 50.f + 110.f * ease, 0.9f * (1.f - t));
        f.age += dt;
    }
    for (int side = 0; side < 2; ++side) {
        ImageRef& glow = side ? glowRight : glowLeft;
        float& age = glowAge_[side];
        if (!glow) continue;
        if (age < 0) {
            glow->object().SetActive(false);
            continue;
        }
        const float t = age / ringSeconds;
        glow->object().SetActive(t < 1);
        glow->color.a = 0.28f * std::max(0.f, 1.f - t);
        // A finished glow goes back to -1 and stays off until Tap sets its side to 0 again.
        age = t < 1 ? age + dt : -1;
    }
}

void RunFeedback::ShowLean() {
    auto* level = LevelController::Instance();
    if (!level->weightIndicator) return;
    engine::Object& bar = level->weightIndicator->object();
    auto* track = bar.GetComponent<engine::UiImage>();
    engine::Object* handleObject = bar.FindDeep("Handle");
    auto* handle = handleObject ? handleObject->GetComponent<engine::UiImage>() : nullptr;
    if (!track || !handle) return;
    // The untinted colours are taken once, before the first Mix below writes over them; taken
    // later they would already hold some red.
    if (!leanTinted_) {
        handleBase_ = handle->color;
        trackBase_ = track->color;
        leanTinted_ = true;
    }
    // Outside a run the angle counts as 0, so the indicator returns to its own colours and the
    // creak is armed again.
    const float a = level->isRunning ? level->CurrentAngle() : 0.f;
    // Each side is measured against its own limit, and minAngle is expected to be negative. With
    // minAngle -30, a lean of -15 gives a danger of 0.5.
    const float over = a >= 0 ? level->maxAngle : -level->minAngle;
    danger = over > 0 ? std::clamp(std::fabs(a) / over, 0.f, 1.f) : 0.f;
    // Stretches the part above redFrom to 0 to 1: with redFrom 0.45, a danger of 0.725 gives 0.5.
    // The 0.01 floor avoids dividing by zero when redFrom is 1.
    red = std::clamp((danger - redFrom) / std::max(0.01f, 1.f - redFrom), 0.f, 1.f);
    handle->color = Mix(handleBase_, kRed, red);
    track->color = Mix(trackBase_, kRed, red * 0.7f);
    // One creak for each approach: with creakAt 0.66 it sounds there once and is armed again only
    // below 0.51, so a lean wavering around the mark doesn't repeat it.
    if (danger >= creakAt && creakArmed_ && level->isRunning) {
        creakArmed_ = false;
        ++creaks;
        if (creakSource && creakClip) {
            auto* sound = SoundManager::Instance();
            // The creak follows the wind source's volume, and keeps its own when there is no wind
            // source.
            creakSource->SetVolume(sound->windSource ? sound->windSource->volume : creakSource->volume);
            creakSource->clip = creakClip;
            creakSource->Play();
        }
    } else if (danger < creakAt - 0.15f) {
        creakArmed_ = true;
    }
}

void RunFeedback::SettleHouses(float dt) {
    auto* level = LevelController::Instance();
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const engine::Ref<Building>& b) { return !b; }), seen_.end());
    // Almost every frame the town is the one already seen, house for house.
    const auto& town = level->currentTown;
    // The quick check needs the same houses in the same order. When it fails, each house is looked
    // up in seen_ instead, which is slower but finds the new ones.
    const bool same = seen_.size() == town.size() &&
                      std::equal(town.begin(), town.end(), seen_.begin(), [](const auto& h, const engine::Ref<Building>& b) { return h && h.get() == b.get(); });
    for (const auto& house : town) {
        if (same) break;
        if (!house || std::any_of(seen_.begin(), seen_.end(), [&](const engine::Ref<Building>& b) { return b.get() == house.get(); })) continue;
        seen_.push_back(house);
        // The size is read before the first squash. The loop below overwrites sprite->size, so
        // every step must scale from this stored one.
        if (auto* sr = house->object().GetComponent<engine::SpriteRenderer>()) settling_.push_back({sr, sr->size, 0});
    }
    // Drawn size only: the collider keeps the house's full size from its first frame.
    for (auto& s : settling_) {
        if (!s.sprite) continue;
        const float t = std::min(1.f, s.age / settleSeconds);
        // Up from a squash, a small overshoot, then rest.
        const float k = t < 0.6f ? 0.55f + 0.53f * std::sin(t / 0.6f * 1.5708f) : 1.08f - 0.08f * ((t - 0.6f) / 0.4f);
        // Width moves against height: a k of 0.55 draws the house 1.18 times as wide, a k of 1.08
        // about 0.97 times.
        const float wide = 1.f + (1.f - k) * 0.4f;
        s.sprite->size = {s.size.x * wide, s.size.y * k};
        if (t >= 1) s.sprite->size = s.size;
        s.age += dt;
    }
    settling_.erase(std::remove_if(settling_.begin(), settling_.end(),
                                   [&](const Settling& s) { return !s.sprite || s.age > settleSeconds; }),
                    settling_.end());
}

engine::Camera* RunFeedback::MainCamera() {
    engine::Camera* cam = camera_.get();
    if (!cam || !cam->object().activeInHierarchy()) {
        cam = Current().mainCamera();
        camera_.reset(cam);
    }
    return cam;
}

void RunFeedback::FloatFaith(float dt) {
    auto* level = LevelController::Instance();
    const bool stopped = MainGameManager::Instance()->isTimeStopped;
    // Where the floats rise from, worked out only in a frame that shows one.
    engine::Vec2 from{640, 300};
    bool placed = false;
    for (size_t i = 0; i < floatState_.size() && i < faithFloats.size(); ++i) {
        Fading& f = floatState_[i];
        LabelRef& l = faithFloats[i];
        if (!l) continue;
        // The end of a run cuts off every float at once, however far it has risen.
        if (f.age < 0 || f.age >= floatSeconds || !level->isRunning) {
            f.age = -1;
            l->object().SetActive(false);
            continue;
        }
        // All floats of a frame share one starting point above the main house; without a camera or
        // a main house the fixed point set above serves.
        if (!placed) {
            placed = true;
            engine::Camera* cam = MainCamera();
            if (cam && level->mainHouse) from = cam->WorldToScreen(level->mainHouse->object().transform.position() + engine::Vec2{0, 2.6f});
        }
        const float t = f.age / floatSeconds;
        // The feedback's layer lies over the run's windows; a float waits out a stop unseen.
        l->object().SetActive(!stopped);
        // Even slots sit 18 to the left and odd ones 18 to the right, so that neighbours in the
        // list overlap less.
        if (auto* r = l->object().GetComponent<engine::UiRect>()) r->offset = from + engine::Vec2{float(i % 2) * 36.f - 18.f, -70.f * t};
        // Fully opaque for the first 70 percent of its life, then fading evenly: t 0.85 gives an
        // alpha of 0.5.
        l->color.a = t < 0.7f ? 1.f : std::max(0.f, 1.f - (t - 0.7f) / 0.3f);
        f.age += dt;
    }
}
