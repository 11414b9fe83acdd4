// Every input of the committed fuzz corpus passes the record reader's checks again.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/RecordChecks.h"
#include "tests/support/TempFolder.h"

TEST(FuzzCorpus, EveryInputReadsWritesAndReadsBackToTheSameRecord) {
    const std::filesystem::path corpus = std::filesystem::path(VELDRAKE_TEST_DATA) / ".." / ".." / "fuzz" / "corpus";
    int inputs = 0;
    for (const auto& e : std::filesystem::directory_iterator(corpus)) {
        if (!e.is_regular_file()) continue;
        SCOPED_TRACE(e.path().filename().string());
        CheckRecordBytes(ReadText(e.path()));  // aborts on a failure, as the fuzzer would
        ++inputs;
    }
    EXPECT_GT(inputs, 3);
}
