// Whether the device has a network. It says nothing of any server: only a request finds that out.
#pragma once

#include <optional>

namespace vantro {

enum class Reachability {
    None,
    Indirect,  // No local network, but something to try: a carrier, or a server on this very machine.
    LocalArea,
};

struct Network {
    std::optional<Reachability> forced;  // In place of what the machine's interfaces say.

    Reachability Current() const;
};

}  // namespace vantro
