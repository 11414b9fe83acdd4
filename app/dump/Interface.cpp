#include "app/Game.h"
#include "app/dump/Sections.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInput.h"

// Panels are the direct children of a canvas; the labels and buttons are every visible one.
void DumpInterface(Game& game, nlohmann::json& out) {
    auto& scene = game.engine().scene;
    nlohmann::json panels = nlohmann::json::array();
    for (engine::Object* root : engine::CanvasRootsInOrder(scene))
        for (engine::Object* ch : root->children())
            if (ch->activeSelf() && !ch->isDestroyed()) panels.push_back(ch->name);
    out["panels"] = panels;
    nlohmann::json labels = nlohmann::json::object();
    std::vector<engine::Label*> ls;
    scene.FindAll(ls, false);
    for (auto* l : ls) labels[l->object().parent() && l->object().name == "Text" ? l->object().parent()->name : l->object().name] = l->text;
    out["labels"] = labels;
    nlohmann::json buttons = nlohmann::json::array();
    std::vector<engine::Button*> bs;
    scene.FindAll(bs, false);
    for (auto* b : bs)
        if (b->usable()) buttons.push_back(b->object().name);
    out["buttons"] = buttons;
}
