/*
 * Runs one reward entry from popup to completion callback. ShowClaim and ShowClaimAndSaveData both
 * fill the popup through ShowData, then start a routine that waits, hides the popup and hands the
 * packs to packPresenter. ClaimFlow plays back what was stored earlier, while SaveDataFlow stores
 * and rolls the rewards in one transaction before anything opens. The paths meet in Finish,
 * reached from a presenter callback, from OpenBoxes or from OnDestroy. The shared entry_ number
 * ties each callback to the entry that made it.
 */
#include "home/rewards/reward_dialog.h"

#include <algorithm>
#include <utility>

#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/rewards/reward_grant.h"
#include "home/hud/ticket_ui.h"
#include "framework/save/stored_int.h"
#include "platform/clone_map.h"
#include "platform/prefs.h"

namespace {

constexpr float kCounterDelay = 0.2f;
// Cells in the first row; more entries show the second.
constexpr std::size_t kFirstRowCells = 5;

// A missing kind and a negative amount both become 0, so the callers' "> 0" tests skip them alike.
int32_t Positive(const RewardBundle& rewards, RewardType type) { return std::max(0, rewards.Get(type).value_or(0)); }

}  // namespace

// Copies the scene references and hooks but not onDone_, entry_ or destroyed_: a copy starts idle
// and can't run the callback of an entry that the source is still showing.
RewardDialog::RewardDialog(const RewardDialog& other)
    : platform::Component(other),
      _popup(other._popup),
      _titleBox(other._titleBox),
      _title(other._title),
      _group2(other._group2),
      _rewardItems(other._rewardItems),
      packPresenter(other.packPresenter),
      showCardBoxScreen(other.showCardBoxScreen) {}

void RewardDialog::ShowData(const RewardBundle& rewardList, const std::string& title) {
    // An empty bundle leaves the cells and the second row as they were; the title and popup are
    // still updated.
    if (!rewardList.empty()) {
        if (_group2) _group2->SetActive(rewardList.size() > kFirstRowCells);
        // The cells are reused between entries, so all are hidden first; otherwise a shorter
        // bundle would leave cells of the previous one visible.
        for (const platform::Ref<RewardItem>& cell : _rewardItems) {
            if (cell) cell->Hide();
        }
        std::size_t index = 0;
        for (const auto& [type, amount] : rewardList) {
            if (index >= _rewardItems.size()) break;
            // Only the label is scaled. The bundle keeps stored units, and those are what the
            // routines pay out.
            const int32_t shown =
                type == RewardType::Gold ? Tolm::Save::SaturatingMultiply(amount, ResData::MulNumVisualGold) : amount;
            if (RewardItem* cell = _rewardItems[index++].Get()) cell->Show(type, shown);
        }
    }
    if (_titleBox) _titleBox->SetActive(!title.empty());
    if (_title) _title->SetText(title);
    if (_popup) _popup->SetActive(true);
}

void RewardDialog::ShowClaim(const RewardBundle& rewardList, const std::string& idCardSpecial,
                             std::vector<CardPackSaved> cardPackSavedList, const std::string& title, Action onDone,
                             float delay) {
    // Raising the number before onDone_ is replaced cuts off callbacks of earlier openings, which
    // would otherwise run the new entry's onDone.
    ++entry_;
    onDone_ = std::move(onDone);
    ShowData(rewardList, title);
    StartRoutine(ClaimFlow(rewardList, idCardSpecial, std::move(cardPackSavedList), delay));
}

