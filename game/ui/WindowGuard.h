#pragma once
// A window that has just opened takes no touches for its first half second of real time, so a
// finger still tapping the platform can't pick a card or take an offer by accident.
//
// Each guarded window has a clear cover as its last child; the cover swallows touches while the
// guard holds. The cover is armed whenever its window is closed, so even the very first touch
// after an opening lands on it.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class WindowGuard : public Singleton<WindowGuard> {
public:
    static void Reflect(engine::reflect::Builder<WindowGuard>& b);

    struct Guarded {
        engine::Ref<engine::Object> window;
        engine::Ref<engine::UiImage> cover;
        uint64_t lastSeen = 0;  // the last frame it was seen open
        double openedAt = 0;    // unscaled seconds
    };
    std::vector<Guarded> guarded;  // editor
    float guardSeconds = 0.5f;     // editor

    void Guard(engine::Object& window, engine::UiImage& cover);
    void Update() override;
    // Whether the window is open and still inside its first guardSeconds.
    bool Blocked(const engine::Object* window) const;
};
