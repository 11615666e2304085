// What the run that holds a data folder and a start that hands it a link share: the socket between them, in the data
// folder, and the one byte that answers a link.
#pragma once

#include <string>
#include <utility>

#include <sys/un.h>

namespace vantro {

inline constexpr char linkSocketName[] = "link.socket";

// Whatever the run answers, the sender says it in a line of its own.
enum class LinkAnswer : char {
    Taken = '1',
    TooMany = '0',
    NoGifts = 'g',  // The run's scene can never show one.
    TooLong = 'l',
};

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.Release()) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// For use in the socket's address; raises an `Error` if the folder cannot be opened.
Descriptor OpenFolder(const std::string& dataFolder);

// The socket's address through the folder that is open as `folder`, which keeps it short, however long the path to the
// folder is: an address holds 107 bytes at most.
sockaddr_un LinkSocketAddress(const Descriptor& folder);

// Raises an `Error` if it cannot be made.
Descriptor NewSocket(int flags = 0);

}  // namespace vantro
