// EventQuestDialog: the quest board of one quest event: one row per quest of the event's active
// set, the final-reward bar (claimed quests of the set), the final reward once every quest was
// claimed, and an early new set for a rewarded ad. DailyQuestDialog ("daily_") and NoelQuestDialog
// ("noel_") only name their event and its quest table; the board reads and writes the progress
// kept in the player's store (DataManager) and renders it.
//
// Show: base show, close on, the hub's showcase model hidden, the entrance slide, InitData:
//   1. ClearAllQuestToNewDay (a new local date seen while the game runs: the store's daily reset,
//      this event's next set with its claims, total and counters from zero, the rows rebuilt; a
//      clock moved back re-opens nothing);
//   2. the set the event's own day counter picks; rows destroyed or cloned from the row template to match it;
//   3. each quest's progress from its counter, written back into the set, and its row filled;
//   4. the board's countdown started, then the final-reward bar (InitFinalReward).
// Final reward: claimable while the event's total equals the number of quests; taking it queues
// one gold or gem reward in the reward popup queue (granted when the popup closes) and adds one
// to the total, so the bar then rests in its other state. A rewarded ad, or the hub badge's
// countdown, starts the next set (OnRefreshDaily: the event's reset). Closing refreshes the hub's
// badges and shows its showcase model again. Tweens and delays run on unscaled time.
//
// The nine data operations (GetQuestData .. CheckQuestUnClaim) do nothing in this base class and
// answer empty values; a subclass that names its quest table (Asset) gets them all.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/dialog/dialog.h"
#include "framework/utils/request_gate.h"
#include "home/quests/item_quest.h"
#include "home/quests/quest_data.h"
#include "home/hud/time_notify.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "home/quests/quest_fill_bar.h"
#include "platform/ui/text.h"

class SO_DailyQuest;

class EventQuestDialog : public Tolm::Dialog {
public:
    static constexpr const char* kRefreshPlacement = "quest_dialog";
    static constexpr const char* kClaimAllEvent = "quest_claim_all";

    // ---- scene data (wired by the template) ----
    platform::Ref<platform::ui::Button> _buttonClose, _buttonClaimFinal, _buttonRefresh;
    platform::Ref<platform::Transform> _listItemQuestParent;
    platform::Ref<ItemQuest> _prefItemQuest;  // the row template, kept hidden
    std::vector<platform::Ref<ItemQuest>> _listItemQuest;
    // First: the final reward's claimable state (holds the claim button); second: its other state.
    std::array<platform::Ref<platform::GameObject>, 2> _ObjClaim;
    platform::Ref<platform::ui::Image> _imgReward;
    platform::Ref<platform::ui::Text> _txtReward;
    platform::Ref<platform::GameObject> _vfxClaim;
    platform::Ref<QuestFillBar> _fillProgress;
    platform::Ref<platform::ui::Text> _txtProgress;
    platform::Ref<TimeNotify> _timeNotify;  // the countdown to the next set
    platform::Ref<platform::ui::RectTransform> _promoParent;  // slides in
    float timeMove = 0.65f;
    platform::Ease easeMove = platform::Ease::InOutBack;
    float targetY = 0;
    float originY = -960;

    // ---- links (start-up wires them; defaults log or use the kit) ----

    // ---- state ----
    bool _isClaim = false;  // the final reward was taken while this board lives
    DailyQuestData _questData;
    std::string EventName;

    EventQuestDialog() = default;
    EventQuestDialog(const EventQuestDialog& other);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;

    virtual void InitData();
    virtual void InitFinalReward();
    virtual void AnimShow();
    virtual void SetEventName() {}
    virtual DailyQuestData GetQuestData();
    virtual std::string GetIconReward(RewardType type);
    virtual void SetQuestData(const QuestData& questData, QuestData& result, const std::string& eventName);
    virtual int GetTotalCompleteQuest();
    virtual void SetTotalCompleteQuest();
    virtual void ClearAllQuestToNewDay();
    virtual void ResetDataEvent();
    virtual bool CheckQuestUnClaim(const QuestData& questData);

    void InitItemQuest(ItemQuest& itemQuest, const QuestData& questData, int index, const std::string& iconReward);
    // Appends a claimed quest id to the event's claimed list.
    void CacheQuestDone(const std::string& id);
    void UpdateButtonStatus(bool value);

    void OnClaimRewardFinal();
    void OnRefreshDailyAds();
    void OnRefreshDaily();
    void OnClose();

    // Where rows send the player for spin and gacha quests.
    void OpenSpin();
    void OpenGacha();

    // Whether the final reward can be taken now (every quest claimed, not yet taken).
    bool IsFinalClaimable();

protected:
    // The event's quest table; none in the base class.
    virtual const SO_DailyQuest* Asset() const { return nullptr; }

private:
    ItemQuest* MakeRow();
    void ShowClaimState(bool claimable);

    bool bound_ = false;
    Tolm::RequestGate refreshAd_;  // the refresh ad asked for and not answered yet
};
