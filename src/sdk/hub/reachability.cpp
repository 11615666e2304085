#include "sdk/hub/reachability.h"

#include <algorithm>

#include <ifaddrs.h>
#include <net/if.h>

namespace vantro {

Reachability Network::Current() const {
    if (forced) return *forced;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::Indirect;
    Reachability best = Reachability::None;
    for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
        if (!(one->ifa_flags & IFF_RUNNING)) continue;
        best = std::max(best, one->ifa_flags & IFF_BROADCAST ? Reachability::LocalArea : Reachability::Indirect);
    }
    freeifaddrs(interfaces);
    return best;
}

}  // namespace vantro
