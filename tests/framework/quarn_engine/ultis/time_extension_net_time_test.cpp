// TimeExtension::GetNetTime against a loopback time service: an answer, an HTTP error, a
// time-out, and a host that stops the routine early.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "framework/quarn_engine/ultis/time_extension.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "support/loopback_http_server.h"

namespace {

using QuarnEngine::Ultis::TimeExtension;
using Reply = testing_support::LoopbackHttpServer::Reply;

class Host : public platform::Component {};

class NetTimeTest : public ::testing::Test {
protected:
    // The server and the engine are members, so both exist before this body uses them. The address
    // and the time-out are static settings, and the short 0.2 s keeps the hanging case quick.
    NetTimeTest() {
        TimeExtension::SetTimeServiceAddress(server.Url(""));
        TimeExtension::SetNetTimeTimeout(0.2);
        host = platform::GameObject::Create("Host")->AddComponent<Host>();
    }
    // Static settings outlive the fixture, so they are set away from this test's server, which is
    // about to go.
    ~NetTimeTest() override {
        TimeExtension::SetTimeServiceAddress("https://time.cardgame.invalid");
        TimeExtension::SetNetTimeTimeout(5);
    }
    // Starts the routine and steps frames (at most 5 s of real time) until it reports.
    std::optional<std::pair<std::string, std::string>> Ask() {
        std::optional<std::pair<std::string, std::string>> got;
        host->StartRoutine(TimeExtension::GetNetTime([&got](std::string r, std::string e) { got.emplace(r, e); }));
        // The reply arrives over a real connection, so the limit is measured on the real clock;
        // the 1/60 s given to Step is only the engine's own frame time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!got && std::chrono::steady_clock::now() < until) engine.Step(1.0 / 60);
        return got;
    }

    // Declared before the engine and so destroyed after it: the server is still there while the
    // engine shuts down.
    testing_support::LoopbackHttpServer server;
    platform::Engine engine;
    Host* host = nullptr;
};

TEST_F(NetTimeTest, TheBodyOrTheErrorReachesTheCaller) {
    server.Route("/TimeAPI/GetCurrentTime", Reply::Answer(200, R"({"now":"2026-12-27T21:00:00Z"})", "application/json"));
    auto answer = Ask();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, R"({"now":"2026-12-27T21:00:00Z"})");  // handed over unparsed
    EXPECT_EQ(answer->second, "");
    EXPECT_EQ(server.LastMethod("/TimeAPI/GetCurrentTime"), "GET");

    // Setting the path again replaces the earlier answer. The body "down" is not passed on; the
    // caller gets an empty result and the status as the error.
    server.Route("/TimeAPI/GetCurrentTime", Reply::Answer(500, "down"));
    answer = Ask();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, "");
    EXPECT_EQ(answer->second, "HTTP 500");
}

TEST_F(NetTimeTest, AHungServiceEndsInTheTimeOutsError) {
    server.Route("/TimeAPI/GetCurrentTime", Reply::Hang());
    auto answer = Ask();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, "");
    // The 0.2 s set in the constructor shows up in the message as milliseconds. Only that part is
    // checked, so the rest of the wording is free to change.
    EXPECT_NE(answer->second.find("200 ms"), std::string::npos) << answer->second;
}

TEST_F(NetTimeTest, AStoppedRoutineCallsNothing) {
    // The delay keeps the answer from being ready before the routine is stopped.
    server.Route("/TimeAPI/GetCurrentTime", Reply::Answer(200, "late").Delayed(50));
    bool called = false;
    host->StartRoutine(TimeExtension::GetNetTime([&called](std::string, std::string) { called = true; }));
    host->StopAllRoutines();
    // 300 ms is longer than both the 50 ms delay and the 200 ms time-out, so a callback from
    // either would have come by then.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) engine.Step(1.0 / 60);
    EXPECT_FALSE(called);
}

}  // namespace
