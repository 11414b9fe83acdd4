// The merchant airship: its offers (airship.json), the ship itself, tagged "Bonus" for the touch,
// and its two start points just outside the screen's edges.
#include <algorithm>

#include "content/scene/Builders.h"
#include "engine/physics/Physics.h"
#include "game/city/AirShipManager.h"

namespace content {

using engine::Current;
using engine::Object;
using nlohmann::json;

namespace {

std::unique_ptr<AirShipBonusProfile> ReadBonus(const TuningFile& file, const json& e, const std::string& where) {
    auto p = std::make_unique<AirShipBonusProfile>();
    p->name = file.Require(e, "name", where).get<std::string>();
    file.Apply(*p, e, where, {}, {"name"});
    const bool advert = int(p->bonusType) <= int(BonusType::AdsCrystalls);
    if (advert != (p->category == BonusCategory::Ads)) file.Fail(where + ".category", "this type is granted only by the other path");
    if (p->BonusValue < 0) file.Fail(where + ".BonusValue", "can't be negative");
    return p;
}

}  // namespace

void BuildAirship(Assets& assets, const std::string& contentDir) {
    auto* manager = AirShipManager::Instance();
    TuningFile file(contentDir, "airship.json");
    manager->speedAirship = file.Require(file.root(), "speedAirship", "top").get<float>();
    if (!(manager->speedAirship > 0)) file.Fail("speedAirship", "must be above 0");
    const json& list = file.Require(file.root(), "bonusProfiles", "top");
    if (!list.is_array() || list.size() != 6) file.Fail("bonusProfiles", "expected the six offers");
    for (size_t i = 0; i < list.size(); ++i) {
        auto p = ReadBonus(file, list[i], "bonusProfiles." + std::to_string(i));
        manager->bonusProfiles.push_back(p.get());
        assets.airshipBonuses.push_back(std::move(p));
    }
    if (manager->bonusProfiles[3]->category != BonusCategory::Free)
        file.Fail("bonusProfiles.3.category", "the offer granted when no advert is ready must be free");
    auto tutorial = ReadBonus(file, file.Require(file.root(), "tutorialBonus", "top"), "tutorialBonus");
    manager->tutorialBonus = tutorial.get();
    assets.airshipBonuses.push_back(std::move(tutorial));
    // The offer's words go into room made now, not when the ship first lands in a run.
    if (manager->bonusText) {
        size_t longest = 0;
        for (const auto& p : assets.airshipBonuses) longest = std::max({longest, p->Description.size(), p->DescriptionEN.size()});
        manager->bonusText->text.reserve(longest);
    }

    constexpr float kSkyY = 1.7f;  // below the counters and the stage plate, above the main house
    constexpr float kStartX = 7.4f;  // just beyond the screen's half-width of 6.4 and the ship's half-length
    Object& left = Current().scene.CreateObject("AirshipLeft");
    left.transform.SetLocalPosition({-kStartX, kSkyY, 0});
    Object& right = Current().scene.CreateObject("AirshipRight");
    right.transform.SetLocalPosition({kStartX, kSkyY, 0});
    Object& ship = MakeSprite("Airship", nullptr, "airship", {-kStartX, kSkyY}, {2.0f, 1.2f}, -60, 0);
    ship.tag = "Bonus";
    auto& col = ship.AddComponent<engine::Collider2D>();
    col.isTrigger = true;
    col.size = {1.9f, 1.1f};
    ship.SetActive(false);
    manager->Airship.reset(&ship);
    manager->sprite.reset(ship.GetComponent<engine::SpriteRenderer>());
    manager->left.reset(&left);
    manager->right.reset(&right);
}

}  // namespace content
