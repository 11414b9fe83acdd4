// The pause layer (the pause and the quit question), the run's pause button, the guards of the
// windows that open during a run, the back key's ways out, and the run's feedback layer.
#include "content/scene/Builders.h"
#include "content/scene/UiKit.h"
#include "content/sound/Sound.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/city/SpecializationManager.h"
#include "game/ui/LossAnimation.h"
#include "game/ui/PauseController.h"
#include "game/ui/RunFeedback.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowGuard.h"

namespace content {

using namespace content::ui;
using engine::Current;

namespace {

PauseController* Pauser() { return PauseController::Instance(); }
void Tap() { SoundManager::Instance()->TapSound(); }

Object& Layer(const std::string& name, int sortOrder) {
    Object& layer = Current().scene.CreateObject(name);
    layer.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    MakeRect(layer, {0, 0}, {0, 0}, {0, 0}, {float(engine::kLogicalWidth), float(engine::kLogicalHeight)});
    return layer;
}

engine::ClipRef Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = ClipSeconds(name);
    clip->synthesize = [name] { return MakeClip(name); };
    return clip;
}

engine::AudioSource& Player(engine::Object& owner, const std::string& name, float volume) {
    engine::Object& o = Current().scene.CreateObject(name, &owner);
    auto& source = o.AddComponent<engine::AudioSource>();
    source.volume = volume;
    return source;
}

Object& WideButton(const std::string& name, Object& window, const std::string& sprite, float y, const std::string& en, const std::string& ru,
                   std::function<void()> onClick) {
    Object& b = Button(name, window, sprite, kTop, {0, y}, {400, 92}, std::move(onClick));
    Caption(b, en, ru, 34);
    return b;
}

void BuildPauseLayer() {
    // Above the card window's layer, so the pause is seen over every window of a run.
    Object& layer = Layer("PauseCanvas", 30);
    auto* pause = Pauser();
    Object& window = Modal("PausePanel", layer, {560, 470});
    pause->PausePanel.reset(window.parent());
    Title("PauseTitle", window, "Pause", "Пауза");
    WideButton("PauseResumeButton", window, "button_green", 120, "Resume", "Продолжить", [] {
        Tap();
        Pauser()->Resume();
    });
    WideButton("PauseSettingsButton", window, "button_blue", 230, "Settings", "Настройки", [] { Pauser()->OpenSettings(); });
    WideButton("PauseMenuButton", window, "button_red", 340, "Main menu", "Главное меню", [] {
        Tap();
        Pauser()->ToMenu();
    });

    Object& quit = Modal("QuitPanel", layer, {680, 330});
    pause->QuitPanel.reset(quit.parent());
    Title("QuitTitle", quit, "Quit the game?", "Выйти из игры?");
    Object& yes = Button("QuitYesButton", quit, "button_red", kBottom, {-160, -40}, {280, 96}, [] {
        Tap();
        Pauser()->Quit();
    });
    Caption(yes, "Quit", "Выйти", 34);
    Object& no = Button("QuitNoButton", quit, "button_green", kBottom, {160, -40}, {280, 96}, [] {
        Tap();
        Pauser()->AskQuit(false);
    });
    Caption(no, "Stay", "Остаться", 34);
}

void BuildPauseButton() {
    // Left of the banner's strip at the top centre, right of the counters, clear of the touch strip.
    auto* ui = UIManager::Instance();
    if (!ui->GamePanel) return;
    Object& b = Button("PauseButton", *ui->GamePanel, "button_blue", kTopLeft, {286, 12}, {84, 84}, [] {
        Tap();
        Pauser()->Pause();
    });
    for (float x : {-12.f, 12.f}) Picture("Bar", b, "", kCentre, {x, -3}, {12, 40}).GetComponent<engine::UiImage>()->color = kLight;
    Pauser()->PauseButton.reset(&b);
}

// Each window that can open during a run gets a clear cover as its last child.
void BuildGuards() {
    auto* guard = WindowGuard::Instance();
    auto* ui = UIManager::Instance();
    auto* cards = SpecializationManager::Instance();
    for (Object* w : {cards->SpecWindow.get(), ui->AirShipPanel.get(), ui->ResourcesPanel.get(), Pauser()->PausePanel.get()}) {
        if (!w) continue;
        // Inside a window's frame, so the cover goes wherever the frame is drawn.
        Object* frame = w->FindDeep("Window");
        Object& cover = Fill("Guard", frame ? *frame : *w);
        auto& image = Picture(cover, "");
        image.color = {0, 0, 0, 0};
        guard->Guard(*w, image);
    }
}

// What the back key presses in each window; a window listed without a button has no way out.
void BuildWaysOut() {
    Pauser()->waysOut = {
        {"LoadingScreen", ""},
        {"MainMenu", ""},
        {"SpecWindow", ""},
        {"GDPCPanel", ""},
        {"DifficultPanel", "DifficultCloseButton"},
        {"SettingsPanel", "SettingsCloseButton"},
        {"UpgradePanel", "UpgradesCloseButton"},
        {"ShopPanel", "ShopCloseButton"},
        {"DailyRewardPanel", "DailyRewardCloseButton"},
        {"CustomizationPanel", "CustomizationCloseButton"},
        {"ResourcesPanel", "GrabBonusButton"},
        {"RateUsPanel", "RateNoButton"},
        {"AirShipPanel", "AirShipNoButton"},
        {"AdvertPanel", "AdvertCloseButton"},
    };
    auto* pause = Pauser();
    // Hidden while paused: they lie under the pause's layer or would hide the settings.
    auto* cards = SpecializationManager::Instance();
    if (cards->SpecWindow && cards->SpecWindow->parent()) pause->coveredWindows.emplace_back(cards->SpecWindow->parent());
    if (auto& airship = UIManager::Instance()->AirShipPanel) pause->coveredWindows.push_back(airship);
}

void BuildFeedbackLayer() {
    // Over the run's controls, under every window: it never takes a touch.
    Object& layer = Layer("FeedbackCanvas", 1);
    auto* feedback = RunFeedback::Instance();
    for (bool right : {false, true}) {
        Object& glow = Box(right ? "GlowRight" : "GlowLeft", layer, right ? kTopRight : kTopLeft, {0, 0}, {190, 720});
        auto& image = Picture(glow, "");
        image.color = engine::Color::Hex(0xfff0c0, 0);
        glow.SetActive(false);
        (right ? feedback->glowRight : feedback->glowLeft).reset(&image);
    }
    for (int i = 0; i < 4; ++i) {
        Object& ring = Box("TapRing", layer, kTopLeft, {0.5f, 0.5f}, {0, 0}, {0, 0});
        feedback->rings.emplace_back(&Picture(ring, "tap_ring"));
        ring.SetActive(false);
    }
    for (int i = 0; i < 3; ++i) {
        engine::Label& l = Text("FaithFloat", layer, "", Style(34, kGold, engine::TextAlign::Center, true), kTopLeft, {0, 0}, {200, 50});
        l.object().GetComponent<engine::UiRect>()->pivot = {0.5f, 0.5f};
        l.object().SetActive(false);
        feedback->faithFloats.emplace_back(&l);
    }
    feedback->creakClip = Clip("creak");
    feedback->creakSource.reset(&Player(feedback->object(), "CreakPlayer", 0.8f));
    auto* loss = LossAnimation::Instance();
    loss->crashClip = Clip("collapse");
    loss->crashSource.reset(&Player(loss->object(), "CrashPlayer", 0.8f));
}

}  // namespace

void BuildFeel() {
    BuildPauseLayer();
    BuildPauseButton();
    BuildGuards();
    BuildWaysOut();
    BuildFeedbackLayer();
}

}  // namespace content
