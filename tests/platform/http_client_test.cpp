// The libcurl HTTP client against a loopback server that this test starts: bodies, HEAD, HTTP
// errors, delays, hangs (the time-out), oversized answers (the size cap), redirects and refused
// addresses. Every wait is bounded; no other network is used.

#include "platform/net/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "support/loopback_http_server.h"

namespace platform::net {
namespace {

using testing_support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

// Gives each test its own server and client, and turns the client's callback into a plain return
// value, so that a test reads as request, then result.
class HttpClientTest : public ::testing::Test {
protected:
    // Sends and waits (at most 5 s) for the completion.
    HttpResult Fetch(HttpRequest request) {
        // The callback shares ownership of the promise, so a completion that comes after Fetch has
        // given up still finds it alive.
        auto promise = std::make_shared<std::promise<HttpResult>>();
        auto future = promise->get_future();
        client.Send(std::move(request), [promise](HttpResult r) { promise->set_value(std::move(r)); });
        // This blocks the test's thread, so the completion has to come from inside Send or from
        // another thread.
        if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Records the failure without leaving the function, so a default result still has to
            // be returned.
            ADD_FAILURE() << "no completion within 5 s";
            return {};
        }
        return future.get();
    }
    // The default time-out stays below the 5 s that Fetch waits, so a stuck request is reported by
    // the client first. A test that raises it should keep that order.
    HttpRequest Get(const std::string& path, double timeout = 2.0) {
        HttpRequest request;
        request.url = server.Url(path);
        request.timeoutSeconds = timeout;
        return request;
    }

    // Members are destroyed in reverse order, so the client goes first, while the server is still
    // there.
    LoopbackHttpServer server;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, AnswersComeWithStatusBodyAndType) {
    server.Route("/list.json", Reply::Answer(200, R"([{"name":"A"}])", "application/json"));
    server.Route("/missing", Reply::Answer(404, "nope"));
    server.Route("/slow", Reply::Answer(200, "late").Delayed(50));
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool succeeded;
    } cases[] = {
        {"/list.json", 200, R"([{"name":"A"}])", true},
        {"/missing", 404, "nope", false},  // an HTTP error is an answer; the caller decides
        {"/slow", 200, "late", true},      // a delay inside the time-out
        {"/unrouted", 404, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpResult r = Fetch(Get(c.path));
        // The outcome says whether an answer came, succeeded() whether its status is a good one: a
        // 404 is Ok here and still not succeeded.
        EXPECT_EQ(r.outcome, HttpResult::Outcome::Ok) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.succeeded(), c.succeeded);
    }
    EXPECT_EQ(Fetch(Get("/list.json")).contentType, "application/json");
    EXPECT_EQ(Fetch(Get("/missing")).FailureText(), "HTTP 404");
}

TEST_F(HttpClientTest, HeadAsksWithoutABody) {
    server.Route("/generate_204", Reply::Answer(204));
    HttpRequest request = Get("/generate_204");
    request.method = HttpMethod::Head;
    HttpResult r = Fetch(request);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 204);
    // Asks the server what it received, since a GET answered with 204 would have no body either
    // and would look the same to the client.
    EXPECT_EQ(server.LastMethod("/generate_204"), "HEAD");
}

TEST_F(HttpClientTest, AHungServerEndsInATimeOut) {
    server.Route("/hang", Reply::Hang());
    const auto start = std::chrono::steady_clock::now();
    HttpResult r = Fetch(Get("/hang", 0.2));
    EXPECT_EQ(r.outcome, HttpResult::Outcome::TimedOut);
    // The error names the limit in milliseconds: 0.2 s becomes 200 ms.
    EXPECT_NE(r.error.find("200 ms"), std::string::npos) << r.error;
    // Far looser than 0.2 s to allow for a slow machine, yet below the 5 s after which Fetch gives
    // up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(HttpClientTest, AnswersAboveTheCapAreRefused) {
    const std::string big(64 * 1024, 'x');
    server.Route("/big", Reply::Answer(200, big));
    // With no length announced, the client can notice the excess only while the body arrives, so
    // this covers a different check than "/big".
    server.Route("/big-unannounced", Reply::Answer(200, big).WithoutLength());
    server.Route("/small", Reply::Answer(200, std::string(1024, 'y')));
    for (const char* path : {"/big", "/big-unannounced"}) {
        SCOPED_TRACE(path);
        HttpRequest request = Get(path);
        request.maxBodyBytes = 16 * 1024;
        HttpResult r = Fetch(request);
        EXPECT_EQ(r.outcome, HttpResult::Outcome::TooLarge) << r.error;
        // What had arrived before the cap was hit is dropped, so a caller never sees part of an
        // answer.
        EXPECT_TRUE(r.body.empty());
    }
    // The same cap lets 1024 bytes through, so it is the size that is refused above and not the
    // presence of a cap.
    HttpRequest request = Get("/small");
    request.maxBodyBytes = 16 * 1024;
    EXPECT_EQ(Fetch(request).body.size(), 1024u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedAFewTimesOverHttpOnly) {
    server.Route("/target", Reply::Answer(200, "here"));
    server.Redirect("/one", server.Url("/target"));
    // Points to itself, so only the limit on redirects can end it.
    server.Redirect("/loop", server.Url("/loop"));
    server.Redirect("/to-file", "file:///etc/passwd");
    HttpResult followed = Fetch(Get("/one"));
    EXPECT_EQ(followed.body, "here");
    EXPECT_EQ(Fetch(Get("/loop")).outcome, HttpResult::Outcome::Failed);  // too many redirects
    // The first request and at most three followed redirects.
    EXPECT_LE(server.RequestCount("/loop"), 4);
    HttpResult file = Fetch(Get("/to-file"));
    // The target of a redirect is held to the same rule as the first address; BadUrl tells this
    // apart from a transfer that failed.
    EXPECT_EQ(file.outcome, HttpResult::Outcome::BadUrl) << file.error;
    HttpRequest noRedirects = Get("/one");
    // With no redirects allowed, the 302 itself comes back as the answer instead of an error.
    noRedirects.maxRedirects = 0;
    EXPECT_EQ(Fetch(noRedirects).status, 302);
}

TEST_F(HttpClientTest, AddressesOtherThanHttpAreRefusedWithoutARequest) {
    struct Case {
        std::string url;
        bool httpsOnly;
    } cases[] = {
        {"", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///path", false},
        {"http://127.0.0.1/a b", false},
        {server.Url("/x"), true},  // http where only https may go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.url = c.url;
        request.httpsOnly = c.httpsOnly;
        EXPECT_EQ(Fetch(request).outcome, HttpResult::Outcome::BadUrl);
    }
    // The refusal comes before anything is sent: the one address that leads to this server never
    // reached it.
    EXPECT_EQ(server.RequestCount("/x"), 0);
    // The scheme is compared without regard to case.
    EXPECT_TRUE(HttpClient::IsAllowedUrl("HTTPS://example.org/a?b=c"));
}

TEST_F(HttpClientTest, NoServerIsAFailedRequest) {
    // Taken while the server still runs, so the address is a real one that nobody answers after
    // Stop.
    const std::string url = server.Url("/x");
    server.Stop();
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = 1;
    HttpResult r = Fetch(request);
    EXPECT_EQ(r.outcome, HttpResult::Outcome::Failed);
    EXPECT_FALSE(r.error.empty());
}

}  // namespace
}  // namespace platform::net
