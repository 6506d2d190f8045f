/*
 * Runs each reachability override through SdkUtils and checks that the yes-or-no answer and the
 * word agree, with Carrier and LocalNetwork both counting as reachable.
 */
#include "services/utils/sdk_utils.h"

#include <gtest/gtest.h>

#include "platform/services/reachability.h"

namespace {

using platform::NetworkReachability;
using platform::Reachability;

TEST(SdkUtilsTest, ReachabilityAsAFlagAndAsAWord) {
    struct Case {
        NetworkReachability reachability;
        bool reachable;
        const char* word;
    };
    const Case cases[] = {
        {NetworkReachability::None, false, "NotConnect"},
        {NetworkReachability::Carrier, true, "Carrier"},
        {NetworkReachability::LocalNetwork, true, "Wifi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Reachability::SetOverride(c.reachability);
        EXPECT_EQ(SdkUtils::IsNetworkReachable(), c.reachable);
        EXPECT_EQ(SdkUtils::GetInternetString(), c.word);
    }
    // The override outlasts the loop, so it is cleared here; otherwise LocalNetwork would still be
    // set afterwards.
    Reachability::SetOverride(std::nullopt);
}

}  // namespace
