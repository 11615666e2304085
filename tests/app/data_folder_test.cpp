// What a run finds in its data folder when it starts: another run, a folder that cannot be written, what a run that
// was cut short left behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "activities/slime_games/gift_link.h"
#include "app/link_socket.h"
#include "core/util/text_codes.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"
#include "support/app_test.h"
#include "support/failing_disk.h"
#include "support/process.h"

namespace vantro {
namespace {

using DataFolderTest = AppTest;

// As long as a link may be, far longer than one argument of a command line (128 KiB), with its payload last, where a
// space that a terminal or an editor left would spoil it.
std::string LongLink() {
    const std::string start = "https://gifts.example/slime?v=2.1.0&t=gift&l=Long&m=&cb=FF0000&cr=00FF00&x=";
    const std::string payload = "&d=" + Base64UriSafeEncode(ReadFile(SourcePath("tests/data/slime-files/painted.slm")));
    return start + std::string(GiftLink::longestAddress - start.size() - payload.size(), 'x') + payload;
}

TEST_F(DataFolderTest, ALinkFileOpensItsGiftAtStart) {
    WriteTextFile(dataFolder / "link.txt", "  " + LongLink() + " \r\n\r\n\r\n");
    const std::string requests = R"({"op": "step", "frames": 30, "draw": false})"
                                 "\n"
                                 R"({"op": "locate", "object": "OpenGiftButton"})"
                                 "\n"
                                 R"({"op": "send", "object": "/Slime", "method": "OnOpenGiftClick"})"
                                 "\n"
                                 R"({"op": "step", "frames": 120, "draw": false})"
                                 "\n"
                                 R"({"op": "locate", "object": "OpenBoxPanel"})"
                                 "\n";
    Process drive({BuildPath("bin/slime-drive"), "--data-dir", dataFolder.Path(), "--scene", "home", "--link-file",
                   dataFolder / "link.txt"},
                  requests);
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    const std::string output = drive.Output();
    const std::vector<std::string_view> answers = Split(output, '\n');
    ASSERT_EQ(answers.size(), 6) << output;
    EXPECT_THAT(answers[1], HasSubstr(R"({"ok":true,"value":[)"));
    EXPECT_THAT(answers[4], HasSubstr(R"({"ok":true,"value":[)"));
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
        // The one line of `slime-drive` goes where its answers do not.
        const std::string notice = "The gift was handed to the toy that runs on " + dataFolder.Path() + "\n";
        EXPECT_EQ(second.Output() + second.Errors(), notice);
        EXPECT_EQ(second.Output().empty(), std::string_view(program) == "slime-drive");
        StepUntil([&] { return IsShown("OpenGiftButton"); }, 2);
        Tap("CloseGiftButton");
        StepSeconds(1);
    }
    // Without a link a second start is refused as before.
    Process refused({BuildPath("bin/slime-drive"), "--data-dir", dataFolder.Path()});
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_THAT(refused.Errors(), HasSubstr("Slime is already running on"));
}

// Else every save would be lost without a word. An empty folder says so as one with content does.
TEST_F(DataFolderTest, AFolderThatCannotBeWrittenIsRefusedAtStart) {
    const auto refusal = [](const std::string& folder) {
        return fmt::format(
            "The toy's folder {} cannot be written (Read-only file system): give a --data-dir that can be", folder);
    };
    options.dataFolder = dataFolder / "empty";
    CreateFolder(options.dataFolder);
    {
        const FailingDisk readOnly(options.dataFolder, EROFS);
        EXPECT_EQ(ErrorOf([&] { Open("home"); }), refusal(options.dataFolder));
    }
    options.dataFolder = dataFolder.Path();
    Open("home");
    app.reset();
    for (const char* folder : {"files", "cache", "tmp"}) {
        SCOPED_TRACE(folder);
        const FailingDisk readOnly(dataFolder / folder, EROFS);
        EXPECT_EQ(ErrorOf([&] { Open("home"); }), refusal(dataFolder / folder));
    }
    Open("home");
}

// Another user could else read every kept slime, or lock the folder and keep the player out.
TEST_F(DataFolderTest, WhatTheToyMakesIsItsOwnersAlone) {
    options.dataFolder = dataFolder / "fresh";
    Open("home");
    for (const char* made : {"", "/files", "/cache", "/tmp"}) {
        struct stat status {};
        ASSERT_EQ(stat((options.dataFolder + made).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700) << made;
    }
    struct stat lock {};
    ASSERT_EQ(stat((options.dataFolder + "/lock").c_str(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 0777, 0600);

    // A lock on the folder itself, which anyone who can open it may take, keeps no start out.
    app.reset();
    const Descriptor held(open(options.dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(held.Get(), LOCK_EX | LOCK_NB), 0);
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
    // Only the toy's own files are its to take: not what a link leads to, a folder, a pipe or a socket.
    const TemporaryFolder downloads;
    WriteTextFile(downloads / "film.part", "a browser's");
    std::filesystem::create_symlink(dataFolder / "elsewhere.part", dataFolder / "files/link.part");
    std::filesystem::create_symlink(downloads.Path(), dataFolder / "files/downloads");
    CreateFolder(dataFolder / "files/folder.part");
    ASSERT_EQ(mkfifo((dataFolder / "cache/pipe.part").c_str(), 0600), 0);
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string socketPath = dataFolder / "tmp/socket.part";
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    Open("home");
    for (const std::string& path : left) EXPECT_FALSE(FileExists(dataFolder / path)) << path;
    for (const std::string& path : kept) EXPECT_EQ(ReadTextFile(dataFolder / path), "whole") << path;
    EXPECT_TRUE(std::filesystem::is_symlink(dataFolder / "files/link.part"));
    EXPECT_EQ(ReadTextFile(downloads / "film.part"), "a browser's");
    EXPECT_TRUE(FolderExists(dataFolder / "files/folder.part"));
    EXPECT_TRUE(std::filesystem::is_fifo(dataFolder / "cache/pipe.part"));
    EXPECT_TRUE(std::filesystem::is_socket(socketPath));
}

}  // namespace
}  // namespace vantro
