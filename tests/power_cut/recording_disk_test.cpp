// The recorder logs the calls as the disk sees them: a stream's close, and a flush from the moment that it begins.
#include "power_cut/recording_disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/passing_disk.h"
#include "support/paths.h"

namespace vantro {
namespace {

using Kind = FileChange::Kind;
using testing::ElementsAre;

std::vector<Kind> KindsOf(const std::vector<FileChange>& log) {
    std::vector<Kind> kinds;
    for (const FileChange& change : log) kinds.push_back(change.kind);
    return kinds;
}

// Whether a power cut after `after` was made may leave the file without what was written.
bool MayLose(const RecordingDisk& disk, const std::string& path, const std::string& written, const std::string& after) {
    bool lost = false;
    ForEachPowerCutState(disk.Before(), disk.Log(), [&](const FolderState& state) {
        const Bytes* file = state.Find(path);
        lost |= state.Find(after) && (!file || AsText(*file) != written);
    });
    return lost;
}

// What the stream holds may not have reached the system when the file is flushed, so the flush does not count.
TEST(RecordingDiskTest, AFlushBeforeTheCloseCoversNothingOfTheStream) {
    const TemporaryFolder folder;
    for (const bool flushesFirst : {true, false}) {
        SCOPED_TRACE(flushesFirst ? "flushed before the close" : "flushed after it");
        RecordingDisk disk(folder.Path());
        const std::string path = folder / "a";
        FILE* file = disk.Create(path);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(disk.Write(file, AsBytes("written")));
        const auto flush = [&] { EXPECT_TRUE(disk.FlushFile(path)); };
        if (flushesFirst) flush();
        ASSERT_TRUE(disk.Close(file));
        if (!flushesFirst) flush();
        ASSERT_TRUE(disk.FlushFolder(folder.Path()));
        ASSERT_TRUE(disk.Close(disk.Create(folder / "b")));

        const Kind flushAt = flushesFirst ? Kind::Flush : Kind::Close,
                   closeAt = flushesFirst ? Kind::Close : Kind::Flush;
        EXPECT_THAT(KindsOf(disk.Log()), ElementsAre(Kind::Create, Kind::Write, flushAt, closeAt, Kind::FlushFolder,
                                                     Kind::Create, Kind::Close));
        EXPECT_EQ(MayLose(disk, "a", "written", "b"), flushesFirst);
        RemoveFile(path);
        RemoveFile(folder / "b");
    }
}

// Renames a file, as another thread might, while a folder is first flushed.
class RenamingWhileFlushing final : public PassingDisk {
public:
    RenamingWhileFlushing(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

    bool FlushFolder(const std::string& path) override {
        // Through the recorder, which stands in for the disk.
        if (!std::exchange(renamed_, true) && !TheDisk().Rename(from_, to_, FolderFlush::Later)) return false;
        return PassingDisk::FlushFolder(path);
    }

private:
    std::string from_;
    std::string to_;
    bool renamed_ = false;
};

TEST(RecordingDiskTest, AFolderFlushDoesNotCoverARenameThatItsRunOverlaps) {
    const TemporaryFolder folder;
    WriteTextFile(folder / "a.part", "new");
    RenamingWhileFlushing beneath(folder / "a.part", folder / "a");
    RecordingDisk disk(folder.Path(), beneath);
    ASSERT_TRUE(disk.FlushFolder(folder.Path()));
    ASSERT_TRUE(disk.Close(disk.Create(folder / "b")));
    ASSERT_TRUE(disk.FlushFolder(folder.Path()));

    EXPECT_THAT(KindsOf(disk.Log()),
                ElementsAre(Kind::FlushFolder, Kind::Rename, Kind::Create, Kind::Close, Kind::FlushFolder));
    EXPECT_TRUE(MayLose(disk, "a", "new", "b"));
}

TEST(RecordingDiskTest, AFlushThatFailsIsLeftOutOfTheLog) {
    const TemporaryFolder folder;
    RecordingDisk disk(folder.Path());
    EXPECT_FALSE(disk.FlushFile(folder / "missing"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(disk.Log().empty());
}

}  // namespace
}  // namespace vantro
