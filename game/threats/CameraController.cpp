/*
 * Shakes the view with a routine that places it at a random offset each frame until the duration
 * has passed. ToogleShake both starts the routine and ends it, and ShakeIt calls it at the end to
 * put the view back at DEFAULT_POSITION. The routine reads duration every frame, so a new call
 * also changes a shake under way.
 */
#include "game/threats/CameraController.h"
#include "engine/reflect/Reflect.h"

#include "engine/core/Engine.h"

using engine::Current;

void CameraController::Reflect(engine::reflect::Builder<CameraController>& b) {
    using C = CameraController;
    b.field("DEFAULT_POSITION", &C::DEFAULT_POSITION)
        .tuning("shakeSpeed", &C::shakeSpeed)
        .tuning("smooth", &C::smooth)
        .field("duration", &C::duration)
        .field("view", &C::view)
        .get("shaking", [](C& c) { return c.shaking(); })
        .op("ToogleShake", &C::ToogleShake);
}

bool CameraController::shaking() const { return running_ > 0; }

void CameraController::ToogleShake(bool isOn, float _duration) {
    duration = _duration;
    if (isOn) {
        StartRoutine(ShakeIt());
        return;
    }
    StopAllRoutines();
    // Stopped routines never lower the count themselves, so it is set to zero here.
    running_ = 0;
    if (view) view->transform.SetLocalPosition(DEFAULT_POSITION);
}

engine::Routine CameraController::ShakeIt() {
    ++running_;
    const engine::Vec3 origin = view ? view->transform.localPosition() : DEFAULT_POSITION;
    float elapsed = 0;
    for (;;) {
        // A duration of zero or less ends here before the view has moved.
        if (elapsed >= duration) {
            ToogleShake(false, 0);
            co_return;
        }
        auto& rnd = Current().device;
        // With smooth 0.1 and shakeSpeed 1, x and y stay within 0.1 of zero.
        const float rx = rnd.RandomRange(-1, 1), ry = rnd.RandomRange(-1, 1);
        // The offset replaces the position rather than adding to it: x and y jitter about 0.
        if (view) view->transform.SetLocalPosition({rx * smooth * shakeSpeed, ry * smooth * shakeSpeed, origin.z * shakeSpeed});
        elapsed += Current().time.deltaTime;
        co_await engine::NextFrame();
    }
}
