// A gift link that a second start hands to the toy that runs: starts at the same moment, senders that are slow, silent
// or gone, another user, links too long, a scene without gifts.
#include "app/link_hand_over.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <grp.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "activities/slime_games/gift_link.h"
#include "app/link_socket.h"
#include "core/util/text_codes.h"
#include "engine/io/files.h"
#include "support/app_test.h"
#include "support/process.h"

namespace vantro {
namespace {

using namespace std::chrono_literals;

std::string GiftLinkLabelled(const std::string& label) {
    return "https://gifts.example/slime?v=2.1.0&t=gift&l=" + label + "&m=&cb=FF0000&cr=00FF00&d=" +
           Base64UriSafeEncode(ReadFile(SourcePath("tests/data/slime-files/painted.slm")));
}

// Should the frame wait for a sender, this shuts the senders after a while, so that the test fails rather than hangs.
class HangGuard {
public:
    explicit HangGuard(std::vector<int> sockets) : watch_([this, sockets] { Watch(sockets); }) {}
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        watch_.join();
    }

    bool Fired() {
        const std::lock_guard lock(mutex_);
        return fired_;
    }

private:
    void Watch(const std::vector<int>& sockets) {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, 20s, [this] { return done_; })) return;
        fired_ = true;
        for (const int socket : sockets) shutdown(socket, SHUT_RDWR);
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    bool fired_ = false;
    std::thread watch_;
};

class LinkHandOverTest : public AppTest {
protected:
    // A sender that the test drives itself, as any program of the player's could.
    Descriptor Connect() {
        const Descriptor folder = OpenFolder(dataFolder.Path());
        Descriptor socket = NewSocket();
        const sockaddr_un address = LinkSocketAddress(folder);
        EXPECT_EQ(connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        return socket;
    }

    // From another thread, as the toy runs its frames. The error that the hand-over raised, or empty.
    std::string HandOver(const std::string& link) {
        std::future<std::string> handing = std::async(std::launch::async, [this, &link] {
            return ErrorOf([&] { HandLinkToRunningToy(dataFolder.Path(), link); });
        });
        for (int frame = 0; handing.wait_for(0s) != std::future_status::ready && frame < 6000; ++frame) Step();
        return handing.get();
    }

    bool ShowsAGift() {
        StepSeconds(1);
        return IsShown("OpenGiftButton");
    }
};

// Else the player who tries again, told that it failed, gets the gift twice; and a probe would show a broken one.
TEST_F(LinkHandOverTest, ALinkIsOpenedOnlyWhenItsSenderHearsThatItWasTaken) {
    Open("home");
    StepSeconds(1);
    {
        const Descriptor gaveUp = Connect();
        const std::string link = GiftLinkLabelled("Late");
        ASSERT_EQ(send(gaveUp.Get(), link.data(), link.size(), 0), static_cast<ssize_t>(link.size()));
        // As a sender does once it has waited long enough: from then on no answer can reach it.
        shutdown(gaveUp.Get(), SHUT_RDWR);
        EXPECT_FALSE(ShowsAGift());
    }
    {
        const Descriptor silent = Connect();
        shutdown(silent.Get(), SHUT_WR);
        EXPECT_FALSE(ShowsAGift());
        char answer = 0;
        EXPECT_EQ(recv(silent.Get(), &answer, 1, MSG_DONTWAIT), 0) << answer;
    }
    const std::vector<std::string> log = TakeLog();
    EXPECT_THAT(log, Not(Contains(HasSubstr("Error opening gift"))));
    EXPECT_THAT(log, Not(Contains(HasSubstr("A gift link"))));

    EXPECT_EQ(HandOver(GiftLinkLabelled("Heard")), "");
    EXPECT_TRUE(ShowsAGift());
}

// One silent program of the player's would else freeze every frame, or four that trickle would hold every place.
TEST_F(LinkHandOverTest, SlowOrSilentSendersNeitherHoldUpTheFrameNorKeepOthersOut) {
    Open("home");
    std::vector<Descriptor> slow;
    std::vector<int> sockets;
    for (int sender = 0; sender < 4; ++sender) {
        slow.push_back(Connect());
        sockets.push_back(slow.back().Get());
        if (sender % 2 == 0) send(slow.back().Get(), "https:", 6, 0);
    }
    {
        HangGuard guard(sockets);
        Step(2);
        EXPECT_FALSE(guard.Fired()) << "The frame waited for a sender";
    }
    EXPECT_EQ(HandOver(GiftLinkLabelled("After")), "");
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("its sender did not send it whole within 5 s")).Times(4));
    EXPECT_TRUE(ShowsAGift());
}

