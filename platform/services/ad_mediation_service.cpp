/*
 * Simulates an ad service: requests are recorded under one mutex, and their results reach a single
 * listener as events from jobs scheduled on worker_. A filled Load puts an ad in held_, Show takes
 * it out and makes it shown_, and AdvanceTime or CloseShownAd ends it. Banner and MRec ads live in
 * views_ instead, where a load reports an impression once its view is visible. Time moves only
 * through AdvanceTime, which updates now_ and the shown ad before it runs the worker. Listeners
 * are called with the mutex released, so they can call the service again.
 */
#include "platform/services/ad_mediation_service.h"

#include <utility>

#include "platform/services/screen_metrics.h"

namespace platform {

namespace {

// Answers made outside a pump wait for the next one, so their effects land in a known frame.
constexpr double kNextPump = 1e-6;

}  // namespace

AdMediationService::AdMediationService() = default;

AdMediationService::~AdMediationService() { Shutdown(); }

// Switches from fixed answers to drawn ones. Fills and latencies come from the same random_, so
// the same seed and the same order of loads give the same results.
void AdMediationService::ConfigureForGame(std::int64_t seed) {
    std::lock_guard lock(mutex_);
    random_ = SeededRandom(seed);
    startDelay_ = 0.5;
    fillRate_ = 0.9;
    drawLatency_ = true;
    showScripts_[Format::Rewarded].rewardAfterSeconds = 5;
}

const char* AdMediationService::FormatName(Format format) {
    switch (format) {
        case Format::Banner: return "BANNER";
        case Format::MRec: return "MREC";
        case Format::Interstitial: return "INTER";
        case Format::Rewarded: return "REWARDED";
        case Format::OpenAd: return "APPOPEN";
    }
    return "BANNER";
}

// Callers hold mutex_, so this only schedules. The listener is looked up when the event is
// delivered, which means that one set in the meantime receives it.
void AdMediationService::Emit(std::optional<double> delay, Event event) {
    worker_.Schedule(delay, [this, event = std::move(event)] {
        Listener listener;
        {
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (listener) listener(event);
    });
}

// Reads networkName_ and revenue_ without locking, so the caller must hold mutex_.
AdMediationService::AdInfo AdMediationService::Info(Format format, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.networkName = networkName_;
    info.adFormat = FormatName(format);
    info.revenue = revenue_;
    info.revenuePrecision = "estimated";
    return info;
}

AdMediationService::Outcome AdMediationService::NextOutcome(Format format) {
    auto& queue = queued_[format];
    if (!queue.empty()) {
        Outcome outcome = queue.front();
        queue.pop_front();
        return outcome;
    }
    if (fillRate_) return random_.NextDouble() < *fillRate_ ? Outcome::Fill() : Outcome::NoFill();
    auto it = defaultOutcome_.find(format);
    return it == defaultOutcome_.end() ? Outcome::Fill() : it->second;
}

double AdMediationService::LatencyOf(Format format) {
    // Drawn latencies lie in [1, 2) seconds and override the values in latency_.
    if (drawLatency_) return 1.0 + random_.NextDouble();
    auto it = latency_.find(format);
    return it == latency_.end() ? 0.0 : it->second;
}

// --- The service ---------------------------------------------------------------------------------

void AdMediationService::SetListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void AdMediationService::Initialize() {
    std::lock_guard lock(mutex_);
    ++initializeCount_;
    // Such a call is still counted, and setting a delay afterwards does not revive it.
    if (!startDelay_) return;  // never answers
    worker_.Schedule(std::max(*startDelay_, kNextPump), [this] {
        Event event;
        Listener listener;
        {
            std::lock_guard inner(mutex_);
            // Read when the answer is due, so SetStartError also affects an initialization that is
            // already waiting.
            if (startError_) {
                event.kind = EventKind::InitializeFailed;
                event.errorMessage = *startError_;
            } else {
                event.kind = EventKind::Initialized;
                initialized_ = true;
            }
            listener = listener_;
        }
        if (listener) listener(event);
    });
}

bool AdMediationService::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdMediationService::Load(Format format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    ++loadCount_[format];
    // Outcome and latency are fixed at the request, so changing the controls later does not alter
    // a load under way. They are drawn before the view lookup, so a load for an unknown view still
    // uses up a queued outcome.
    Outcome outcome = NextOutcome(format);
    double latency = LatencyOf(format);
    bool isView = format == Format::Banner || format == Format::MRec;
    std::uint64_t generation = 0;
    if (isView) {
        auto view = views_.find(adUnitId);
        if (view == views_.end()) return;
        // Remembers which creation of the view this load belongs to, since a view made again under
        // the same adUnitId gets a higher number.
        generation = view->second.generation;
    }
    auto answer = [this, format, adUnitId, outcome, latency, isView, generation] {
        std::optional<Event> event;
        Listener listener;
        {
            std::lock_guard inner(mutex_);
            View* view = nullptr;
            if (isView) {
                auto it = views_.find(adUnitId);
                // For example, a load started for generation 3 finds generation 4 after the view
                // was created again, and ends without an event or a held ad.
                if (it == views_.end() || it->second.generation != generation) return;  // replaced or destroyed
                view = &it->second;
            }
            Event e;
            e.format = format;
            e.info = Info(format, adUnitId);
            // Reports the chosen latency, not the scheduled one: 1.25 becomes 1250, and 0 stays 0
            // although the job waits for kNextPump.
            e.info.latencyMillis = static_cast<std::int64_t>(latency * 1000);
            if (outcome.kind == Outcome::Kind::Fill) {
                e.kind = EventKind::Loaded;
                // A new fill replaces the ad held under the same key and restarts its lifetime
                // from now_.
                held_[{format, adUnitId}] = Held{now_, e.info};
                if (view != nullptr) {
                    view->loaded = true;
                    // Each fill earns one impression. A visible view reports it here; for a hidden
                    // one the flag goes back to false, so the next ShowView reports it.
                    view->impressionReported = view->visible;
                    if (view->visible) ImpressionOf(*view);
                }
            } else {
                e.kind = EventKind::LoadFailed;
                e.errorMessage = outcome.message;
            }
            event = e;
            listener = listener_;
        }
        if (listener) listener(*event);
    };
    worker_.Schedule(std::max(latency, kNextPump), std::move(answer));
}

bool AdMediationService::IsReady(Format format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto it = held_.find({format, adUnitId});
    if (it == held_.end()) return false;
    // The limit itself counts as expired: with a lifetime of 10, an ad loaded at 5 is ready at
    // 14.9 but not at 15. Without a lifetime it never expires.
    return !lifetime_ || now_ - it->second.loadedAt < *lifetime_;
}

void AdMediationService::Show(Format format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    // One full-screen ad at a time, as on a device: a show while one is on screen (or about to
    // be) fails to display and leaves both the shown ad and the held one as they are.
    if (shown_ || showsPending_ > 0) {
        Event e;
        e.kind = EventKind::DisplayFailed;
        e.format = format;
        e.info = Info(format, adUnitId);
        e.errorMessage = "Another ad is already showing";
        Emit(kNextPump, e);
        return;
    }
    auto it = held_.find({format, adUnitId});
    bool ready = it != held_.end() && (!lifetime_ || now_ - it->second.loadedAt < *lifetime_);
    AdInfo info = ready ? it->second.info : Info(format, adUnitId);
    // The held ad is used up even when it has expired or the script makes the display fail, so
    // another show needs a new load first.
    if (it != held_.end()) held_.erase(it);
    ShowScript script = showScripts_[format];
    std::optional<std::string> error = ready ? script.displayError : std::optional<std::string>("Ad not ready");
    // Covers the gap until the job sets shown_. Without it, two shows made before the next pump
    // would both get past the check above.
    ++showsPending_;
    worker_.Schedule(kNextPump, [this, format, info, script, error] {
        std::vector<Event> events;
        Listener listener;
        {
            std::lock_guard inner(mutex_);
            --showsPending_;
            auto event = [&](EventKind kind) {
                Event e;
                e.kind = kind;
                e.format = format;
                e.info = info;
                // Dereferencing is valid because DisplayFailed is raised only in the branch where
                // error is set.
                if (kind == EventKind::DisplayFailed) e.errorMessage = *error;
                events.push_back(e);
            };
            if (error) {
                event(EventKind::DisplayFailed);
            } else {
                shown_ = ShownAd{format, info.adUnitId, 0, script.rewardAfterSeconds, false};
                event(EventKind::Displayed);
                event(EventKind::Impression);
                event(EventKind::RevenuePaid);
                for (int i = 0; i < script.clicks; ++i) event(EventKind::Clicked);
                // A reward due at once is reported with the display, and the flag keeps
                // AdvanceTime from reporting it a second time.
                if (format == Format::Rewarded && script.rewardAfterSeconds <= 0) {
                    shown_->rewardReported = true;
                    event(EventKind::RewardReceived);
                }
            }
            listener = listener_;
        }
        if (listener) {
            // Events go out in the order they were collected, after shown_ is already up to date,
            // so a listener that asks for CurrentShownAd sees the new state.
            for (const Event& e : events) listener(e);
        }
    });
}

// Creating a view under an adUnitId in use replaces the old one, and the new generation makes its
// pending loads void. The inner scope frees the mutex before Load, which locks it again.
void AdMediationService::CreateView(Format format, const std::string& adUnitId, Position position) {
    {
        std::lock_guard lock(mutex_);
        View view;
        view.format = format;
        view.adUnitId = adUnitId;
        view.position = position;
        view.generation = ++viewGeneration_;
        views_[adUnitId] = view;
    }
    Load(format, adUnitId);
}

void AdMediationService::CreateView(Format format, const std::string& adUnitId, double xDp, double yDp) {
    {
        std::lock_guard lock(mutex_);
        View view;
        view.format = format;
        view.adUnitId = adUnitId;
        view.x = xDp;
        view.y = yDp;
        view.generation = ++viewGeneration_;
        views_[adUnitId] = view;
    }
    Load(format, adUnitId);
}

// Needs mutex_ held. Callers set impressionReported themselves, as the view is const here.
void AdMediationService::ImpressionOf(const View& view) {
    Event e;
    e.format = view.format;
    e.info = Info(view.format, view.adUnitId);
    e.kind = EventKind::Impression;
    Emit(0.0, e);
    e.kind = EventKind::RevenuePaid;
    Emit(0.0, e);
}

void AdMediationService::SetViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    std::lock_guard lock(mutex_);
    auto it = views_.find(adUnitId);
    if (it != views_.end()) it->second.extraParameters[key] = value;
}

void AdMediationService::ShowView(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    auto it = views_.find(adUnitId);
    if (it == views_.end()) return;
    it->second.visible = true;
    // A view shown before its ad has loaded reports nothing here; the load's answer does it.
    // Hiding and showing again adds no impression until another fill arrives.
    if (it->second.loaded && !it->second.impressionReported) {
        it->second.impressionReported = true;
        ImpressionOf(it->second);
    }
}

void AdMediationService::HideView(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    auto it = views_.find(adUnitId);
    if (it != views_.end()) it->second.visible = false;
}

void AdMediationService::DestroyView(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    views_.erase(adUnitId);
    // Views are keyed by adUnitId alone but held ads also by format, so both view formats are
    // cleared.
    for (Format format : {Format::Banner, Format::MRec}) held_.erase({format, adUnitId});
}

void AdMediationService::SetViewAutoRefresh(const std::string& adUnitId, bool enabled) {
    std::lock_guard lock(mutex_);
    auto it = views_.find(adUnitId);
    if (it != views_.end()) it->second.autoRefresh = enabled;
}

float AdMediationService::AdaptiveBannerHeight(float widthDp) const {
    // Phones get the standard 50 dp strip, wide screens the 90 dp one.
    float width = widthDp;
    // A negative width means the full screen. The set density is used if positive, otherwise dpi /
    // 160: 1080 pixels at density 2 give 540 dp and a height of 50, while 1536 pixels give 768 dp
    // and 90.
    if (width < 0) {
        std::lock_guard lock(mutex_);
        float density = density_ > 0 ? density_ : ScreenMetrics::Dpi() / 160.0f;
        width = density > 0 ? static_cast<float>(ScreenMetrics::Width()) / density : 0;
    }
    return width >= 728 ? 90.0f : 50.0f;
}

float AdMediationService::ScreenDensity() const {
    std::lock_guard lock(mutex_);
    return density_;
}

std::string AdMediationService::CountryCode() const {
    std::lock_guard lock(mutex_);
    return countryCode_;
}

void AdMediationService::ShowMediationDebugger() {
    std::lock_guard lock(mutex_);
    ++debuggerCount_;
}

// --- Controls ------------------------------------------------------------------------------------

void AdMediationService::SetStartDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    startDelay_ = seconds;
}
void AdMediationService::SetStartError(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    startError_ = std::move(message);
}
void AdMediationService::SetLatency(Format format, double seconds) {
    std::lock_guard lock(mutex_);
    latency_[format] = seconds;
    // Ends drawn latencies for all formats, not just this one; formats without a value of their
    // own then answer with latency 0.
    drawLatency_ = false;
}
void AdMediationService::QueueLoadOutcomes(Format format, std::vector<Outcome> outcomes) {
    std::lock_guard lock(mutex_);
    for (Outcome& outcome : outcomes) queued_[format].push_back(std::move(outcome));
}
void AdMediationService::SetDefaultOutcome(Format format, Outcome outcome) {
    std::lock_guard lock(mutex_);
    defaultOutcome_[format] = std::move(outcome);
    // NextOutcome asks the fill rate before the defaults, so a rate left in place would hide this
    // outcome. It is cleared for every format.
    fillRate_.reset();
}
void AdMediationService::SetFillRate(double chance) {
    std::lock_guard lock(mutex_);
    fillRate_ = chance;
}
void AdMediationService::SetRevenue(double usd) {
    std::lock_guard lock(mutex_);
    revenue_ = usd;
}
void AdMediationService::SetNetworkName(std::string name) {
    std::lock_guard lock(mutex_);
    networkName_ = std::move(name);
}
void AdMediationService::SetAdLifetime(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    lifetime_ = seconds;
}
void AdMediationService::DropAd(Format format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    held_.erase({format, adUnitId});
}
void AdMediationService::SetShowScript(Format format, ShowScript script) {
    std::lock_guard lock(mutex_);
    showScripts_[format] = std::move(script);
}
void AdMediationService::SetScreenDensity(float density) {
    std::lock_guard lock(mutex_);
    density_ = density;
}
void AdMediationService::SetCountryCode(std::string code) {
    std::lock_guard lock(mutex_);
    countryCode_ = std::move(code);
}

