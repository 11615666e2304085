// The states that the simulator builds follow the disk's rules: what was flushed stays, what was not may go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "power_cut/power_cut.h"

namespace vantro {
namespace {

using Kind = FileChange::Kind;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

FileChange Change(Kind kind, std::string path, std::string toOrBytes = "") {
    if (kind == Kind::Write || kind == Kind::WriteAt) {
        return {kind, std::move(path), "", Bytes(toOrBytes.begin(), toOrBytes.end())};
    }
    return {kind, std::move(path), std::move(toOrBytes), {}};
}

std::shared_ptr<const Bytes> Holding(std::string_view text) {
    return std::make_shared<const Bytes>(AsBytes(text).begin(), AsBytes(text).end());
}

// What a file holds in each state, "-" where there is none.
std::set<std::string> ContentsOf(const std::string& path, const FolderState& before, const std::vector<FileChange>& log,
                                 PowerCutWalk walk = {}) {
    std::set<std::string> contents;
    const auto look = [&](const FolderState& state) {
        const Bytes* file = state.Find(path);
        contents.insert(file ? std::string(AsText(*file)) : "-");
    };
    ForEachPowerCutState(before, log, look, walk);
    return contents;
}

std::set<std::string> ContentsOfA(const FolderState& before, const std::vector<FileChange>& log) {
    return ContentsOf("d/a", before, log);
}

// Which of the files are there, in each state.
std::set<std::string> NamesIn(const FolderState& before, const std::vector<FileChange>& log,
                              const std::vector<std::string>& files, PowerCutWalk walk) {
    std::set<std::string> found;
    const auto look = [&](const FolderState& state) {
        std::string names;
        for (const std::string& file : files) names += state.Find(file) ? file.back() : '-';
        found.insert(names);
    };
    ForEachPowerCutState(before, log, look, walk);
    return found;
}

TEST(PowerCutRulesTest, OnlyWhatWasFlushedIsSure) {
    FolderState before;
    before.folders = {"d"};
    before.files["d/a"] = Holding("old");
    const FileChange create = Change(Kind::Create, "d/a.part"), write = Change(Kind::Write, "d/a.part", "new!");
    const FileChange close = Change(Kind::Close, "d/a.part"), flush = Change(Kind::Flush, "d/a.part");
    const FileChange rename = Change(Kind::Rename, "d/a.part", "d/a"), flushFolder = Change(Kind::FlushFolder, "d");
    // A block that the file was given anew may hold what the disk held there before: here, the old file's bytes.
    const std::set<std::string> unflushed = {"old", "new!", "", std::string(4, '\0'), "oldo"};
    const struct {
        const char* name;
        std::vector<FileChange> log;
        std::set<std::string> contents;
    } cases[] = {
        {"renamed unflushed", {create, write, close, rename, flushFolder}, unflushed},
        {"added to unflushed",
         {Change(Kind::Write, "d/a", "new!")},
         {"old", "oldnew!", "old" + std::string(4, '\0'), "oldoldo"}},
        {"flushed and renamed", {create, write, close, flush, rename, flushFolder}, {"old", "new!"}},
        // The stream may still hold what was written.
        {"flushed before its close", {create, write, flush, close, rename, flushFolder}, unflushed},
        {"deleted", {Change(Kind::Unlink, "d/a")}, {"old", "-"}},
        {"deleted and flushed", {Change(Kind::Unlink, "d/a"), flushFolder}, {"old", "-"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ContentsOfA(before, test.log), test.contents);
    }
}

// Over an old file or a new one, each block since the flush may hold the old bytes, the new, or zeros, whatever the
// others hold.
TEST(PowerCutRulesTest, EachBlockOfAnUnflushedFileGoesItsOwnWay) {
    const std::string old(powerCutBlockSize + 1, 'o');
    FolderState before;
    before.folders = {"d"};
    before.files["d/a"] = Holding(old);
    const std::vector<FileChange> log = {Change(Kind::Create, "d/a"),
                                         Change(Kind::Write, "d/a", std::string(powerCutBlockSize + 1, 'n'))};
    std::set<std::string> blocks;
    for (const std::string& contents : ContentsOf("d/a", before, log, {.steps = 200})) {
        if (contents.size() == old.size()) blocks.insert(contents.substr(0, 1) + contents.substr(powerCutBlockSize));
    }
    using namespace std::string_literals;
    EXPECT_THAT(blocks, ElementsAre("\0\0"s, "\0n"s, "\0o"s, "n\0"s, "nn", "no", "o\0"s, "on", "oo"));
}

// A real disk brought an unflushed append back cut short in the middle of one write: any block's boundary between the
// old length and the new one, or where any of the writes since the flush ended. A file emptied to be written anew may
// stay empty.
TEST(PowerCutRulesTest, AFileMayKeepAnyLengthThatItsWritesPassed) {
    FolderState before;
    before.folders = {"d"};
    before.files["d/a"] = Holding("old");
    const std::vector<FileChange> log = {Change(Kind::Create, "d/a"),
                                         Change(Kind::Write, "d/a", std::string(3 * powerCutBlockSize + 100, 'n')),
                                         Change(Kind::Write, "d/a", std::string(50, 'm')), Change(Kind::Close, "d/a")};
    std::set<size_t> lengths;
    for (const std::string& contents : ContentsOf("d/a", before, log, {.steps = 300})) lengths.insert(contents.size());
    EXPECT_THAT(lengths, ElementsAre(0, 3, powerCutBlockSize, 2 * powerCutBlockSize, 3 * powerCutBlockSize,
                                     3 * powerCutBlockSize + 100, 3 * powerCutBlockSize + 150));
}

// A block that was never flushed may come back with older bytes that the disk held (here those of another file), and
// one whose sectors were written one by one may hold some of them new and the others as they were.
TEST(PowerCutRulesTest, AnUnflushedBlockMayBeStaleOrTornAtItsSectors) {
    FolderState before;
    before.folders = {"d", "e"};
    before.files["e/other"] = Holding("older bytes");
    const std::string written(powerCutBlockSize, 'n');
    const std::vector<FileChange> log = {Change(Kind::Create, "d/a"), Change(Kind::Write, "d/a", written),
                                         Change(Kind::Close, "d/a")};
    const std::set<std::string> contents = ContentsOf("d/a", before, log, {.steps = 300});
    EXPECT_THAT(contents, Contains(testing::StartsWith("older bytesolder bytes")));
    // Those in which some sectors are new and others still empty.
    size_t torn = 0;
    for (const std::string& file : contents) {
        const std::set<std::string> newAndEmpty = {written.substr(0, powerCutSectorSize),
                                                   std::string(powerCutSectorSize, '\0')};
        std::set<std::string> sectors;
        for (size_t at = 0; at < file.size(); at += powerCutSectorSize) {
            sectors.insert(file.substr(at, powerCutSectorSize));
        }
        torn += sectors == newAndEmpty;
    }
    EXPECT_GT(torn, 2);
}

// A file written in place, as the database library writes, keeps its other blocks; a block that it overwrites was on
// the disk before, so it comes back old, new or torn, and only what grows past the end may come back zeros or stale.
TEST(PowerCutRulesTest, AWriteInPlaceRisksOnlyItsOwnBlocks) {
    const std::string old = std::string(powerCutBlockSize, 'a') + std::string(powerCutBlockSize, 'b');
    FolderState before;
    before.folders = {"d"};
    before.files["d/db"] = Holding(old);
    FileChange inPlace = Change(Kind::WriteAt, "d/db", std::string(powerCutBlockSize, 'x'));
    inPlace.position = powerCutBlockSize;
    FileChange pastTheEnd = Change(Kind::WriteAt, "d/db", "y");
    pastTheEnd.position = 3 * powerCutBlockSize;
    std::set<std::string> seconds, thirds;
    for (const std::string& contents : ContentsOf("d/db", before, {inPlace, pastTheEnd}, {.steps = 300})) {
        EXPECT_EQ(contents.substr(0, powerCutBlockSize), old.substr(0, powerCutBlockSize));
        for (size_t at = powerCutBlockSize; at < std::min(contents.size(), 2 * powerCutBlockSize);
             at += powerCutSectorSize) {
            seconds.insert(contents.substr(at, 1));
        }
        if (contents.size() > 2 * powerCutBlockSize) thirds.insert(contents.substr(2 * powerCutBlockSize, 1));
    }
    EXPECT_THAT(seconds, ElementsAre("b", "x"));
    EXPECT_THAT(thirds, ElementsAre(std::string(1, '\0'), "a"));  // A hole, and what the disk held before.
}

TEST(PowerCutRulesTest, AnyOfAFoldersUnflushedNamesMayBeLost) {
    FolderState before;
    before.folders = {"d"};
    std::vector<FileChange> log;
    const std::vector<std::string> files = {"d/1", "d/2", "d/3", "d/4"};
    for (const std::string& file : files) log.push_back(Change(Kind::Create, file));
    const std::set<std::string> listed = NamesIn(before, log, files, {});
    EXPECT_THAT(listed, AllOf(Contains("1234"), Contains("----"), Contains("1-34"), Contains("--3-")));
    const std::set<std::string> walked = NamesIn(before, log, files, {.steps = 500});
    EXPECT_EQ(walked.size(), 16);
    EXPECT_THAT(walked, Contains("-2-4"));
}

// Each folder and file goes its own way: a folder may lose its names while a file in another is there, in zeros.
TEST(PowerCutRulesTest, TwoFoldersMayGoWrongInDifferentWays) {
    FolderState before;
    before.folders = {"d", "e"};
    const std::vector<FileChange> log = {Change(Kind::Create, "d/a"), Change(Kind::Create, "e/b"),
                                         Change(Kind::Write, "e/b", "b")};
    bool found = false;
    ForEachPowerCutState(before, log, [&](const FolderState& state) {
        const Bytes* b = state.Find("e/b");
        found |= !state.Find("d/a") && b && *b == Bytes{0};
    });
    EXPECT_TRUE(found);
}

// Once the cut comes after "g/done" is on the disk, the barest reading still keeps none of the files' writes.
TEST(PowerCutRulesTest, EveryUnflushedWriteMayBeLostAtOnce) {
    FolderState before;
    before.folders = {"g"};
    std::vector<FileChange> log;
    for (const std::string folder : {"d", "e", "f"}) {
        before.folders.insert(folder);
        before.files[folder + "/a"] = Holding("old");
        log.push_back(Change(Kind::Write, folder + "/a", "new"));
    }
    log.push_back(Change(Kind::Create, "g/done"));
    log.push_back(Change(Kind::FlushFolder, "g"));
    bool allOld = false;
    ForEachPowerCutState(before, log, [&](const FolderState& state) {
        allOld |= state.Find("g/done") && std::ranges::all_of(state.files, [](const auto& file) {
                      return file.first == "g/done" || AsText(*file.second) == "old";
                  });
    });
    EXPECT_TRUE(allOld);
}

// A folder that is removed leaves the disk with what it held, unless its own names were flushed before: it may come
// back with the files that it lost.
TEST(PowerCutRulesTest, ARemovedFolderIsGoneForGoodOnlyOnceItsNamesAreFlushed) {
    FolderState before;
    before.folders = {"d", "d/x", "e"};
    before.files["d/x/a"] = Holding("a");
    // The states in which "e/done", made after "d/x" was removed, is there and "d/x" too.
    const auto outlived = [&](bool flushesX) {
        std::vector<FileChange> log = {Change(Kind::Unlink, "d/x/a")};
        if (flushesX) log.push_back(Change(Kind::FlushFolder, "d/x"));
        for (const FileChange& change : {Change(Kind::RemoveFolder, "d/x"), Change(Kind::FlushFolder, "d"),
                                         Change(Kind::Create, "e/done"), Change(Kind::FlushFolder, "e")}) {
            log.push_back(change);
        }
        size_t found = 0;
        const auto look = [&](const FolderState& state) {
            found += state.Find("e/done") && state.Find("d/x/a") && state.folders.contains("d/x");
        };
        ForEachPowerCutState(before, log, look, {.steps = 100});
        return found;
    };
    EXPECT_GT(outlived(false), 0);
    EXPECT_EQ(outlived(true), 0);
}

TEST(PowerCutRulesTest, AFileInANewFolderLastsOnlyOnceTheFolderIsHeldByItsParent) {
    FolderState before;
    before.folders = {"e"};
    before.files["e/b"] = std::make_shared<const Bytes>();
    // The states in which "e/b", deleted after "d/a" was written, is gone and "d/a" too.
    const auto lostAfterwards = [&](bool holdsFolder) {
        std::vector<FileChange> log = {Change(Kind::MakeFolder, "d"), Change(Kind::Create, "d/a"),
                                       Change(Kind::Write, "d/a", "x"), Change(Kind::Flush, "d/a"),
                                       Change(Kind::FlushFolder, "d")};
        if (holdsFolder) log.push_back(Change(Kind::FlushFolder, ""));
        log.push_back(Change(Kind::Unlink, "e/b"));
        log.push_back(Change(Kind::FlushFolder, "e"));
        size_t lost = 0;
        ForEachPowerCutState(before, log,
                             [&](const FolderState& state) { lost += !state.Find("e/b") && !state.Find("d/a"); });
        return lost;
    };
    EXPECT_GT(lostAfterwards(false), 0);
    EXPECT_EQ(lostAfterwards(true), 0);
}

TEST(PowerCutRulesTest, ALogThatTheRulesCannotFollowIsRefused) {
    for (const FileChange& change : {Change(Kind::Write, "missing", "x"), Change(Kind::Rename, "d/a", "e/a")}) {
        FolderState before;
        before.folders = {"d", "e"};
        before.files["d/a"] = std::make_shared<const Bytes>();
        EXPECT_THROW(ForEachPowerCutState(before, {change}, [](const FolderState&) {}), Error);
    }
}

}  // namespace
}  // namespace vantro
