// The fifteen tutorial stage panels, one text each, over every window, and the backdrop behind the
// first. Each stage points at what it talks about; the balance stage shows a
// finger on both touch areas.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialPointer.h"

namespace content {

using namespace content::ui;

namespace {

struct StageLayout {
    Vec2 window;        // the window's size
    float y;            // the window's offset from the screen's centre
    const char* name;   // what the arrow points at (an object's name), or ""
    const char* tag;    // or a tag
    bool fromBelow;     // the arrow comes from below (targets near the top of the screen)
};

// Stage by stage: where the window stands so that what it talks about stays in sight.
const StageLayout kStages[15] = {
    {{980, 380}, 40, "", "", false},                    // welcome
    {{980, 300}, 190, "StartButton", "", false},        // the main menu
    {{980, 260}, -205, "NormalButton", "", true},       // difficulty
    {{820, 320}, 120, "", "", false},                   // balance: the fingers below
    {{860, 300}, 170, "", "Tower", false},              // towers
    {{860, 300}, 170, "faithCountUI", "", true},        // faith
    {{980, 260}, 215, "SpecCard1", "", false},          // specializations
    {{860, 300}, 170, "", "Bonus", false},              // the airship
    {{860, 300}, 150, "SleepButton", "", false},        // going to sleep
    {{980, 300}, 190, "StartButton", "", false},        // the night
    {{980, 320}, 0, "AgeUpButton", "", true},           // upgrades and eras
    {{860, 300}, 60, "SkillButton0", "", false},        // using a skill
    {{980, 260}, 200, "AgeUpButton", "", true},         // changing the era
    {{980, 260}, 200, "ShopCategory0", "", true},       // the shop's gift
    {{980, 260}, 200, "ShopCategory1", "", true},       // the new look
};

void Pointer(Object& panel, const std::string& name, const std::string& target, const std::string& tag, bool fromBelow, Vec2 offset,
             const std::string& sprite) {
    Object& o = Box(name, panel, kTopLeft, {0, 0}, sprite == "tutorial_finger" ? Vec2{84, 120} : Vec2{72, 96});
    Picture(o, sprite);
    auto& p = o.AddComponent<TutorialPointer>();
    p.targetName = target;
    p.targetTag = tag;
    p.fromBelow = fromBelow;
    p.offset = offset;
}

// The window of a stage: a light cover (so the pointed-at part stays readable) and the text.
Object& StageWindow(Object& hud, int i) {
    const StageLayout& l = kStages[i];
    Object& window = Modal("TutorialStage" + std::to_string(i), hud, l.window, {0, l.y});
    window.parent()->GetComponent<engine::UiImage>()->color.a = i == 0 ? 0.f : 0.25f;
    window.parent()->AddComponent<TutorialStage>();
    return window;
}

}  // namespace

void BuildTutorialPanels(Object& screen) {
    // A layer of their own, over the specialization window that stage 6 talks about.
    Object& hud = engine::Current().scene.CreateObject("TutorialCanvas");
    hud.AddComponent<engine::Canvas>().sortOrder = 30;
    MakeRect(hud, {0, 0}, {0, 0}, {0, 0}, screen.GetComponent<engine::UiRect>()->size);
    using L = LocalizationManager;
    auto* loc = L::Instance();
    auto* tutorial = TutorialManager::Instance();
    Object& backdrop = Fill("TutorialBackdrop", hud);
    Picture(backdrop, "tutorial_backdrop");
    backdrop.SetActive(false);
    SkinsManager::Instance()->tutorial.reset(&backdrop);

    L::LabelRef L::*texts[] = {&L::stage1, &L::stage2,  &L::stage3,  &L::stage4,  &L::stage5,  &L::stage6,  &L::stage7, &L::stage8,
                               &L::stage9, &L::stage10, &L::stage11, &L::stage12, &L::stage13, &L::stage14, &L::stage15};
    for (int i = 0; i < 15; ++i) {
        const std::string n = std::to_string(i);
        const StageLayout& l = kStages[i];
        Object& window = StageWindow(hud, i);
        Object& panel = *window.parent();
        tutorial->stagesPool.emplace_back(panel.GetComponent<TutorialStage>());
        (loc->*texts[i]).reset(&Text("TutorialText" + n, window, "", Style(28, kInk, engine::TextAlign::Center, false, true), kTop, {0, 26},
                                     {l.window.x - 80, l.window.y - 150}));
        if (*l.name || *l.tag)
            Pointer(panel, "TutorialArrow" + n, l.name, l.tag, l.fromBelow, {0, 0.9f}, l.fromBelow ? "tutorial_arrow_up" : "tutorial_arrow");
        if (i == 3) {
            // A finger on each touch area, where a tap lifts that end of the platform.
            Pointer(panel, "TutorialFingerLeft", "LiftLeftZone", "", true, {0, -1.2f}, "tutorial_finger");
            Pointer(panel, "TutorialFingerRight", "LiftRightZone", "", true, {0, -1.2f}, "tutorial_finger");
        }
        auto tap = [] { SoundManager::Instance()->TapSound(); };
        if (i == 0) {
            Object& yes = Button("TutorialYesButton", window, "button_green", kBottom, {-170, -24}, {280, 92}, [tap] {
                tap();
                TutorialManager::Instance()->NextAndShow();
            });
            loc->startBtnTutorial.reset(&Caption(yes, 36));
            Object& no = Button("TutorialNoButton", window, "button_grey", kBottom, {170, -24}, {280, 92}, [tap] {
                tap();
                TutorialManager::Instance()->EndTutorial();
            });
            loc->no.reset(&Caption(no, 36));
            continue;
        }
        std::function<void()> next;
        if (i == 3 || i == 4) next = [tap] { tap(); TutorialManager::Instance()->NextAndShow(); };  // stages 4 and 5 have no moment of their own
        else if (i == 14) next = [tap] { tap(); TutorialManager::Instance()->EndTutorial(); };
        else next = [tap] { tap(); TutorialManager::Instance()->Next(); };
        loc->nextTutorial.emplace_back(&Caption(Button("TutorialNextButton" + n, window, "button_green", kBottom, {0, -24}, {300, 92}, next), 36));
    }
}

}  // namespace content
