/*
 * Answers from a pinned value if there is one, else from a fresh scan of the machine's interfaces.
 * The scan and the rule that judges it are separate steps, so the rule can be run on a made-up
 * list without a system call. The atomic override is the only state kept between calls; scan
 * results are not cached.
 */
#include "platform/services/reachability.h"

#include <atomic>
#include <vector>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {
namespace {

// -1 = no override, else the NetworkReachability value; atomic because any thread may ask.
std::atomic<int> g_override{-1};

} // namespace

NetworkReachability Reachability::Current() {
    int pinned = g_override.load(std::memory_order_acquire);
    // None is 0, so it can be pinned too; only -1 falls through to the scan.
    if (pinned >= 0) return static_cast<NetworkReachability>(pinned);
    auto interfaces = ListInterfaces();
    return FromInterfaces(interfaces);
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    g_override.store(value ? static_cast<int>(*value) : -1, std::memory_order_release);
}

NetworkReachability Reachability::FromInterfaces(std::span<const InterfaceInfo> interfaces) {
    for (const InterfaceInfo& item : interfaces) {
        if (item.up && item.running && !item.loopback && item.hasInternetAddress) {
            return NetworkReachability::LocalNetwork;
        }
    }
    return NetworkReachability::None;
}

std::vector<Reachability::InterfaceInfo> Reachability::ListInterfaces() {
    std::vector<InterfaceInfo> result;
    ifaddrs* list = nullptr;
    // A failed call leaves nothing to free, and the empty result makes Current() answer None.
    if (getifaddrs(&list) != 0) return result;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        InterfaceInfo info;
        info.name = entry->ifa_name != nullptr ? entry->ifa_name : "";
        info.up = (entry->ifa_flags & IFF_UP) != 0;
        info.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        info.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr may be null for an interface without an address; AF_UNSPEC then leaves
        // hasInternetAddress false.
        int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        info.hasInternetAddress = family == AF_INET || family == AF_INET6;
        result.push_back(std::move(info));
    }
    freeifaddrs(list);
    return result;
}

} // namespace platform
