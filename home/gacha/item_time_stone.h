// ItemTimeStone: one recruit milestone button under the gacha's progress bar: its reward picture
// and amount, a "can claim" glow while it is earned and not taken, and a claimed mark. A press on
// an earned milestone takes it (GachaDialog::ClaimMilestone): the claim key is stored and the
// reward goes through the reward queue.
//
//   stone->SetInfo(nullptr, 3, RewardType::SpinTicket, /*canClaim*/ true, /*claimed*/ false);
#pragma once

#include <memory>

#include "home/rewards/reward_type.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class GachaDialog;

class ItemTimeStone : public platform::Component {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Image> iconReward;
    platform::Ref<platform::ui::Text> txtAmount;
    platform::Ref<platform::ui::Button> btnClaim;
    platform::Ref<platform::GameObject> objCanClaim;
    platform::Ref<platform::GameObject> objClaimed;
    // The popup that pays the milestone.
    platform::Ref<GachaDialog> gacha;
    int index = 0;  // the milestone's place in GachaMilestones::kMilestones

    // ---- state ----
    RewardType typeReward = RewardType::SpinTicket;
    int amount = 0;
    bool canClaim = false;
    bool claimed = false;

    ItemTimeStone() = default;
    ItemTimeStone(const ItemTimeStone& other);

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Shows a milestone; no icon keeps the current picture. The button is usable exactly while the
    // milestone can be claimed and is not claimed.
    void SetInfo(std::shared_ptr<const platform::ui::Sprite> icon, int amount, RewardType type, bool canClaim,
                 bool claimed);
    // Nothing unless it can be claimed and is not: marks it claimed and has the popup pay it.
    void ClickClaim();

private:
    bool bound_ = false;
};
