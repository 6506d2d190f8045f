/*
 * Carries the score and the stored claims out to the items, and takes an item's click back through
 * CanClaim and ClaimSuccess. InitData has to run before UpdateData means anything, because it
 * fills the item list that UpdateData walks; initialised_ stops Awake from repeating it and
 * OnEnable from refreshing an unfilled list. Bar and items both take their position from
 * RewardPointRule::Fill, which keeps them in step. Claims are not cached here: each check reads
 * RewardPointSavedIds again.
 */
#include "battle/leaderboard/reward_point_dialog.h"

#include "battle/rules/reward_point_rule.h"
#include "battle/leaderboard/reward_point_saved_ids.h"
#include "cards/progress/data_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/templates.h"

void RewardPointDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto& item : _listItemDay) map.Remap(item);
    map.Remap(_listItemDayParent);
    map.Remap(_progressFill);
    map.Remap(_inCreasePointButton);
    // A copy must run its own InitData, which makes its items point at the copy instead of the
    // panel it came from.
    initialised_ = false;
}

void RewardPointDialog::Awake() {
    if (!initialised_) InitData();
}

void RewardPointDialog::OnEnable() {
    if (initialised_) UpdateData();
}

void RewardPointDialog::PlaceItem(RewardPointItem& item) const {
    auto* rect = item.gameObject().GetComponent<platform::ui::RectTransform>();
    if (!rect) return;
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The anchor is the parent's left edge and the pivot the item's centre, so a Fill of 0.5 with
    // a trackWidth of 1900 puts that centre at 950.
    rect->SetAnchoredPosition({RewardPointRule::Fill(item.PointRequirement()) * trackWidth, 0});
}

void RewardPointDialog::InitData() {
    initialised_ = true;
    const std::vector<RewardPointData>& milestones = _resData.listRewardPointData;
    // Empty references go first: the loops below dereference without a check and need item i to
    // stand for milestone i.
    std::erase_if(_listItemDay, [](const platform::Ref<RewardPointItem>& item) { return !item; });
    for (size_t i = 0; i < _listItemDay.size(); ++i) {
        const bool used = i < milestones.size();
        // The id is the row's index and is what a claim stores, so inserting or reordering table
        // rows would move old claims to other milestones.
        if (used) _listItemDay[i]->Set(this, milestones[i], static_cast<int32_t>(i));
        _listItemDay[i]->gameObject().SetActive(used);
    }
    for (size_t i = _listItemDay.size(); i < milestones.size(); ++i) {
        auto* item = platform::Engine::Current().Templates().Instantiate<RewardPointItem>(_prefItemDay,
                                                                                          _listItemDayParent.Get());
        if (!item) break;
        item->Set(this, milestones[i], static_cast<int32_t>(i));
        item->gameObject().SetActive(true);
        _listItemDay.emplace_back(item);
    }
    for (auto& item : _listItemDay)
        if (item) PlaceItem(*item);
#if CARDGAME_DEVELOPER
    if (_inCreasePointButton) {
        platform::Ref<RewardPointDialog> self(this);
        _inCreasePointButton->onClick.AddListener([self] {
            if (self) self->IncreasePoint();
        });
    }
#endif
    UpdateData();
}

void RewardPointDialog::UpdateData() {
    const int32_t score = DataManager::Instance()->ScorePVP();
    for (auto& item : _listItemDay)
        if (item && item->gameObject().ActiveSelf()) CheckRewardStatus(*item, score);
    RefreshProgress();
}

void RewardPointDialog::RefreshProgress() { SetProgress(DataManager::Instance()->ScorePVP()); }

void RewardPointDialog::SetProgress(int32_t currentPoint) {
    if (!_progressFill) return;
    const float fill = RewardPointRule::Fill(currentPoint);
    _progressFill->SetAnchorMax({fill, _progressFill->AnchorMax().y});
    _progressFill->gameObject().SetActive(fill > 0);
}

void RewardPointDialog::CheckRewardStatus(RewardPointItem& item, int32_t currentPoint) {
    // The reset has to come first: setCanClaim(true) does not hide the claimed mark, and the
    // Locked case relies on the reset alone.
    item.SetDefault();
    switch (RewardPointRule::StateOf(currentPoint, item.PointRequirement(), RewardPointSavedIds::ContainsId(item.ID()))) {
        case RewardPointRule::State::Locked:
            break;
        case RewardPointRule::State::Claimed:
            item.Claimed(true);
            break;
        case RewardPointRule::State::CanClaim:
            item.setCanClaim(true);
            break;
    }
}

bool RewardPointDialog::CanClaim(const RewardPointItem& item) const {
    // Judged afresh at the click from the current score and stored ids, not from how the item
    // looks.
    return DataManager::Instance()->ScorePVP() >= item.PointRequirement() && !RewardPointSavedIds::ContainsId(item.ID());
}

void RewardPointDialog::ClaimSuccess(RewardPointItem& item) {
    RewardPointSavedIds::AddId(item.ID());
    item.Claimed(true);
}

void RewardPointDialog::IncreasePoint() {
#if CARDGAME_DEVELOPER
    DataManager* data = DataManager::Instance();
    data->SetScorePVP(data->ScorePVP() + 50);
    UpdateData();
#endif
}
