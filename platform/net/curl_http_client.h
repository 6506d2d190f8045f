#pragma once
// CurlHttpClient: the HttpClient on libcurl. One worker thread runs every transfer of the client
// at once through one curl multi handle; Send only queues and wakes it. See http_client.h for the
// limits each request carries.

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/http_client.h"

namespace platform::net {

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    // Stops the worker; transfers still running end without their completion.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, Completion done) override;

private:
    struct Transfer;
    void Run();

    void* multi_ = nullptr;  // CURLM
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;  // guarded by mutex_
    bool stopping_ = false;                            // guarded by mutex_
    std::thread worker_;
};

}  // namespace platform::net
