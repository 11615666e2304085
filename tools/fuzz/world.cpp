#include <filesystem>

#include <unistd.h>

#include "engine/io/folders.h"
#include "fuzz/fuzz_inputs.h"

namespace vantro::fuzz {
namespace {

namespace fs = std::filesystem;

// One for each process, so that several targets may run at once.
std::string ScratchFolder() {
    return (fs::temp_directory_path() / fmt::format("slime-fuzz-{}", getpid())).string();
}

}  // namespace

World::World() : dataFolder_(ScratchFolder()) {
    fs::remove_all(dataFolder_);
    engine_.Provide<Folders>(dataFolder_ + "/package", dataFolder_ + "/data");
}

World::~World() {
    std::error_code ignored;
    fs::remove_all(dataFolder_, ignored);
}

Choice Choose(ByteView bytes, size_t count) {
    if (bytes.empty()) return {};
    return {bytes.front() % count, bytes.subspan(1)};
}

}  // namespace vantro::fuzz
