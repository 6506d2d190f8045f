/*
 * Keeps one network's ad units in a list per format, finds them by name or unit id, and carries
 * the mediation service's reports from any thread to the main thread. A report sent with a unit
 * travels through Send and HandToMainThread, which remember the unit's address and the registry
 * generation; at the drain IsLive tests both before Apply logs the report and passes it to
 * NetworkManagerLifeCycle. ReportById queues only the id and resolves the unit at the drain. The
 * lists have no lock and belong to the main thread, while the start-up state and the generation
 * are atomic and the start-up subscribers sit behind a mutex.
 */
#include "services/ads/abstract_network_manager.h"

#include <algorithm>

#include "services/ads/ads_manager_callbacks.h"
#include "services/ads/internal/network_manager_life_cycle.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_number_utils.h"

namespace {

// The texts of one format's report lines: NetworkName + prefix + unit name + suffix.
struct ReportTexts {
    // Each prefix ends with an opening quote and each suffix begins with the closing one, so the
    // unit name lands between them. The views must point to text that lives for the whole run, as
    // the string literals below do.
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
    // Must come before the empty-name case: front() on an empty vector is undefined. When two
    // units share a name, the first registered one is found and the later one can't be reached by
    // name.
    if (list.empty()) return nullptr;
    if (adName.empty()) return list.front().get();
    for (const auto& unit : list) {
        if (unit->Config.Name == adName) return unit.get();
    }
    return nullptr;
}

// Unlike FirstByName, an empty id is no request for the first unit; it matches only a unit whose
// own id is empty.
template <class T>
T* FirstById(const std::vector<std::unique_ptr<T>>& list, std::string_view adUnitId) {
    for (const auto& unit : list) {
        if (unit->Config.AdUnitId() == adUnitId) return unit.get();
    }
    return nullptr;
}

// Compares addresses and never dereferences `unit`, so it may be asked about a pointer whose unit
// is already released.
template <class T>
bool Contains(const std::vector<std::unique_ptr<T>>& list, const T* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const auto& entry) { return entry.get() == unit; });
}

// Releases every unit of a list (and its pending retry) and empties it.
template <class T>
void ReleaseAll(platform::Component& host, std::vector<std::unique_ptr<T>>& list) {
    // The retry is stopped and DestroyAd called while the unit still exists; the clear below then
    // deletes the units, and every raw pointer handed out by the lookups dangles from there on.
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
    // Counts up before use, so the first token is 1 and 0 stays free for "not added". Numbers are
    // not reused after a removal, so an old token can't remove a later subscriber.
    Token token = ++lastToken_;
    subscribers_.emplace_back(token, std::move(action));
    return token;
}

// Once TakeAll has removed an action this returns false and can no longer stop it: the action
// still runs in the notification that took it.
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
        // Only the swap happens under the lock. The caller runs the actions with the mutex free,
        // so an action may subscribe again without deadlocking; it then lands in the emptied list
        // and waits for the next notification.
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

// The call is virtual and made after construction, so it reaches the adapter's override; from the
// constructor it would stop at this class's version.
void AbstractNetworkManager::Awake() { InitializeAdUnit(); }

bool AbstractNetworkManager::IsDebugLog() {
    // Without the kit's data manager there are no settings to switch debug lines on.
    return SdkDebugOn(SdkDebugSwitch::Ads);
}

// No separator is added: "AppLovin" and "Manager: Initializing" give "AppLovinManager:
// Initializing".
std::string AbstractNetworkManager::Line(std::string_view text) const {
    std::string line = NetworkName();
    line += text;
    return line;
}

void AbstractNetworkManager::InitializeAdUnit() {
    // An inactive adapter leaves here with its lists and the generation untouched.
    if (!IsActive()) return;
    // Raised before the units are released, so reports already queued for them fail the generation
    // test in IsLive.
    ++registryGeneration_;
    // These lists hold plain pointers into the banner and medium-rectangle lists, so they are
    // emptied before those units are deleted.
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
    // The null test comes first because choosing the list dereferences `ad`. The list is chosen
    // before push_back takes the unit over.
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
    // Subscribed before the test below, so that with an already started network the new action is
    // part of the repeated notification.
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    // An empty optional differs from true just as false does, so while the start is pending or
    // after it failed nothing is notified here and the action stays subscribed.
    if (IsInitialized() == true) {
        SdkLogger::LogWarning(Line("Manager: Was previously initialized"));
        OnInitializeCompleted();
    }
}

