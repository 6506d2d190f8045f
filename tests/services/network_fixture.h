#pragma once
// NetworkFixture: the kit fixture with a loopback HTTP server of the test's own, the device
// reporting a network, and a bounded wait that steps frames until the kit's answers arrive.

#include <chrono>
#include <functional>

#include "platform/services/reachability.h"
#include "support/loopback_http_server.h"
#include "kit_fixture.h"

class NetworkFixture : public KitFixture {
protected:
    using Reply = testing_support::LoopbackHttpServer::Reply;

    NetworkFixture() { platform::Reachability::SetOverride(platform::NetworkReachability::LocalNetwork); }
    ~NetworkFixture() override { platform::Reachability::SetOverride(std::nullopt); }

    // Steps 1/60 s frames until `done` holds; fails the test after 5 s of real time (answers from
    // the loopback server come in milliseconds; time-outs in tests are 200 ms).
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "no answer within " << limit.count() << " ms";
                return false;
            }
            Frame();
        }
        return true;
    }

    testing_support::LoopbackHttpServer server_;
};
