/*
 * Runs the quest board of one event: a row for each quest, the progress towards the final reward,
 * its payout, and a restart of the quests after a rewarded ad. SetEventName supplies the key for
 * the store's records and Asset the quest table; without a table the data functions return empty
 * results or do nothing. Show starts the entrance and then calls InitData, which checks for a new
 * day, loads _questData, matches the rows to it and ends with InitFinalReward. _isClaim blocks a
 * second final payout until OnRefreshDaily lowers it.
 */
#include "home/quests/event_quest_dialog.h"

#include <algorithm>

#include "cards/progress/data_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gacha/gacha_dialog.h"
#include "home/app/global_manager.h"
#include "home/rewards/reward_bundle.h"
#include "home/hub/home_ui.h"
#include "home/quests/quest_rules.h"
#include "home/quests/so_daily_quest.h"
#include "home/spin/spin_dialog.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/templates.h"
#include "platform/tween/ui_tweens.h"
#include "services/analytics/analytics_manager.h"

EventQuestDialog::EventQuestDialog(const EventQuestDialog& other) = default;

void EventQuestDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto* button : {&_buttonClose, &_buttonClaimFinal, &_buttonRefresh}) map.Remap(*button);
    map.Remap(_listItemQuestParent);
    map.Remap(_prefItemQuest);
    for (auto& row : _listItemQuest) map.Remap(row);
    for (auto& object : _ObjClaim) map.Remap(object);
    map.Remap(_imgReward);
    map.Remap(_txtReward);
    map.Remap(_vfxClaim);
    map.Remap(_fillProgress);
    map.Remap(_txtProgress);
    map.Remap(_timeNotify);
    map.Remap(_promoParent);
    // A copied true would make the clone's Awake skip its binding, so the flag is lowered once the
    // buttons are its own.
    bound_ = false;
}

void EventQuestDialog::Awake() {
    if (!bound_) {
        bound_ = true;
        const platform::Ref<EventQuestDialog> self(this);
        auto bind = [&](platform::Ref<platform::ui::Button>& button, void (EventQuestDialog::*handler)()) {
            // The listener holds a Ref and tests it at the press, so a press after the dialog is
            // gone does nothing.
            if (button) button->onClick.AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
        };
        bind(_buttonClose, &EventQuestDialog::OnClose);
        bind(_buttonClaimFinal, &EventQuestDialog::OnClaimRewardFinal);
        bind(_buttonRefresh, &EventQuestDialog::OnRefreshDailyAds);
    }
    // Stands outside the binding guard, so each Awake sets the name. It must be set before
    // InitData, which uses it as the key for the store.
    SetEventName();
}

void EventQuestDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    if (_buttonClose) _buttonClose->SetInteractable(true);
    HomeUI::ActiveModelMainIfPresent(false);
    AnimShow();
    InitData();
}

// ---- filling ----

ItemQuest* EventQuestDialog::MakeRow() {
    if (!_prefItemQuest) return nullptr;
    // Rows go under the dialog itself when no list parent is set.
    platform::Transform* parent = _listItemQuestParent ? _listItemQuestParent.Get() : &transform();
    ItemQuest* row = platform::Instantiate(*_prefItemQuest, parent);
    row->gameObject().SetActive(true);
    return row;
}

void EventQuestDialog::InitData() {
    // Must come before GetQuestData: a new day changes which set is loaded, and the old rows have
    // to go first.
    ClearAllQuestToNewDay();
    _questData = GetQuestData();
    const std::size_t n = _questData.QuestDatas.size();
    // Rows destroyed elsewhere leave empty references. They are dropped before counting, or they
    // would pass for usable rows and be dereferenced below.
    std::erase_if(_listItemQuest, [](const platform::Ref<ItemQuest>& row) { return !row; });
    // Existing rows are reused and only the difference is removed or made: with 5 rows and 3
    // quests the last two go, with 2 rows and 3 quests one is added.
    while (_listItemQuest.size() > n) {
        platform::GameObject& extra = _listItemQuest.back()->gameObject();
        extra.SetActive(false);  // gone from this frame on; destroyed at the frame's end
        platform::Destroy(&extra);
        _listItemQuest.pop_back();
    }
    while (_listItemQuest.size() < n) {
        ItemQuest* row = MakeRow();
        // Without a row prefab the list stays short; the loop below therefore checks the row count
        // as well as n.
        if (!row) break;
        _listItemQuest.emplace_back(row);
    }
    for (std::size_t i = 0; i < n && i < _listItemQuest.size(); ++i) {
        QuestData& quest = _questData.QuestDatas[i];
        QuestData computed;
        // The result is built in a separate object, so the input is not overwritten while it is
        // read. It is then copied back, and _questData holds the same state that the row shows.
        SetQuestData(quest, computed, EventName);
        quest = computed;
        InitItemQuest(*_listItemQuest[i], quest, static_cast<int>(i), GetIconReward(quest.TypeReward));
    }
    if (_timeNotify) _timeNotify->InitNotify();
    InitFinalReward();
}

