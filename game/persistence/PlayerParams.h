#pragma once
// The player record: every bit of progress, as one flat struct, and its one-line JSON form.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A time of day (or any span) to the millisecond; written as "HH:MM:SS.mmm".
using TimeSpan = std::chrono::milliseconds;

struct PlayerParams {
    int Faith = 0;
    int Crystalls = 0;
    int Age = 0;
    TimeSpan LastTime{0};
    int UpgradeCount = 0;
    float Difficult = 0;
    int PeopleBonus = 0;
    bool isDream = false;
    float durationSessionBonus = 0;
    int lastDiffMod = 0;
    int skinIndex = 0;
    float ThickBricks = 0;
    float ZeroGravity = 0;
    float Tools = 0;
    float Cultists = 0;
    float PowerBolts = 0;
    bool Ads = false;
    int normalHighscore = 0;
    int highHighscore = 0;
    int nightmareHighscore = 0;
    int currentStage = 0;
    bool isRated = false;
    bool TutorialPassed = false;
    int nextTutorialStage = 0;
    int currentDailyReward = 0;
    int lastVisit = 0;
    int currentPlatform = 0;
    int currentCitySkin = 0;
    int Language = 0;
    bool isGDPC = false;
    bool isGDPCAccepted = false;
    int MoreHouses = 0;
    int SkillBalance = 0;
    int StrongDefence = 0;
    int FaithPower = 0;
    int StrongBuildings = 0;
    int Fans = 0;
    int SkillSupportCrew = 0;
    int SpeedBuild = 0;
    int Comfort = 0;
    int SkillHarves = 0;
    int SkullSkin = 0;
    int ArenaSkin = 0;
    int EyePlatform = 0;
    int MeatPlatform = 0;
    int TentaclesPlatform = 0;
    int RainbowPlatform = 0;
    int PastaPlatform = 0;
    int GothicCity = 0;
    int CastleCity = 0;

    // Compares bit patterns of the floats, so -0 and 0 differ and a NaN equals itself.
    bool operator==(const PlayerParams& other) const;
};

// One field of the record: its JSON name and where it lives. Writing, reading and the
// console all walk this one table, so a field added here is everywhere at once.
struct PlayerParamsField {
    using Member = std::variant<int PlayerParams::*, float PlayerParams::*, bool PlayerParams::*,
                                TimeSpan PlayerParams::*>;
    std::string_view name;
    Member member;
};

inline constexpr std::size_t kPlayerParamsFieldCount = 50;
extern const std::array<PlayerParamsField, kPlayerParamsFieldCount> kPlayerParamsFields;

const PlayerParamsField* FindPlayerParamsField(std::string_view name);

// The record as one line of JSON: members in table order, no spaces, floats as the
// shortest text that reads back to the same 32-bit value. A NaN or infinite float has no
// JSON form: it is written as 0 or the largest float of its sign, and `warning` says so.
std::string EncodePlayerParams(const PlayerParams& record, std::string* warning = nullptr);

// Reading a record never throws: either a record, or the reason the text is not one.
struct DecodedPlayerParams {
    std::optional<PlayerParams> record;
    std::string error;
    explicit operator bool() const { return record.has_value(); }
};

// Members may come in any order; unknown ones are ignored, missing ones stay fresh. A
// known member of the wrong type or out of its type's range rejects the whole text.
DecodedPlayerParams DecodePlayerParams(std::string_view text);

// "HH:MM:SS.mmm" (hours may pass 23 and have more digits; a leading '-' for negative spans).
std::string TimeSpanToText(TimeSpan span);
// Also takes "HH:MM:SS" and one or two fraction digits; minutes and seconds must be below 60.
std::optional<TimeSpan> TimeSpanFromText(std::string_view text);

// One field as text, as the record writes it ("12", "0.1", "true", "\"21:30:00.000\"").
std::string PlayerParamsFieldText(const PlayerParams& record, const PlayerParamsField& field);
// Sets one field from the text of a JSON value; returns the error, empty on success.
std::string SetPlayerParamsField(PlayerParams& record, const PlayerParamsField& field,
                                 std::string_view jsonValue);
