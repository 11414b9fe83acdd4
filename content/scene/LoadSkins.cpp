// The skin pools and the shop's offers from skins.json and shop.json. Layers and decorations become
// templates the skins manager copies onto the scene.
#include "content/scene/Builders.h"
#include "game/ui/ParallaxLayer.h"
#include "game/ui/ShopController.h"
#include "game/ui/SkinsManager.h"

namespace content {

using engine::Current;
using nlohmann::json;

namespace {

// Where each of the three planes hangs on the screen, how far it slides and what it is drawn over.
struct Plane {
    // In world units, except depth, which is handed to the ParallaxLayer as it is.
    float y, height, depth;
    int order;
};
// Indexed by a layer's position in the file: the first hangs highest at y 2.3 with depth 0.25, the
// third lowest at -2.8 with depth 0.8 and the highest order.
constexpr Plane kPlanes[3] = {{2.3f, 2.4f, 0.25f, 0}, {-1.4f, 2.2f, 0.5f, 1}, {-2.8f, 1.6f, 0.8f, 2}};

// An empty sprite name gives an empty reference, which is how a background goes without one of its
// planes.
engine::Ref<engine::Object> LayerTemplate(const std::string& sprite, int plane) {
    if (sprite.empty()) return {};
    const Plane& p = kPlanes[plane];
    engine::Object& t = Current().scene.CreateTemplate("Layer_" + sprite);
    auto& sr = t.AddComponent<engine::SpriteRenderer>();
    sr.sprite = sprite;
    sr.size = {14.4f, p.height};
    // The three planes share this sorting layer and are told apart by sortingOrder; decorations
    // use -95, one step higher.
    sr.sortingLayer = -96;
    sr.sortingOrder = p.order;
    sr.lit = false;
    t.transform.SetLocalPosition({0, p.y, 0});
    t.AddComponent<ParallaxLayer>().depth = p.depth;
    return engine::Ref<engine::Object>(&t);
}

// Unlike a plane, a decoration brings its own size from the file and gets no position here.
engine::Ref<engine::Object> DecorationTemplate(const TuningFile& file, const json& e, const std::string& where) {
    const std::string sprite = file.Read<std::string>(e, "sprite", where);
    const json& size = file.Require(e, "size", where);
    // The element count is tested before size[0] and size[1] are touched, so a short list ends in
    // a message naming the field.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
        file.Fail(where + ".size", "expected [width, height]");
    engine::Object& t = Current().scene.CreateTemplate("Decoration_" + sprite);
    auto& sr = t.AddComponent<engine::SpriteRenderer>();
    sr.sprite = sprite;
    sr.size = {size[0].get<float>(), size[1].get<float>()};
    sr.sortingLayer = -95;
    sr.lit = false;
    return engine::Ref<engine::Object>(&t);
}

// The fields that backgrounds, platforms and city skins have in common; T can be any profile with
// members of these names.
template <class T>
void Names(const TuningFile& file, const json& e, const std::string& where, T& skin) {
    skin.name = file.Read<std::string>(e, "name", where);
    skin.nameEN = file.Read<std::string>(e, "nameEN", where);
    skin.nameRU = file.Read<std::string>(e, "nameRU", where);
    skin.cost = file.Read<int>(e, "cost", where);
    if (skin.cost < 0) file.Fail(where + ".cost", "can't be negative");
    skin.isOpen = file.Read<bool>(e, "isOpen", where);
}

// Only a minimum is asked for, so more skins can be added in the file alone. The result refers
// into the parsed JSON, so `file` must outlive it.
const json& List(const TuningFile& file, const char* key, size_t atLeast) {
    const json& list = file.Require(file.root(), key, "top");
    if (!list.is_array() || list.size() < atLeast) file.Fail(key, "expected at least " + std::to_string(atLeast) + " entries");
    return list;
}

// Each entry is checked and built in full before it joins the pool, so a refused background is
// never left there half filled.
void LoadBackgrounds(Assets& assets, const TuningFile& file) {
    const json& list = List(file, "backgrounds", 5);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "backgrounds." + std::to_string(i);
        const json& e = list[i];
        auto skin = std::make_unique<SkinProfile>();
        Names(file, e, where, *skin);
        skin->indexSkin = file.Read<int>(e, "indexSkin", where);
        // Entries are pushed in list order, so this keeps indexSkin in step with the order of the
        // pool.
        if (skin->indexSkin != int(i)) file.Fail(where + ".indexSkin", "must equal the background's position in the list");
        skin->background = file.Read<std::string>(e, "background", where);
        // There is no preview field in the file: the background's own sprite serves.
        skin->preview = skin->background;
        skin->decorationSet = file.Read<std::string>(e, "decorationSet", where);
        if (skin->decorationSet != "sea" && skin->decorationSet != "mountain" && skin->decorationSet != "wood")
            file.Fail(where + ".decorationSet", "expected \"sea\", \"mountain\" or \"wood\"");
        const json& layers = file.Require(e, "layers", where);
        if (!layers.is_array() || layers.size() != 3) file.Fail(where + ".layers", "expected three layer sprites (\"\" for none)");
        // Lets the loop below fill three separately named members by number, in the file's order.
        engine::Ref<engine::Object>* planes[3] = {&skin->firstPlane, &skin->secondPlane, &skin->thirdPlane};
        for (int p = 0; p < 3; ++p) {
            if (!layers[size_t(p)].is_string()) file.Fail(where + ".layers." + std::to_string(p), "expected a sprite's name or \"\"");
            *planes[p] = LayerTemplate(layers[size_t(p)].get<std::string>(), p);
        }
        // The key must be there, but its list may be empty, for a landscape with no decorations.
        const json& decorations = file.Require(e, "decorations", where);
        if (!decorations.is_array() || decorations.size() > 3) file.Fail(where + ".decorations", "a landscape has three anchors");
        for (size_t d = 0; d < decorations.size(); ++d)
            skin->decorations.push_back(DecorationTemplate(file, decorations[d], where + ".decorations." + std::to_string(d)));
        // The pool gets its plain pointer before the move, since skin is null afterwards; the
        // profile itself stays at the same address, now owned by assets.
        SkinsManager::Instance()->skinsPool.push_back(skin.get());
        assets.skins.push_back(std::move(skin));
    }
}

void LoadPlatforms(Assets& assets, const TuningFile& file) {
    const json& list = List(file, "platforms", 9);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "platforms." + std::to_string(i);
        const json& e = list[i];
        auto p = std::make_unique<PlatformsProfile>();
        Names(file, e, where, *p);
        p->idPlatform = file.Read<int>(e, "idPlatform", where);
        // The same rule as for backgrounds: the tenth platform in the list must carry idPlatform
        // 9.
        if (p->idPlatform != int(i)) file.Fail(where + ".idPlatform", "must equal the platform's position in the list");
        p->platform = file.Read<std::string>(e, "platform", where);
        p->anchor = file.Read<std::string>(e, "anchor", where);
        p->preview = p->platform;
        SkinsManager::Instance()->platformsPool.push_back(p.get());
        assets.platforms.push_back(std::move(p));
    }
}

