#pragma once
// HttpClient: small HTTP requests (GET and HEAD) for the game's few outside resources: the
// connectivity probe, the network time and the download cache's texts and icons.
//
// Every request is bounded: a time-out for the whole exchange, a cap on the answer's size
// (refused before it is read past the cap), at most a few redirects, and only the http and https
// schemes (for the first address and every redirect; `httpsOnly` narrows it to https). TLS
// peers are verified. Each Send ends in exactly one call of its completion, on the client's
// own worker thread: callers hand it to the main thread (the services kit through its
// MainThreadExecutor) and keep the completion short. A request still running when the client
// is destroyed ends without a call.
//
//     platform::net::HttpRequest request;
//     request.url = "https://example.org/list.json";
//     request.timeoutSeconds = 5;
//     platform::net::HttpClient::Current().Send(request, [](platform::net::HttpResult r) { ... });
//
// Current() is the process's libcurl client unless a test installs another with SetCurrent.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

enum class HttpMethod { Get, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 30;                  // the whole exchange, connect included
    std::size_t maxBodyBytes = 4 * 1024 * 1024;  // a larger answer fails with TooLarge
    int maxRedirects = 3;
    bool httpsOnly = false;  // refuse http for the address and its redirects
};

struct HttpResult {
    enum class Outcome {
        Ok,        // an answer came (any HTTP status: check `status`)
        BadUrl,    // not an http(s) address (or not https when httpsOnly)
        TimedOut,  // no whole answer within the time-out
        TooLarge,  // the answer is larger than maxBodyBytes
        Failed,    // no answer: name lookup, connect, TLS, too many redirects...
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;  // the HTTP status of the last answer
    std::string body;
    std::string contentType;
    std::string error;  // one readable line when the outcome is not Ok

    bool ok() const { return outcome == Outcome::Ok; }
    // An answer with a 2xx status.
    bool succeeded() const { return ok() && status >= 200 && status < 300; }
    // Why a request did not succeed: the error, or "HTTP <status>".
    std::string FailureText() const;
};

class HttpClient {
public:
    using Completion = std::function<void(HttpResult)>;

    virtual ~HttpClient() = default;
    // Starts the request; `done` runs once with its result, on the client's worker thread (or at
    // once, on the caller's thread, for an address that is refused without a request).
    virtual void Send(HttpRequest request, Completion done) = 0;

    // The process's client: a CurlHttpClient made on first use, or the one installed.
    static HttpClient& Current();
    // Installs `client` (null: back to the libcurl client). Main thread, between requests.
    static void SetCurrent(std::shared_ptr<HttpClient> client);

    // Whether `url` is an absolute http or https address (https only when `httpsOnly`) with a host.
    static bool IsAllowedUrl(std::string_view url, bool httpsOnly = false);
};

}  // namespace platform::net
