#include "services/ads/abstract_network_manager.h"

#include <algorithm>

#include "services/ads/ads_manager_callbacks.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_number_utils.h"

namespace {

// The texts of one format's report lines: NetworkName + prefix + unit name + suffix.
struct ReportTexts {
    std::string_view prefix;
    std::string_view loadFailed;
    std::string_view loaded;
    std::string_view opened;
    std::string_view closed;
};

constexpr ReportTexts kOpenAdTexts{"Manager: OpenAd '", "' failed to load an ad with error : ", "' loaded an ad",
                                   "' content opened", "' content closed"};
constexpr ReportTexts kBannerTexts{"Manager: Banner '", "' failed to load an ad with error : ", "' loaded an ad",
                                   "' content opened", "' content closed"};
constexpr ReportTexts kInterstitialTexts{"Manager: Interstitial '", "' failed to load an ad with error: ", "' loaded",
                                         "' full screen content opened", "' full screen content closed"};
constexpr ReportTexts kRewardedTexts{"Manager: Rewarded '", "' failed to load an ad with error: ", "' loaded",
                                     "' full screen content opened", "' full screen content closed"};
constexpr std::string_view kImpression = "' recorded an impression";
constexpr std::string_view kClicked = "' was clicked";
constexpr std::string_view kShowFailed = "' failed to open full screen content with error: ";

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& text) {
    switch (level) {
        case Level::Info: SdkLogger::Log(text); break;
        case Level::Warning: SdkLogger::LogWarning(text); break;
        case Level::Error: SdkLogger::LogError(text); break;
    }
}

template <class T>
T* FirstByName(const std::vector<std::unique_ptr<T>>& list, std::string_view adName) {
    if (list.empty()) return nullptr;
    if (adName.empty()) return list.front().get();
    for (const auto& unit : list) {
        if (unit->Config.Name == adName) return unit.get();
    }
    return nullptr;
}

template <class T>
T* FirstById(const std::vector<std::unique_ptr<T>>& list, std::string_view adUnitId) {
    for (const auto& unit : list) {
        if (unit->Config.AdUnitId() == adUnitId) return unit.get();
    }
    return nullptr;
}

template <class T>
bool Contains(const std::vector<std::unique_ptr<T>>& list, const T* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const auto& entry) { return entry.get() == unit; });
}

// Releases every unit of a list (and its pending retry) and empties it.
template <class T>
void ReleaseAll(platform::Component& host, std::vector<std::unique_ptr<T>>& list) {
    for (auto& unit : list) {
        if (unit->CoTryReloadAd.Valid()) host.StopRoutine(unit->CoTryReloadAd);
        unit->CoTryReloadAd = {};
        unit->DestroyAd();
    }
    list.clear();
}

}  // namespace

// --- InitializedEvent ----------------------------------------------------------------------------

AbstractNetworkManager::InitializedEvent::Token AbstractNetworkManager::InitializedEvent::Subscribe(Action action) {
    if (!action) return 0;
    std::lock_guard lock(mutex_);
    Token token = ++lastToken_;
    subscribers_.emplace_back(token, std::move(action));
    return token;
}

bool AbstractNetworkManager::InitializedEvent::Unsubscribe(Token token) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                           [token](const auto& entry) { return entry.first == token; });
    if (it == subscribers_.end()) return false;
    subscribers_.erase(it);
    return true;
}

bool AbstractNetworkManager::InitializedEvent::HasSubscribers() const {
    std::lock_guard lock(mutex_);
    return !subscribers_.empty();
}

std::vector<AbstractNetworkManager::InitializedEvent::Action> AbstractNetworkManager::InitializedEvent::TakeAll() {
    std::vector<std::pair<Token, Action>> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(subscribers_);
    }
    std::vector<Action> actions;
    actions.reserve(taken.size());
    for (auto& entry : taken) actions.push_back(std::move(entry.second));
    return actions;
}

// --- Set-up --------------------------------------------------------------------------------------

AbstractNetworkManager::AbstractNetworkManager() : self_(this) {}

AbstractNetworkManager::~AbstractNetworkManager() = default;

