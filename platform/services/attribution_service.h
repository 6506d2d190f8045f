#pragma once
// AttributionService: the install-attribution service (events with text values, ad revenue
// records, conversion callbacks) as this platform provides it: a stand-in that records what it
// got and that tests steer. Nothing leaves the machine.
//
// The caller configures it (developer key, app id, the receiver of its conversion callbacks),
// may switch on its reading of the consent strings the consent service stores, and then starts
// it. Events and revenue reach the service only once it has been started; earlier ones are
// counted as rejected. The service calls back on the calling thread (Deliver* controls), so the
// kit can use it from the main thread throughout.
//
// Thread-safe.

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/internal/recent_records.h"

namespace platform {

class AttributionService {
public:
    // The mediation kinds the service knows for ad revenue records.
    enum class MediationKind { GoogleAdMob, IronSource, ApplovinMax, Custom };

    // Receives the service's conversion callbacks (on the thread of the Deliver* call).
    class ConversionReceiver {
    public:
        virtual ~ConversionReceiver() = default;
        virtual void OnConversionDataSuccess(const std::string& data) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
    };

    using Values = std::vector<std::pair<std::string, std::string>>;
    struct RevenueRecord {
        std::string monetizationNetwork;
        MediationKind mediation = MediationKind::Custom;
        std::string currency;
        double revenue = 0;
    };
    struct Event {
        std::string name;
        Values values;
    };
    struct Revenue {
        RevenueRecord record;
        Values additional;
    };

    // --- The service -----------------------------------------------------------------------
    void SetDebug(bool debug);
    // `receiver` (may be null, not owned) gets the conversion callbacks from now on.
    void Configure(std::string_view devKey, std::string_view appId, ConversionReceiver* receiver);
    void SetConsentStringReading(bool enabled);
    void Start();
    bool IsStarted() const;
    void LogEvent(std::string_view name, Values values);
    void LogAdRevenue(RevenueRecord record, Values additional);
    // One line of the service's own log.
    void WriteLog(std::string_view line);

    // --- Controls: the service's conversion callbacks, delivered on this thread --------------
    void DeliverConversionData(const std::string& data);
    void DeliverConversionDataFailure(const std::string& error);
    void DeliverAppOpenAttribution(const std::string& data);
    void DeliverAppOpenAttributionFailure(const std::string& error);

    // --- What it got (the latest of each kind: internal::kEventLimit, of ad revenue kRevenueLimit)
    bool Debug() const;
    bool ConsentStringReading() const;
    std::string DevKey() const;
    std::string AppId() const;
    int StartCount() const;
    std::vector<Event> Events() const;
    std::vector<std::string> EventNames() const;
    std::vector<Revenue> Revenues() const;
    std::vector<std::string> ServiceLog() const;
    // Events and revenue sent before the start (a caller's fault).
    int RejectedCount() const;

private:
    ConversionReceiver* Receiver() const;

    mutable std::mutex mutex_;
    bool debug_ = false;
    bool consentStrings_ = false;
    bool started_ = false;
    int startCount_ = 0;
    int rejected_ = 0;
    std::string devKey_;
    std::string appId_;
    ConversionReceiver* receiver_ = nullptr;
    internal::RecentRecords<Event> events_;
    internal::RecentRecords<Revenue, internal::kRevenueLimit> revenues_;
    internal::RecentRecords<std::string> log_;
};

} // namespace platform
