/*
 * Shows one milestone and turns a press into a single payout. SetInfo copies the state in and
 * ClickClaim checks that copy, not the live recruit count, so SetInfo has to be called again
 * whenever the count or the claims change.
 */
#include "home/gacha/item_time_stone.h"

#include <string>

#include "home/gacha/gacha_dialog.h"
#include "home/gacha/gacha_milestones.h"

// Leaves bound_ at false: the copy has not added its own click listener yet, and a copied true
// would make OnEnable skip it.
ItemTimeStone::ItemTimeStone(const ItemTimeStone& other)
    : platform::Component(other),
      iconReward(other.iconReward),
      txtAmount(other.txtAmount),
      btnClaim(other.btnClaim),
      objCanClaim(other.objCanClaim),
      objClaimed(other.objClaimed),
      gacha(other.gacha),
      index(other.index),
      typeReward(other.typeReward),
      amount(other.amount),
      canClaim(other.canClaim),
      claimed(other.claimed) {}

void ItemTimeStone::OnEnable() {
    if (bound_ || !btnClaim) return;
    bound_ = true;
    platform::Ref<ItemTimeStone> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->ClickClaim();
    });
}

void ItemTimeStone::RemapReferences(const platform::CloneMap& map) {
    map.Remap(iconReward);
    map.Remap(txtAmount);
    map.Remap(btnClaim);
    map.Remap(objCanClaim);
    map.Remap(objClaimed);
    map.Remap(gacha);
}

void ItemTimeStone::SetInfo(std::shared_ptr<const platform::ui::Sprite> icon, int amountValue,
                            RewardType type, bool canClaimValue, bool claimedValue) {
    amount = amountValue;
    typeReward = type;
    canClaim = canClaimValue;
    claimed = claimedValue;
    if (icon && iconReward) iconReward->SetSprite(std::move(icon));
    if (txtAmount) txtAmount->SetText(std::to_string(amount));
    const bool open = canClaim && !claimed;
    if (btnClaim) btnClaim->SetInteractable(open);
    if (objCanClaim) objCanClaim->SetActive(open);
    if (objClaimed) objClaimed->SetActive(claimed);
}

void ItemTimeStone::ClickClaim() {
    if (!canClaim || claimed) return;
    claimed = true;
    if (objClaimed) objClaimed->SetActive(true);
    if (objCanClaim) objCanClaim->SetActive(false);
    if (btnClaim) btnClaim->SetInteractable(false);
    // Stored before paying: if the payout restarts the count, RestartCount clears this key, and
    // storing it afterwards would leave the milestone taken in the new round.
    GachaMilestones::SetClaimed(index, true);
    if (gacha) gacha->ClaimMilestone(*this);
}
