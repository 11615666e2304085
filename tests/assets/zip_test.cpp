/*
 * Writes archives, some damaged or hostile in their paths, and unpacks them into a folder inside a
 * temporary one. A refusal shows as the text of the error, and the files left on disk show whether
 * anything was touched before it.
 */
#include "engine/io/zip.h"

#include <filesystem>
#include <future>

#include "engine/io/files.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

class ZipTest : public testing::Test {
protected:
    // Gives the error's text, or an empty string if the archive was unpacked.
    std::string Extract(const Bytes& archive) {
        WriteFile(folder / "a.zip", archive);
        return ErrorOf([&] { ExtractZip(folder / "a.zip", target); });
    }

    // An archive of one entry, with a field of its directory record overwritten.
    static Bytes Patched(size_t offset, const Bytes& field) {
        Bytes archive = WriteZip({{"file", Bytes(1000, 7)}});
        // "PK\1\2" opens a record of the ZIP directory. The archive has one entry, so the last
        // match is its record, and `offset` counts from there.
        std::ranges::copy(field, archive.begin() + AsText(archive).rfind("PK\1\2") + offset);
        return archive;
    }

    TemporaryFolder folder;
    std::string target = folder / "target";
};

TEST_F(ZipTest, UnpacksOverOlderFilesOnAWorkerThread) {
    const FileSet files{{"a/b/大.bin", Bytes(200000, 3)}, {"empty", {}}, {"old", {1, 2}}};
    // Longer than the two new bytes, so a write that did not shorten the file would leave a tail.
    WriteTextFile(target + "/old", "a longer, older file");
    WriteTextFile(target + "/other", "stays");
    EXPECT_EQ(std::async(std::launch::async, [&] { return Extract(WriteZip(files)); }).get(), "");
    EXPECT_THAT(ListFiles(target), ElementsAre("a/b/大.bin", "empty", "old", "other"));
    for (const auto& [path, bytes] : files) EXPECT_EQ(ReadFile(target + "/" + path), bytes) << path;
    EXPECT_EQ(Extract(WriteZip({})), "");
}

TEST_F(ZipTest, RefusesWhatWouldLeaveTheFolderBeforeWritingAnything) {
    CreateFolder(target);
    std::filesystem::create_directory_symlink(folder.Path(), target + "/link");
    const std::string unsafe[] = {"../x", "a/../../x", folder / "x", "..\\x", "link/x", "link/new/x"};
    for (const std::string& name : unsafe) {
        // The harmless "!first" sorts ahead of most of these names; it must not be unpacked before
        // the bad one is noticed.
        EXPECT_THAT(Extract(WriteZip({{"!first", {1}}, {name, {1}}})), HasSubstr("unsafe entry")) << name;
    }
    constexpr size_t modeOffset = 40;
    // The upper half of the external attributes holds the Unix mode, low byte first: 0xA1FF marks
    // a symbolic link.
    EXPECT_THAT(Extract(Patched(modeOffset, {0xFF, 0xA1})), HasSubstr("unsafe entry")) << "a link";
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("a.zip"));
}

TEST_F(ZipTest, ADamagedArchiveIsAnErrorAndSparesTheOldFile) {
    constexpr size_t crcOffset = 16;
    constexpr size_t sizeOffset = 24;
    Bytes cutShort = WriteZip({{"file", Bytes(1000, 7)}});
    cutShort.resize(cutShort.size() / 2);
    // The size field is little-endian: {10, 0} claims 10 bytes for an entry of 1000, and {0, 0, 0,
    // 0x70} claims 0x70000000, about 1.9 billion.
    const std::pair<Bytes, const char*> cases[] = {{Patched(crcOffset, {1, 2, 3, 4}), "CRC"},
                                                   {Patched(sizeOffset, {10, 0}), "Cannot unzip"},
                                                   {Patched(sizeOffset, {0, 0, 0, 0x70}), "too large"},
                                                   {cutShort, "Cannot open"},
                                                   {{}, "empty"}};
    WriteTextFile(target + "/file", "old");
    for (const auto& [archive, message] : cases) {
        EXPECT_THAT(Extract(archive), HasSubstr(message));
        // The old file must survive even faults that only show once the data is unpacked, such as
        // a wrong CRC.
        EXPECT_EQ(ReadTextFile(target + "/file"), "old") << message;
    }
}

}  // namespace
}  // namespace vantro
