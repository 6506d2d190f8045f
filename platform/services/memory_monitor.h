#pragma once
// MemoryMonitor: the device's low-memory notification and the engine's release of assets that
// nothing references any more, as this platform provides them.
//
// This platform has no memory pressure of its own: the window layer (or a test) raises the
// notification with RaiseLowMemory, and UnloadUnusedAssets only counts the requests, as there
// is no asset cache to trim. Subscribers are called on the thread that raises, in subscription
// order. Main thread only.
//
//   auto token = platform::MemoryMonitor::Subscribe([] { OnLowMemory(); });
//   platform::MemoryMonitor::Unsubscribe(token);

#include <cstdint>
#include <functional>

namespace platform {

class MemoryMonitor {
public:
    using Token = std::uint64_t;  // 0 is never a valid token

    // Adds a listener of the low-memory notification; an empty one is not added (token 0).
    static Token Subscribe(std::function<void()> listener);
    static void Unsubscribe(Token token);
    // The device reports that memory runs low.
    static void RaiseLowMemory();

    // Asks the engine to release assets that nothing references any more.
    static void UnloadUnusedAssets();
    // Requests so far (for tests).
    static int UnloadRequestCount();
    // Drops every listener and the request count.
    static void Reset();
};

} // namespace platform
