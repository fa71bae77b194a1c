// Only a running, addressed interface other than loopback makes the internet reachable.
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

using engine::NetworkInterface;
using engine::NetworkReachability;
using engine::Reachability;

// Feeds hand-made interface lists to the pure decision function, so its outcomes do not depend on
// the machine's network. Each unusable entry lacks one condition, and one usable entry is enough
// wherever it stands in the list. A separate test queries the real system.
TEST(Reachability, FromInterfaces) {
    // The flags after the name are up, loopback and addressed, in that order.
    const NetworkInterface loopback{"lo", true, true, true};
    const NetworkInterface wired{"eth0", true, false, true};
    const NetworkInterface down{"wlan0", false, false, true};
    const NetworkInterface unaddressed{"eth1", true, false, false};
    const struct {
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    } cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{loopback}, NetworkReachability::NotReachable},
        {{loopback, down, unaddressed}, NetworkReachability::NotReachable},
        {{loopback, wired}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{down, wired}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interfaces.size());
        EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected);
    }
}

TEST(Reachability, ListsTheLoopbackInterface) {
    const auto interfaces = Reachability::Interfaces();
    const bool hasLoopback = std::any_of(interfaces.begin(), interfaces.end(),
                                         [](const NetworkInterface& i) { return i.loopback && i.up && i.addressed; });
    // Other interfaces differ between machines, so only a running, addressed loopback is required;
    // a host without one fails here.
    EXPECT_TRUE(hasLoopback);
}