std::optional<bool> AbstractNetworkManager::IsInitialized() const {
    // Loaded once, so both tests judge the same value even if another thread stores a result in
    // between.
    int value = isInitialized_.load();
    if (value < 0) return std::nullopt;
    return value == 1;
}

void AbstractNetworkManager::OnInitializeCompleted(bool isSuccess) {
    if (IsDebugLog() && IsActive()) {
        SdkLogger::Log(Line(isSuccess ? "Manager: Initialization successed" : "Manager: Initialization failed"));
    }
    // Stored before the notification is queued, so the actions find the result in IsInitialized.
    // They are run after a failure too and receive no argument, so they have to ask for it.
    isInitialized_.store(isSuccess ? 1 : 0);
    OnInitializeCompleted();
}

void AbstractNetworkManager::OnInitializeCompleted() {
    // With two notifications queued before one drain, the first run takes all subscribers and the
    // second finds an empty list, so no action runs twice.
    if (!OnInitialized.HasSubscribers()) return;
    // The subscribers are taken when the action runs, so those added until then come along.
    MainThreadExecutor::Execute(self_, [this] {
        for (auto& action : OnInitialized.TakeAll()) action();
    });
}

// --- Lookups -------------------------------------------------------------------------------------

AbstractOpenAd* AbstractNetworkManager::GetOpenAdByName(std::string_view adName) const {
    // The returned pointer stays owned by the list and is good only until the next
    // InitializeAdUnit of an active adapter.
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
        // The debug switch governs only the log line; the answer is false either way.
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

// Asks the given unit directly; null is answered silently, without the error line of the overload
// by name.
bool AbstractNetworkManager::IsOpenAdReadyToShow(const AbstractOpenAd* ad) const {
    return ad != nullptr && ad->IsReadyToShow();
}

bool AbstractNetworkManager::IsInterstitialReadyToShow(const AbstractInterstitial* ad) const {
    return ad != nullptr && ad->IsReadyToShow();
}

// --- Hand-off of reports -------------------------------------------------------------------------

bool AbstractNetworkManager::IsRegistered(const AbstractOpenAd* ad) const { return Contains(_openAdList, ad); }
bool AbstractNetworkManager::IsRegistered(const AbstractBanner* ad) const {
    // Banners and medium rectangles share one type, so the pointer can't tell which list owns it
    // and both are searched.
    return Contains(_bannerAdList, ad) || Contains(_mrecAdList, ad);
}
bool AbstractNetworkManager::IsRegistered(const AbstractInterstitial* ad) const { return Contains(_interAdList, ad); }
bool AbstractNetworkManager::IsRegistered(const AbstractRewarded* ad) const { return Contains(_rewardAdList, ad); }

template <class Unit>
bool AbstractNetworkManager::IsLive(const Unit* ad, std::uint64_t generation) const {
    // Both tests are needed. A report queued at generation 1 is dropped once a rebuild has made it
    // 2, even if a new unit has the same address; the list search rejects a pointer that was never
    // registered.
    return ad != nullptr && generation == registryGeneration_.load() && IsRegistered(ad);
}
// The template's body exists only in this source file, so other files can link only the
// instantiations named here. A further unit type needs its own line here and beside Send, plus
// IsRegistered and TextsFor overloads.
template bool AbstractNetworkManager::IsLive(const AbstractOpenAd*, std::uint64_t) const;
template bool AbstractNetworkManager::IsLive(const AbstractBanner*, std::uint64_t) const;
template bool AbstractNetworkManager::IsLive(const AbstractInterstitial*, std::uint64_t) const;
template bool AbstractNetworkManager::IsLive(const AbstractRewarded*, std::uint64_t) const;

template <class Unit, class Fn>
void AbstractNetworkManager::HandToMainThread(Unit& ad, Fn apply) {
    Unit* unit = &ad;
    // Read now, on the reporting thread. Read inside the queued action it would be compared with
    // itself and a rebuild would go unnoticed.
    std::uint64_t generation = registryGeneration_.load();
    // Skipped when the manager is gone; a unit released by a rebuild of the lists is dropped.
    MainThreadExecutor::Execute(self_, [this, unit, generation, apply = std::move(apply)]() mutable {
        if (IsLive(unit, generation)) apply(*unit);
    });
}

namespace {

const ReportTexts& TextsFor(const AbstractOpenAd&) { return kOpenAdTexts; }
// Chosen by static type, so medium rectangles are logged with the banner texts as well.
const ReportTexts& TextsFor(const AbstractBanner&) { return kBannerTexts; }
const ReportTexts& TextsFor(const AbstractInterstitial&) { return kInterstitialTexts; }
const ReportTexts& TextsFor(const AbstractRewarded&) { return kRewardedTexts; }

// The report's line (debug only): NetworkName + prefix + unit name + suffix + detail.
template <class Unit>
void LogReport(const AbstractNetworkManager& manager, const Unit& ad, const AbstractNetworkManager::Report& report) {
    using Kind = AbstractNetworkManager::ReportKind;
    const ReportTexts& texts = TextsFor(ad);
    Level level = Level::Info;
    std::string_view suffix;
    std::string detail;
    switch (report.kind) {
        case Kind::Loaded: suffix = texts.loaded; break;
        case Kind::LoadFailed: level = Level::Error; suffix = texts.loadFailed; detail = report.errMessage; break;
        case Kind::Paid:
            suffix = "' paid ";
            detail = SdkNumberUtils::ConvertNumberToString(report.adPaid.Revenue) + " " + report.adPaid.CurrencyCode;
            break;
        case Kind::Impression: suffix = kImpression; break;
        case Kind::Clicked: suffix = kClicked; break;
        case Kind::Opened: suffix = texts.opened; break;
        case Kind::Closed: suffix = texts.closed; break;
        case Kind::ShowFailed: level = Level::Warning; suffix = kShowFailed; detail = report.errMessage; break;
        // Leaves before a line is built; Apply still passes the report on to the life cycle.
        case Kind::Reward: return;  // the reward shows in the close handling
    }
    // For NetworkName "AppLovin" and an interstitial named "a", a Loaded report reads
    // "AppLovinManager: Interstitial 'a' loaded".
    std::string line = manager.NetworkName();
    line += texts.prefix;
    line += ad.Config.Name;
    line += suffix;
    line += detail;
    Write(level, line);
}

}  // namespace

template <class Unit>
void AbstractNetworkManager::Send(Unit& ad, Report report) {
    // The report is moved into the queued action, so its strings outlive the service's callback
    // that delivered them.
    HandToMainThread(ad, [this, report = std::move(report)](Unit& unit) { Apply(unit, report); });
}
template void AbstractNetworkManager::Send(AbstractOpenAd&, Report);
template void AbstractNetworkManager::Send(AbstractBanner&, Report);
template void AbstractNetworkManager::Send(AbstractInterstitial&, Report);
template void AbstractNetworkManager::Send(AbstractRewarded&, Report);

void AbstractNetworkManager::ReportById(UnitList list, std::string adUnitId, Report report) {
    // No generation is kept here: the id is looked up when the action runs, so after a rebuild the
    // report reaches the new unit with that id. Where several units of a list share an id, the
    // first one gets it.
    MainThreadExecutor::Execute(self_, [this, list, adUnitId = std::move(adUnitId), report = std::move(report)] {
        // Generic because each lookup below returns a different unit type; each case thus calls
        // the Apply of its own type.
        auto apply = [&](auto* unit) {
            if (unit == nullptr) return;
            // Set before Apply so that the report's work already sees the new source. An absent
            // name keeps the old one, while a present but empty name overwrites it.
            if (report.adSourceName) unit->AdSourceName = *report.adSourceName;
            Apply(*unit, report);
        };
        switch (list) {
            case UnitList::OpenAd: apply(GetOpenAdById(adUnitId)); break;
            case UnitList::Banner: apply(GetBannerById(adUnitId)); break;
            case UnitList::MRec: apply(GetMRecById(adUnitId)); break;
            case UnitList::Interstitial: apply(GetInterstitialById(adUnitId)); break;
            case UnitList::Rewarded: apply(GetRewardedById(adUnitId)); break;
        }
    });
}

// The log line of every report is written here, on the main thread, before its work.
template <class Unit>
void AbstractNetworkManager::Apply(Unit& ad, const Report& report) {
    if (IsDebugLog()) LogReport(*this, ad, report);
    NetworkManagerLifeCycle::Apply(*this, ad, report);
}
