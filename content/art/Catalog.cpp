#include <unordered_map>

#include "content/art/Art.h"
#include "content/art/Sprites.h"

namespace content {

namespace {

struct Catalog {
    art::SpriteList list;
    std::unordered_map<std::string, size_t> index;
    std::vector<std::string> names;

    Catalog() {
        art::addBuildings(list);
        art::addTowers(list);
        art::addPlatforms(list);
        art::addSkies(list);
        art::addMonsters(list);
        art::addEffects(list);
        art::addFigures(list);
        art::addIcons(list);
        art::addUi(list);
        art::addLogo(list);
        art::addSkillParts(list);
        art::addSkinArt(list);
        for (size_t i = 0; i < list.size(); ++i) {
            index.emplace(list[i].name, i);
            names.push_back(list[i].name);
        }
    }
};

const Catalog& catalog() {
    static const Catalog c;
    return c;
}

}  // namespace

engine::Image MakeSprite(const std::string& name) {
    const Catalog& c = catalog();
    auto it = c.index.find(name);
    if (it == c.index.end()) return {};
    return c.list[it->second].make().toImage();
}

const std::vector<std::string>& SpriteNames() { return catalog().names; }

}  // namespace content