void AdMediationService::ClickShownAd() {
    std::lock_guard lock(mutex_);
    if (!shown_) return;
    Event e;
    e.kind = EventKind::Clicked;
    e.format = shown_->format;
    e.info = Info(shown_->format, shown_->adUnitId);
    Emit(kNextPump, e);
}

void AdMediationService::CloseShownAd() {
    std::lock_guard lock(mutex_);
    if (!shown_) return;
    Event e;
    e.kind = EventKind::Hidden;
    e.format = shown_->format;
    e.info = Info(shown_->format, shown_->adUnitId);
    // The event is filled in first because it reads shown_. Once this is reset, a new Show is
    // accepted even if Hidden has not been delivered yet.
    shown_.reset();
    Emit(kNextPump, e);
}

// Only sends the event; the stored view is not changed.
void AdMediationService::SetViewExpanded(const std::string& adUnitId, bool expanded) {
    std::lock_guard lock(mutex_);
    auto it = views_.find(adUnitId);
    if (it == views_.end()) return;
    Event e;
    e.kind = expanded ? EventKind::Expanded : EventKind::Collapsed;
    e.format = it->second.format;
    e.info = Info(it->second.format, adUnitId);
    Emit(kNextPump, e);
}

std::optional<AdMediationService::ShownAd> AdMediationService::CurrentShownAd() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<AdMediationService::View> AdMediationService::Views() const {
    std::lock_guard lock(mutex_);
    std::vector<View> views;
    for (const auto& entry : views_) views.push_back(entry.second);
    return views;
}