void AbstractNetworkManager::Awake() { InitializeAdUnit(); }

bool AbstractNetworkManager::IsDebugLog() {
    // Without the kit's data manager there are no settings to switch debug lines on.
    return DataSdkManager::Instance() != nullptr && DataSdkManager::IaaSettings::IsDebugLogEnabled();
}

std::string AbstractNetworkManager::Line(std::string_view text) const {
    std::string line = NetworkName();
    line += text;
    return line;
}

void AbstractNetworkManager::InitializeAdUnit() {
    if (!IsActive()) return;
    ++registryGeneration_;
    _dismissBannerList.clear();
    _dismissOpenBannerList.clear();
    _dismissNoInternetBannerList.clear();
    // Pending retries are stopped too: they would otherwise wake up holding a released unit.
    ReleaseAll(*this, _openAdList);
    ReleaseAll(*this, _bannerAdList);
    ReleaseAll(*this, _mrecAdList);
    ReleaseAll(*this, _interAdList);
    ReleaseAll(*this, _rewardAdList);
}

void AbstractNetworkManager::AddOpenAd(std::unique_ptr<AbstractOpenAd> ad) {
    if (ad) _openAdList.push_back(std::move(ad));
}

void AbstractNetworkManager::AddBanner(std::unique_ptr<AbstractBanner> ad) {
    if (!ad) return;
    (ad->IsMRec() ? _mrecAdList : _bannerAdList).push_back(std::move(ad));
}

void AbstractNetworkManager::AddInterstitial(std::unique_ptr<AbstractInterstitial> ad) {
    if (ad) _interAdList.push_back(std::move(ad));
}

void AbstractNetworkManager::AddRewarded(std::unique_ptr<AbstractRewarded> ad) {
    if (ad) _rewardAdList.push_back(std::move(ad));
}

void AbstractNetworkManager::Initialize(std::function<void()> onInitialized) {
    if (IsDebugLog() && IsActive()) SdkLogger::Log(Line("Manager: Initializing"));
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    if (IsInitialized() == true) {
        SdkLogger::LogWarning(Line("Manager: Was previously initialized"));
        OnInitializeCompleted();
    }
}

std::optional<bool> AbstractNetworkManager::IsInitialized() const {
    int value = isInitialized_.load();
    if (value < 0) return std::nullopt;
    return value == 1;
}

void AbstractNetworkManager::OnInitializeCompleted(bool isSuccess) {
    if (IsDebugLog() && IsActive()) {
        SdkLogger::Log(Line(isSuccess ? "Manager: Initialization successed" : "Manager: Initialization failed"));
    }
    isInitialized_.store(isSuccess ? 1 : 0);
    OnInitializeCompleted();
}

void AbstractNetworkManager::OnInitializeCompleted() {
    if (!OnInitialized.HasSubscribers()) return;
    // The subscribers are taken when the action runs, so those added until then come along.
    MainThreadExecutor::Execute(self_, [this] {
        for (auto& action : OnInitialized.TakeAll()) action();
    });
}

// --- Lookups -------------------------------------------------------------------------------------

AbstractOpenAd* AbstractNetworkManager::GetOpenAdByName(std::string_view adName) const {
    return FirstByName(_openAdList, adName);
}
AbstractBanner* AbstractNetworkManager::GetBannerByName(std::string_view adName) const {
    return FirstByName(_bannerAdList, adName);
}
AbstractBanner* AbstractNetworkManager::GetMRecByName(std::string_view adName) const {
    return FirstByName(_mrecAdList, adName);
}
AbstractInterstitial* AbstractNetworkManager::GetInterstitialByName(std::string_view adName) const {
    return FirstByName(_interAdList, adName);
}
AbstractRewarded* AbstractNetworkManager::GetRewardedByName(std::string_view adName) const {
    return FirstByName(_rewardAdList, adName);
}