void RewardDialog::ShowClaimAndSaveData(const RewardBundle& rewardList, const std::string& title, Action onDone,
                                        float delay, Action onGrant) {
    ++entry_;
    onDone_ = std::move(onDone);
    ShowData(rewardList, title);
    StartRoutine(SaveDataFlow(rewardList, delay, std::move(onGrant)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
platform::Routine RewardDialog::ClaimFlow(RewardBundle rewards, std::string idCardSpecial,
                                          std::vector<CardPackSaved> packs, float delay) {
    co_yield platform::WaitForSeconds{delay};
    Hidepopup();
    if (Tolm::DialogManager::Instance()) {
        // The sender already stored these; the counters only play the change.
        if (const int32_t gem = rewards.Get(RewardType::Gem).value_or(0); gem > 0) {
            Tolm::DialogManager::Show<GemUI>(false)->AddGem(gem, kCounterDelay, false);
        }
        if (const int32_t gold = rewards.Get(RewardType::Gold).value_or(0); gold > 0) {
            Tolm::DialogManager::Show<GoldUI>(false)->AddGold(gold, kCounterDelay, {}, false);
        }
    }
    const std::uint64_t entry = entry_;
    platform::Ref<RewardDialog> self(this);
    // The presenter may call back after the dialog is destroyed or after the entry has finished.
    // The Ref covers the first case and the entry number the second, and in both the call does
    // nothing.
    auto finish = [self, entry] {
        if (self && self->entry_ == entry) self->Finish();
    };
    if (!packPresenter) {
        finish();
    } else if (idCardSpecial.empty()) {
        packPresenter->SpawnPacksCard(std::move(packs), finish);
    } else {
        packPresenter->SpawnCardVip(std::move(idCardSpecial), std::move(packs), finish);
    }
}

platform::Routine RewardDialog::SaveDataFlow(RewardBundle rewards, float delay, Action onGrant) {
    co_yield platform::WaitForSeconds{delay};
    Hidepopup();
    std::vector<CardPackSaved> packs;
    std::vector<CardPackSaved> boxes;
    {
        // The stored entry is forgotten in the commit of its grant (see PendingRewardStore): each
        // currency saves at once, so without one transaction a kill between them paid a part.
        platform::PrefsTransaction grant;
        // Runs inside the transaction, ahead of the payments, so what it removes from the settings
        // is committed together with what is paid.
        if (onGrant) onGrant();
        const int32_t gold = Positive(rewards, RewardType::Gold);
        const int32_t gem = Positive(rewards, RewardType::Gem);
        const int32_t tickets = Positive(rewards, RewardType::SpinTicket);
        // Decided once for all three currencies. Without a dialog manager there are no counters to
        // go through, so the same amounts are added straight to the balances.
        const bool counters = Tolm::DialogManager::Instance() != nullptr;
        if (gem > 0) {
            if (counters) {
                Tolm::DialogManager::Show<GemUI>(false)->AddGem(gem, kCounterDelay, true);
            } else {
                ResData::SetGem(Tolm::Save::SaturatingAdd(ResData::Gem(), gem));
            }
        }
        if (gold > 0) {
            if (counters) {
                Tolm::DialogManager::Show<GoldUI>(false)->AddGold(gold, kCounterDelay, {}, true);
            } else {
                ResData::SetGold(Tolm::Save::SaturatingAdd(ResData::Gold(), gold));
            }
        }
        if (tickets > 0) {
            if (counters) {
                Tolm::DialogManager::Get<TicketUI>()->AddTicket(tickets, kCounterDelay, {}, true);
            } else {
                ResData::SetTicket(Tolm::Save::SaturatingAdd(ResData::Ticket(), tickets));
            }
        }
        // Every pack and every box unit is rolled now, in bundle order, before anything opens.
        CardDataManager* cards = DataManager::Instance()->cardData;
        // Packs and boxes go to separate lists because they open in two phases: for one box, then
        // two packs, the box is rolled first but opens last. A zero or negative amount rolls
        // nothing.
        for (const auto& [type, amount] : rewards) {
            const std::optional<ECardRarity> pack = RewardKinds::PackRarity(type);
            const std::optional<ECardRarity> box = RewardKinds::BoxRarity(type);
            if ((!pack && !box) || !cards) continue;
            for (int32_t i = 0; i < amount; ++i) {
                if (pack) packs.push_back(RewardGrant::RollRewardPack(*cards, *pack));
                if (box) boxes.push_back(RewardGrant::RollBox(*cards, *box));
            }
        }
    }
    // The transaction's scope has ended here, so the grant doesn't depend on how far the openings
    // below get.
    const std::uint64_t entry = entry_;
    platform::Ref<RewardDialog> self(this);
    // Marked mutable so the captured boxes can be moved on into OpenBoxes instead of copied.
    auto openBoxes = [self, entry, boxes = std::move(boxes)]() mutable {
        if (self && self->entry_ == entry) self->OpenBoxes(std::move(boxes), 0);
    };
    // Without packs or a presenter the box step runs directly; OpenBoxes itself finishes the entry
    // when there is no box or no presenter.
    if (packPresenter && !packs.empty()) {
        packPresenter->SpawnPacksCard(std::move(packs), std::move(openBoxes));
    } else {
        openBoxes();
    }
}

// Each box's callback calls this again with the next index. With two boxes it opens 0, then 1, and
// the call with index 2 reaches the end and finishes the entry.
void RewardDialog::OpenBoxes(std::vector<CardPackSaved> boxes, std::size_t index) {
    if (index >= boxes.size() || !packPresenter) {
        Finish();
        return;
    }
    if (showCardBoxScreen) showCardBoxScreen();
    // Copied, not moved out, because the whole list travels on in the callback below and its
    // indexes must stay valid.
    CardPackSaved box = boxes[index];
    const std::uint64_t entry = entry_;
    platform::Ref<RewardDialog> self(this);
    packPresenter->OpenBox(std::move(box), [self, entry, boxes = std::move(boxes), index]() mutable {
        if (self && self->entry_ == entry) self->OpenBoxes(std::move(boxes), index + 1);
    });
}

void RewardDialog::Hidepopup() {
    if (_popup) _popup->SetActive(false);
}

void RewardDialog::Finish() {
    ++entry_;  // later callbacks of this entry's openings find nothing to finish
    // onDone_ is emptied before the call, so a second Finish finds nothing to run, and a callback
    // that starts the next entry can set a new onDone_ without losing it.
    Action done = std::exchange(onDone_, {});
    if (done) done();
}

void RewardDialog::OnDestroy() {
    // Set before Finish, so an onDone that asks CanShow already gets false and doesn't hand this
    // dialog another entry.
    destroyed_ = true;
    Finish();
}

// Covers the scene references only; packPresenter and showCardBoxScreen are a plain pointer and a
// callback, and stay as the copy constructor took them.
void RewardDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_popup);
    map.Remap(_titleBox);
    map.Remap(_title);
    map.Remap(_group2);
    for (platform::Ref<RewardItem>& cell : _rewardItems) map.Remap(cell);
}
