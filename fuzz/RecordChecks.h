#pragma once
// What must hold for any bytes given to the record reader: a record or a reason, never a
// crash; whatever it accepts writes back to a text that reads to the very same record; the
// limits bring any record inside themselves and leave a record already inside them alone.
// The fuzzer runs it on generated inputs, the test suite on the committed corpus.
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/persistence/PlayerParams.h"
#include "game/persistence/RecordLimits.h"

inline void CheckRecordBytes(std::string_view text) {
    auto decoded = DecodePlayerParams(text);
    if (decoded) {
        std::string written = EncodePlayerParams(*decoded.record);
        auto again = DecodePlayerParams(written);
        if (!again || !(*again.record == *decoded.record)) std::abort();
        if (EncodePlayerParams(*again.record) != written) std::abort();

        RecordLimits limits;
        for (int& top : limits.maxUpgradeLevel) top = 8;
        PlayerParams clamped = *decoded.record;
        ClampToLimits(clamped, limits);
        PlayerParams twice = clamped;
        if (!ClampToLimits(twice, limits).empty() || !(twice == clamped)) std::abort();
    } else if (decoded.error.empty()) {
        std::abort();  // a refusal always says why
    }

    if (auto span = TimeSpanFromText(text)) {
        if (TimeSpanFromText(TimeSpanToText(*span)) != span) std::abort();
    }

    // One member set from arbitrary value text touches nothing else.
    PlayerParams record;
    const auto& field = kPlayerParamsFields[text.size() % kPlayerParamsFieldCount];
    if (SetPlayerParamsField(record, field, text).empty()) {
        PlayerParams other = record;
        std::visit([&](auto m) { other.*m = PlayerParams{}.*m; }, field.member);
        if (!(other == PlayerParams{})) std::abort();
    }
}