// City skins name no sprites one by one: the file gives a prefix and the sprite names are put
// together from it, so a set of sprites must follow the naming below.
void LoadCitySkins(Assets& assets, const TuningFile& file) {
    const json& list = List(file, "citySkins", 3);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "citySkins." + std::to_string(i);
        const json& e = list[i];
        auto skin = std::make_unique<CitySkinProfile>();
        Names(file, e, where, *skin);
        skin->idSkin = file.Read<int>(e, "idSkin", where);
        skin->oneEraForLittleHouses = file.Read<bool>(e, "oneEraForLittleHouses", where);
        if (skin->idSkin != int(i)) file.Fail(where + ".idSkin", "must equal the skin's position in the list");
        const std::string prefix = file.Read<std::string>(e, "spritePrefix", where);
        // Rows are the house types and columns the eras, both counted from 0 here and from 1 in
        // the member and sprite names.
        std::string* houses[3][4] = {{&skin->type_1_1, &skin->type_1_2, &skin->type_1_3, &skin->type_1_4},
                                     {&skin->type_2_1, &skin->type_2_2, &skin->type_2_3, &skin->type_2_4},
                                     {&skin->type_3_1, &skin->type_3_2, &skin->type_3_3, &skin->type_3_4}};
        // For t = 1 and era = 2 this writes prefix + "house_2_3" into type_2_3.
        for (int t = 0; t < 3; ++t)
            for (int era = 0; era < 4; ++era) *houses[t][era] = prefix + "house_" + std::to_string(t + 1) + "_" + std::to_string(era + 1);
        std::string* mains[4] = {&skin->mainHouse1, &skin->mainHouse2, &skin->mainHouse3, &skin->mainHouse4};
        for (int era = 0; era < 4; ++era) *mains[era] = prefix + "main_" + std::to_string(era + 1);
        skin->towerBody = prefix + "tower";
        skin->towerHead = prefix + "tower_head";
        // Takes no prefix, so all city skins share one bolt sprite.
        skin->towerAmmo = "bolt";
        // The skin is previewed by its main house of the first era.
        skin->preview = prefix + "main_1";
        SkinsManager::Instance()->citySkinsPool.push_back(skin.get());
        assets.citySkins.push_back(std::move(skin));
    }
}

