// IQuestAds: the ads facade as the quest boards use it: the banner hidden and the medium rectangle
// shown while the daily board is up, the rewarded ad that buys an early new set, and the older
// quest dialog's banner. KitQuestAds
// forwards to the services kit; tests use a fake.
#pragma once

#include <functional>
#include <string_view>

#include "services/data/ad_enums.h"

class IQuestAds {
public:
    // The outcome of one rewarded show; only ShowOk with isEarned grants.
    using RewardedDone = std::function<void(Vexlo::Data::AdShowStatus status, bool isEarned)>;

    virtual ~IQuestAds() = default;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec(std::string_view placement) = 0;
    virtual void HideMRec() = 0;
    // `onDone` runs exactly once, possibly on a later frame.
    virtual void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) = 0;
};

// The kit's ads facade (AdsManager); with no facade placed nothing shows and every rewarded
// request ends with the facade's own failure.
class KitQuestAds final : public IQuestAds {
public:
    static KitQuestAds& Shared();

    void ShowBanner(std::string_view placement) override;
    void HideBanner() override;
    void ShowMRec(std::string_view placement) override;
    void HideMRec() override;
    void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) override;
};
