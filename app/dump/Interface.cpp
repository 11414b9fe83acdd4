/*
 * Describes as JSON what is on screen, what can be pressed and the state of the sounds.
 * DumpInterface walks the scene for panels, labels, buttons and sliders, then reads the UIManager
 * and SoundManager singletons for the indicators and audio sources. The small helpers turn
 * optional references into null or false, so a missing image or source does not stop the dump.
 */
#include "app/Game.h"
#include "app/dump/Sections.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInput.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {

using nlohmann::json;

// A label is named by its object, a button's caption ("Text") by its button.
std::string LabelKey(const engine::Label& l) {
    const engine::Object& o = l.object();
    return o.parent() && o.name == "Text" ? o.parent()->name : o.name;
}

// A button a finger can press: shown, usable, and the topmost control at its centre (not under a window).
bool Reachable(const engine::Scene& scene, engine::Button& b) {
    if (!b.usable()) return false;
    auto* rect = b.object().GetComponent<engine::UiRect>();
    // Without a UiRect there is no centre to test, so being usable is enough.
    if (!rect) return true;
    // Only the centre counts: a rect at x 100 with width 40 is tested at x 120, and a control
    // covering just an edge does not matter.
    engine::Rect r = rect->screenRect();
    return engine::HitTestUi(scene, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}).button == &b;
}

json Player(const engine::Ref<engine::AudioSource>& s) {
    if (!s) return nullptr;
    return {{"clip", s->clip ? json(s->clip->name) : json(nullptr)}, {"playing", s->isPlaying()}, {"volume", s->volume}};
}

// A missing object gives false, not null.
json Shown(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }

json WindSprite(const engine::Ref<engine::UiImage>& image) {
    // Only the object's own active flag is asked here, while Shown asks for the whole hierarchy.
    if (!image || !image->object().activeSelf()) return nullptr;
    return image->sprite;
}

}  // namespace

// Panels are the direct children of a canvas; the labels and sliders are every visible one.
void DumpInterface(Game& game, nlohmann::json& out) {
    auto& scene = game.engine().scene;
    json panels = json::array();
    for (engine::Object* root : engine::CanvasRootsInOrder(scene))
        for (engine::Object* ch : root->children())
            if (ch->activeSelf() && !ch->isDestroyed()) panels.push_back(ch->name);
    out["panels"] = panels;

    json labels = json::object();
    std::vector<engine::Label*> ls;
    scene.FindAll(ls, false);
    // Labels with the same key overwrite each other, so the last one found stays; sliders below
    // behave alike.
    for (auto* l : ls) labels[LabelKey(*l)] = l->text;
    out["labels"] = labels;

    json buttons = json::array();
    json covered = json::array();
    std::vector<engine::Button*> bs;
    scene.FindAll(bs, false);
    for (auto* b : bs) {
        // An unusable button goes into neither list; covered ones are usable but fail the hit
        // test.
        if (!b->usable()) continue;
        (Reachable(scene, *b) ? buttons : covered).push_back(b->object().name);
    }
    out["buttons"] = buttons;
    out["coveredButtons"] = covered;

    json sliders = json::object();
    std::vector<engine::Slider*> ss;
    scene.FindAll(ss, false);
    for (auto* s : ss) sliders[s->object().name] = s->value();
    out["sliders"] = sliders;

    out["language"] = LocalizationManager::Instance()->Lang;

    auto* ui = UIManager::Instance();
    out["indicators"] = {
        {"windLeft", WindSprite(ui->windLeft)},
        {"windRight", WindSprite(ui->windRight)},
        {"stageFill", ui->stageFill ? json(ui->stageFill->fillAmount) : json(nullptr)},
        {"balanceSkill", Shown(ui->Support)},
        {"supportSkill", Shown(ui->Crew)},
        {"attackSkill", Shown(ui->Harvest)},
        {"night", ui->BG && ui->BG->sprite == ui->nightBG},
        {"ctulhu", Shown(ui->Ctulhu)},
    };

    auto* sound = SoundManager::Instance();
    out["sound"] = {
        {"music", Player(sound->backgroundSource)}, {"danger", Player(sound->dangerSource)}, {"wind", Player(sound->windSource)},
        {"tap", Player(sound->fxSource)},           {"fly", Player(sound->FlySource)},      {"tytan", Player(sound->TytanSource)},
        {"slug", Player(sound->SlugSource)},        {"portal", Player(sound->PortalSource)},
    };
}
