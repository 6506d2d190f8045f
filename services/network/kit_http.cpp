/*
 * Wraps the callback twice: the client's completion only stores the result and queues a
 * main-thread task, and that task calls the callback if there is one.
 */
#include "services/network/kit_http.h"

#include <memory>

#include "services/core/main_thread_executor.h"

void KitHttp::Send(platform::net::HttpRequest request, platform::Ref<platform::Object> target, Completion done) {
    auto shared = std::make_shared<Completion>(std::move(done));
    platform::net::HttpClient::Current().Send(std::move(request), [target, shared](platform::net::HttpResult result) {
        auto moved = std::make_shared<platform::net::HttpResult>(std::move(result));
        MainThreadExecutor::Execute(target, [shared, moved] {
            if (*shared) (*shared)(std::move(*moved));
        });
    });
}
