/*
 * Shows one milestone and turns a click on its button into a grant. Set stores the data and the
 * owning dialog and attaches the click; after that the dialog drives the look through SetDefault,
 * Claimed and setCanClaim. ClaimReward asks the dialog for permission, pays out, and hands back to
 * the dialog, which stores the id and marks this item claimed.
 */
#include "battle/leaderboard/reward_point_item.h"

#include <string>

#include "battle/leaderboard/reward_point_dialog.h"
#include "battle/rules/reward_point_rule.h"
#include "battle/tournament/tournament_services.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_factory.h"
#include "platform/engine.h"

void RewardPointItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_num);
    map.Remap(_point);
    for (auto& object : _canClaim) map.Remap(object);
    map.Remap(_claimDone);
    map.Remap(_locked);
    map.Remap(_claimBtn);
    map.Remap(_rewardIcon);
    // The copy's button still needs a listener of its own; a copied true would make Set skip it.
    wired_ = false;
}

void RewardPointItem::Set(RewardPointDialog* dialog, const RewardPointData& rewardPointData, int32_t id) {
    parentHold = dialog;
    _data = rewardPointData;
    _id = id;
    // Set may be called again with other data, and wired_ keeps one click from then claiming
    // through two listeners.
    if (_claimBtn && !wired_) {
        wired_ = true;
        platform::Ref<RewardPointItem> self(this);
        _claimBtn->onClick.AddListener([self] {
            if (self) self->ClaimReward();
        });
    }
    if (_rewardIcon) _rewardIcon->SetSprite(RewardPointRule::IconName(RewardPointRule::IconIndex(_data.TypeReward)));
    UpdateUI();
}

void RewardPointItem::UpdateUI() {
    if (_num) _num->SetText(std::to_string(RewardPointRule::ShownAmount(_data.TypeReward, _data.Quantity)));
    if (_point) _point->SetText(std::to_string(_data.PointRequirement));
}

void RewardPointItem::SetDefault() {
    setCanClaim(false);
    Claimed(false);
    // Comes last and is needed: the two calls above never turn the lock on, they only hide it when
    // passed true.
    if (_locked) _locked->SetActive(true);
}

void RewardPointItem::Claimed(bool claimed) {
    if (_point) Tolm::Ui::ApplyTextStyle(_point.Get(), "caption");
    if (_claimDone) _claimDone->SetActive(claimed);
    // Disabled for false as well, so setCanClaim(true) has to come after Claimed(false), never
    // before it.
    if (_claimBtn) _claimBtn->SetInteractable(false);
    if (claimed) {
        for (auto& object : _canClaim)
            if (object) object->SetActive(false);
        if (_locked) _locked->SetActive(false);
    }
}

void RewardPointItem::setCanClaim(bool canClaim) {
    for (auto& object : _canClaim)
        if (object) object->SetActive(canClaim);
    if (_claimBtn) _claimBtn->SetInteractable(canClaim);
    if (_point) Tolm::Ui::ApplyTextStyle(_point.Get(), canClaim ? "gold" : "caption");
    if (canClaim && _locked) _locked->SetActive(false);
}

void RewardPointItem::ClaimReward() {
    RewardPointDialog* dialog = parentHold.Get();
    // An item that was never Set has no dialog, and a click on it does nothing.
    if (!dialog || !dialog->CanClaim(*this)) return;
    DataManager* data = DataManager::Instance();
    _data.Claim(TournamentServices::Rewards(), data ? data->cardData : nullptr, platform::Engine::Current().Random());
    AudioManager::Instance()->PlayOneShot("ui_shop_claim");
    dialog->ClaimSuccess(*this);
}