void AdMediationService::AdvanceTime(double seconds) {
    {
        std::lock_guard lock(mutex_);
        // Time moves before the worker runs, so a load answered during this step is stamped with
        // the step's end: with latency 1 and a step of 10 from 0, loadedAt is 10. Likewise, an ad
        // first displayed in this step starts at 0 seconds on screen.
        if (seconds > 0) now_ += seconds;
        if (shown_ && seconds > 0) {
            shown_->secondsOnScreen += seconds;
            Event e;
            e.format = shown_->format;
            e.info = Info(shown_->format, shown_->adUnitId);
            // The reward is checked before the close. With both due at 5 seconds, one step of 5
            // emits RewardReceived and then Hidden, so closing does not lose the reward.
            if (shown_->format == Format::Rewarded && !shown_->rewardReported &&
                shown_->secondsOnScreen >= shown_->rewardAfterSeconds) {
                shown_->rewardReported = true;
                e.kind = EventKind::RewardReceived;
                Emit(0.0, e);
            }
            const ShowScript& script = showScripts_[shown_->format];
            // The close time comes from the format's current script, so SetShowScript can change
            // it while the ad is on screen. The reward time was copied when the ad was displayed.
            if (script.closeAfterSeconds && shown_->secondsOnScreen >= *script.closeAfterSeconds) {
                shown_.reset();
                e.kind = EventKind::Hidden;
                Emit(0.0, e);
            }
        }
    }
    // Runs outside the lock because the jobs take mutex_ themselves.
    worker_.AdvanceTime(seconds);
}

void AdMediationService::WaitIdle() { worker_.WaitIdle(); }

void AdMediationService::Shutdown() { worker_.Shutdown(); }

int AdMediationService::InitializeCount() const {
    std::lock_guard lock(mutex_);
    return initializeCount_;
}
int AdMediationService::LoadCount(Format format) const {
    std::lock_guard lock(mutex_);
    // Uses find because operator[] would insert an entry and is not available on a const map.
    auto it = loadCount_.find(format);
    return it == loadCount_.end() ? 0 : it->second;
}
int AdMediationService::DebuggerCount() const {
    std::lock_guard lock(mutex_);
    return debuggerCount_;
}

} // namespace platform
