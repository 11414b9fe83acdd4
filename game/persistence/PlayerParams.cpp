/*
 * Turns the flat player record into one line of JSON and back, with one table tying each JSON name
 * to a struct member. Encoding walks the table and visits each member pointer, whose type picks
 * the text form. Decoding streams the parser's events into a reader, which looks up each top-level
 * key in the same table and stores the value that follows through the pointer it found. Setting a
 * single field wraps its value in a one-member object and takes that same decoding path, so it
 * meets the same type and range checks.
 */
#include "game/persistence/PlayerParams.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// Merges several lambdas into one visitor, so std::visit picks the branch by the member pointer's
// type. A branch naming the exact type wins over an `auto` one, which serves as the fallback.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The JSON name is the member's own spelling, so renaming a struct member also changes the saved
// text, and records written before would no longer fill it.
#define VELDRAKE_FIELD(name) PlayerParamsField{#name, &PlayerParams::name}

}  // namespace

// The order here is the order of the written members. The size is fixed apart from the list:
// removing an entry without lowering kPlayerParamsFieldCount leaves a last one with an empty name
// and a null member pointer.
const std::array<PlayerParamsField, kPlayerParamsFieldCount> kPlayerParamsFields{{
    VELDRAKE_FIELD(Faith),
    VELDRAKE_FIELD(Crystalls),
    VELDRAKE_FIELD(Age),
    VELDRAKE_FIELD(LastTime),
    VELDRAKE_FIELD(UpgradeCount),
    VELDRAKE_FIELD(Difficult),
    VELDRAKE_FIELD(PeopleBonus),
    VELDRAKE_FIELD(isDream),
    VELDRAKE_FIELD(durationSessionBonus),
    VELDRAKE_FIELD(lastDiffMod),
    VELDRAKE_FIELD(skinIndex),
    VELDRAKE_FIELD(ThickBricks),
    VELDRAKE_FIELD(ZeroGravity),
    VELDRAKE_FIELD(Tools),
    VELDRAKE_FIELD(Cultists),
    VELDRAKE_FIELD(PowerBolts),
    VELDRAKE_FIELD(Ads),
    VELDRAKE_FIELD(normalHighscore),
    VELDRAKE_FIELD(highHighscore),
    VELDRAKE_FIELD(nightmareHighscore),
    VELDRAKE_FIELD(currentStage),
    VELDRAKE_FIELD(isRated),
    VELDRAKE_FIELD(TutorialPassed),
    VELDRAKE_FIELD(nextTutorialStage),
    VELDRAKE_FIELD(currentDailyReward),
    VELDRAKE_FIELD(lastVisit),
    VELDRAKE_FIELD(currentPlatform),
    VELDRAKE_FIELD(currentCitySkin),
    VELDRAKE_FIELD(Language),
    VELDRAKE_FIELD(isGDPC),
    VELDRAKE_FIELD(isGDPCAccepted),
    VELDRAKE_FIELD(MoreHouses),
    VELDRAKE_FIELD(SkillBalance),
    VELDRAKE_FIELD(StrongDefence),
    VELDRAKE_FIELD(FaithPower),
    VELDRAKE_FIELD(StrongBuildings),
    VELDRAKE_FIELD(Fans),
    VELDRAKE_FIELD(SkillSupportCrew),
    VELDRAKE_FIELD(SpeedBuild),
    VELDRAKE_FIELD(Comfort),
    VELDRAKE_FIELD(SkillHarves),
    VELDRAKE_FIELD(SkullSkin),
    VELDRAKE_FIELD(ArenaSkin),
    VELDRAKE_FIELD(EyePlatform),
    VELDRAKE_FIELD(MeatPlatform),
    VELDRAKE_FIELD(TentaclesPlatform),
    VELDRAKE_FIELD(RainbowPlatform),
    VELDRAKE_FIELD(PastaPlatform),
    VELDRAKE_FIELD(GothicCity),
    VELDRAKE_FIELD(CastleCity),
}};

#undef VELDRAKE_FIELD

