#include "app/link_inbox.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "activities/slime_games/gift_link.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace vantro {
namespace {

constexpr char socketName[] = "link.socket";
constexpr mode_t ownerOnly = 0600;
// Senders at once; one more waits in the queue of the socket until a place is free.
constexpr int mostSenders = 4;
// A sender gives up on a run that neither reads nor answers.
constexpr int senderPatienceSeconds = 30;
constexpr char taken = '1', refused = '0';

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.Release()) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    throw Error("Cannot {} {}: {}", action, path, std::strerror(errno));
}

// The socket's address through the folder that is open as `folder`, which keeps it short, however long the path to the
// folder is: an address holds 107 bytes at most.
sockaddr_un AddressIn(int folder) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    fmt::format_to_n(address.sun_path, sizeof(address.sun_path) - 1, "/proc/self/fd/{}/{}", folder, socketName);
    return address;
}

Descriptor OpenFolder(const std::string& dataFolder) {
    Descriptor folder(open(dataFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) Fail("open", dataFolder);
    return folder;
}

Descriptor NewSocket(int flags = 0) {
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
    if (socket.Get() < 0) throw Error("Cannot make a socket: {}", std::strerror(errno));
    return socket;
}

bool SentByOwner(int socket) {
    ucred sender{};
    socklen_t size = sizeof(sender);
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &sender, &size) == 0 && sender.uid == geteuid();
}

void WriteAll(int socket, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail("send the link to", path);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

bool IsDataFolderHeld(const std::string& dataFolder) {
    const Descriptor folder(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) return false;
    // Taken and given back at once: only a lock that another run holds refuses it.
    return flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void HandLinkToRunningToy(const std::string& dataFolder, const std::string& link) {
    const std::string path = dataFolder + "/" + socketName;
    const Descriptor folder = OpenFolder(dataFolder);
    const Descriptor socket = NewSocket();
    const timeval patience{.tv_sec = senderPatienceSeconds, .tv_usec = 0};
    setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    const sockaddr_un address = AddressIn(folder.Get());
    if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Fail("reach the running toy through", path);
    }
    WriteAll(socket.Get(), link, path);
    shutdown(socket.Get(), SHUT_WR);
    char answer = refused;
    if (recv(socket.Get(), &answer, 1, 0) != 1 || answer != taken) {
        throw Error("The toy that runs on {} did not take the link: it has too many waiting, or is busy", dataFolder);
    }
}

LinkInbox::LinkInbox(const std::string& dataFolder, Take take)
    : path_(dataFolder + "/" + socketName), take_(std::move(take)) {
    const Descriptor folder = OpenFolder(dataFolder);
    Descriptor listener = NewSocket(SOCK_NONBLOCK);
    const sockaddr_un address = AddressIn(folder.Get());
    // One that a run left behind, which no run listens to: this run holds the folder.
    unlink(path_.c_str());
    if (bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) Fail("make", path_);
    // Before it listens, so that no other user can ever connect.
    if (chmod(path_.c_str(), ownerOnly) != 0 || listen(listener.Get(), mostSenders) != 0) {
        const int code = errno;
        unlink(path_.c_str());
        errno = code;
        Fail("listen on", path_);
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
            senders_.push_back({socket, {}});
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
        if (count < 0) return errno == EAGAIN || errno == EINTR;
        if (count == 0) break;
        sender.link.append(piece.data(), static_cast<size_t>(count));
        if (sender.link.size() > GiftLink::longestAddress) {
            LogWarning("A gift link handed over was refused: it is longer than {} bytes", GiftLink::longestAddress);
            Answer(sender, false);
            return false;
        }
    }
    Answer(sender, take_(std::move(sender.link)));
    return false;
}

void LinkInbox::Answer(const Sender& sender, bool wasTaken) {
    const char answer = wasTaken ? taken : refused;
    send(sender.socket, &answer, 1, MSG_NOSIGNAL);
}

}  // namespace vantro
