#include "app/link_hand_over.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include <sys/socket.h>

#include "activities/slime_games/gift_link.h"
#include "app/link_socket.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

using namespace std::chrono_literals;

// The run makes its socket right after it has taken the folder's lock, so a start that lost the race for the lock
// finds no socket, or the one that a run before left, for a moment.
constexpr auto socketPatience = 5s;
constexpr auto retryInterval = 20ms;
// A run that neither reads nor answers for this long is given up on.
constexpr int runPatienceSeconds = 30;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    throw Error("Cannot {} {}: {}", action, path, std::strerror(errno));
}

Descriptor Connect(const std::string& dataFolder, const std::string& path) {
    const Descriptor folder = OpenFolder(dataFolder);
    const sockaddr_un address = LinkSocketAddress(folder);
    const auto deadline = std::chrono::steady_clock::now() + socketPatience;
    for (;;) {
        Descriptor socket = NewSocket();
        const timeval patience{.tv_sec = runPatienceSeconds, .tv_usec = 0};
        setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
        setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return socket;
        const bool notYet = errno == ENOENT || errno == ECONNREFUSED;
        if (!notYet || std::chrono::steady_clock::now() >= deadline) Fail("reach the running toy through", path);
        std::this_thread::sleep_for(retryInterval);
    }
}

void SendAll(int socket, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("send the link to", path);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

std::string ReasonFor(char answer) {
    switch (static_cast<LinkAnswer>(answer)) {
        case LinkAnswer::TooMany:
            return "it has too many gifts waiting";
        case LinkAnswer::NoGifts:
            return "its scene never shows a gift";
        case LinkAnswer::TooLong:
            return fmt::format("the link is longer than {} bytes", GiftLink::longestAddress);
        default:
            return "it gave no reason";
    }
}

// Why the run did not take the link; none when it did.
std::optional<std::string> RefusalOf(int socket) {
    char answer = 0;
    ssize_t count = 0;
    do {
        count = recv(socket, &answer, 1, 0);
    } while (count < 0 && errno == EINTR);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // The run may be answering at this very moment. Once the socket is shut for reading, its answer cannot come
        // any more, and the run learns so: what has come by then is the answer that counts for both.
        shutdown(socket, SHUT_RD);
        if (recv(socket, &answer, 1, MSG_DONTWAIT) != 1)
            return fmt::format("it did not answer within {} s", runPatienceSeconds);
    } else if (count != 1) {
        return "it ended, or dropped the link, without taking it";
    }
    if (answer == static_cast<char>(LinkAnswer::Taken)) return std::nullopt;
    return ReasonFor(answer);
}

}  // namespace

void HandLinkToRunningToy(const std::string& dataFolder, const std::string& link) {
    const std::string path = dataFolder + "/" + linkSocketName;
    const Descriptor socket = Connect(dataFolder, path);
    SendAll(socket.Get(), link, path);
    shutdown(socket.Get(), SHUT_WR);
    const std::optional<std::string> refusal = RefusalOf(socket.Get());
    if (refusal) throw Error("The toy that runs on {} did not take the link: {}", dataFolder, *refusal);
}

}  // namespace vantro
