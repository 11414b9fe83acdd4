// The fifteen tutorial stage panels, one text each, over everything but the loading cover. The
// tutorial shows them; their buttons are the tutorial's to wire.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "game/ui/LocalizationManager.h"

namespace content {

using namespace content::ui;

void BuildTutorialPanels(Object& hud) {
    using L = LocalizationManager;
    auto* loc = L::Instance();
    L::LabelRef L::*texts[] = {&L::stage1, &L::stage2,  &L::stage3,  &L::stage4,  &L::stage5,  &L::stage6,  &L::stage7, &L::stage8,
                               &L::stage9, &L::stage10, &L::stage11, &L::stage12, &L::stage13, &L::stage14, &L::stage15};
    for (int i = 0; i < 15; ++i) {
        const std::string n = std::to_string(i);
        // Low on the screen, so the part of the game a stage talks about stays in sight above it.
        Object& window = Modal("TutorialStage" + n, hud, {980, 330}, {0, 170});
        (loc->*texts[i]).reset(&Text("TutorialText" + n, window, "", Style(28, kInk, engine::TextAlign::Center, false, true), kTop, {0, 26},
                                     {900, 170}));
        if (i == 0) {
            loc->startBtnTutorial.reset(&Caption(Button("TutorialYesButton", window, "button_green", kBottom, {-170, -24}, {280, 92}, {}), 36));
            loc->no.reset(&Caption(Button("TutorialNoButton", window, "button_grey", kBottom, {170, -24}, {280, 92}, {}), 36));
            continue;
        }
        loc->nextTutorial.emplace_back(&Caption(Button("TutorialNextButton" + n, window, "button_green", kBottom, {0, -24}, {300, 92}, {}), 36));
    }
}

}  // namespace content
