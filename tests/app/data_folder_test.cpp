// What a run finds in its data folder when it starts: another run, a folder that cannot be written, what a run that
// was cut short left behind.
#include <sys/stat.h>

#include "core/util/text_codes.h"
#include "engine/io/files.h"
#include "support/app_test.h"
#include "support/failing_disk.h"
#include "support/process.h"

namespace vantro {
namespace {

using DataFolderTest = AppTest;

// Longer than one argument of a command line may be, which is 128 KiB.
std::string LongLink() {
    const std::string link = "https://gifts.example/slime?v=2.1.0&t=gift&l=Long&m=&cb=FF0000&cr=00FF00&d=" +
                             Base64UriSafeEncode(ReadFile(SourcePath("tests/data/slime-files/painted.slm")));
    return link + "&x=" + std::string(200 * 1024, 'x');
}

TEST_F(DataFolderTest, ALinkFileOpensItsGiftAtStart) {
    WriteTextFile(dataFolder / "link.txt", LongLink() + "\r\n");
    const std::string requests = R"({"op": "step", "frames": 30, "draw": false})"
                                 "\n"
                                 R"({"op": "locate", "object": "OpenGiftButton"})"
                                 "\n";
    Process drive({BuildPath("bin/slime-drive"), "--data-dir", dataFolder.Path(), "--scene", "home", "--link-file",
                   dataFolder / "link.txt"},
                  requests);
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    EXPECT_THAT(drive.Output(), HasSubstr(R"({"ok":true,"value":[)"));
}

TEST_F(DataFolderTest, ASecondStartWithALinkHandsItToTheRunningToy) {
    Open("home");
    StepSeconds(1);
    struct stat socket {};
    ASSERT_EQ(stat((dataFolder / "link.socket").c_str(), &socket), 0);
    EXPECT_EQ(socket.st_mode & 0777, 0600);

    WriteTextFile(dataFolder / "link.txt", LongLink() + "\n");
    for (const char* program : {"slime", "slime-drive"}) {
        SCOPED_TRACE(program);
        Process second({BuildPath(std::string("bin/") + program), "--data-dir", dataFolder.Path(), "--link-file",
                        dataFolder / "link.txt"});
        for (int frame = 0; !second.HasEnded() && frame < 600; ++frame) Step();
        EXPECT_EQ(second.Wait(), 0) << second.Errors();
        EXPECT_EQ(second.Errors(), "");
        StepUntil([&] { return IsShown("OpenGiftButton"); }, 2);
        Tap("CloseGiftButton");
        StepSeconds(1);
    }
    // Without a link a second start is refused as before.
    Process refused({BuildPath("bin/slime-drive"), "--data-dir", dataFolder.Path()});
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_THAT(refused.Errors(), HasSubstr("Slime is already running on"));
}

// Else every save would be lost without a word.
TEST_F(DataFolderTest, AFolderThatCannotBeWrittenIsRefusedAtStart) {
    Open("home");
    app.reset();
    for (const char* folder : {"files", "cache", "tmp"}) {
        SCOPED_TRACE(folder);
        const FailingDisk readOnly(dataFolder / folder, EROFS);
        EXPECT_EQ(ErrorOf([&] { Open("home"); }),
                  fmt::format("The toy's folder {} cannot be written (Read-only file system): give a --data-dir that "
                              "can be",
                              dataFolder / folder));
    }
    Open("home");
}

// A kill in the middle of a write leaves its temporary, which nothing else would take away.
TEST_F(DataFolderTest, WhatCutShortWritesLeftIsTakenAwayAtStart) {
    Open("home");
    app.reset();
    const std::string left[] = {"files/Icons/__user_1.jpg.part", "files/glimvatraw/SlimeDatas/__user_1.json.part",
                                "files/mainapp.txt_.part", "cache/x.part", "tmp/y.part"};
    const std::string kept[] = {"files/Icons/Glossy.jpg", "files/Icons/.part", "files/notes.partly", "elsewhere.part"};
    for (const std::string& path : left) WriteTextFile(dataFolder / path, "half");
    for (const std::string& path : kept) WriteTextFile(dataFolder / path, "whole");
    std::filesystem::create_symlink(dataFolder / "elsewhere.part", dataFolder / "files/link.part");
    Open("home");
    for (const std::string& path : left) EXPECT_FALSE(FileExists(dataFolder / path)) << path;
    for (const std::string& path : kept) EXPECT_EQ(ReadTextFile(dataFolder / path), "whole") << path;
    EXPECT_TRUE(std::filesystem::is_symlink(dataFolder / "files/link.part"));
}

}  // namespace
}  // namespace vantro
