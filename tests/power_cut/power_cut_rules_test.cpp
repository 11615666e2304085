// The states that the simulator builds follow the disk's rules: what was flushed stays, what was not may go.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "power_cut/power_cut.h"

namespace vantro {
namespace {

using Kind = FileChange::Kind;

FileChange Change(Kind kind, std::string path, std::string toOrBytes = "") {
    if (kind == Kind::Write) return {kind, std::move(path), "", Bytes(toOrBytes.begin(), toOrBytes.end())};
    return {kind, std::move(path), std::move(toOrBytes), {}};
}

// What "d/a" holds in each state, "-" where there is none.
std::set<std::string> ContentsOfA(const FolderState& before, const std::vector<FileChange>& log) {
    std::set<std::string> contents;
    ForEachPowerCutState(before, log, [&](const FolderState& state) {
        const Bytes* a = state.Find("d/a");
        contents.insert(a ? std::string(AsText(*a)) : "-");
    });
    return contents;
}

TEST(PowerCutRulesTest, OnlyWhatWasFlushedIsSure) {
    FolderState before;
    before.folders = {"d"};
    before.files["d/a"] = std::make_shared<const Bytes>(Bytes{'o', 'l', 'd'});
    const FileChange create = Change(Kind::Create, "d/a.part"), write = Change(Kind::Write, "d/a.part", "new!");
    const FileChange flush = Change(Kind::Flush, "d/a.part"), rename = Change(Kind::Rename, "d/a.part", "d/a");
    const FileChange flushFolder = Change(Kind::FlushFolder, "d");
    const struct {
        const char* name;
        std::vector<FileChange> log;
        std::set<std::string> contents;
    } cases[] = {
        {"renamed unflushed", {create, write, rename, flushFolder}, {"old", "new!", "", "ne"}},
        {"flushed and renamed", {create, write, flush, rename, flushFolder}, {"old", "new!"}},
        {"deleted", {Change(Kind::Unlink, "d/a")}, {"old", "-"}},
        {"deleted and flushed", {Change(Kind::Unlink, "d/a"), flushFolder}, {"old", "-"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ContentsOfA(before, test.log), test.contents);
    }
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