AbstractOpenAd* AbstractNetworkManager::GetOpenAdById(std::string_view adUnitId) const {
    return FirstById(_openAdList, adUnitId);
}
AbstractBanner* AbstractNetworkManager::GetBannerById(std::string_view adUnitId) const {
    return FirstById(_bannerAdList, adUnitId);
}
AbstractBanner* AbstractNetworkManager::GetMRecById(std::string_view adUnitId) const {
    return FirstById(_mrecAdList, adUnitId);
}
AbstractInterstitial* AbstractNetworkManager::GetInterstitialById(std::string_view adUnitId) const {
    return FirstById(_interAdList, adUnitId);
}
AbstractRewarded* AbstractNetworkManager::GetRewardedById(std::string_view adUnitId) const {
    return FirstById(_rewardAdList, adUnitId);
}

bool AbstractNetworkManager::IsOpenAdReadyToShow(std::string_view adName) const {
    AbstractOpenAd* ad = GetOpenAdByName(adName);
    if (ad == nullptr) {
        if (IsDebugLog()) {
            SdkLogger::LogError(Line("Manager:IsOpenAdReadyToShow: No ad unit found with the name '" +
                                     std::string(adName) + "'"));
        }
        return false;
    }
    return ad->IsReadyToShow();
}

bool AbstractNetworkManager::IsInterstitialReadyToShow(std::string_view adName) const {
    AbstractInterstitial* ad = GetInterstitialByName(adName);
    if (ad == nullptr) {
        if (IsDebugLog()) {
            SdkLogger::LogError(Line("Manager:IsInterstitialReadyToShow: No ad unit found with the name '" +
                                     std::string(adName) + "'"));
        }
        return false;
    }
    return ad->IsReadyToShow();
}

bool AbstractNetworkManager::IsOpenAdReadyToShow(const AbstractOpenAd* ad) const {
    return ad != nullptr && ad->IsReadyToShow();
}

bool AbstractNetworkManager::IsInterstitialReadyToShow(const AbstractInterstitial* ad) const {
    return ad != nullptr && ad->IsReadyToShow();
}

// --- Hand-off of reports -------------------------------------------------------------------------

bool AbstractNetworkManager::IsRegistered(const AbstractOpenAd* ad) const { return Contains(_openAdList, ad); }
bool AbstractNetworkManager::IsRegistered(const AbstractBanner* ad) const {
    return Contains(_bannerAdList, ad) || Contains(_mrecAdList, ad);
}
bool AbstractNetworkManager::IsRegistered(const AbstractInterstitial* ad) const { return Contains(_interAdList, ad); }
bool AbstractNetworkManager::IsRegistered(const AbstractRewarded* ad) const { return Contains(_rewardAdList, ad); }

template <class Unit, class Apply>
void AbstractNetworkManager::HandToMainThread(Unit& ad, Apply apply) {
    Unit* unit = &ad;
    std::uint64_t generation = registryGeneration_.load();
    // Skipped when the manager is gone; a unit released by a rebuild of the lists is dropped.
    MainThreadExecutor::Execute(self_, [this, unit, generation, apply = std::move(apply)]() mutable {
        if (generation == registryGeneration_.load() && IsRegistered(unit)) apply(*unit);
    });
}

namespace {

// One report line (debug only): NetworkName + prefix + unit name + suffix + detail.
void ReportLine(const AbstractNetworkManager& manager, bool debug, const ReportTexts& texts, Level level,
                const AdUnit& ad, std::string_view suffix, std::string_view detail = {}) {
    if (!debug) return;
    std::string line = manager.NetworkName();
    line += texts.prefix;
    line += ad.Config.Name;
    line += suffix;
    line += detail;
    Write(level, line);
}

void PaidLine(const AbstractNetworkManager& manager, bool debug, const ReportTexts& texts, const AdUnit& ad,
              const Vexlo::Data::AdPaid& adPaid) {
    ReportLine(manager, debug, texts, Level::Info, ad, "' paid ",
               SdkNumberUtils::ConvertNumberToString(adPaid.Revenue) + " " + adPaid.CurrencyCode);
}

}  // namespace

// Open ads.

