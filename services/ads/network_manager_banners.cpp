// The banner side of AbstractNetworkManager: show and hide requests for banners and medium
// rectangles, their view options, and the three independent dismissal records. Loading and the
// banner reports are in network_manager_loading.cpp.

#include "platform/invariant.h"
#include "services/ads/abstract_network_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_manager_callbacks.h"
#include "services/ads/internal/network_manager_life_cycle.h"
#include "services/data/data_sdk_manager.h"
#include "services/utils/sdk_logger.h"

using Vexlo::Data::AdData;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitType;

void AbstractNetworkManager::ShowBanner(const std::string& placement, std::string_view adName) {
    // An unknown name yields a null unit, which ShowBannerMRec turns into the status
    // AdUnitNotExists.
    ShowBannerMRec(placement, GetBannerByName(adName), adName, false);
}
void AbstractNetworkManager::ShowMRec(const std::string& placement, std::string_view adName) {
    ShowBannerMRec(placement, GetMRecByName(adName), adName, false);
}
void AbstractNetworkManager::ShowBanner(const std::string& placement, AbstractBanner* ad, std::string_view adName) {
    ShowBannerMRec(placement, ad, adName, false);
}

// Shared path of banners and medium rectangles. A restore runs the same steps but raises neither
// display event and keeps the unit's placement, so the game does not see it as a new request.
void AbstractNetworkManager::ShowBannerMRec(const std::string& placement, AbstractBanner* ad, std::string_view adName,
                                            bool isShowFromRestore) {
    AdData data = AdData::ForRequest(placement, AdUnitType::Banner);
    // Raised before the unit is checked, so a request for a missing or removed ad is announced
    // too. The data still says Banner at this point, even for a medium rectangle.
    if (!isShowFromRestore) AdsManagerCallbacks::Banner::OnDisplayEvent.Raise(data);
    AdShowStatus status = AdShowStatus::ShowOk;
    std::string name(adName);
    if (ad == nullptr) {
        if (IsDebugLog()) {
            SdkLogger::LogError(Line("Manager:ShowBannerMRec: No ad unit found with the name '" + name + "'"));
        }
        status = AdShowStatus::AdUnitNotExists;
    } else {
        // Restore passes an empty name, so the log line below takes it from the unit.
        name = ad->Config.Name;
        // Restore passes an empty placement too; storing it would erase the one from the original
        // request.
        if (!isShowFromRestore) ad->Placement = placement;
        // Read after the placement is stored, so that the completion event carries the new one.
        data = ad->AdData();
        if (DataSdkManager::IsRemoveBanner()) {
            // Ends the request before the background or IsShowing is touched, so a player with
            // banners removed gets neither.
            status = AdShowStatus::RemoveAd;
        } else {
            // The background appears at once, even if the banner still has to load; medium
            // rectangles have none.
            if (!ad->IsMRec()) AdsManager::ShowBannerBg(ad->Config.Size, ad->Config.Position);
            // Set before the readiness test because it records the wish to show, not what is on
            // screen. Dismiss relies on it to include units that are still loading.
            ad->IsShowing = true;
            if (!ad->IsReadyToShow()) {
                // Shown by intention: the loaded report puts it on screen.
                NetworkManagerLifeCycle::LoadBanner(*this, *ad);
                // Leaves without raising OnDisplayCompletedEvent, since the show is still pending;
                // the code below covers only requests settled at once.
                return;
            }
            ShowNetworkBanner(*ad);
        }
    }
    if (IsDebugLog()) {
        SdkLogger::Log(platform::Invariant::Format("{0}Manager:ShowBannerMRec: Ad '{1}' show execution completed. Status: {2}",
                                                   NetworkName(), name, Vexlo::Data::ToString(status)));
    }
    if (!isShowFromRestore) AdsManagerCallbacks::Banner::OnDisplayCompletedEvent.Raise(data, status);
}

void AbstractNetworkManager::HideBanner(std::string_view adName) { HideBannerMRec(GetBannerByName(adName), adName); }
void AbstractNetworkManager::HideMRec(std::string_view adName) { HideBannerMRec(GetMRecByName(adName), adName); }

void AbstractNetworkManager::HideAllBanner() {
    for (auto& unit : _bannerAdList) HideBannerMRec(unit.get(), unit->Config.Name);
}
void AbstractNetworkManager::HideAllMrec() {
    for (auto& unit : _mrecAdList) HideBannerMRec(unit.get(), unit->Config.Name);
}

void AbstractNetworkManager::HideBannerMRec(AbstractBanner* ad, std::string_view adName) {
    if (ad == nullptr) {
        if (IsDebugLog()) {
            SdkLogger::LogError(Line("Manager:HideBannerMRec: No ad unit found with the name '" + std::string(adName) + "'"));
        }
        return;
    }
    if (!ad->IsMRec()) AdsManager::HideBannerBg();
    // Also withdraws the wish to show a unit that is still loading, so a later Dismiss does not
    // record it.
    ad->IsShowing = false;
    HideNetworkBanner(*ad);
    if (IsDebugLog()) SdkLogger::Log(Line("Manager:HideBannerMRec: Ad '" + ad->Config.Name + "' hide"));
}

