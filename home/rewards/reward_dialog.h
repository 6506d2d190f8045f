// RewardDialog: the popup in which the reward queue shows one entry: a grid of reward cells and
// an optional title, on screen for the entry's delay, then closed by itself; afterwards the HUD
// counters move and the packs and card boxes open; then the entry's onDone runs, once.
//
//   dialog->ShowClaim(rewards, idCardSpecial, packs, title, onDone, 2);   // already granted
//   dialog->ShowClaimAndSaveData(rewards, title, onDone, 2, onGrant);     // grants on close
//
// The component sits on an object that stays active; `_popup` is the visible popup, shown by
// activating it. One entry's life (waits are game time):
//   1. ShowData: cells in bundle order (gold shown x10; the second row only above 5 entries;
//      entries beyond the last cell are not shown), the title box only for a title;
//   2. after `delay` the popup closes;
//   3. ShowClaim: the counters play the change the sender already stored; then the special card
//      (when given) and the rolled packs are revealed.
//      ShowClaimAndSaveData: onGrant runs, then gold, gems and positive tickets are added (through
//      the counters when the scene has a dialog manager, else straight to the balances; negative
//      amounts grant nothing), every pack unit and every box unit of the bundle is rolled into the
//      collection in that same frame, and then the packs open and after them each box, the card
//      box screen showing while a box opens. Other kinds are only shown.
//   4. onDone runs once, when the last opening has finished (at once when there is none).
// Rolling everything at the close, before any opening plays, makes the grant one step: a restart
// sees it whole or not at all, and a box can no longer clear packs that were still to open.
// An entry still running when the popup's object is destroyed completes then, so the queue moves on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/packs/card_pack_saved.h"
#include "cards/opening/i_pack_presenter.h"
#include "home/rewards/reward_bundle.h"
#include "home/rewards/reward_item.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class RewardDialog : public platform::Component {
public:
    using Action = std::function<void()>;

    // ---- scene data ----
    platform::Ref<platform::GameObject> _popup;
    platform::Ref<platform::GameObject> _titleBox;
    platform::Ref<platform::ui::Text> _title;
    platform::Ref<platform::GameObject> _group2;
    std::vector<platform::Ref<RewardItem>> _rewardItems;
    // Shows the packs and boxes; none: nothing to watch, openings end at once.
    IPackPresenter* packPresenter = nullptr;
    // Shows the card box screen (hiding all others) while a box opens; none: nothing shown.
    Action showCardBoxScreen;

    RewardDialog() = default;
    RewardDialog(const RewardDialog& other);

    void ShowClaim(const RewardBundle& rewardList, const std::string& idCardSpecial,
                   std::vector<CardPackSaved> cardPackSavedList, const std::string& title, Action onDone,
                   float delay);
    void ShowClaimAndSaveData(const RewardBundle& rewardList, const std::string& title, Action onDone, float delay,
                              Action onGrant = {});
    void ShowData(const RewardBundle& rewardList, const std::string& title);

    bool IsShown() const { return _popup && _popup->ActiveSelf(); }
    // False once the popup's object is being destroyed: it takes no new entry.
    bool CanShow() const { return !destroyed_; }

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine ClaimFlow(RewardBundle rewards, std::string idCardSpecial, std::vector<CardPackSaved> packs,
                                float delay);
    platform::Routine SaveDataFlow(RewardBundle rewards, float delay, Action onGrant);
    // Opens `boxes` from `index` on, one after another, then finishes the entry.
    void OpenBoxes(std::vector<CardPackSaved> boxes, std::size_t index);
    void Hidepopup();
    // Runs the entry's onDone once.
    void Finish();

    Action onDone_;
    // Counts entries, so a late callback of an earlier entry's opening finishes nothing.
    std::uint64_t entry_ = 0;
    bool destroyed_ = false;
};