void AbstractNetworkManager::OnOpenAdLoaded(AbstractOpenAd& ad, std::int64_t timeAdNetworkLoad) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Info, ad, kOpenAdTexts.loaded);
    HandToMainThread(ad, [this, timeAdNetworkLoad](AbstractOpenAd& unit) { ApplyOpenAdLoaded(unit, timeAdNetworkLoad); });
}
void AbstractNetworkManager::OnOpenAdLoadFailed(AbstractOpenAd& ad, std::int64_t timeAdNetworkLoad,
                                                std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Error, ad, kOpenAdTexts.loadFailed, errMessage);
    HandToMainThread(ad, [this, timeAdNetworkLoad, errMessage = std::move(errMessage)](AbstractOpenAd& unit) {
        ApplyOpenAdLoadFailed(unit, timeAdNetworkLoad, errMessage);
    });
}
void AbstractNetworkManager::OnOpenAdPaid(AbstractOpenAd& ad, const Vexlo::Data::AdPaid& adPaid) {
    PaidLine(*this, IsDebugLog(), kOpenAdTexts, ad, adPaid);
    HandToMainThread(ad, [adPaid](AbstractOpenAd& unit) {
        AdsManagerCallbacks::OpenAd::OnPaidEvent.Raise(unit.AdData(), adPaid);
    });
}
void AbstractNetworkManager::OnOpenAdImpressionRecorded(AbstractOpenAd& ad) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Info, ad, kImpression);
}
void AbstractNetworkManager::OnOpenAdClicked(AbstractOpenAd& ad) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Info, ad, kClicked);
    HandToMainThread(ad, [](AbstractOpenAd& unit) { AdsManagerCallbacks::OpenAd::OnClickedEvent.Raise(unit.AdData()); });
}
void AbstractNetworkManager::OnOpenAdOpened(AbstractOpenAd& ad) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Info, ad, kOpenAdTexts.opened);
    HandToMainThread(ad,
                     [](AbstractOpenAd& unit) { AdsManagerCallbacks::OpenAd::OnDisplayedEvent.Raise(unit.AdData()); });
}
void AbstractNetworkManager::OnOpenAdClosed(AbstractOpenAd& ad) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Info, ad, kOpenAdTexts.closed);
    HandToMainThread(ad, [this](AbstractOpenAd& unit) { ApplyOpenAdClosed(unit); });
}
void AbstractNetworkManager::OnOpenAdShowFailed(AbstractOpenAd& ad, std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kOpenAdTexts, Level::Warning, ad, kShowFailed, errMessage);
    HandToMainThread(ad, [this, errMessage = std::move(errMessage)](AbstractOpenAd& unit) {
        ApplyOpenAdShowFailed(unit, errMessage);
    });
}

// Banners and medium rectangles.

void AbstractNetworkManager::OnBannerLoaded(AbstractBanner& ad, std::int64_t timeAdNetworkLoad) {
    ReportLine(*this, IsDebugLog(), kBannerTexts, Level::Info, ad, kBannerTexts.loaded);
    HandToMainThread(ad, [this, timeAdNetworkLoad](AbstractBanner& unit) { ApplyBannerLoaded(unit, timeAdNetworkLoad); });
}
void AbstractNetworkManager::OnBannerLoadFailed(AbstractBanner& ad, std::int64_t timeAdNetworkLoad,
                                                std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kBannerTexts, Level::Error, ad, kBannerTexts.loadFailed, errMessage);
    HandToMainThread(ad, [this, timeAdNetworkLoad, errMessage = std::move(errMessage)](AbstractBanner& unit) {
        ApplyBannerLoadFailed(unit, timeAdNetworkLoad, errMessage);
    });
}
void AbstractNetworkManager::OnBannerPaid(AbstractBanner& ad, const Vexlo::Data::AdPaid& adPaid) {
    PaidLine(*this, IsDebugLog(), kBannerTexts, ad, adPaid);
    HandToMainThread(ad, [adPaid](AbstractBanner& unit) {
        AdsManagerCallbacks::Banner::OnPaidEvent.Raise(unit.AdData(), adPaid);
    });
}
void AbstractNetworkManager::OnBannerImpressionRecorded(AbstractBanner& ad) {
    ReportLine(*this, IsDebugLog(), kBannerTexts, Level::Info, ad, kImpression);
}
void AbstractNetworkManager::OnBannerClicked(AbstractBanner& ad) {
    ReportLine(*this, IsDebugLog(), kBannerTexts, Level::Info, ad, kClicked);
    HandToMainThread(ad, [](AbstractBanner& unit) { AdsManagerCallbacks::Banner::OnClickedEvent.Raise(unit.AdData()); });
}
void AbstractNetworkManager::OnBannerOpened(AbstractBanner& ad) {
    ReportLine(*this, IsDebugLog(), kBannerTexts, Level::Info, ad, kBannerTexts.opened);
    HandToMainThread(ad,
                     [](AbstractBanner& unit) { AdsManagerCallbacks::Banner::OnDisplayedEvent.Raise(unit.AdData()); });
}
void AbstractNetworkManager::OnBannerClosed(AbstractBanner& ad) {
    ReportLine(*this, IsDebugLog(), kBannerTexts, Level::Info, ad, kBannerTexts.closed);
    HandToMainThread(ad, [](AbstractBanner& unit) { AdsManagerCallbacks::Banner::OnClosedEvent.Raise(unit.AdData()); });
}

