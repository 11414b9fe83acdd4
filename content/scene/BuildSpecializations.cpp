// The specialization window: its own screen layer with a title and three cards, and the seven
// profiles from specializations.json.
#include <algorithm>

#include "content/art/Art.h"
#include "content/scene/Builders.h"
#include "engine/render/Camera.h"
#include "game/city/SpecializationManager.h"
#include "game/city/SpecializationSlot.h"
#include "game/ui/LocalizationManager.h"

namespace content {

using engine::Current;
using engine::Object;
using engine::Vec2;
using nlohmann::json;

namespace {

// Three cards fit between the touch strips (190 px at either side), so no card lies under a
// finger that meant to push the platform.
constexpr Vec2 kCardSize{276, 460};
constexpr float kCardGap = 20;

// The offset places the middle of the text box, because the pivot is its centre. The text and
// colour are left to the caller or to whoever fills the label later.
Object& MakeText(const std::string& name, Object& parent, int size, bool bold, Vec2 anchor, Vec2 offset, Vec2 box) {
    Object& o = Current().scene.CreateObject(name, &parent);
    MakeRect(o, anchor, {0.5f, 0.5f}, offset, box);
    auto& l = o.AddComponent<engine::Label>();
    l.fontSize = size;
    l.bold = bold;
    return o;
}

// A card: a big button whose picture, title and text the slot fills when the window opens.
SpecializationSlot& MakeCard(Object& window, int i) {
    auto& scene = Current().scene;
    Object& card = scene.CreateObject("SpecCard" + std::to_string(i), &window);
    const float x = (float(i) - 1.f) * (kCardSize.x + kCardGap);
    MakeRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 40}, kCardSize);
    auto& face = card.AddComponent<engine::UiImage>();
    face.sprite = "panel";
    face.sliced = true;
    face.raycastTarget = true;
    card.AddComponent<engine::Button>();

    Object& cover = scene.CreateObject("Cover", &card);
    MakeRect(cover, {0.5f, 0}, {0.5f, 0}, {0, 32}, {256, 192});
    cover.AddComponent<engine::UiImage>();
    Object& title = MakeText("SlotName", card, 32, true, {0.5f, 0}, {0, 270}, {kCardSize.x - 24, 84});
    title.GetComponent<engine::Label>()->color = engine::Color::Hex(0x7a3212);
    Object& desc = MakeText("Desc", card, 26, false, {0.5f, 0}, {0, 384}, {kCardSize.x - 36, 132});
    desc.GetComponent<engine::Label>()->color = engine::Color::Hex(0x3a2a1e);

    // Parts exist now, so the slot finds them in its creation hook.
    auto& slot = card.AddComponent<SpecializationSlot>();
    card.GetComponent<engine::Button>()->onClick = [s = engine::Ref<SpecializationSlot>(&slot)] {
        if (s) s->SelectSlot();
    };
    return slot;
}

void LoadProfiles(Assets& assets, const std::string& contentDir) {
    TuningFile file(contentDir, "specializations.json");
    const json& list = file.Require(file.root(), "specializations", "top");
    if (!list.is_array() || list.size() < 7) file.Fail("specializations", "expected at least the seven cards the draw uses");
    const auto& sprites = SpriteNames();
    auto* manager = SpecializationManager::Instance();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "specializations." + std::to_string(i);
        auto p = std::make_unique<SpecializationProfile>();
        p->name = file.Read<std::string>(list[i], "name", where);
        file.Apply(*p, list[i], where, {}, {"name"});
        if (std::find(sprites.begin(), sprites.end(), p->Image) == sprites.end()) file.Fail(where + ".Image", "no such picture: " + p->Image);
        if (p->SpecName.empty() || p->SpecNameEN.empty()) file.Fail(where + ".SpecName", "a card needs a title in both languages");
        manager->specializationProfiles.push_back(p.get());
        assets.specializations.push_back(std::move(p));
    }
}

// Room in each card's picture name and texts for the longest of either language, so dealing
// cards in a run writes into memory already there.
void ReserveCardTexts(SpecializationManager& manager) {
    size_t name = 0, desc = 0, image = 0;
    for (const SpecializationProfile* p : manager.specializationProfiles) {
        if (!p) continue;
        image = std::max(image, p->Image.size());
        name = std::max({name, p->SpecName.size(), p->SpecNameEN.size()});
        desc = std::max({desc, p->Description.size(), p->DescriptionEN.size()});
    }
    for (SpecializationSlot* slot : {manager.One.get(), manager.Two.get(), manager.Three.get()}) {
        if (!slot) continue;
        if (slot->Cover) slot->Cover->sprite.reserve(image);
        if (slot->SlotName) slot->SlotName->text.reserve(name);
        if (slot->Desc) slot->Desc->text.reserve(desc);
    }
}

}  // namespace

void BuildSpecializations(Assets& assets, const std::string& contentDir) {
    LoadProfiles(assets, contentDir);
    auto& scene = Current().scene;
    auto* manager = SpecializationManager::Instance();

    Object& layer = scene.CreateObject("SpecCanvas");
    layer.AddComponent<engine::Canvas>().sortOrder = 20;
    MakeRect(layer, {0, 0}, {0, 0}, {0, 0}, {float(engine::kLogicalWidth), float(engine::kLogicalHeight)});

    // The window dims the play field and takes every touch that misses a card.
    Object& window = scene.CreateObject("SpecWindow", &layer);
    MakeRect(window, {0, 0}, {0, 0}, {0, 0}, {float(engine::kLogicalWidth), float(engine::kLogicalHeight)});
    auto& dim = window.AddComponent<engine::UiImage>();
    dim.color = {0.04f, 0.03f, 0.08f, 0.72f};
    dim.raycastTarget = true;
    Object& title = MakeText("chooseSpec", window, 52, true, {0.5f, 0}, {0, 78}, {1000, 80});
    title.GetComponent<engine::Label>()->text = "Choose expertise";

    manager->One.reset(&MakeCard(window, 0));
    manager->Two.reset(&MakeCard(window, 1));
    manager->Three.reset(&MakeCard(window, 2));
    manager->title.reset(title.GetComponent<engine::Label>());
    LocalizationManager::Instance()->chooseSpec.reset(title.GetComponent<engine::Label>());
    manager->SpecWindow.reset(&window);
    window.SetActive(false);
    ReserveCardTexts(*manager);
}

}  // namespace content
