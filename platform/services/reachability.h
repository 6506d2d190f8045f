#pragma once
// Reachability: how the device can reach the internet right now, as a platform service.
//
// On this platform there is no carrier data; a network interface that is up, running, not the
// loopback and holds an IPv4 or IPv6 address counts as a local network. Tests pin the answer
// with SetOverride so nothing depends on the machine's network. Safe to call from any thread.
//
//   if (platform::Reachability::Current() != platform::NetworkReachability::None) ...

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class NetworkReachability {
    None,          // no way to reach the internet
    Carrier,       // carrier data (mobile network)
    LocalNetwork,  // a local area network (Wi-Fi, cable)
};

class Reachability {
public:
    // One network interface address as the operating system lists it.
    struct InterfaceInfo {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
        bool hasInternetAddress = false; // an IPv4 or IPv6 address (not only a link-layer one)
    };

    // The override when one is set, else what the machine's interfaces say.
    static NetworkReachability Current();
    // Pins Current() to `value`; an empty value goes back to reading the interfaces.
    static void SetOverride(std::optional<NetworkReachability> value);
    // The answer for a given list of interface addresses (the rule behind Current()).
    static NetworkReachability FromInterfaces(std::span<const InterfaceInfo> interfaces);
    // The machine's interface addresses now; empty when they cannot be listed.
    static std::vector<InterfaceInfo> ListInterfaces();
};

} // namespace platform
