// Reads the interfaces through getifaddrs.
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

namespace engine {

// The network state comes from two separable steps: one collects the machine's interfaces from the
// operating system, the other judges a given list without touching the system. The list holds one
// entry per interface name, and a single entry that is up, addressed and not loopback is enough.
// An empty list, which is also what a failed query yields, means not reachable.
NetworkReachability Reachability::Current() { return FromInterfaces(Interfaces()); }

NetworkReachability Reachability::FromInterfaces(const std::vector<NetworkInterface>& interfaces) {
    const bool reachable = std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.up && !i.loopback && i.addressed;
    });
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> Reachability::Interfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    // Frees the whole list on every way out, including an exception from the vector or a string;
    // entry names are therefore copied before that.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);

    // getifaddrs lists an interface once per address family; merge them by name.
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                  [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
        if (found == interfaces.end()) {
            interfaces.push_back({entry->ifa_name});
            // push_back may have moved the elements, so the iterator from the search can't be
            // reused.
            found = std::prev(interfaces.end());
        }
        const unsigned flags = entry->ifa_flags;
        // Up alone is only the administrator's switch; running means the link is there.
        found->up = (flags & IFF_UP) && (flags & IFF_RUNNING);
        found->loopback = flags & IFF_LOOPBACK;
        // ifa_addr may be null for an interface without an address. Other families leave addressed
        // as it is, so an earlier IPv4 or IPv6 entry still counts.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (family == AF_INET || family == AF_INET6) found->addressed = true;
    }
    return interfaces;
}

}  // namespace engine
