/*
 * Forwards the quest boards' ad requests to the static AdsManager calls, copying each placement
 * into an owned string.
 */
#include "home/quests/i_quest_ads.h"

#include <string>

#include "services/ads/ads_manager.h"

KitQuestAds& KitQuestAds::Shared() {
    static KitQuestAds ads;  // stateless: every call goes to the facade of the moment
    return ads;
}

void KitQuestAds::ShowBanner(std::string_view placement) { AdsManager::ShowBanner(std::string(placement)); }
void KitQuestAds::HideBanner() { AdsManager::HideBanner(); }
void KitQuestAds::ShowMRec(std::string_view placement) { AdsManager::ShowMRec(std::string(placement)); }
void KitQuestAds::HideMRec() { AdsManager::HideMRec(); }

// The facade takes the callback second and the backup flag last, unlike this interface. The lambda
// owns onDone until the answer comes, and skips an empty one because calling an empty
// std::function throws.
void KitQuestAds::ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) {
    AdsManager::ShowRewarded(std::string(placement),
                             [onDone = std::move(onDone)](Vexlo::Data::AdShowStatus status, bool isEarned) {
                                 if (onDone) onDone(status, isEarned);
                             },
                             isUseInterBackup);
}
