// What fuzzing kept, fed to the same readers as there, in every build. Here it is most of all for the sanitizers to
// watch; each mend of a fault that fuzzing found keeps the input that showed it in found/ beside the corpus.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "fuzz/fuzz_inputs.h"
#include "support/paths.h"

namespace vantro {
namespace fuzz {

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

}  // namespace fuzz
namespace {

class CorpusReplayTest : public testing::TestWithParam<fuzz::Reader> {};

TEST_P(CorpusReplayTest, EveryInputIsReadOrRefused) {
    const fuzz::Reader& reader = GetParam();
    const std::filesystem::path folder = SourcePath("tests/data/fuzz/" + std::string(reader.name));
    size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++count;
        const std::string path = entry.path().string();
        try {
            reader.read(ReadFile(path));
        } catch (const std::exception& fault) {
            ADD_FAILURE() << path << ": " << fault.what();
        }
    }
    EXPECT_GT(count, 0u) << folder;
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplayTest, testing::ValuesIn(fuzz::readers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantro
