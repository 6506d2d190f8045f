#pragma once
// KitHttp: the services kit's road to the platform's HTTP client. The client finishes a request
// on its own thread; KitHttp hands the result to the main thread through MainThreadExecutor, bound
// to the object that asked, so a result that arrives after that object is gone is dropped.
//
//   KitHttp::Send(request, platform::Ref<platform::Object>(this), [this](HttpResult r) { ... });

#include <functional>

#include "platform/net/http_client.h"
#include "platform/object.h"

class KitHttp {
public:
    using Completion = std::function<void(platform::net::HttpResult)>;

    // Main thread. `done` runs on the main thread, at a frame's executor drain after the answer,
    // unless `target` is gone by then.
    static void Send(platform::net::HttpRequest request, platform::Ref<platform::Object> target, Completion done);
};
