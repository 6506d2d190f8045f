/*
 * Holds analytics events back until the service's dependency check has answered, then sends them
 * on. Initialize asks for the check, OnDependencies stores the outcome on the main thread, and
 * Complete empties the queue through Replay before it raises OnInitialized. New, replayed and ad
 * revenue events share one gate, LogEvent, which either queues them or passes them to Send, where
 * each parameter gets its type. Send and SetUserProperty use app_ without a null check, so
 * isInitialized_ may become 1 only after app_ is set.
 */
#include "services/analytics/firebase_manager.h"

#include <algorithm>
#include <utility>

#include "services/analytics/sdk_event_utils.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/sdk_debug_switch.h"
#include "services/data/sdk_keys.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_text.h"

namespace {

using platform::AnalyticsService;

SdkServiceSlot<AnalyticsService> g_service;

bool DebugOn() { return SdkDebugOn(SdkDebugSwitch::Analytics); }

// Length in 16-bit text units, as the service counts characters.
std::size_t TextUnits(std::string_view text) {
    // Only lead bytes are counted: the two bytes C3 A9 give 1 unit, a four-byte sequence starting
    // with F0 gives 2.
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += c >= 0xF0 ? 2 : 1;        // 4-byte sequences need a surrogate pair
    }
    return units;
}

// The longest prefix of at most `units` text units, never splitting a character.
std::string_view PrefixUnits(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives both the bytes to step over and the cost in units. With a limit of
        // 64 and 63 units used, a four-byte character would make 65, so the prefix ends at 63
        // units.
        std::size_t width = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t cost = c >= 0xF0 ? 2 : 1;
        if (used + cost > units) break;
        used += cost;
        i += width;
    }
    // A text that breaks off inside a sequence lets i step past the end, so it is held to the
    // size.
    return text.substr(0, std::min(i, text.size()));
}

} // namespace

std::optional<bool> FirebaseManager::IsInitialized() const {
    int value = isInitialized_.load();
    if (value < 0) return std::nullopt;
    return value == 1;
}

platform::AnalyticsService& FirebaseManager::Service() { return g_service.Get(); }

// Belongs before Initialize: the check runs on the service installed at that moment, and after a
// good start events go through app_, which a later call here does not change.
void FirebaseManager::UseService(std::shared_ptr<platform::AnalyticsService> service) {
    g_service.Use(std::move(service));
}

void FirebaseManager::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    if (IsInitialized() == true) {
        if (DebugOn()) SdkLogger::LogWarning("FirebaseManager: Firebase was previously initialized");
        // Earlier callbacks were cleared when the first start completed, so this raise reaches
        // only those subscribed since. The queue is empty by then, as a started service gets its
        // events directly.
        Complete();
        return;
    }
    // A second call while the first check is under way waits for that answer.
    if (checking_) return;
    if (DebugOn()) SdkLogger::Log("FirebaseManager: Initializing");
    checking_ = true;
    platform::Ref<platform::Object> self(this);
    Service().CheckAndFixDependencies([self, this](AnalyticsService::DependencyStatus status) {
        // On the service's thread: only hand the answer over.
        MainThreadExecutor::Execute(self, [this, status] { OnDependencies(status); });
    });
}

void FirebaseManager::OnDependencies(AnalyticsService::DependencyStatus status) {
    checking_ = false;
    if (status == AnalyticsService::DependencyStatus::Available) {
        app_ = g_service.Shared();
        app_->SetReportUncaughtExceptionsAsFatal(true);
        // Stored before Complete, because Replay and the listeners test it; with the old value the
        // waiting events would only be queued again.
        isInitialized_.store(1);
    } else {
        isInitialized_.store(0);
        SdkLogger::LogError(std::string("FirebaseManager: Could not resolve all Firebase dependencies: ") +
                            AnalyticsService::ToString(status));
    }
    Complete();
}

void FirebaseManager::Complete() {
    if (DebugOn()) {
        SdkLogger::Log(std::string("FirebaseManager: Initialization ") +
                       (IsInitialized() == true ? "succeeded" : "failed"));
    }
    // Queued events go first: a listener of the start may log events of its own, which must
    // not overtake the ones that waited.
    Replay();
    OnInitialized.Raise();
    OnInitialized.Clear();
}