void EventQuestDialog::InitItemQuest(ItemQuest& itemQuest, const QuestData& questData, int index, const std::string& iconReward) {
    itemQuest.InitItem(questData, index, iconReward, this);
}

void EventQuestDialog::InitFinalReward() {
    // After the final claim the reward area stays as the claim left it.
    if (_isClaim) return;
    const int total = GetTotalCompleteQuest();
    const int n = static_cast<int>(_questData.QuestDatas.size());
    if (_txtProgress) _txtProgress->SetText(std::to_string(total) + "/" + std::to_string(n));
    if (_imgReward) {
        const std::string icon = GetIconReward(_questData.TypeRewardDay);
        // An empty icon name keeps the sprite already there.
        if (!icon.empty()) _imgReward->SetSprite(icon);
    }
    if (_txtReward) _txtReward->SetText("x" + std::to_string(_questData.QuestRewardDay));
    // With 3 of 5 quests done the bar stands at 0.6. An empty set gives 0 instead of a division by
    // zero, and a total above n is capped at 1.
    if (_fillProgress) _fillProgress->SetValue(n > 0 ? std::min(static_cast<float>(total) / static_cast<float>(n), 1.0f) : 0.0f);
    ShowClaimState(n > 0 && total == n);
}

void EventQuestDialog::ShowClaimState(bool claimable) {
    // Index 0 is the object for the claimable state and index 1 the one for the opposite state, so
    // one of them is on at a time.
    if (_ObjClaim[0]) _ObjClaim[0]->SetActive(claimable);
    if (_vfxClaim) _vfxClaim->SetActive(claimable);
    if (_ObjClaim[1]) _ObjClaim[1]->SetActive(!claimable);
}

bool EventQuestDialog::IsFinalClaimable() {
    const int n = static_cast<int>(_questData.QuestDatas.size());
    // Applies the condition that InitFinalReward shows, but reads the total again from the store,
    // so a press is judged by the current count and not by what was last drawn.
    return !_isClaim && n > 0 && GetTotalCompleteQuest() == n;
}

void EventQuestDialog::CacheQuestDone(const std::string& id) {
    // The id is filed under EventName, which keeps the finished quests of different events apart.
    DataManager::Instance()->SetListEventTaskComplete(EventName, id);
}

void EventQuestDialog::UpdateButtonStatus(bool value) {
    if (_buttonClose) _buttonClose->SetInteractable(value);
}

// ---- buttons ----

void EventQuestDialog::OnClaimRewardFinal() {
    // The button lives in the claimable state only; a second press in the same frame or a stale
    // binding must not pay twice.
    if (!IsFinalClaimable()) return;
    const RewardBundle bundle{{QuestRules::FinalRewardKind(_questData.TypeRewardDay), _questData.QuestRewardDay}};
    GlobalManager::ShowAndSaveRewardClaimPopup(bundle, "", 1.5f);
    // Makes IsFinalClaimable false, so further presses return before the payout.
    _isClaim = true;
    ShowClaimState(false);
    SetTotalCompleteQuest();
    AnalyticsManager::LogEvent(kClaimAllEvent, "location", EventName);
}

void EventQuestDialog::OnRefreshDailyAds() {
    // One ad at a time, each answer one refresh.
    std::optional<Tolm::RequestGate::Ticket> ticket = refreshAd_.Open();
    // No ticket means an earlier request is still open, and this press is dropped.
    if (!ticket) return;
    const platform::Ref<EventQuestDialog> self(this);
    GlobalManager::Ads().ShowRewarded(kRefreshPlacement, true, [self, ticket = *ticket](Vexlo::Data::AdShowStatus status,
                                                                                        bool isEarned) mutable {
        // A ticket accepts one answer, so a repeated callback from the ad can neither refresh
        // twice nor show a second notice.
        if (!ticket.Answer()) return;
        // Both conditions are needed: an ad that was shown but not earned goes to the notice. The
        // dialog may be gone by the time the ad ends, so self is tested before the refresh.
        if (status == Vexlo::Data::AdShowStatus::ShowOk && isEarned) {
            if (self) self->OnRefreshDaily();
        } else {
            GlobalManager::ShowNotiRewardAd(status);
        }
    });
}

