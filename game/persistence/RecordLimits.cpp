/*
 * Pulls each out-of-range number of a player record to the nearest bound and collects a line of
 * text for it. ClampToLimits passes the members one by one through a Clamper, which edits the
 * caller's record in place and gathers the lines it returns. Some bounds are fixed here, others
 * come from the RecordLimits the caller hands in. Members not named below, such as the bools, pass
 * through unchanged.
 */
#include "game/persistence/RecordLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace {

// Works on a reference, so the record must outlive it; `changes` grows in the order of the calls.
class Clamper {
public:
    explicit Clamper(PlayerParams& r) : r_(r) {}
    std::vector<std::string> changes;

    // An Age of 7 with a limit of 3 becomes 3 and is reported as outside 0..3.
    void Int(const char* name, int PlayerParams::*m, int lo, int hi) {
        int& v = r_.*m;
        // std::clamp is undefined when the upper bound is below the lower one. A limit of -1 over
        // a low of 0 therefore gives the range 0..0.
        int to = std::clamp(v, lo, std::max(lo, hi));
        if (to != v) changes.push_back(std::string(name) + " " + std::to_string(v) + " is outside " +
                                       std::to_string(lo) + ".." + std::to_string(std::max(lo, hi)) +
                                       "; taken as " + std::to_string(to));
        v = to;
    }
    void Float(const char* name, float PlayerParams::*m, float lo, float hi) {
        float& v = r_.*m;
        // A NaN compares false with both bounds and would pass std::clamp unchanged, so it is
        // turned to 0 first. An infinity ends at the bound of its sign.
        float to = std::isnan(v) ? 0.f : std::clamp(v, lo, hi);
        if (to != v || std::isnan(v))
            changes.push_back(std::string(name) + " " + std::to_string(v) + " is outside its limits; taken as " +
                              std::to_string(to));
        v = to;
    }
    void Span(const char* name, TimeSpan PlayerParams::*m, TimeSpan lo, TimeSpan hi) {
        TimeSpan& v = r_.*m;
        TimeSpan to = std::clamp(v, lo, hi);
        if (to != v) changes.push_back(std::string(name) + " " + TimeSpanToText(v) + " is not a time of day; taken as " +
                                       TimeSpanToText(to));
        v = to;
    }

private:
    PlayerParams& r_;
};

}  // namespace

std::vector<std::string> ClampToLimits(PlayerParams& r, const RecordLimits& l) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    using P = PlayerParams;
    Clamper c(r);
    c.Int("Faith", &P::Faith, 0, kMaxInt);
    c.Int("Crystalls", &P::Crystalls, 0, kMaxInt);
    c.Int("Age", &P::Age, 0, l.maxAge);
    // The top is 86399999 ms, which is 23:59:59.999; a full 24:00:00.000 is already outside.
    c.Span("LastTime", &P::LastTime, TimeSpan{0}, TimeSpan{24LL * 3600 * 1000 - 1});
    c.Int("UpgradeCount", &P::UpgradeCount, 0, l.maxUpgradesBought);
    c.Float("Difficult", &P::Difficult, 0.f, kMaxBonus);
    c.Int("PeopleBonus", &P::PeopleBonus, 0, kMaxInt);
    c.Float("durationSessionBonus", &P::durationSessionBonus, 0.f, kMaxBonus);
    c.Int("skinIndex", &P::skinIndex, 0, l.maxSkin);
    // Unlike Difficult and durationSessionBonus, these five may be negative.
    for (auto [name, m] : {std::pair{"ThickBricks", &P::ThickBricks}, {"ZeroGravity", &P::ZeroGravity},
                           {"Tools", &P::Tools}, {"Cultists", &P::Cultists}, {"PowerBolts", &P::PowerBolts}})
        c.Float(name, m, -kMaxBonus, kMaxBonus);
    for (auto [name, m] : {std::pair{"normalHighscore", &P::normalHighscore}, {"highHighscore", &P::highHighscore},
                           {"nightmareHighscore", &P::nightmareHighscore}, {"currentStage", &P::currentStage}})
        c.Int(name, m, 0, kMaxStage);
    c.Int("nextTutorialStage", &P::nextTutorialStage, 0, l.maxTutorialStage);
    c.Int("currentDailyReward", &P::currentDailyReward, 0, l.maxDailyReward);
    // The one int here whose range starts below zero: a stored -1 survives.
    c.Int("lastVisit", &P::lastVisit, -1, 366);
    c.Int("currentPlatform", &P::currentPlatform, 0, l.maxSkin);
    c.Int("currentCitySkin", &P::currentCitySkin, 0, l.maxSkin);
    c.Int("Language", &P::Language, 0, 1);
    // The position in this table is the index into maxUpgradeLevel, so a row moved or inserted
    // here would be held to another upgrade's limit.
    const std::pair<const char*, int P::*> levels[] = {
        {"MoreHouses", &P::MoreHouses},   {"SkillBalance", &P::SkillBalance},
        {"StrongDefence", &P::StrongDefence}, {"FaithPower", &P::FaithPower},
        {"StrongBuildings", &P::StrongBuildings}, {"Fans", &P::Fans},
        {"SkillSupportCrew", &P::SkillSupportCrew}, {"SpeedBuild", &P::SpeedBuild},
        {"Comfort", &P::Comfort},         {"SkillHarves", &P::SkillHarves}};
    // A RecordLimits left at its defaults has zeros here and would bring all ten levels to 0.
    for (int i = 0; i < 10; ++i) c.Int(levels[i].first, levels[i].second, 0, l.maxUpgradeLevel[i]);
    // These ints are held to 0 or 1, so a stored 5 becomes 1.
    for (auto [name, m] :
         {std::pair{"SkullSkin", &P::SkullSkin}, {"ArenaSkin", &P::ArenaSkin}, {"EyePlatform", &P::EyePlatform},
          {"MeatPlatform", &P::MeatPlatform}, {"TentaclesPlatform", &P::TentaclesPlatform},
          {"RainbowPlatform", &P::RainbowPlatform}, {"PastaPlatform", &P::PastaPlatform},
          {"GothicCity", &P::GothicCity}, {"CastleCity", &P::CastleCity}})
        c.Int(name, m, 0, 1);
    return c.changes;
}

