/*
 * Shields newly opened windows from presses for guardSeconds by letting a cover image catch them.
 * Update notices an opening and times the cover, and Blocked answers for one window from the same
 * records.
 */
#include "game/ui/WindowGuard.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

using engine::Current;

namespace {

// Headless frames add 1/60 s in float steps; thirty of them must count as half a second.
constexpr double kSlack = 1e-4;

}  // namespace

void WindowGuard::Reflect(engine::reflect::Builder<WindowGuard>& b) {
    b.field("guardSeconds", &WindowGuard::guardSeconds);
}

// The cover catches presses at once, before the first Update.
void WindowGuard::Guard(engine::Object& window, engine::UiImage& cover) {
    cover.raycastTarget = true;
    guarded.push_back({engine::Ref<engine::Object>(&window), engine::Ref<engine::UiImage>(&cover)});
}

void WindowGuard::Update() {
    const auto& time = Current().time;
    for (auto& g : guarded) {
        if (!g.window || !g.cover) continue;
        if (!g.window->activeInHierarchy()) {
            g.cover->raycastTarget = true;
            continue;
        }
        // A gap in the frames means it was closed meanwhile: last seen at 10 and active at 20
        // restarts the timer, while 19 then 20 does not.
        if (g.lastSeen + 1 != time.frameCount && g.lastSeen != time.frameCount) g.openedAt = time.unscaledTime;
        g.lastSeen = time.frameCount;
        // Unscaled time lets the cover lift while the game is paused.
        g.cover->raycastTarget = time.unscaledTime - g.openedAt < double(guardSeconds) - kSlack;
    }
}

bool WindowGuard::Blocked(const engine::Object* window) const {
    const auto& time = Current().time;
    for (const auto& g : guarded) {
        if (g.window.get() != window || !g.window || !g.window->activeInHierarchy()) continue;
        if (g.lastSeen + 1 != time.frameCount && g.lastSeen != time.frameCount) return true;  // opened since the last look
        return time.unscaledTime - g.openedAt < double(guardSeconds) - kSlack;
    }
    return false;
}
