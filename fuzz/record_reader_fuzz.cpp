// Any bytes given to the record reader: it answers with a record or a reason, never crashes,
// and whatever it accepts writes back to a text that reads to the very same record.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/persistence/PlayerParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto decoded = DecodePlayerParams(text);
    if (decoded) {
        std::string written = EncodePlayerParams(*decoded.record);
        auto again = DecodePlayerParams(written);
        if (!again || !(*again.record == *decoded.record)) std::abort();
        if (EncodePlayerParams(*again.record) != written) std::abort();
    } else if (decoded.error.empty()) {
        std::abort();  // a refusal always says why
    }

    if (auto span = TimeSpanFromText(text)) {
        if (TimeSpanFromText(TimeSpanToText(*span)) != span) std::abort();
    }

    // One member set from arbitrary value text touches nothing else.
    PlayerParams record;
    if (SetPlayerParamsField(record, kPlayerParamsFields[size % kPlayerParamsFieldCount], text).empty()) {
        PlayerParams other = record;
        std::visit([&](auto m) { other.*m = PlayerParams{}.*m; }, kPlayerParamsFields[size % kPlayerParamsFieldCount].member);
        if (!(other == PlayerParams{})) std::abort();
    }
    return 0;
}
