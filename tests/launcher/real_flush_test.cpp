// The file calls' flushes are real ones: each change reaches `fsync` for its file and the folders that name it, in the
// order that keeps it whole, as the C library sees it beneath the disk. The power-cut tests see only the disk's calls.
#include <filesystem>

#include "engine/io/file_changes.h"
#include "engine/io/files.h"
#include "launcher/file_faults.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

class RealFlushTest : public EngineTest {
protected:
    RealFlushTest() : folder_(fs::canonical(dataFolder.Path())) { file_faults::TakeFlushed(); }

    // What was flushed since the last call, by its path from the data folder: "." for the folder itself.
    std::vector<std::string> Flushed() {
        std::vector<std::string> paths;
        for (const std::string& path : file_faults::TakeFlushed()) {
            if (path.starts_with(folder_.native())) paths.push_back(fs::path(path).lexically_relative(folder_));
        }
        return paths;
    }

    std::string In(const std::string& path) const { return folder_ / path; }

    static void WriteUnflushed(const std::string& path, const std::string& text) {
        FILE* file = std::fopen(path.c_str(), "wbe");
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }

    fs::path folder_;
};

TEST_F(RealFlushTest, EachChangeIsFlushedWithTheFoldersThatNameIt) {
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> flushed;
    } cases[] = {
        {"a file in a new folder", [&] { WriteTextFile(In("d/a"), "a"); }, {".", "d/a.part", "d"}},
        {"a file replaced", [&] { WriteTextFile(In("d/a"), "b"); }, {"d/a.part", "d"}},
        {"a download moved into place",
         [&] {
             WriteUnflushed(In("d/b_"), "b");
             MoveIntoPlace(In("d/b_"), In("d/b"));
         },
         {"d/b_", "d"}},
        {"folders made", [&] { CreateFolder(In("e/f")); }, {".", "e"}},
        {"a file deleted", [&] { RemoveFile(In("d/b")); }, {"d"}},
        {"a tree deleted",
         [&] {
             WriteUnflushed(In("e/f/g"), "g");
             RemoveTree(In("e"));
         },
         {"e/f", "e", "."}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test.change();
        EXPECT_EQ(Flushed(), test.flushed);
    }
}

// A file system that cannot flush a folder is no failure, but it is said, once.
TEST_F(RealFlushTest, FoldersThatCannotBeFlushedAreSaidOnce) {
    file_faults::RefuseFolderFlushes(true);
    WriteTextFile(In("a"), "a");
    WriteTextFile(In("b"), "b");
    file_faults::RefuseFolderFlushes(false);
    EXPECT_EQ(ReadTextFile(In("b")), "b");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("cannot flush folders")));
}

}  // namespace
}  // namespace vantro
