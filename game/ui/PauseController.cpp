/*
 * Freezes a run behind the pause panel, gives the time state back afterwards, and decides what the
 * back key does. Pause notes the stop flag, the time scale and the covered windows it hides;
 * Resume restores them, and ToMenu goes through Resume before it ends the run. While
 * settingsFromPause is set, the settings panel stands in for the pause panel. Back tries the quit
 * question first, then the pause, then the topmost listed window's button, and last a new pause or
 * the quit question.
 */
#include "game/ui/PauseController.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"
#include "game/city/SpecializationManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowGuard.h"

using engine::Current;

namespace {

bool Visible(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void PauseController::Reflect(engine::reflect::Builder<PauseController>& b) {
    using P = PauseController;
    b.field("PausePanel", &P::PausePanel)
        .field("QuitPanel", &P::QuitPanel)
        .field("PauseButton", &P::PauseButton)
        .field("isPaused", &P::isPaused)
        .field("settingsFromPause", &P::settingsFromPause)
        .field("quitRequested", &P::quitRequested)
        .op("Pause", &P::Pause)
        .op("Resume", &P::Resume)
        .op("OpenSettings", &P::OpenSettings)
        .op("ToMenu", &P::ToMenu)
        .op("FocusLost", &P::FocusLost)
        .op("Back", &P::Back)
        .op("AskQuit", &P::AskQuit)
        .op("Quit", &P::Quit);
}

void PauseController::Pause() {
    // A second Pause would note the already stopped time as the state found, and Resume would then
    // leave the run frozen.
    if (isPaused || !LevelController::Instance()->isRunning) return;
    auto* main = MainGameManager::Instance();
    foundStopped_ = main->isTimeStopped;
    foundScale_ = Current().time.timeScale;
    main->TimeStop();
    isPaused = true;
    hidden_.clear();
    // Only windows that are on go into hidden_, so Resume doesn't open one that was closed before
    // the pause.
    for (auto& w : coveredWindows)
        if (w && w->activeSelf()) {
            w->SetActive(false);
            hidden_.push_back(w);
        }
    if (PausePanel) PausePanel->SetActive(true);
}

void PauseController::Resume() {
    if (!isPaused) return;
    // This comes before the pause panel is hidden, so that panel ends up hidden even if closing
    // the settings brings it back.
    if (settingsFromPause) UIManager::Instance()->ToggleSettings(false);
    settingsFromPause = false;
    isPaused = false;
    if (PausePanel) PausePanel->SetActive(false);
    for (auto& w : hidden_)
        if (w) w->SetActive(true);
    hidden_.clear();
    // Exactly the state found: a window that had stopped time keeps it stopped.
    MainGameManager::Instance()->isTimeStopped = foundStopped_;
    Current().time.timeScale = foundScale_;
}

void PauseController::OpenSettings() {
    if (!isPaused) return;
    settingsFromPause = true;
    if (PausePanel) PausePanel->SetActive(false);
    UIManager::Instance()->ToggleSettings(true);
}

bool PauseController::CloseSettings() {
    if (!settingsFromPause) return false;
    settingsFromPause = false;
    UIManager::Instance()->ToggleGameElements(true);  // the settings hid the run's counters
    if (PausePanel) PausePanel->SetActive(true);
    return true;
}

void PauseController::ToMenu() {
    if (!isPaused) return;
    // Resume has to come first: it shows the covered windows again and may leave time stopped, and
    // the lines below then close those windows and start time.
    Resume();
    // The windows the run had open go with it; the run's end starts time again for the menu.
    auto* cards = SpecializationManager::Instance();
    if (cards->SpecWindow) cards->SpecWindow->SetActive(false);
    auto* ui = UIManager::Instance();
    if (ui->AirShipPanel) ui->AirShipPanel->SetActive(false);
    MainGameManager::Instance()->TimeStart();
    LevelController::Instance()->GameOver(false);
}

void PauseController::FocusLost() { Pause(); }

void PauseController::Back() {
    if (Visible(QuitPanel)) return AskQuit(false);
    if (isPaused && !settingsFromPause) return Resume();
    // The topmost window the player sees, by the drawing order of the layers and their panels.
    auto& scene = Current().scene;
    engine::Object* top = nullptr;
    const WayOut* way = nullptr;
    auto roots = engine::CanvasRootsInOrder(scene);
    // Both walks run backwards because what is drawn last lies on top. An active panel that
    // waysOut doesn't list is passed over, and the search goes on beneath it.
    for (auto r = roots.rbegin(); r != roots.rend() && !way; ++r) {
        const auto& panels = (*r)->children();
        for (auto p = panels.rbegin(); p != panels.rend() && !way; ++p) {
            if (!(*p)->activeSelf() || (*p)->isDestroyed()) continue;
            for (const WayOut& w : waysOut)
                if (w.window == (*p)->name) {
                    top = *p;
                    way = &w;
                }
        }
    }
    if (way && !way->button.empty()) {
        engine::Object* o = scene.FindObject(way->button);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        // A window that has just opened takes nothing yet, the back key included.
        if (button && !WindowGuard::Instance()->Blocked(top) && button->usable()) button->Press();
        // The key is used up even when the button couldn't be pressed, so it doesn't also pause
        // the run behind the window.
        return;
    }
    // Reached when no listed window is open or the one found names no button. The main menu must
    // therefore be listed in waysOut, without a button, for the quit question to open.
    if (LevelController::Instance()->isRunning) return Pause();
    if (top && top == UIManager::Instance()->MainMenu.get()) AskQuit(true);
}

void PauseController::AskQuit(bool isOn) {
    if (QuitPanel) QuitPanel->SetActive(isOn);
}

void PauseController::Quit() {
    quitRequested = true;
    if (quitApp) quitApp();
}
