#pragma once
// RemoteConfigService: the remote configuration service (defaults, fetch, activate, values by
// key) as this platform provides it: a stand-in that tests steer. Nothing leaves the machine:
// the "server side" is a table of remote values a test sets.
//
// SetDefaults, Fetch and Activate answer on the service's own thread, as on the device, each
// exactly once (or never, when a test makes the fetch never answer). A fetch takes a snapshot
// of the remote table (or fails, as offline); Activate makes the last fetched snapshot the live
// values. GetValue answers a key from the live values, else from the defaults (as text), else
// with the empty text; a remote value may be null. Answers wait for AdvanceTime when a test
// sets a delay; WaitIdle blocks until every delivered answer has run.
//
//   platform::RemoteConfigService remote;
//   remote.SetRemoteValues({{"ad_inters_step", "3"}});
//   remote.Fetch(0, [] { ... });          // later, on the service's thread
//
// Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/internal/service_worker.h"

namespace platform {

class RemoteConfigService {
public:
    using DefaultValue = std::variant<std::string, std::int64_t, double, bool>;
    using Defaults = std::vector<std::pair<std::string, DefaultValue>>;
    enum class FetchStatus { Success, Failure, Pending };
    struct FetchInfo {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
    };
    // The status's name ("Success", "Failure", "Pending").
    static const char* ToString(FetchStatus status);
    // A default as the service answers it: texts as they are, integers in decimal, reals in
    // their shortest round-trip form, booleans as "true" / "false".
    static std::string DefaultText(const DefaultValue& value);

    RemoteConfigService();
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // --- The service -----------------------------------------------------------------------
    // Replaces the defaults; `onDone` runs on the service's thread.
    void SetDefaults(Defaults defaults, std::function<void()> onDone);
    // Fetches the remote values (older cached ones than `cacheAgeSeconds` are not reused);
    // `onDone` runs on the service's thread when the fetch has ended, well or not.
    void Fetch(double cacheAgeSeconds, std::function<void()> onDone);
    // What the last fetch did; empty when the service cannot tell.
    std::optional<FetchInfo> Info() const;
    // Makes the last fetched values live; `onDone` gets whether anything was activated.
    void Activate(std::function<void(bool)> onDone);
    // The live value, else the default as text, else the empty text; empty optional: null.
    std::optional<std::string> GetValue(std::string_view key) const;
    // Every key the service knows (live values, then defaults not among them) with its value.
    std::vector<std::pair<std::string, std::optional<std::string>>> AllValues() const;

    // --- Controls ----------------------------------------------------------------------------
    // The values a fetch brings (empty optional: a null value).
    void SetRemoteValues(std::map<std::string, std::optional<std::string>> values);
    // While set, fetches fail (as offline) and activation brings nothing new.
    void SetFetchFails(bool fails);
    // Fetches answer after `seconds` of AdvanceTime (0: at once; empty: never).
    void SetFetchDelay(std::optional<double> seconds);
    // While set, Info() is empty.
    void SetInfoMissing(bool missing);
    // While set, activation fails (reports false and keeps the live values).
    void SetActivateFails(bool fails);
    void AdvanceTime(double seconds);
    void WaitIdle();
    void Shutdown();

    // --- What it got ---------------------------------------------------------------------------
    int FetchCount() const;
    std::optional<double> LastCacheAge() const;
    Defaults DefaultsGiven() const;
    int ActivateCount() const;

private:
    using Table = std::map<std::string, std::optional<std::string>>;

    mutable std::mutex mutex_;
    Defaults defaults_;
    Table remote_;
    std::optional<Table> fetched_;
    Table live_;
    FetchStatus lastStatus_ = FetchStatus::Pending;
    bool fetchFails_ = false;
    std::optional<double> fetchDelay_ = 0.0;
    bool infoMissing_ = false;
    bool activateFails_ = false;
    int fetchCount_ = 0;
    int activateCount_ = 0;
    std::optional<double> lastCacheAge_;
    internal::ServiceWorker worker_{"remote configuration service"};
};

} // namespace platform
