// RewardPointDialog: the score reward track panel: one item per milestone along a progress bar
// that fills with the tournament score. A reached milestone can be claimed once; its claim grants
// exactly its quantity through the persistent reward queue (RewardPointData::Claim) and is stored
// at once ("REWARD_POINT_SAVED_IDS"). Not a dialog of the dialog manager: a panel a screen's
// layout places (the PvP leaderboard holds it).
//
// When made: InitData (items set from the table, made from the item template when the layout has
// fewer); each enabling: UpdateData (every item's state for the score, then the bar). A claim
// changes only its item and the stored ids. Developer builds add a "+50" button that raises the
// score (IncreasePoint).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/leaderboard/reward_point_config.h"
#include "battle/leaderboard/reward_point_item.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

class RewardPointDialog : public platform::Component {
public:
    static constexpr const char* kItemAddress = "Battle/UI/RewardPointItem";

    std::vector<platform::Ref<RewardPointItem>> _listItemDay;
    std::string _prefItemDay = kItemAddress;
    platform::Ref<platform::ui::RectTransform> _listItemDayParent;  // the track's content
    RewardPointConfig _resData;
    platform::Ref<platform::ui::RectTransform> _progressFill;  // stretched by its right anchor
    platform::Ref<platform::ui::Button> _inCreasePointButton;  // developer builds only
    float trackWidth = 1900;  // the bar's length; item i stands at Fill(points) x trackWidth
    float itemWidth = 92;

    RewardPointDialog() = default;
    RewardPointDialog(const RewardPointDialog& other) = default;
    void RemapReferences(const platform::CloneMap& map) override;

    void Awake() override;
    void OnEnable() override;

    virtual void InitData();
    void UpdateData();
    void RefreshProgress();
    void SetProgress(int32_t currentPoint);
    void CheckRewardStatus(RewardPointItem& item, int32_t currentPoint);
    bool CanClaim(const RewardPointItem& item) const;
    void ClaimSuccess(RewardPointItem& item);
    void IncreasePoint();

private:
    void PlaceItem(RewardPointItem& item) const;
    bool initialised_ = false;
};