void FirebaseManager::Replay() {
    if (queuedEvents_.empty()) return;
    std::vector<QueuedEvent> copy;
    // The swap empties the member first, so an event that LogEvent queues again is appended to a
    // fresh list and not to the one being walked.
    copy.swap(queuedEvents_);
    // After a failed start each goes straight back into the queue.
    for (const QueuedEvent& event : copy) LogEvent(event.EventName, event.Params, /*isParamHasNumber=*/false);
}

void FirebaseManager::LogEvent(std::string_view eventName, const SdkParams& paramValues, bool isParamHasNumber) {
    if (IsInitialized() != true) {
        if (DebugOn()) {
            SdkLogger::Log("FirebaseManager:LogEvent: Event is queued: " +
                           SdkEventUtils::ConvertEventToString(eventName, paramValues));
        }
        // The newest event gives way: with 100 waiting, the 101st is dropped and the earlier ones
        // keep their places.
        if (queuedEvents_.size() >= LimitQueuedEvents) {
            SdkLogger::LogWarning("FirebaseManager:LogEvent: QueuedEvents has reached the limit of 100");
            return;
        }
        // Name and parameters are copied because the caller's text and map may be gone when the
        // event is replayed.
        queuedEvents_.push_back(QueuedEvent{std::string(eventName), paramValues});
        return;
    }
    if (DebugOn()) {
        SdkLogger::Log("FirebaseManager:LogEvent: " + SdkEventUtils::ConvertEventToString(eventName, paramValues));
    }
    Send(eventName, paramValues, isParamHasNumber);
}

void FirebaseManager::Send(std::string_view eventName, const SdkParams& paramValues, bool isParamHasNumber) {
    std::vector<AnalyticsService::Parameter> parameters;
    for (const auto& [name, value] : paramValues) {
        // An absent value is left out altogether, while an empty text is still sent. With the flag
        // set, 32-bit integers and reals are widened to 64 bits; booleans and enumeration names go
        // as text with or without it.
        if (std::holds_alternative<std::monostate>(value)) continue;
        if (isParamHasNumber && SdkParamIsInteger(value)) {
            std::int64_t n = std::holds_alternative<std::int32_t>(value) ? std::get<std::int32_t>(value)
                                                                          : std::get<std::int64_t>(value);
            parameters.push_back({name, n});
        } else if (isParamHasNumber && SdkParamIsReal(value)) {
            double n = std::holds_alternative<float>(value) ? static_cast<double>(std::get<float>(value))
                                                            : std::get<double>(value);
            parameters.push_back({name, n});
        } else {
            parameters.push_back({name, TrimParamValue(SdkParamText(value))});
        }
    }
    app_->LogEvent(eventName, std::move(parameters));
}

void FirebaseManager::LogAdRevenue(double revenue, std::string_view currency, Vexlo::Data::AdNetwork adPlatform,
                                   std::string_view adSource, std::string_view adUnit, std::string_view adFormat) {
    using E = SdkKeys::Event;
    SdkParams params{
        {std::string(E::ParamAdPlatform), std::string(Vexlo::Data::ToString(adPlatform))},
        {std::string(E::ParamAdSource), std::string(adSource)},
        {std::string(E::ParamAdUnitName), std::string(adUnit)},
        {std::string(E::ParamAdFormat), std::string(adFormat)},
        {std::string(E::ParamCurrency), std::string(currency)},
        {std::string(E::ParamValue), revenue},
    };
    LogEvent(E::AdImpression, params, true);
}

void FirebaseManager::SetUserProperty(std::string_view name, std::string_view value) {
    std::string entry = "{" + std::string(name) + ":" + std::string(value) + "}";
    if (DebugOn()) SdkLogger::Log("FirebaseManager:SetProperty: " + entry);
    if (IsInitialized() == true) {
        app_->SetUserProperty(name, value);
        return;
    }
    SdkLogger::LogError("FirebaseManager:SetProperty: " + entry + " was failed:  Firebase is not Initialized");
}

std::string FirebaseManager::TrimParamValue(std::string_view value) {
    // With the limit of 65, a text of 65 units keeps even its outer spaces. One of 70 units with
    // 10 outer spaces comes back as the 60 inside; 70 units without spaces are cut to 64. A
    // trimmed text of exactly 64 passes through PrefixUnits whole.
    if (TextUnits(value) <= LimitLengthParamValue) return std::string(value);
    std::string_view trimmed = SdkText::Trim(value);
    if (TextUnits(trimmed) < LimitLengthParamValue - 1) return std::string(trimmed);
    return std::string(PrefixUnits(trimmed, LimitLengthParamValue - 1));
}
