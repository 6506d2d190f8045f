/*
 * Passes load and show requests to the mediation service by format and AdUnitIdAndroid, and turns
 * the service's events into reports matched to a unit by the same id. Full-screen requests go
 * straight through, while a banner first gets a view that later calls show, hide or destroy.
 * Requests use the service installed at the time of the call, but events and the clock belong to
 * the one Initialize stored, so UseService has to come before Initialize. Readiness is asked of
 * the service for full-screen units and read from flags on the unit for banners.
 */
#include "services/ads/max_network_manager.h"

#include "platform/services/screen_metrics.h"
#include "platform/time.h"
#include "services/analytics/tiktok_manager.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/data_sdk_manager.h"
#include "services/utils/sdk_screen_utils.h"

using platform::AdMediationService;
using Format = AdMediationService::Format;
using Position = AdMediationService::Position;
using Vexlo::Data::AdUnitPosition;
using Kind = AbstractNetworkManager::ReportKind;

namespace {

// The game's defaults: fills most loads after a second or two.
struct GameMediationService : AdMediationService {
    GameMediationService() { ConfigureForGame(20240101); }
};
SdkServiceSlot<AdMediationService> g_service;

}  // namespace

// The pointer needs no null check here, because SharedService fills an empty slot before it
// returns.
AdMediationService& MaxNetworkManager::Service() { return *SharedService(); }

const std::shared_ptr<AdMediationService>& MaxNetworkManager::SharedService() {
    // Until a test or the start-up installs one, the game's defaults.
    if (!g_service.Installed()) g_service.Use(std::make_shared<GameMediationService>());
    return g_service.Shared();
}

void MaxNetworkManager::UseService(std::shared_ptr<AdMediationService> service) { g_service.Use(std::move(service)); }

// Center, LeftCenter and RightCenter fall to the default: Center gives BottomCenter here, but
// Centered in GetAdViewPosition.
Position MaxNetworkManager::GetBannerPosition(AdUnitPosition position) {
    switch (position) {
        case AdUnitPosition::Top: return Position::TopCenter;
        case AdUnitPosition::TopLeft: return Position::TopLeft;
        case AdUnitPosition::TopRight: return Position::TopRight;
        case AdUnitPosition::BottomLeft: return Position::BottomLeft;
        case AdUnitPosition::BottomRight: return Position::BottomRight;
        default: return Position::BottomCenter;  // banners have no middle row
    }
}

Position MaxNetworkManager::GetAdViewPosition(AdUnitPosition position) {
    switch (position) {
        case AdUnitPosition::Top: return Position::TopCenter;
        case AdUnitPosition::TopLeft: return Position::TopLeft;
        case AdUnitPosition::TopRight: return Position::TopRight;
        case AdUnitPosition::BottomLeft: return Position::BottomLeft;
        case AdUnitPosition::BottomRight: return Position::BottomRight;
        case AdUnitPosition::Center: return Position::Centered;
        case AdUnitPosition::LeftCenter: return Position::CenterLeft;
        case AdUnitPosition::RightCenter: return Position::CenterRight;
        default: return Position::BottomCenter;
    }
}

void MaxNetworkManager::InitializeAdUnit() {
    AbstractNetworkManager::InitializeAdUnit();
    // The class list decides what each format's units are; LoadNetworkBanner casts to MaxBanner
    // and depends on this choice.
    RegisterAdUnits<MaxOpenAd, MaxBanner, MaxInterstitial, MaxRewarded>(DataSdkManager::Applovin::AdUnits());
}

void MaxNetworkManager::Initialize(std::function<void()> onInitialized) {
    AbstractNetworkManager::Initialize(std::move(onInitialized));
    // Only a successful start returns here. An unset or failed one goes on, so calling again after
    // a failure tries the service again.
    if (IsInitialized() == true) return;
    service_ = SharedService();
    // Installed before the service starts, so that the event carrying the start's result has a
    // listener. It captures a plain this, which is why the destructor has to detach it.
    service_->SetListener([this](const AdMediationService::Event& event) { OnServiceEvent(event); });
    service_->Initialize();
}

MaxNetworkManager::~MaxNetworkManager() {
    // Without a call to Initialize no listener was set, so there is nothing to detach or wait for.
    if (!service_) return;
    // No event may reach this adapter once it is gone: stop listening, then let a running one end.
    service_->SetListener({});
    service_->WaitIdle();
}

