// What the skins change on the scene: the sky, the platform and its anchor, three layer holders and
// the decoration anchors of the three landscapes.
#include "content/scene/Builders.h"
#include "game/ui/SkinsManager.h"

namespace content {

using engine::Current;
using engine::Vec2;

namespace {

// Three anchors per landscape, in the sky clear of the city and the chain.
constexpr Vec2 kSea[3] = {{-3.7f, 2.6f}, {4.2f, -2.9f}, {2.5f, 2.9f}};
constexpr Vec2 kMountain[3] = {{-4.1f, 2.3f}, {3.7f, 1.5f}, {1.9f, 3.0f}};
constexpr Vec2 kWood[3] = {{-3.3f, 2.8f}, {4.1f, 1.1f}, {2.3f, 2.6f}};

void Anchors(const char* name, const Vec2 (&at)[3], SkinsManager::Anchors& out) {
    for (int i = 0; i < 3; ++i) {
        engine::Object& a = Current().scene.CreateObject(std::string(name) + std::to_string(i));
        a.transform.SetLocalPosition({at[i].x, at[i].y, 0});
        out.emplace_back(&a);
    }
}

engine::SpriteRenderer* Sprite(const char* object) {
    engine::Object* o = Current().scene.FindObject(object);
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void BuildSkinScene() {
    auto* skins = SkinsManager::Instance();
    skins->background.reset(Sprite("Sky"));
    skins->Platform.reset(Sprite("Platform"));
    skins->anchor.reset(Sprite("Anchor"));
    skins->firstPlane.reset(&Current().scene.CreateObject("FirstPlane"));
    skins->secondPlane.reset(&Current().scene.CreateObject("SecondPlane"));
    skins->thirdPlane.reset(&Current().scene.CreateObject("ThirdPlane"));
    Anchors("DecorationSea", kSea, skins->decorationsSea);
    Anchors("DecorationMountain", kMountain, skins->decorationsMountain);
    Anchors("DecorationWood", kWood, skins->decorationsWood);
}

}  // namespace content