// Interstitials.

void AbstractNetworkManager::OnInterstitialLoaded(AbstractInterstitial& ad, std::int64_t timeAdNetworkLoad) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Info, ad, kInterstitialTexts.loaded);
    HandToMainThread(ad, [this, timeAdNetworkLoad](AbstractInterstitial& unit) {
        ApplyInterstitialLoaded(unit, timeAdNetworkLoad);
    });
}
void AbstractNetworkManager::OnInterstitialLoadFailed(AbstractInterstitial& ad, std::int64_t timeAdNetworkLoad,
                                                      std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Error, ad, kInterstitialTexts.loadFailed, errMessage);
    HandToMainThread(ad, [this, timeAdNetworkLoad, errMessage = std::move(errMessage)](AbstractInterstitial& unit) {
        ApplyInterstitialLoadFailed(unit, timeAdNetworkLoad, errMessage);
    });
}
void AbstractNetworkManager::OnInterstitialPaid(AbstractInterstitial& ad, const Vexlo::Data::AdPaid& adPaid) {
    PaidLine(*this, IsDebugLog(), kInterstitialTexts, ad, adPaid);
    HandToMainThread(ad, [adPaid](AbstractInterstitial& unit) {
        AdsManagerCallbacks::Interstitial::OnPaidEvent.Raise(unit.AdData(), adPaid);
    });
}
void AbstractNetworkManager::OnInterstitialImpressionRecorded(AbstractInterstitial& ad) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Info, ad, kImpression);
}
void AbstractNetworkManager::OnInterstitialClicked(AbstractInterstitial& ad) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Info, ad, kClicked);
    HandToMainThread(ad, [](AbstractInterstitial& unit) {
        AdsManagerCallbacks::Interstitial::OnClickedEvent.Raise(unit.AdData());
    });
}
void AbstractNetworkManager::OnInterstitialOpened(AbstractInterstitial& ad) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Info, ad, kInterstitialTexts.opened);
    HandToMainThread(ad, [](AbstractInterstitial& unit) {
        AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Raise(unit.AdData());
    });
}
void AbstractNetworkManager::OnInterstitialClosed(AbstractInterstitial& ad) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Info, ad, kInterstitialTexts.closed);
    HandToMainThread(ad, [this](AbstractInterstitial& unit) { ApplyInterstitialClosed(unit); });
}
void AbstractNetworkManager::OnInterstitialShowFailed(AbstractInterstitial& ad, std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kInterstitialTexts, Level::Warning, ad, kShowFailed, errMessage);
    HandToMainThread(ad, [this, errMessage = std::move(errMessage)](AbstractInterstitial& unit) {
        ApplyInterstitialShowFailed(unit, errMessage);
    });
}

// Rewarded ads.

