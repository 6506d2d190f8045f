/*
 * Checks how a list of network interfaces is reduced to one reachability answer, and how an
 * override replaces that answer. The rule is fed hand-made lists, so its cases do not depend on
 * the machine; the last check alone reads the real interfaces. The override is static state, so a
 * test that sets it has to clear it again.
 */
#include "platform/services/reachability.h"

#include <gtest/gtest.h>

namespace {

using platform::NetworkReachability;
using platform::Reachability;
using Info = Reachability::InterfaceInfo;

TEST(ReachabilityTest, OnlyAnUpRunningNonLoopbackInterfaceWithAnAddressCountsAsLocalNetwork) {
    struct Case {
        const char* label;
        std::vector<Info> interfaces;
        NetworkReachability expected;
    };
    // The flags after the name are up, running, loopback and has an internet address, in that
    // order. Each rejected interface below breaks at least one condition.
    const Info loopback{"lo", true, true, true, true};
    const Info ethernet{"eth0", true, true, false, true};
    const Info down{"eth1", false, false, false, true};
    const Info upNotRunning{"wlan0", true, false, false, true};
    const Info linkLayerOnly{"eth2", true, true, false, false};
    const Case cases[] = {
        {"nothing listed", {}, NetworkReachability::None},
        {"loopback only", {loopback}, NetworkReachability::None},
        {"interface down", {loopback, down}, NetworkReachability::None},
        {"up but no carrier", {upNotRunning}, NetworkReachability::None},
        {"no internet address", {linkLayerOnly}, NetworkReachability::None},
        {"cable up", {loopback, ethernet}, NetworkReachability::LocalNetwork},
        {"one good among bad", {down, linkLayerOnly, ethernet}, NetworkReachability::LocalNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected);
    }
}

TEST(ReachabilityTest, OverridePinsTheAnswerUntilCleared) {
    for (NetworkReachability value :
         {NetworkReachability::None, NetworkReachability::Carrier, NetworkReachability::LocalNetwork}) {
        Reachability::SetOverride(value);
        EXPECT_EQ(Reachability::Current(), value);
    }
    // Without this, the last pinned value would leak into later tests in the same process.
    Reachability::SetOverride(std::nullopt);
    // Back to the machine's interfaces: whatever they say, it is the rule applied to them.
    EXPECT_EQ(Reachability::Current(), Reachability::FromInterfaces(Reachability::ListInterfaces()));
}

} // namespace