TEST_F(LinkHandOverTest, AHandedLinkIsTakenOrTurnedAwayWithItsReason) {
    const std::string padding = "https://gifts.example/slime?x=";
    const std::string longest = padding + std::string(GiftLink::longestAddress - padding.size(), 'x');
    const struct {
        const char* scene;
        std::string link;
        std::string refusal;
    } cases[] = {
        {"home", longest, ""},
        {"home", longest + "x", "did not take the link: the link is longer than 1048576 bytes"},
        {"sandbox", GiftLinkLabelled("Nowhere"), "did not take the link: its scene never shows a gift"},
    };
    for (const auto& [scene, link, refusal] : cases) {
        SCOPED_TRACE(testing::Message() << scene << " " << link.size());
        Open(scene);
        EXPECT_EQ(HandOver(link),
                  refusal.empty() ? "" : fmt::format("The toy that runs on {} {}", dataFolder.Path(), refusal));
    }
}

// The socket's mode keeps other users out; this is what it does when they get that far all the same.
TEST_F(LinkHandOverTest, ASenderOfAnotherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "Only the superuser can be another user";
    Open("home");
    const std::string path = dataFolder / linkSocketName;
    std::filesystem::permissions(dataFolder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::all);
    const std::string link = GiftLinkLabelled("Stranger");
    sockaddr_un address{.sun_family = AF_UNIX};
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());

    constexpr uid_t nobody = 65534;
    const pid_t stranger = fork();
    if (stranger == 0) {
        // Nothing but system calls in the child of a process with threads. It ends with 0 if it was refused.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) _exit(3);
        send(socket, link.data(), link.size(), MSG_NOSIGNAL);
        shutdown(socket, SHUT_WR);
        char answer = 0;
        _exit(recv(socket, &answer, 1, 0) == 1 ? 1 : 0);
    }
    int status = 0;
    for (int frame = 0; waitpid(stranger, &status, WNOHANG) == 0 && frame < 6000; ++frame) Step();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(TakeLog(), Contains("A gift link from another user was refused"));
    EXPECT_FALSE(ShowsAGift());
}

// Were it made with the process's mode and changed after, another user could connect in between.
TEST_F(LinkHandOverTest, TheSocketIsOwnerOnlyFromTheMomentItIsMade) {
    const mode_t usual = umask(0);
    const Descriptor changes(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    inotify_add_watch(changes.Get(), dataFolder.Path().c_str(), IN_CREATE | IN_ATTRIB);
    Open("home");
    umask(usual);
    std::vector<uint32_t> seen;
    alignas(inotify_event) char events[1 << 14];
    for (ssize_t size; (size = read(changes.Get(), events, sizeof(events))) > 0;) {
        for (char* at = events; at < events + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && std::string_view(event->name) == linkSocketName) seen.push_back(event->mask);
            at += sizeof(inotify_event) + event->len;
        }
    }
    EXPECT_THAT(seen, ElementsAre(IN_CREATE));
    struct stat socket {};
    ASSERT_EQ(stat((dataFolder / linkSocketName).c_str(), &socket), 0);
    EXPECT_EQ(socket.st_mode & 0777, 0600);
}

// A double click, or a player who opens many gifts at once, on a toy that has not started yet.
TEST_F(LinkHandOverTest, StartsAtTheSameMomentMakeOneToyAndEveryLinkIsOfferedOrTurnedAway) {
    EndEngine();
    std::string steps;
    for (int second = 0; second < 40; ++second)
        steps += R"({"op": "step", "frames": 60, "draw": false})"
                 "\n";
    for (const int starts : {2, 5, 30}) {
        SCOPED_TRACE(starts);
        const TemporaryFolder fresh;
        const std::string folder = fresh / "slime";
        std::vector<std::unique_ptr<Process>> all;
        for (int start = 0; start < starts; ++start) {
            all.push_back(
                std::make_unique<Process>(std::vector<std::string>{BuildPath("bin/slime-drive"), "--data-dir", folder,
                                                                   GiftLinkLabelled(fmt::format("Gift{}", start))},
                                          steps));
        }
        int toys = 0, handed = 0, turnedAway = 0;
        for (const std::unique_ptr<Process>& process : all) {
            const int status = process->Wait();
            if (process->Output().starts_with(R"({"ok":true)")) {
                ++toys;
                EXPECT_EQ(status, 0) << process->Errors();
            } else if (status == 0) {
                ++handed;
                EXPECT_EQ(process->Errors(), "The gift was handed to the toy that runs on " + folder + "\n");
            } else {
                ++turnedAway;
                EXPECT_EQ(status, 1);
                EXPECT_THAT(process->Errors(), HasSubstr("did not take the link: it has too many gifts waiting"));
                EXPECT_EQ(std::ranges::count(process->Errors(), '\n'), 1) << process->Errors();
            }
        }
        EXPECT_EQ(toys, 1);
        // Sixteen wait at most, and the toy's own is offered once the home screen is up.
        EXPECT_GE(handed, std::min(starts - 1, 15));
        EXPECT_EQ(handed + turnedAway, starts - 1);
    }
}

}  // namespace
}  // namespace vantro