// Start results are handled first, since they concern no unit. Any other event is reduced to a
// unit list and a Report, and no unit is touched on this thread.
void MaxNetworkManager::OnServiceEvent(const AdMediationService::Event& event) {
    using EventKind = AdMediationService::EventKind;
    if (event.kind == EventKind::Initialized) {
        // Set before the completion is reported, so that answers to loads started by that
        // completion are not dropped by the check below.
        isListening_.store(true);  // InitializeCallbacks: events of every format are heard from now on
        OnInitializeCompleted(true);
        return;
    }
    if (event.kind == EventKind::InitializeFailed) {
        OnInitializeCompleted(false);
        return;
    }
    if (!isListening_.load()) return;

    UnitList list = UnitList::Interstitial;
    switch (event.format) {
        case Format::Banner: list = UnitList::Banner; break;
        case Format::MRec: list = UnitList::MRec; break;
        case Format::Interstitial: list = UnitList::Interstitial; break;
        case Format::Rewarded: list = UnitList::Rewarded; break;
        case Format::OpenAd: list = UnitList::OpenAd; break;
    }
    const AdMediationService::AdInfo& info = event.info;
    Report report;
    switch (event.kind) {
        case EventKind::Loaded:
            report = Report(Kind::Loaded, info.latencyMillis);
            report.adSourceName = info.networkName;
            break;
        case EventKind::LoadFailed: report = Report(Kind::LoadFailed, info.latencyMillis, event.errorMessage); break;
        case EventKind::Displayed: report = Report(Kind::Opened); break;
        case EventKind::Impression: report = Report(Kind::Impression); break;
        case EventKind::Clicked: report = Report(Kind::Clicked); break;
        case EventKind::RewardReceived: report = Report(Kind::Reward); break;
        case EventKind::DisplayFailed: report = Report(Kind::ShowFailed, 0, event.errorMessage); break;
        case EventKind::Hidden: report = Report(Kind::Closed); break;
        // Expanded and Collapsed share the report kinds of Displayed and Hidden, so the receiving
        // side has to tell them apart by the unit's format.
        case EventKind::Expanded: report = Report(Kind::Opened); break;
        case EventKind::Collapsed: report = Report(Kind::Closed); break;
        case EventKind::RevenuePaid: {
            Vexlo::Data::AdPaid paid;
            paid.Precision = info.revenuePrecision;
            paid.Revenue = info.revenue;
            paid.CurrencyCode = "USD";
            paid.AdPlatform = Vexlo::Data::AdNetwork::AppLovin;
            // The country comes from the service, not the event; service_ is set by then, because
            // Initialize stores it before adding the listener.
            paid.CountryCode = service_->CountryCode();
            report = Report(paid);
            // With an empty network name the report keeps the source name its constructor gave it.
            if (!info.networkName.empty()) report.adSourceName = info.networkName;
            // Open-ad revenue is still reported to its unit below, but is not logged with this
            // second service here.
            if (event.format != Format::OpenAd) {
                // The second attribution service is a main-thread manager too.
                SdkParams revenue{{"device_ad_mediation_platform", std::string("applovin_max_sdk")},
                                  {"revenue", info.revenue},
                                  {"country_code", paid.CountryCode},
                                  {"network_name", info.networkName},
                                  {"ad_format", info.adFormat},
                                  {"ad_unit_id", info.adUnitId},
                                  {"placement", info.placement},
                                  {"network_placement", info.networkPlacement}};
                // The parameters are copied into the task, because the event may be gone by the
                // time the main thread runs it.
                MainThreadExecutor::Execute([revenue] { TiktokManager::LogAdRevenue(revenue); });
            }
            break;
        }
        // Leaves before ReportById, so a kind without a case does not reach a unit as an empty
        // report.
        default: return;
    }
    ReportById(list, info.adUnitId, std::move(report));
}

void MaxNetworkManager::Update() {
    if (!service_) return;
    service_->AdvanceTime(platform::Time::UnscaledDeltaTime());
    // Blocks the main thread until the service's handlers finish, so a handler must queue its
    // main-thread work and not wait for it; waiting would deadlock.
    service_->WaitIdle();
}

void MaxNetworkManager::OpenDebuggerMenu() { Service().ShowMediationDebugger(); }

// These calls only start the work. The outcome arrives later through OnServiceEvent, for a load as
// Loaded or LoadFailed.
void MaxNetworkManager::LoadNetworkOpenAd(AbstractOpenAd& ad) { Service().Load(Format::OpenAd, ad.Config.AdUnitIdAndroid); }
void MaxNetworkManager::ShowNetworkOpenAd(AbstractOpenAd& ad) { Service().Show(Format::OpenAd, ad.Config.AdUnitIdAndroid); }
void MaxNetworkManager::LoadNetworkInterstitial(AbstractInterstitial& ad) {
    Service().Load(Format::Interstitial, ad.Config.AdUnitIdAndroid);
}
void MaxNetworkManager::ShowNetworkInterstitial(AbstractInterstitial& ad) {
    Service().Show(Format::Interstitial, ad.Config.AdUnitIdAndroid);
}
void MaxNetworkManager::LoadNetworkRewarded(AbstractRewarded& ad) {
    Service().Load(Format::Rewarded, ad.Config.AdUnitIdAndroid);
}
void MaxNetworkManager::ShowNetworkRewarded(AbstractRewarded& ad) {
    Service().Show(Format::Rewarded, ad.Config.AdUnitIdAndroid);
}