void AbstractNetworkManager::UpdateAdViewBanner(std::string_view adName, const Vexlo::Data::AdViewOptions& options) {
    UpdateAdViewBannerMRec(adName, false, options);
}
void AbstractNetworkManager::UpdateAdViewMRec(std::string_view adName, const Vexlo::Data::AdViewOptions& options) {
    UpdateAdViewBannerMRec(adName, true, options);
}
void AbstractNetworkManager::ResetAdViewBanner(std::string_view adName) { ResetAdViewBannerMRec(adName, false); }
void AbstractNetworkManager::ResetAdViewMRec(std::string_view adName) { ResetAdViewBannerMRec(adName, true); }

namespace {
// The update and reset paths both end here for an unknown name and write the same line, so the log
// does not tell which was called.
void NoUnitForView(const AbstractNetworkManager& manager, std::string_view adName, bool debug) {
    if (!debug) return;
    std::string line = manager.NetworkName();
    line += "Manager:ResetAdViewBanner: No ad unit found with the name '";
    line += adName;
    line += "'";
    SdkLogger::LogError(line);
}
}  // namespace

void AbstractNetworkManager::UpdateAdViewBannerMRec(std::string_view adName, bool isMrec,
                                                    const Vexlo::Data::AdViewOptions& options) {
    AbstractBanner* ad = isMrec ? GetMRecByName(adName) : GetBannerByName(adName);
    if (ad == nullptr) return NoUnitForView(*this, adName, IsDebugLog());
    // Only hands the options to the unit; this call itself neither loads nor shows anything.
    ad->UpdateAdView(options);
}

void AbstractNetworkManager::ResetAdViewBannerMRec(std::string_view adName, bool isMrec) {
    AbstractBanner* ad = isMrec ? GetMRecByName(adName) : GetBannerByName(adName);
    if (ad == nullptr) return NoUnitForView(*this, adName, IsDebugLog());
    ad->ResetAdView();
}

// Records the showing units and hides them. Each dismissal needs its own restore: a second one on
// the same record starts it over, and units hidden by the first no longer count as showing, so
// they would not be recorded again.
void AbstractNetworkManager::Dismiss(std::vector<AbstractBanner*>& record, std::string_view lineName) {
    if (IsDebugLog()) SdkLogger::Log(Line("Manager:" + std::string(lineName) + ": Dissmiss all Banner and MRec ads"));
    record.clear();
    for (auto* list : {&_bannerAdList, &_mrecAdList}) {
        for (auto& unit : *list) {
            if (!unit->IsShowing) continue;
            // Kept as a plain pointer while the list owns the unit, so units must not be destroyed
            // while a record names them. The hide below clears IsShowing, so the test above has to
            // come first.
            record.push_back(unit.get());
            HideBannerMRec(unit.get(), unit->Config.Name);
        }
    }
}

void AbstractNetworkManager::Restore(std::vector<AbstractBanner*>& record, std::string_view lineName) {
    if (IsDebugLog()) SdkLogger::Log(Line("Manager:" + std::string(lineName) + ": Restore all Banner and MRec ads"));
    if (record.empty()) return;
    std::vector<AbstractBanner*> units;
    // Empties the record before any unit is shown, so a dismissal set off by a show can refill it
    // without disturbing this loop.
    units.swap(record);
    // A unit that is no longer ready goes through LoadBanner here, like any other show.
    for (AbstractBanner* unit : units) ShowBannerMRec(std::string(), unit, {}, true);
}

// Three records let causes overlap. If an open ad hides a banner and the connection then drops,
// the second dismissal finds nothing showing; RestoreInternetBannerMRecs brings nothing back, and
// the banner returns with RestoreOpenBannerMRecs.
void AbstractNetworkManager::DismissBannerMRecs() { Dismiss(_dismissBannerList, "DismissBannerMRecs"); }
void AbstractNetworkManager::RestoreBannerMRecs() { Restore(_dismissBannerList, "RestoreBannerMRecs"); }
void AbstractNetworkManager::DismissOpenBannerMRecs() { Dismiss(_dismissOpenBannerList, "DismissOpenBannerMRecs"); }
void AbstractNetworkManager::RestoreOpenBannerMRecs() { Restore(_dismissOpenBannerList, "RestoreOpenBannerMRecs"); }
void AbstractNetworkManager::DismissInternetBannerMRecs() {
    Dismiss(_dismissNoInternetBannerList, "DismissInternetBannerMRecs");
}
void AbstractNetworkManager::RestoreInternetBannerMRecs() {
    Restore(_dismissNoInternetBannerList, "RestoreInternetBannerMRecs");
}
