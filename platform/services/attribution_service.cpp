/*
 * Records events, ad revenue and log lines, and passes conversion callbacks to one configured
 * receiver. Start opens the gate for events and revenue, and nothing here closes it again.
 * Settings, log lines and the Deliver calls work before the start as well. One mutex guards all
 * the state, and readers get copies, so a result does not change as more is recorded.
 */
#include "platform/services/attribution_service.h"

namespace platform {

void AttributionService::SetDebug(bool debug) {
    std::lock_guard lock(mutex_);
    debug_ = debug;
}

void AttributionService::Configure(std::string_view devKey, std::string_view appId, ConversionReceiver* receiver) {
    std::lock_guard lock(mutex_);
    devKey_ = std::string(devKey);
    appId_ = std::string(appId);
    // Only the pointer is kept, so the receiver must outlive its use here. Configuring again
    // replaces it, and null turns the callbacks off.
    receiver_ = receiver;
}

void AttributionService::SetConsentStringReading(bool enabled) {
    std::lock_guard lock(mutex_);
    consentStrings_ = enabled;
}

void AttributionService::Start() {
    std::lock_guard lock(mutex_);
    started_ = true;
    // Counts every call, so starting twice gives 2 while the service simply stays started.
    ++startCount_;
}

bool AttributionService::IsStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void AttributionService::LogEvent(std::string_view name, Values values) {
    std::lock_guard lock(mutex_);
    if (!started_) {
        // Shared with LogAdRevenue: one event and one revenue record sent too early give a count
        // of 2, and neither is kept for after the start.
        ++rejected_;
        return;
    }
    events_.Add(Event{std::string(name), std::move(values)});
}

void AttributionService::LogAdRevenue(RevenueRecord record, Values additional) {
    std::lock_guard lock(mutex_);
    if (!started_) {
        ++rejected_;
        return;
    }
    revenues_.Add(Revenue{std::move(record), std::move(additional)});
}

void AttributionService::WriteLog(std::string_view line) {
    std::lock_guard lock(mutex_);
    log_.Add(std::string(line));
}

// Takes the lock just long enough to copy the pointer, which lets the Deliver methods call the
// receiver unlocked.
AttributionService::ConversionReceiver* AttributionService::Receiver() const {
    std::lock_guard lock(mutex_);
    return receiver_;
}

// The receiver runs without the lock: it may call back into the service.
void AttributionService::DeliverConversionData(const std::string& data) {
    // The pointer is read once, so a Configure on another thread cannot make it null between the
    // test and the call. Without a receiver the data is dropped, not held for a later one.
    if (auto* r = Receiver()) r->OnConversionDataSuccess(data);
}
void AttributionService::DeliverConversionDataFailure(const std::string& error) {
    if (auto* r = Receiver()) r->OnConversionDataFail(error);
}
void AttributionService::DeliverAppOpenAttribution(const std::string& data) {
    if (auto* r = Receiver()) r->OnAppOpenAttribution(data);
}
void AttributionService::DeliverAppOpenAttributionFailure(const std::string& error) {
    if (auto* r = Receiver()) r->OnAppOpenAttributionFailure(error);
}

bool AttributionService::Debug() const {
    std::lock_guard lock(mutex_);
    return debug_;
}
bool AttributionService::ConsentStringReading() const {
    std::lock_guard lock(mutex_);
    return consentStrings_;
}
std::string AttributionService::DevKey() const {
    std::lock_guard lock(mutex_);
    return devKey_;
}
std::string AttributionService::AppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}
int AttributionService::StartCount() const {
    std::lock_guard lock(mutex_);
    return startCount_;
}
std::vector<AttributionService::Event> AttributionService::Events() const {
    std::lock_guard lock(mutex_);
    return events_.Items();
}
std::vector<std::string> AttributionService::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    // Collects the names under the lock without copying each event's values, as Events would.
    events_.ForEach([&names](const Event& e) { names.push_back(e.name); });
    return names;
}
std::vector<AttributionService::Revenue> AttributionService::Revenues() const {
    std::lock_guard lock(mutex_);
    return revenues_.Items();
}
std::vector<std::string> AttributionService::ServiceLog() const {
    std::lock_guard lock(mutex_);
    return log_.Items();
}
int AttributionService::RejectedCount() const {
    std::lock_guard lock(mutex_);
    return rejected_;
}

} // namespace platform
