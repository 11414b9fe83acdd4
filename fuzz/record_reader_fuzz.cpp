// libFuzzer entry: any bytes through the record reader's checks (fuzz/RecordChecks.h).
#include <cstdint>

#include "fuzz/RecordChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRecordBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
