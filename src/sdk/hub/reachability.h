// Whether the device has a way off itself. It says nothing of any server: only a request finds that out.
#pragma once

#include <optional>

namespace vantro {

enum class Reachability {
    None,      // Nothing but the loopback interface: a server on this very machine is no network.
    Indirect,  // No local network, but a link without broadcast to try: a carrier, or a tunnel.
    LocalArea,
};

struct Network {
    std::optional<Reachability> forced;  // In place of what the machine's interfaces say.

    Reachability Current() const;
};

}  // namespace vantro
