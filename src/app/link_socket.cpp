/*
 * Makes the descriptors and the address that both ends of the link socket use. The address goes
 * through `/proc/self/fd`, so it holds only while the folder's descriptor stays open in this
 * process.
 */
#include "app/link_socket.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace vantro {

Descriptor::~Descriptor() {
    // Negative after `Release` or a move, when closing is up to the new owner.
    if (descriptor_ >= 0) close(descriptor_);
}

Descriptor OpenFolder(const std::string& dataFolder) {
    Descriptor folder(open(dataFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) throw Error("Cannot open {}: {}", dataFolder, std::strerror(errno));
    return folder;
}

sockaddr_un LinkSocketAddress(const Descriptor& folder) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // With the folder open as 7 this gives `/proc/self/fd/7/link.socket`, 27 characters; the byte
    // held back stays zero and ends the string.
    fmt::format_to_n(address.sun_path, sizeof(address.sun_path) - 1, "/proc/self/fd/{}/{}", folder.Get(),
                     linkSocketName);
    return address;
}

Descriptor NewSocket(int flags) {
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
    if (socket.Get() < 0) throw Error("Cannot make a socket: {}", std::strerror(errno));
    return socket;
}

}  // namespace vantro