float MaxNetworkManager::GetAdaptiveBannerHeight(float width) { return Service().AdaptiveBannerHeight(width); }

void MaxNetworkManager::LoadNetworkBanner(AbstractBanner& ad) {
    AdMediationService& service = Service();
    // From here on the unit counts as ready although no ad has filled the view yet: the flag
    // stands for the view, not for its content.
    static_cast<MaxBanner&>(ad).IsInitialized = true;
    // If this stayed true, ShowNetworkBanner would take the new view for one already on screen and
    // skip ShowView.
    ad.IsBannerViewShowed = false;
    ad.IsNewAdViewRequired = false;
    const std::string& id = ad.Config.AdUnitIdAndroid;
    // Views are keyed by unit id, so the old one goes before its replacement is created under the
    // same id.
    service.DestroyView(id);
    const Vexlo::Data::AdViewOptions& options = ad.CurrentAdViewOptions;
    if (ad.IsMRec()) {
        // An offset of (0, 0) means no custom position. With IsAutoOptimizePos a small screen uses
        // the anchor even when an offset is set.
        bool anchored = (options.X == 0 && options.Y == 0) ||
                        (ad.Config.IsAutoOptimizePos && SdkScreenUtils::IsSmallScreen());
        if (anchored) {
            service.CreateView(Format::MRec, id, GetAdViewPosition(options.Position));
            return;
        }
        float density = service.ScreenDensity();
        // Falls back to Android's 160 dpi baseline when the service reports no density: 480 dpi
        // gives 3 pixels per unit.
        if (density <= 0) density = SdkScreenUtils::ScreenDpi() / 160.0f;
        platform::Vector2 position = ad.GetMRecCustomPosition();
        platform::Rect safe = platform::ScreenMetrics::SafeArea();
        // The safe area is measured from the bottom and the view from the top. With height 2400,
        // safe.y 60 and safe.height 2240 the top inset is 100; at density 3 a position.y of 400
        // becomes (400 - 100) / 3 = 100.
        float topInset = static_cast<float>(platform::ScreenMetrics::Height()) - (safe.y + safe.height);
        service.CreateView(Format::MRec, id, (position.x - safe.x) / density, (position.y - topInset) / density);
        return;
    }
    service.CreateView(Format::Banner, id, GetBannerPosition(options.Position));
    // Addressed by id, so it has to follow CreateView to apply to the new view.
    if (ad.Config.Size == Vexlo::Data::AdUnitSize::Adaptive) service.SetViewExtraParameter(id, "adaptive_banner", "True");
}

void MaxNetworkManager::ShowNetworkBanner(AbstractBanner& ad) {
    // Repeated shows make no further service call until a hide or a new load clears the flag.
    if (ad.IsBannerViewShowed) return;
    ad.IsBannerViewShowed = true;
    Service().ShowView(ad.Config.AdUnitIdAndroid);
}

// The view is hidden but kept and IsInitialized stays set, so the next show needs no new load
// unless the view options changed.
void MaxNetworkManager::HideNetworkBanner(AbstractBanner& ad) {
    ad.IsBannerViewShowed = false;
    Service().HideView(ad.Config.AdUnitIdAndroid);
}

void MaxBanner::SetAutoRefresh(bool isActive) { MaxNetworkManager::Service().SetViewAutoRefresh(Config.AdUnitIdAndroid, !isActive); }

void MaxBanner::DestroyAd() {
    // Makes the unit not ready, so the next show request goes through a load and creates a new
    // view.
    IsInitialized = false;
    MaxNetworkManager::Service().DestroyView(Config.AdUnitIdAndroid);
}

// Both tests are needed here and in the two below. The service can hold an ad before its load
// report is applied on the main thread; until then the expiry time is unset and the unit is not
// ready.
bool MaxInterstitial::IsReadyToShow() const {
    return MaxNetworkManager::Service().IsReady(Format::Interstitial, Config.AdUnitIdAndroid) && IsBeforeExpiry();
}
bool MaxOpenAd::IsReadyToShow() const {
    return MaxNetworkManager::Service().IsReady(Format::OpenAd, Config.AdUnitIdAndroid) && IsBeforeExpiry();
}
bool MaxRewarded::IsReadyToShow() const {
    return MaxNetworkManager::Service().IsReady(Format::Rewarded, Config.AdUnitIdAndroid) && IsBeforeExpiry();
}
