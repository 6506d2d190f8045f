#include "platform/net/http_client.h"

#include <cctype>
#include <mutex>

#include "platform/net/curl_http_client.h"

namespace platform::net {
namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<HttpClient>& Installed() {
    static std::shared_ptr<HttpClient> installed;
    return installed;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string HttpResult::FailureText() const {
    if (!ok()) return error;
    return "HTTP " + std::to_string(status);
}

HttpClient& HttpClient::Current() {
    std::lock_guard lock(CurrentMutex());
    if (Installed()) return *Installed();
    // Made once and never destroyed: its worker may still finish a transfer while the process
    // ends, and must not call into statics that are already gone.
    static HttpClient* process = new CurlHttpClient();
    return *process;
}

void HttpClient::SetCurrent(std::shared_ptr<HttpClient> client) {
    std::lock_guard lock(CurrentMutex());
    Installed() = std::move(client);
}

bool HttpClient::IsAllowedUrl(std::string_view url, bool httpsOnly) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (!httpsOnly && StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size()) return false;
    const char first = url[rest];
    if (first == '/' || first == '?' || first == '#' || first == '@') return false;
    // No blanks or control characters anywhere.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace platform::net
