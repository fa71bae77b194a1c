// Whether the machine can reach the internet, judged from its network interfaces.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    // Holds an IPv4 or IPv6 address.
    bool addressed = false;
};

// A desktop has no carrier network: any addressed, running, non-loopback interface counts as a
// local area network. It says nothing about whether a given host answers.
class Reachability {
public:
    static NetworkReachability Current();
    static NetworkReachability FromInterfaces(const std::vector<NetworkInterface>& interfaces);
    static std::vector<NetworkInterface> Interfaces();
};

}  // namespace engine