// Goes by the table, so a struct member without an entry there would take no part in equality.
bool PlayerParams::operator==(const PlayerParams& other) const {
    for (const auto& field : kPlayerParamsFields) {
        bool same = std::visit(
            Overloaded{
                [&](float PlayerParams::*m) {
                    return std::bit_cast<std::uint32_t>(this->*m) == std::bit_cast<std::uint32_t>(other.*m);
                },
                [&](auto m) { return this->*m == other.*m; },
            },
            field.member);
        if (!same) return false;
    }
    return true;
}

// Matches the exact spelling, case included. The result points into the static table, so it stays
// valid and must not be freed.
const PlayerParamsField* FindPlayerParamsField(std::string_view name) {
    for (const auto& field : kPlayerParamsFields)
        if (field.name == name) return &field;
    return nullptr;
}

// ---- text of single values ----

namespace {

// A 64-bit value needs at most 20 characters with its sign, so the buffer can't run out and the
// result code needs no check.
void AppendInt(std::string& out, long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// Appends the float and returns false when it had to be replaced by a finite one.
bool AppendFloat(std::string& out, float value) {
    // Taken before the value is replaced, because the answer is about the original float.
    bool finite = std::isfinite(value);
    if (std::isnan(value)) value = 0.f;
    else if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    if (value == 0.f && std::signbit(value)) {
        // "-0" would be read as the integer 0 and lose its sign.
        out += "-0.0";
        return finite;
    }
    char buf[32];
    // Without a precision, to_chars gives the shortest text that reads back to the same float, so
    // 0.1f becomes "0.1". It also ignores the locale, which could otherwise put a comma in the
    // number.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
    return finite;
}

// Needs a value from 0 to 99, since each half must be a single digit; 7 gives "07".
void AppendTwoDigits(std::string& out, long long value) {
    out += char('0' + value / 10);
    out += char('0' + value % 10);
}

}  // namespace

// For example, -5,025,007 ms has the magnitude 5,025,007, which splits into 1 hour, 23 minutes, 45
// seconds and 7 ms and gives "-01:23:45.007".
std::string TimeSpanToText(TimeSpan span) {
    std::string out;
    long long ms = span.count();
    // Work on the magnitude as unsigned so the most negative span has one too.
    unsigned long long magnitude = ms < 0 ? 0ull - static_cast<unsigned long long>(ms) : static_cast<unsigned long long>(ms);
    if (ms < 0) out += '-';
    unsigned long long hours = magnitude / 3'600'000;
    if (hours < 10) out += '0';
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, hours);
    out.append(buf, r.ptr);
    out += ':';
    AppendTwoDigits(out, static_cast<long long>(magnitude / 60'000 % 60));
    out += ':';
    AppendTwoDigits(out, static_cast<long long>(magnitude / 1000 % 60));
    out += '.';
    long long millis = static_cast<long long>(magnitude % 1000);
    out += char('0' + millis / 100);
    AppendTwoDigits(out, millis % 100);
    return out;
}

// Reads from left to right and must use up the whole text: anything after the seconds other than a
// fraction, or a fourth fraction digit, refuses it.
std::optional<TimeSpan> TimeSpanFromText(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = p != end && *p == '-';
    if (negative) ++p;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* hoursStart = p;
    while (p != end && isDigit(*p)) ++p;
    // The digit limit keeps hours below 10^13, so from_chars can't overflow and its result goes
    // unchecked.
    if (p == hoursStart || p - hoursStart > 13) return std::nullopt;
    unsigned long long hours = 0;
    std::from_chars(hoursStart, p, hours);
    auto twoDigits = [&](int& value) {
        // The length test has to come first, or p[1] and p[2] could be read past the end of the
        // text.
        if (end - p < 3 || *p != ':' || !isDigit(p[1]) || !isDigit(p[2])) return false;
        value = (p[1] - '0') * 10 + (p[2] - '0');
        p += 3;
        return value < 60;
    };
    int minutes = 0, seconds = 0;
    if (!twoDigits(minutes) || !twoDigits(seconds)) return std::nullopt;
    int millis = 0;
    if (p != end) {
        if (*p != '.') return std::nullopt;
        ++p;
        int digits = 0;
        for (; p != end && isDigit(*p) && digits < 3; ++p, ++digits) millis = millis * 10 + (*p - '0');
        if (digits == 0 || p != end) return std::nullopt;
        // Scales a short fraction up to milliseconds: ".5" reads as 5 and becomes 500, ".05" reads
        // as 5 and becomes 50.
        for (; digits < 3; ++digits) millis *= 10;
    }
    // Thirteen digits of hours can pass the range of a millisecond count; the sum fits unsigned.
    constexpr unsigned long long kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // Tested before multiplying so the product can't wrap. The largest hour count let through,
    // 2,562,047,788,015, can still pass the signed maximum once minutes are added, hence the
    // second test on the total.
    if (hours > kMax / 3'600'000) return std::nullopt;
    unsigned long long magnitude =
        hours * 3'600'000 + static_cast<unsigned long long>(minutes) * 60'000 + seconds * 1000ull + millis;
    // The negative side reaches one further, to 2^63, so the most negative span that
    // TimeSpanToText can write also reads back. The negation below is done unsigned because 2^63
    // has no positive signed form.
    if (magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
    long long count = negative ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
    return TimeSpan{count};
}

// ---- writing ----

namespace {

// False means only that a float was replaced; a valid value has been appended all the same. There
// is no `auto` branch, so a new type in the variant won't compile until it gets a text form here.
bool AppendField(std::string& out, const PlayerParams& record, const PlayerParamsField& field) {
    return std::visit(
        Overloaded{
            [&](int PlayerParams::*m) {
                AppendInt(out, record.*m);
                return true;
            },
            [&](float PlayerParams::*m) { return AppendFloat(out, record.*m); },
            [&](bool PlayerParams::*m) {
                out += record.*m ? "true" : "false";
                return true;
            },
            [&](TimeSpan PlayerParams::*m) {
                // Dumping through json adds the quotes that make the time a JSON string.
                out += nlohmann::json(TimeSpanToText(record.*m)).dump();
                return true;
            },
        },
        field.member);
}

}  // namespace

std::string EncodePlayerParams(const PlayerParams& record, std::string* warning) {
    std::string out;
    // Only a size hint; a longer record makes the string grow.
    out.reserve(1400);
    out += '{';
    for (const auto& field : kPlayerParamsFields) {
        // The size is 1 only while the text holds just the opening brace, so the first member gets
        // no comma before it.
        if (out.size() > 1) out += ',';
        out += nlohmann::json(std::string(field.name)).dump();
        out += ':';
        // AppendField does the writing, so it must stand before the `warning` test; the other way
        // round, a caller without a warning string would get names with no values.
        if (!AppendField(out, record, field) && warning) {
            // Text already in `warning` is kept, and several replaced floats end up in one line
            // separated by semicolons.
            if (!warning->empty()) *warning += "; ";
            *warning += std::string(field.name) + " was not a finite number and was written as " +
                        PlayerParamsFieldText(record, field);
        }
    }
    out += '}';
    return out;
}

// Drops the flag from AppendField, so a NaN shows as 0 here with no sign that it was replaced.
std::string PlayerParamsFieldText(const PlayerParams& record, const PlayerParamsField& field) {
    std::string out;
    AppendField(out, record, field);
    return out;
}

// ---- reading ----

namespace {

// Reads the record straight from the parser's events: the original text of each float
// is at hand, so a float member is rounded once, from its decimal text, to 32 bits.
class RecordReader {
public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // Keeps a reference, so the record must outlive the reader. Values are stored as they arrive,
    // and those stored before a failure are not rolled back.
    explicit RecordReader(PlayerParams& record) : record_(record) {}

    // The reason for a stop. A handler that returns false ends the parse, so it should be set by
    // then.
    std::string error;

    // No member type accepts null, so null is an error for a known member and is passed over for
    // an unknown one.
    bool null() { return Value("null", [](auto) { return false; }); }
    bool boolean(bool v) {
        return Value(v ? "true" : "false", Overloaded{
                                               [&](bool PlayerParams::*m) {
                                                   record_.*m = v;
                                                   return true;
                                               },
                                               [](auto) { return false; },
                                           });
    }
    // The parser sends integers with a minus sign here and the others to number_unsigned; those
    // too big for 64 bits arrive at number_float.
    bool number_integer(number_integer_t v) { return Integer(v, std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) { return Unsigned(v); }
    bool number_float(number_float_t v, const string_t& text) {
        return Value(text, Overloaded{
                               [&](int PlayerParams::*m) { return IntFromDouble(m, v, text); },
                               [&](float PlayerParams::*m) { return FloatFromText(m, v, text); },
                               [](auto) { return false; },
                           });
    }
    bool string(string_t& v) {
        return Value(json(v).dump(), Overloaded{
                                         [&](TimeSpan PlayerParams::*m) {
                                             auto span = TimeSpanFromText(v);
                                             if (!span) {
                                                 // Set before returning false, so that WrongType
                                                 // keeps this more exact reason.
                                                 error = Member() + ": " + json(v).dump() +
                                                         " is not a time of the form HH:MM:SS.mmm";
                                                 return false;
                                             }
                                             record_.*m = *span;
                                             return true;
                                         },
                                         [](auto) { return false; },
                                     });
    }
    // JSON text has no binary values, but the parser's interface requires the handler.
    bool binary(binary_t&) { return Value("binary data", [](auto) { return false; }); }

    bool start_object(std::size_t) { return Open("an object"); }
    bool start_array(std::size_t) { return Open("an array"); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& name) {
        // Keys inside nested values are left out, or a nested "Age" would be taken for the
        // record's own. An unknown name gives null, which makes Value skip what follows. A
        // repeated key is simply stored again, so the last one wins.
        if (depth_ == 1) current_ = FindPlayerParamsField(name);
        return true;
    }

    // Called for malformed text, including anything but whitespace after the record's closing
    // brace.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error = ex.what();
        return false;
    }

private:
    // Dereferences current_, so it may be called only while a known member is being read.
    std::string Member() const { return "member \"" + std::string(current_->name) + "\""; }

    static const char* TypeName(const PlayerParamsField& field) {
        return std::visit(Overloaded{
                              [](int PlayerParams::*) { return "a whole number"; },
                              [](float PlayerParams::*) { return "a number"; },
                              [](bool PlayerParams::*) { return "true or false"; },
                              [](TimeSpan PlayerParams::*) { return "a time text \"HH:MM:SS.mmm\""; },
                          },
                          field.member);
    }

    // Value comes here whenever a branch returns false. If that branch has already given a reason,
    // such as a range error, it stays; otherwise the type is the reason.
    bool WrongType(const std::string& shown) {
        if (error.empty()) error = Member() + " must be " + TypeName(*current_) + ", not " + shown;
        return false;
    }

    // A scalar value: applied when it belongs to a known member of the record.
    template <class Apply>
    bool Value(const std::string& shown, Apply&& apply) {
        // Depth 0 means no object has been opened, so this scalar is the entire text, as with a
        // bare 12.
        if (depth_ == 0) {
            error = "the record must be a JSON object, not " + shown;
            return false;
        }
        // Open refuses objects and arrays for known members, so a depth above 1 is always inside
        // an unknown one, and its values are accepted and dropped.
        if (depth_ > 1 || !current_) return true;
        if (!std::visit(apply, current_->member)) return WrongType(shown);
        return true;
    }

    bool Open(const char* what) {
        if (depth_ == 0 && std::string_view(what) != "an object") {
            error = std::string("the record must be a JSON object, not ") + what;
            return false;
        }
        // An unknown member may hold an object or array, which is entered and counted so that its
        // contents can be told from the record's own members.
        if (depth_ == 1 && current_) return WrongType(what);
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    bool OutOfRange(const std::string& text, const char* type) {
        error = Member() + ": " + text + " is out of the range of " + type;
        return false;
    }

    bool Integer(number_integer_t v, const std::string& text) {
        return Value(text, Overloaded{
                               [&](int PlayerParams::*m) {
                                   // Compared while still 64 bits wide, so 3000000000 is refused
                                   // instead of being cut down by the cast.
                                   if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                                       return OutOfRange(text, "a 32-bit whole number");
                                   record_.*m = static_cast<int>(v);
                                   return true;
                               },
                               [&](float PlayerParams::*m) {
                                   // Whole numbers must be accepted for floats because the encoder
                                   // writes 5.0f as "5". Past 2^24 they may round: 16777217 is
                                   // stored as 16777216.
                                   record_.*m = static_cast<float>(v);
                                   return true;
                               },
                               [](auto) { return false; },
                           });
    }
    bool Unsigned(number_unsigned_t v) {
        // Values that fit the signed type share the checks in Integer. The larger ones are handled
        // below, where an int member refuses them outright and a float takes the nearest value.
        if (v <= static_cast<number_unsigned_t>(std::numeric_limits<number_integer_t>::max()))
            return Integer(static_cast<number_integer_t>(v), std::to_string(v));
        std::string text = std::to_string(v);
        return Value(text, Overloaded{
                               [&](int PlayerParams::*) { return OutOfRange(text, "a 32-bit whole number"); },
                               [&](float PlayerParams::*m) {
                                   record_.*m = static_cast<float>(v);
                                   return true;
                               },
                               [](auto) { return false; },
                           });
    }

    bool IntFromDouble(int PlayerParams::*m, double v, const std::string& text) {
        // A number written with a point or an exponent can still be whole: 12.0 and 1e3 are taken
        // as 12 and 1000, while 1.5 is refused.
        if (v != std::trunc(v)) {
            error = Member() + ": " + text + " is not a whole number";
            return false;
        }
        // Must come before the cast, since converting an out-of-range double to int is undefined.
        // A double holds both int limits exactly.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return OutOfRange(text, "a 32-bit whole number");
        record_.*m = static_cast<int>(v);
        return true;
    }

    bool FloatFromText(float PlayerParams::*m, double v, const std::string& text) {
        float value = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars reports too large and too small with the same code, so the parser's double
        // tells them apart: 1e39 is refused, 1e-50 becomes 0.
        if (r.ec == std::errc::result_out_of_range) {
            // Too small rounds to zero (or a subnormal); too large has no 32-bit value.
            if (std::fabs(v) >= 1) return OutOfRange(text, "a 32-bit float");
            value = static_cast<float>(v);
        } else if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) {
            value = static_cast<float>(v);
        }
        record_.*m = value;
        return true;
    }

    PlayerParams& record_;
    // Counts the open objects and arrays: 0 before the record, 1 among its members, more inside a
    // skipped value.
    int depth_ = 0;
    // The table entry for the latest top-level key, or null before the first key and after an
    // unknown one.
    const PlayerParamsField* current_ = nullptr;
};

// On failure `record` may already hold the members read before the error, so callers pass one they
// can throw away.
bool DecodeInto(std::string_view text, PlayerParams& record, std::string& error) {
    RecordReader reader(record);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const std::exception& ex) {
        // The parser reports through the reader; anything else still must not leave here.
        reader.error = ex.what();
        ok = false;
    }
    if (!ok) {
        // The fallback keeps a failure from having an empty error, which SetPlayerParamsField
        // would hand back as success.
        error = reader.error.empty() ? "not a readable record" : reader.error;
        return false;
    }
    return true;
}

}  // namespace

DecodedPlayerParams DecodePlayerParams(std::string_view text) {
    DecodedPlayerParams result;
    PlayerParams record;
    // The record is handed over only after the whole text has passed, so a half-filled one never
    // reaches the caller.
    if (DecodeInto(text, record, result.error)) result.record = record;
    return result;
}

// For Age and the value 12 the text becomes {"Age":12}. A value that isn't JSON makes the whole
// text malformed and comes back as the parser's message.
std::string SetPlayerParamsField(PlayerParams& record, const PlayerParamsField& field, std::string_view jsonValue) {
    std::string text = "{" + nlohmann::json(std::string(field.name)).dump() + ":";
    text += jsonValue;
    text += "}";
    // Decoding into a copy leaves `record` untouched on an error.
    PlayerParams scratch = record;
    std::string error;
    if (!DecodeInto(text, scratch, error)) return error;
    // Only the named field is taken, whatever else the value text smuggled in.
    std::visit([&](auto m) { record.*m = scratch.*m; }, field.member);
    return {};
}