// The offers reach skins by their pool positions.
template <class T>
T* PoolItem(const TuningFile& file, const json& e, const char* key, const std::string& where, const std::vector<T*>& pool) {
    // A key that is absent or null means the offer holds no skin of that kind, which is not an
    // error.
    auto it = e.find(key);
    if (it == e.end() || it->is_null()) return nullptr;
    // The integer test comes first, so the conversions after it run on whole numbers only. With
    // nine platforms in the pool, 8 is the last position accepted.
    if (!it->is_number_integer() || it->get<int>() < 0 || size_t(it->get<int>()) >= pool.size())
        file.Fail(where + "." + key, "names no skin of its pool");
    return pool[size_t(it->get<int>())];
}

// Assets owns the offer; the returned pointer is for the caller to put in the shop.
StoreStuffProfile* LoadOffer(Assets& assets, const TuningFile& file, const json& e, const std::string& where) {
    auto offer = std::make_unique<StoreStuffProfile>();
    auto* skins = SkinsManager::Instance();
    offer->name = file.Read<std::string>(e, "name", where);
    // The first list must be present in the entry. The second is skipped by Apply: the name is
    // read above, and the three skin keys hold pool positions that PoolItem turns into pointers
    // below.
    file.Apply(*offer, e, where, {"stuffCategory", "StuffIcon", "cost", "moneyType", "Stuff", "description", "descriptionEN"},
               {"name", "Skin", "Platform", "CitySkin"});
    if (!(offer->cost >= 0)) file.Fail(where + ".cost", "can't be negative");
    offer->Skin = PoolItem(file, e, "Skin", where, skins->skinsPool);
    offer->Platform = PoolItem(file, e, "Platform", where, skins->platformsPool);
    offer->CitySkin = PoolItem(file, e, "CitySkin", where, skins->citySkinsPool);
    // Taken before the move, which leaves offer null.
    StoreStuffProfile* p = offer.get();
    assets.offers.push_back(std::move(offer));
    return p;
}

void LoadShop(Assets& assets, const std::string& dir) {
    TuningFile file(dir, "shop.json");
    auto* shop = ShopController::Instance();
    // Pairs each key of the file with the shop list it fills. All four keys are required, though a
    // list may be empty.
    for (auto [key, list] : {std::pair{"Sales", &shop->Sales}, std::pair{"CitySkins", &shop->CitySkins}, std::pair{"Faith", &shop->Faith},
                             std::pair{"Crystalls", &shop->Crystalls}}) {
        const json& offers = file.Require(file.root(), key, "top");
        if (!offers.is_array()) file.Fail(key, "expected a list of offers");
        // The path passed along names the entry in messages: the second sale is "Sales.1".
        for (size_t i = 0; i < offers.size(); ++i) list->push_back(LoadOffer(assets, file, offers[i], std::string(key) + "." + std::to_string(i)));
    }
    // A single object rather than a list; it is kept apart from the four lists above.
    shop->tutorialSale = LoadOffer(assets, file, file.Require(file.root(), "tutorialSale", "top"), "tutorialSale");
}

}  // namespace

// The shop comes last because its offers point into the three pools, which must be filled by then;
// loaded earlier, a valid position would be refused as outside its pool.
void LoadSkinsAndShop(Assets& assets, const std::string& dir) {
    TuningFile file(dir, "skins.json");
    LoadBackgrounds(assets, file);
    LoadPlatforms(assets, file);
    LoadCitySkins(assets, file);
    LoadShop(assets, dir);
}

}  // namespace content
