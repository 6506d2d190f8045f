#pragma once
// AdMediationService: the ad mediation service as this platform provides it: a stand-in that
// behaves like a device's mediation service and that tests script. No ad network is reached and
// nothing is fetched; an ad here is a record of what the service would hold.
//
// What an adapter uses: Initialize (answers later: started, failed, or never), Load / IsReady /
// Show for the full-screen formats, the banner and medium-rectangle views (Create, Show, Hide,
// Destroy), the adaptive banner height, the screen density, the configuration's country code
// and the debugger. Every event of the service reaches the one listener on the service's worker
// thread, as a device's service calls back on its own threads: loaded and load failed (with the
// latency), displayed, impression, revenue paid, clicked, reward received, display failed,
// hidden, banner expanded and collapsed.
//
// Time moves only through AdvanceTime (the adapter pumps it once a frame with the real frame
// time; a test may pump by hand). Every answer waits at least until the next AdvanceTime, so
// what an answer does lands in the same frame whatever the threads do; WaitIdle blocks until
// every delivered answer has run.
//
// Controls (any thread): the start (delay or never, an error), per format the load latency and
// outcomes (a queue of scripted outcomes, then the default: fill, no fill or an error, or a fill
// rate drawn from a seeded generator), the revenue of an impression, the lifetime of a loaded ad
// and dropping a held ad, and what a shown ad does: fail to display, report its reward after so
// many seconds on screen, close by itself after so many seconds, or wait for Close / Click (what
// the player does to the house ad the game draws for it).
//
//   auto service = std::make_shared<platform::AdMediationService>();   // fills at once
//   service->QueueLoadOutcomes(Format::Rewarded, {Outcome::NoFill(), Outcome::NoFill()});
//   service->SetLatency(Format::Rewarded, 1.5);

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/seeded_random.h"
#include "platform/services/internal/service_worker.h"

namespace platform {

class AdMediationService {
public:
    enum class Format { Banner, MRec, Interstitial, Rewarded, OpenAd };
    // The service's anchor grid for banner and medium-rectangle views.
    enum class Position { TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter, BottomRight };

    // What the service tells about one ad.
    struct AdInfo {
        std::string adUnitId;
        std::string networkName;       // the network that filled it
        std::string adFormat;          // "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"
        std::string placement;
        std::string networkPlacement;
        double revenue = 0;            // of one impression, in USD
        std::string revenuePrecision;  // "estimated"
        std::int64_t latencyMillis = 0;
    };
    enum class EventKind {
        Initialized,
        InitializeFailed,
        Loaded,
        LoadFailed,
        Displayed,
        Impression,
        RevenuePaid,
        Clicked,
        RewardReceived,
        DisplayFailed,
        Hidden,
        Expanded,
        Collapsed,
    };
    struct Event {
        EventKind kind = EventKind::Loaded;
        Format format = Format::Interstitial;
        AdInfo info;
        std::string errorMessage;  // LoadFailed, DisplayFailed, InitializeFailed
    };
    using Listener = std::function<void(const Event&)>;

    // The outcome of one load.
    struct Outcome {
        enum class Kind { Fill, NoFill, Error } kind = Kind::Fill;
        std::string message;
        static Outcome Fill() { return {}; }
        static Outcome NoFill() { return {Kind::NoFill, "No fill"}; }
        static Outcome Error(std::string message) { return {Kind::Error, std::move(message)}; }
    };
    // What a full-screen ad does once it is shown.
    struct ShowScript {
        std::optional<std::string> displayError;  // fails to display with this message
        double rewardAfterSeconds = 0;           // rewarded: the reward after this long on screen
        std::optional<double> closeAfterSeconds;  // closes by itself; empty: waits for Close
        int clicks = 0;                           // clicks reported right after the impression
    };
    // The ad on screen now.
    struct ShownAd {
        Format format = Format::Interstitial;
        std::string adUnitId;
        double secondsOnScreen = 0;
        double rewardAfterSeconds = 0;
        bool rewardReported = false;
    };
    // A banner or medium-rectangle view.
    struct View {
        Format format = Format::Banner;
        std::string adUnitId;
        std::optional<Position> position;     // anchored, or
        double x = 0, y = 0;                  // a custom point in dp from the top-left
        bool visible = false;
        bool loaded = false;
        bool impressionReported = false;  // of the current fill
        bool autoRefresh = true;
        std::uint64_t generation = 0;  // a new view of the unit drops the old one's answers
        std::map<std::string, std::string> extraParameters;
    };

    // Deterministic: starts, fills and answers at the next AdvanceTime; shown ads wait for Close.
    AdMediationService();
    // What the game runs: starts after 0.5 s, fills 90 % of loads after 1 to 2 s (seeded), a
    // shown rewarded ad reports its reward after 5 s on screen.
    void ConfigureForGame(std::int64_t seed);
    ~AdMediationService();  // Shutdown()
    AdMediationService(const AdMediationService&) = delete;
    AdMediationService& operator=(const AdMediationService&) = delete;

