/*
 * Converts Unix time stamps to local date and time and fetches the time service's answer as raw
 * text. GetNetTime is a routine: it sends one request, yields until the HTTP callback has filled a
 * shared NetTimeAnswer, then reports through pResult. Address and timeout are process-wide
 * settings copied into the request, so changing them leaves a request under way untouched.
 */
#include "framework/quarn_engine/ultis/time_extension.h"

#include <memory>
#include <mutex>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/net/http_client.h"

namespace QuarnEngine::Ultis {
namespace {

// Built on the first call, so code running during static initialisation can already read or set
// it.
std::string& timeServiceAddress() {
    static std::string address = "https://time.cardgame.invalid";
    return address;
}
double netTimeTimeout = 5.0;

// Written by the HTTP client's thread, read by the routine on the main thread.
struct NetTimeAnswer {
    std::mutex mutex;
    bool done = false;
    platform::net::HttpResult result;
};

}  // namespace

void TimeExtension::SetTimeServiceAddress(std::string address) { timeServiceAddress() = std::move(address); }
const std::string& TimeExtension::TimeServiceAddress() { return timeServiceAddress(); }
// Zero, negative and NaN values all fail the comparison and restore the 5 s default.
void TimeExtension::SetNetTimeTimeout(double seconds) { netTimeTimeout = seconds > 0 ? seconds : 5.0; }
double TimeExtension::NetTimeTimeout() { return netTimeTimeout; }

platform::Routine TimeExtension::GetNetTime(std::function<void(std::string result, std::string error)> pResult) {
    const std::string address = timeServiceAddress();
    platform::Log::Info("TimeExtension: time service " + address);
    platform::net::HttpRequest request;
    request.url = address + "/TimeAPI/GetCurrentTime";
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = netTimeTimeout;
    request.maxBodyBytes = 64 * 1024;
    // Shared with the HTTP callback, so a late answer still has somewhere to go when the routine
    // is already gone.
    auto answer = std::make_shared<NetTimeAnswer>();
    platform::net::HttpClient::Current().Send(std::move(request), [answer](platform::net::HttpResult result) {
        std::lock_guard lock(answer->mutex);
        // Stored before done is set and under the same lock, so a reader that sees done also sees
        // the complete result.
        answer->result = std::move(result);
        answer->done = true;
    });
    platform::WaitUntil arrived{[answer] {
        std::lock_guard lock(answer->mutex);
        return answer->done;
    }};
    co_yield std::move(arrived);
    platform::net::HttpResult result;
    {
        std::lock_guard lock(answer->mutex);
        result = std::move(answer->result);
    }
    // Without a callback the request is still sent and awaited; only the report is skipped.
    if (!pResult) co_return;
    if (result.succeeded())
        pResult(std::move(result.body), "");
    else
        pResult("", result.FailureText());
}

platform::DateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp, const platform::Clock& clock) {
    // The epoch must be marked UTC, as ToLocal then shifts it: 86400.0 is 1970-01-02 00:00 UTC
    // before that shift.
    const platform::DateTime epoch(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc);
    return clock.ToLocal(epoch.AddSeconds(unixTimeStamp));
}

platform::DateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp) {
    return UnixTimeStampToDateTime(unixTimeStamp, platform::Engine::Current().Clock());
}

}  // namespace QuarnEngine::Ultis
