/*
 * Runs the built programs as child processes and judges them from outside, by exit code, output
 * and the files they leave. Command wraps a program in a controlled environment, and ExpectRefusal
 * runs such a command to its end and checks that it failed with a single line. The tests cover bad
 * options, a missing display, a data folder that is in use or not writable, and a start that
 * succeeds.
 */
#include <unistd.h>

#include "app/data_folder_lock.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace vantro {
namespace {

using Words = std::vector<std::string>;

class CommandLineTest : public testing::Test {
protected:
    // With no display, and the user's data in the test's folder.
    Words Command(const std::string& program, const Words& options, const std::string& display = "") {
        // `env` drops or overrides what the caller's session has set, so that a video driver or
        // display chosen there cannot change the result. The options follow the program's path, so
        // they go to the program and not to `env`.
        Words command{"env",
                      "-u",
                      "SDL_VIDEODRIVER",
                      "WAYLAND_DISPLAY=",
                      "DISPLAY=" + display,
                      "XDG_DATA_HOME=" + home.Path(),
                      BuildPath("bin/" + program)};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // A refusal ends by itself with code 1 or 2, so a crash by a signal or a normal end does not
    // pass. The reason need only be part of the message, but the message must be exactly one line,
    // even when the refused option held a line break. Standard output must stay empty.
    static void ExpectRefusal(const Words& command, const std::string& reason) {
        Process process(command);
        EXPECT_THAT(process.Wait(), testing::AnyOf(1, 2)) << reason;
        EXPECT_THAT(process.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
        EXPECT_EQ(process.Output(), "");
    }

    // GoogleTest builds a new fixture for each test, so none sees a data folder that another has
    // filled. Without --data-dir the programs use the folder `slime` in it.
    TemporaryFolder home;
};

TEST_F(CommandLineTest, ABadOptionGetsOneClearLine) {
    // The 30 characters before the 1048576 of x take this link just over the limit.
    WriteTextFile(home / "long.txt", "https://gifts.example/slime?x=" + std::string(1 << 20, 'x'));
    WriteTextFile(home / "word.txt", "slime\n");
    WriteTextFile(home / "link.txt", "https://gifts.example/slime\n");
    WriteTextFile(home / "two.txt", "https://gifts.example/slime?l=One\nhttps://gifts.example/slime?cb=FF0000\n");
    // Each case pairs the options with a part of the expected message. The size 0x10 has the right
    // form but is 0 wide. In the case with the long run of y, the escape sequence is 5 characters,
    // so the quote ends after 100 characters of the input, with the escape spelled out.
    const std::pair<Words, std::string> cases[] = {
        {{"--colour"}, "--colour (see --help)"},
        {{"--seed"}, "--seed: 1 required N missing (see --help)"},
        {{"--seed", "1e3"}, "must be a whole number"},
        {{"--platform", "toaster"}, "desktop, android, ios or editor"},
        {{"--size", "540"}, "as in 540x960"},
        {{"--size", "0x10"}, "--size \"0x10\""},
        {{"--size", "90000x90000"}, "--size"},
        {{"--object-store", "two\nlines"}, "must be a web address"},
        {{"stray"}, "LINK \"stray\""},
        {{"--link-file", home / "missing.txt"}, "No such file or directory"},
        {{"--link-file", home / "long.txt"}, "the link is longer than 1048576 bytes"},
        {{"--link-file", home / "word.txt"}, "must be a web address"},
        {{"--link-file", home / "two.txt"}, "must be one link on one line"},
        {{"https://gifts.example/\r\nslime"}, "must be one link on one line"},
        // What a stranger sent, as far as a line shows it well, and nothing that the terminal would act on.
        {{"\x1b[31m" + std::string(100'000, 'y')}, "LINK \"\\x1b[31m" + std::string(95, 'y') + "…\": must be"},
        {{"https://gifts.example/", "\x1b[31m" + std::string(100'000, 'y')}, "not expected: \\x1b[31my"},
        {{"--link-file", home / "link.txt", "https://gifts.example/"}, "--link-file excludes LINK"},
        {{"--package", home / "missing"}, "no packaged folder"},
        {{"--data-dir", "/dev/null/slime"}, "/dev/null/slime"},
        {{"--scene", "attic"}, "no scene \"attic\""},
    };
    for (const auto& [options, reason] : cases) ExpectRefusal(Command("slime-drive", options), reason);
    ExpectRefusal(Command("slime", {"--size", "wide"}), "slime: --size");
}

TEST_F(CommandLineTest, WithoutADisplayTheToySaysWhichItTriedAndWhatToDo) {
    // The message is expected to name the full path with links resolved, hence the canonical form.
    // It throws if `slime-drive` has not been built.
    const std::string drive =
        "or use " + std::filesystem::canonical(BuildPath("bin/slime-drive")).string() + ", which needs none";
    // An empty DISPLAY counts as one that is not set.
    ExpectRefusal(Command("slime", {}, ""),
                  "DISPLAY is not set: start the toy from a desktop or set DISPLAY, " + drive);
    // A display number that no server is expected to use. The two runs check the start and the end
    // of the same message.
    ExpectRefusal(Command("slime", {}, ":4093"), "Cannot reach the display DISPLAY=:4093");
    ExpectRefusal(Command("slime", {}, ":4093"), "set DISPLAY to one that runs, " + drive);
}

// Two runs on one folder would write the same temporaries and lists, and lose each other's slimes.
TEST_F(CommandLineTest, OneRunAtATimeHasTheDataFolder) {
    const Words command = Command("slime-drive", {"--scene", "sandbox"});
    {
        // The test itself holds the lock until the block ends. The same command then succeeds,
        // which shows that the lock was the only reason for the refusal.
        const DataFolderLock running(home / "slime");
        ExpectRefusal(command, "Slime is already running on " + home / "slime");
    }
    Process drive(command);
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
}

// Tests of the project's own take a disk that fails in their place; this is the real thing, where rights count.
TEST_F(CommandLineTest, AFolderThatCannotBeWrittenIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "The superuser may write a folder without the right to";
    CreateFolder(home / "slime/files");
    // For the owner of a folder only the owner's bits count, so taking this one away is enough,
    // whatever the group may do.
    std::filesystem::permissions(home / "slime/files", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ExpectRefusal(Command("slime-drive", {}), "The toy's folder " + home / "slime/files" + " cannot be written");
    std::filesystem::permissions(home / "slime/files", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // An empty one says the same, with the same hint.
    CreateFolder(home / "empty");
    std::filesystem::permissions(home / "empty", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // --data-dir names the data folder itself, with no `slime` below it.
    ExpectRefusal(Command("slime-drive", {"--data-dir", home / "empty"}),
                  "The toy's folder " + home / "empty" + " cannot be written (Permission denied): give a --data-dir");
}

TEST_F(CommandLineTest, ASceneFindsTheContentUnpackedInTheUsersFolder) {
    // No --data-dir is given, so the folder has to be found through XDG_DATA_HOME. The files are
    // looked for only after the run has ended well.
    Process drive(Command("slime-drive", {"--scene", "sandbox", "--platform", "android"}));
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    EXPECT_TRUE(FileExists(home / "slime/files/mainapp.txt"));
    EXPECT_TRUE(FileExists(home / "slime/files/lua/lua.vantro3d"));
}

}  // namespace
}  // namespace vantro
