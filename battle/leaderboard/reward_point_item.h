// RewardPointItem: one milestone view of the score reward track: the reward's icon and amount
// (gold x10), the points it needs, and a claim button that is live only while the milestone can
// be claimed; "claimed" shows once it was.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/leaderboard/reward_point_data.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class RewardPointDialog;

class RewardPointItem : public platform::Component {
public:
    platform::Ref<platform::ui::Text> _num, _point;
    std::vector<platform::Ref<platform::GameObject>> _canClaim;  // shown while claimable
    platform::Ref<platform::GameObject> _claimDone;              // shown once claimed
    platform::Ref<platform::GameObject> _locked;                 // shown while the score is below
    platform::Ref<platform::ui::Button> _claimBtn;
    platform::Ref<platform::ui::Image> _rewardIcon;

    RewardPointItem() = default;
    RewardPointItem(const RewardPointItem& other) = default;
    void RemapReferences(const platform::CloneMap& map) override;

    void Set(RewardPointDialog* dialog, const RewardPointData& rewardPointData, int32_t id);
    void UpdateUI();
    // Not claimable, not claimed: the locked look.
    void SetDefault();
    void Claimed(bool claimed);
    void setCanClaim(bool canClaim);
    // The claim button: grants the milestone when it can be claimed and records the claim.
    void ClaimReward();

    int32_t ID() const { return _id; }
    int32_t PointRequirement() const { return _data.PointRequirement; }
    const RewardPointData& Data() const { return _data; }

private:
    RewardPointData _data;
    int32_t _id = -1;
    platform::Ref<RewardPointDialog> parentHold;
    bool wired_ = false;
};