void EventQuestDialog::OnRefreshDaily() {
    // Lowered before InitData; otherwise InitFinalReward would return early and leave the claimed
    // state on screen.
    _isClaim = false;
    if (_timeNotify) _timeNotify->RefreshTargetTime();
    // The stored progress is reset first, so that InitData loads and draws the quests from the
    // reset state.
    ResetDataEvent();
    InitData();
}

void EventQuestDialog::OnClose() {
    // The hub may be absent, so its notification marks are refreshed only if one is found.
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->RefreshNotify();
    HomeUI::ActiveModelMainIfPresent(true);
    // Hide can be overridden: on the daily board it starts the fade-out, so the main model is
    // already back while the board fades.
    Hide();
}

void EventQuestDialog::OpenSpin() { Tolm::DialogManager::Show<SpinDialog>(); }

void EventQuestDialog::OpenGacha() { Tolm::DialogManager::Show<GachaDialog>(); }

// ---- entrance ----

void EventQuestDialog::AnimShow() {
    if (!_promoParent) return;
    platform::ui::RectTransform& rect = *_promoParent;
    // Only the height is moved to the start; x keeps its laid-out value. The tween then runs to
    // targetY in unscaled time, so a paused game does not hold it up.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, originY});
    platform::Tweens::AnchorPosY(rect, targetY, timeMove).SetEase(easeMove).SetIgnoreTimeScale(true);
}

// ---- data operations over the event's table ----

DailyQuestData EventQuestDialog::GetQuestData() {
    const SO_DailyQuest* asset = Asset();
    // Without a table the set is empty, so InitData removes the rows and the final reward cannot
    // be claimed.
    return asset ? asset->TodaySet(EventName) : DailyQuestData{};
}

std::string EventQuestDialog::GetIconReward(RewardType type) {
    const SO_DailyQuest* asset = Asset();
    return asset ? asset->GetIconReward(type) : std::string();
}

void EventQuestDialog::SetQuestData(const QuestData& questData, QuestData& result, const std::string& eventName) {
    if (const SO_DailyQuest* asset = Asset()) asset->SetQuestData(questData, result, eventName);
}

int EventQuestDialog::GetTotalCompleteQuest() {
    // The count comes from the store, not from the rows, so it does not depend on how many rows
    // could be made.
    return Asset() ? DataManager::Instance()->GetEventTotalTaskComplete(EventName) : 0;
}

void EventQuestDialog::SetTotalCompleteQuest() {
    if (Asset()) DataManager::Instance()->SetEventTotalTaskComplete(EventName);
}

void EventQuestDialog::ClearAllQuestToNewDay() {
    if (!Asset()) return;
    DataManager* data = DataManager::Instance();
    // A day that began while the game runs counts as a start on that day: the store's whole daily
    // reset (the daily set), and this event's next set with its claims and counters from zero.
    const bool daily = data->RunDailyResetIfNewDay();
    // The order of the operands matters. The set check runs even when daily is true; with daily
    // tested first, the short circuit would skip it and this event's next set would not be
    // started. Either kind of new day leads on to clearing the rows.
    if (!data->StartQuestSetIfNewDay(EventName) && !daily) return;
    for (auto& row : _listItemQuest) {
        if (!row) continue;
        // Destruction waits for the frame's end, so the row is switched off now and does not show
        // beside its replacement.
        row->gameObject().SetActive(false);
        platform::Destroy(&row->gameObject());
    }
    // With the list empty, InitData makes all rows afresh for the new set.
    _listItemQuest.clear();
}

void EventQuestDialog::ResetDataEvent() {
    if (Asset()) DataManager::Instance()->ResetEventQuest(EventName);
}

bool EventQuestDialog::CheckQuestUnClaim(const QuestData& questData) {
    const SO_DailyQuest* asset = Asset();
    // Without a table no quest counts as unclaimed.
    return asset && asset->CheckQuestUnClaim(questData, EventName);
}