    // --- The service ---------------------------------------------------------------------
    void SetListener(Listener listener);
    void Initialize();
    bool IsInitialized() const;
    void Load(Format format, const std::string& adUnitId);
    // Holds a displayable ad for the unit (loaded, not expired, not dropped, not shown yet).
    bool IsReady(Format format, const std::string& adUnitId) const;
    // Shows the unit's ad (a display failure when none is ready, or while another full-screen ad
    // is on screen). The shown ad is consumed.
    void Show(Format format, const std::string& adUnitId);
    // Views: a new view replaces the unit's old one; it loads after the format's latency.
    void CreateView(Format format, const std::string& adUnitId, Position position);
    void CreateView(Format format, const std::string& adUnitId, double xDp, double yDp);
    void SetViewExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void ShowView(const std::string& adUnitId);
    void HideView(const std::string& adUnitId);
    void DestroyView(const std::string& adUnitId);
    void SetViewAutoRefresh(const std::string& adUnitId, bool enabled);
    // Height in dp of an adaptive banner for a width in dp (-1: the full screen width).
    float AdaptiveBannerHeight(float widthDp) const;
    // Pixels per dp; 0 when the device does not know (then callers fall back on the dpi).
    float ScreenDensity() const;
    std::string CountryCode() const;
    void ShowMediationDebugger();

    // --- Controls ----------------------------------------------------------------------------
    // Initialize answers after `seconds` of AdvanceTime (empty: never); with an error it fails.
    void SetStartDelay(std::optional<double> seconds);
    void SetStartError(std::optional<std::string> message);
    void SetLatency(Format format, double seconds);
    // Outcomes of the next loads of the format, in order; after them the default.
    void QueueLoadOutcomes(Format format, std::vector<Outcome> outcomes);
    void SetDefaultOutcome(Format format, Outcome outcome);
    // The default becomes a draw: fill with this chance (from the seeded generator).
    void SetFillRate(double chance);
    void SetRevenue(double usd);
    void SetNetworkName(std::string name);
    // A loaded ad is no longer displayable after this many seconds (empty: never).
    void SetAdLifetime(std::optional<double> seconds);
    // The service lets go of the unit's held ad (as when its network withdraws it).
    void DropAd(Format format, const std::string& adUnitId);
    void SetShowScript(Format format, ShowScript script);
    void SetScreenDensity(float density);
    void SetCountryCode(std::string code);
    // The player taps or closes the ad on screen (nothing when none is).
    void ClickShownAd();
    void CloseShownAd();
    // The player expands or collapses the unit's banner view.
    void SetViewExpanded(const std::string& adUnitId, bool expanded);
    std::optional<ShownAd> CurrentShownAd() const;
    std::vector<View> Views() const;

    void AdvanceTime(double seconds);
    void WaitIdle();
    void Shutdown();

    // What the adapter asked for (for tests).
    int InitializeCount() const;
    int LoadCount(Format format) const;
    int DebuggerCount() const;

    static const char* FormatName(Format format);

private:
    struct Held {
        double loadedAt = 0;
        AdInfo info;
    };
    void Emit(std::optional<double> delay, Event event);   // under lock
    AdInfo Info(Format format, const std::string& adUnitId) const;  // under lock
    Outcome NextOutcome(Format format);                     // under lock
    void ImpressionOf(const View& view);                     // under lock
    double LatencyOf(Format format);                         // under lock

    mutable std::mutex mutex_;
    Listener listener_;
    bool initialized_ = false;
    std::optional<double> startDelay_ = 0.0;
    std::optional<std::string> startError_;
    std::map<Format, double> latency_;
    bool drawLatency_ = false;  // each load takes 1 to 2 s, drawn from the generator
    std::map<Format, std::deque<Outcome>> queued_;
    std::map<Format, Outcome> defaultOutcome_;
    std::optional<double> fillRate_;
    SeededRandom random_{1};
    double revenue_ = 0.0012;
    std::string networkName_ = "HouseAds";
    std::optional<double> lifetime_;
    std::map<Format, ShowScript> showScripts_;
    std::map<std::pair<Format, std::string>, Held> held_;
    std::map<std::string, View> views_;
    std::uint64_t viewGeneration_ = 0;
    std::optional<ShownAd> shown_;
    int showsPending_ = 0;  // shows asked for whose answer has not run yet
    float density_ = 0;
    std::string countryCode_ = "us";
    double now_ = 0;
    int initializeCount_ = 0;
    std::map<Format, int> loadCount_;
    int debuggerCount_ = 0;
    // Last, so it stops (and joins) before the state its answers touch goes away.
    internal::ServiceWorker worker_{"ad mediation service"};
};

} // namespace platform
