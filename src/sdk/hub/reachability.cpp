#include "sdk/hub/reachability.h"

#include <algorithm>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace vantro {
namespace {

// An interface that is up and holds an address it can send from, and that leads somewhere other than this machine.
bool LeadsOffTheMachine(const ifaddrs& one) {
    const bool hasAddress = one.ifa_addr && (one.ifa_addr->sa_family == AF_INET || one.ifa_addr->sa_family == AF_INET6);
    const unsigned flags = one.ifa_flags;
    return hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

}  // namespace

Reachability Network::Current() const {
    if (forced) return *forced;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::Indirect;  // Unknown: let a request find out.
    Reachability best = Reachability::None;
    for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
        if (!LeadsOffTheMachine(*one)) continue;
        best = std::max(best, one->ifa_flags & IFF_BROADCAST ? Reachability::LocalArea : Reachability::Indirect);
    }
    freeifaddrs(interfaces);
    return best;
}

}  // namespace vantro
