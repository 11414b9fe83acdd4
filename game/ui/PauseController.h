#pragma once
// The pause during a run, the back key everywhere, and the question before quitting.
//
// The pause keeps the time state it found: paused over the card window or the airship's offer,
// resuming leaves time stopped, as those windows want it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/core/Singleton.h"

class PauseController : public Singleton<PauseController> {
public:
    static void Reflect(engine::reflect::Builder<PauseController>& b);
    using ObjectRef = engine::Ref<engine::Object>;

    ObjectRef PausePanel;   // editor
    ObjectRef QuitPanel;    // editor: "Quit the game?"
    ObjectRef PauseButton;  // editor: in the run's top bar
    // Windows that lie under the pause's layer: hidden while paused, shown again on resume.
    std::vector<ObjectRef> coveredWindows;  // editor
    // The back key's way out of each window, by object names: pressing the window's own button.
    // Found when the key is pressed, so layers the app adds after the scene (the adverts') count too.
    struct WayOut {
        std::string window;
        std::string button;  // empty: the window has no way out, back does nothing
    };
    std::vector<WayOut> waysOut;  // editor
    // Asked to end the app (the window sets it; headless, the request is only recorded).
    std::function<void()> quitApp;

    bool isPaused = false;
    bool settingsFromPause = false;
    bool quitRequested = false;

    void Pause();
    void Resume();
    void OpenSettings();
    // The settings panel closes: back to the pause when opened from it. False otherwise.
    bool CloseSettings();
    // Leaves the run for the main menu; it ends as a fall does.
    void ToMenu();
    void FocusLost();
    void Back();
    void AskQuit(bool isOn);
    void Quit();

private:
    bool foundStopped_ = false;
    float foundScale_ = 1;
    std::vector<ObjectRef> hidden_;
};