void AbstractNetworkManager::OnRewardedLoaded(AbstractRewarded& ad, std::int64_t timeAdNetworkLoad) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Info, ad, kRewardedTexts.loaded);
    HandToMainThread(ad, [this, timeAdNetworkLoad](AbstractRewarded& unit) {
        ApplyRewardedLoaded(unit, timeAdNetworkLoad);
    });
}
void AbstractNetworkManager::OnRewardedLoadFailed(AbstractRewarded& ad, std::int64_t timeAdNetworkLoad,
                                                  std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Error, ad, kRewardedTexts.loadFailed, errMessage);
    HandToMainThread(ad, [this, timeAdNetworkLoad, errMessage = std::move(errMessage)](AbstractRewarded& unit) {
        ApplyRewardedLoadFailed(unit, timeAdNetworkLoad, errMessage);
    });
}
void AbstractNetworkManager::OnRewardedPaid(AbstractRewarded& ad, const Vexlo::Data::AdPaid& adPaid) {
    PaidLine(*this, IsDebugLog(), kRewardedTexts, ad, adPaid);
    HandToMainThread(ad, [adPaid](AbstractRewarded& unit) {
        AdsManagerCallbacks::Rewarded::OnPaidEvent.Raise(unit.AdData(), adPaid);
    });
}
void AbstractNetworkManager::OnRewardedImpressionRecorded(AbstractRewarded& ad) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Info, ad, kImpression);
}
void AbstractNetworkManager::OnRewardedClicked(AbstractRewarded& ad) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Info, ad, kClicked);
    HandToMainThread(ad,
                     [](AbstractRewarded& unit) { AdsManagerCallbacks::Rewarded::OnClickedEvent.Raise(unit.AdData()); });
}
void AbstractNetworkManager::OnRewardedOpened(AbstractRewarded& ad) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Info, ad, kRewardedTexts.opened);
    HandToMainThread(ad, [](AbstractRewarded& unit) {
        AdsManagerCallbacks::Rewarded::OnDisplayedEvent.Raise(unit.AdData());
    });
}
void AbstractNetworkManager::OnRewardedClosed(AbstractRewarded& ad) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Info, ad, kRewardedTexts.closed);
    HandToMainThread(ad, [this](AbstractRewarded& unit) { ApplyRewardedClosed(unit); });
}
void AbstractNetworkManager::OnRewardedShowFailed(AbstractRewarded& ad, std::string errMessage) {
    ReportLine(*this, IsDebugLog(), kRewardedTexts, Level::Warning, ad, kShowFailed, errMessage);
    HandToMainThread(ad, [this, errMessage = std::move(errMessage)](AbstractRewarded& unit) {
        ApplyRewardedShowFailed(unit, errMessage);
    });
}

// --- Load and close work -------------------------------------------------------------------------
// Not built yet: the load, retry and show life cycle fills these in. Until then the reports
// above only log for them.

void AbstractNetworkManager::ApplyOpenAdLoaded(AbstractOpenAd&, std::int64_t) {}
void AbstractNetworkManager::ApplyOpenAdLoadFailed(AbstractOpenAd&, std::int64_t, const std::string&) {}
void AbstractNetworkManager::ApplyOpenAdClosed(AbstractOpenAd&) {}
void AbstractNetworkManager::ApplyOpenAdShowFailed(AbstractOpenAd&, const std::string&) {}
void AbstractNetworkManager::ApplyBannerLoaded(AbstractBanner&, std::int64_t) {}
void AbstractNetworkManager::ApplyBannerLoadFailed(AbstractBanner&, std::int64_t, const std::string&) {}
void AbstractNetworkManager::ApplyInterstitialLoaded(AbstractInterstitial&, std::int64_t) {}
void AbstractNetworkManager::ApplyInterstitialLoadFailed(AbstractInterstitial&, std::int64_t, const std::string&) {}
void AbstractNetworkManager::ApplyInterstitialClosed(AbstractInterstitial&) {}
void AbstractNetworkManager::ApplyInterstitialShowFailed(AbstractInterstitial&, const std::string&) {}
void AbstractNetworkManager::ApplyRewardedLoaded(AbstractRewarded&, std::int64_t) {}
void AbstractNetworkManager::ApplyRewardedLoadFailed(AbstractRewarded&, std::int64_t, const std::string&) {}
void AbstractNetworkManager::ApplyRewardedClosed(AbstractRewarded&) {}
void AbstractNetworkManager::ApplyRewardedShowFailed(AbstractRewarded&, const std::string&) {}
