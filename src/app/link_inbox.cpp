#include "app/link_inbox.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "activities/slime_games/gift_link.h"
#include "engine/base/clock.h"
#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace vantro {
namespace {

constexpr mode_t ownerOnly = 0600;
// Senders at once; more wait in the queue of the socket until a place is free.
constexpr int mostSenders = 4;
// A link of any length is sent in far less. One that trickles or never ends would else hold a place for good.
constexpr double senderPatienceSeconds = 5;

bool SentByOwner(int socket) {
    ucred sender{};
    socklen_t size = sizeof(sender);
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &sender, &size) == 0 && sender.uid == geteuid();
}

// False when the sender can no longer hear it, as one that has given up waiting.
bool Tell(int socket, LinkAnswer answer) {
    const char byte = static_cast<char>(answer);
    return send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
}

}  // namespace

LinkInbox::LinkInbox(const std::string& dataFolder, Answer answer, Take take)
    : path_(dataFolder + "/" + linkSocketName), answer_(std::move(answer)), take_(std::move(take)) {
    const Descriptor folder = OpenFolder(dataFolder);
    Descriptor listener = NewSocket(SOCK_NONBLOCK);
    const sockaddr_un address = LinkSocketAddress(folder);
    // One that a run left behind, which no run listens to: this run holds the folder.
    unlink(path_.c_str());
    // The socket's own mode is the one that its name is made with, so no other user can ever connect.
    if (fchmod(listener.Get(), ownerOnly) != 0 ||
        bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        throw Error("Cannot make {}: {}", path_, std::strerror(errno));
    }
    if (listen(listener.Get(), mostSenders) != 0) {
        const int code = errno;
        unlink(path_.c_str());
        throw Error("Cannot listen on {}: {}", path_, std::strerror(code));
    }
    listener_ = listener.Release();
}

LinkInbox::~LinkInbox() {
    for (const Sender& sender : senders_) close(sender.socket);
    close(listener_);
    unlink(path_.c_str());
}

void LinkInbox::Poll() {
    Accept();
    std::erase_if(senders_, [this](Sender& sender) {
        if (Read(sender)) return false;
        close(sender.socket);
        return true;
    });
}

void LinkInbox::Accept() {
    while (senders_.size() < mostSenders) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) return;
        if (SentByOwner(socket)) {
            senders_.push_back({socket, {}, Service<Clock>().Realtime() + senderPatienceSeconds});
        } else {
            LogWarning("A gift link from another user was refused");
            close(socket);
        }
    }
}

bool LinkInbox::Read(Sender& sender) {
    std::array<char, 1 << 16> piece{};
    for (;;) {
        const ssize_t count = recv(sender.socket, piece.data(), piece.size(), 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (Service<Clock>().Realtime() < sender.deadline) return true;
            LogWarning("A gift link handed over was dropped: its sender did not send it whole within {} s",
                       senderPatienceSeconds);
            return false;
        }
        if (count < 0) return false;
        if (count == 0) break;
        sender.link.append(piece.data(), static_cast<size_t>(count));
        if (sender.link.size() > GiftLink::longestAddress) {
            LogWarning("A gift link handed over was refused: it is longer than {} bytes", GiftLink::longestAddress);
            Tell(sender.socket, LinkAnswer::TooLong);
            return false;
        }
    }
    // A connection that says nothing is no gift.
    if (sender.link.empty()) return false;
    const LinkAnswer answer = answer_();
    if (Tell(sender.socket, answer) && answer == LinkAnswer::Taken) take_(std::move(sender.link));
    return false;
}

}  // namespace vantro
