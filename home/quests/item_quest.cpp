/*
 * Fills one quest row and runs its button. InitItem copies the quest and picks one of three looks
 * from its done flag and the board's unclaimed check, and that copy then decides what a click
 * does. A done quest goes to ClaimReward, which records the claim on the board before Pay credits
 * a HUD counter. An unfinished one goes to GotoQuest, which opens a screen chosen by quest type.
 * The board is optional, so its uses are guarded by null checks.
 */
#include "home/quests/item_quest.h"

#include <algorithm>

#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/custom_debug.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/quests/event_quest_dialog.h"
#include "home/quests/quest_rules.h"
#include "home/hud/ticket_ui.h"
#include "minigames/mini_game_dialog.h"
#include "services/analytics/analytics_manager.h"

ItemQuest::ItemQuest(const ItemQuest& other) = default;

// A clone starts with the template's references, copied by the default copy constructor. Each
// reference field needs a line here, or the clone would go on driving the template's objects.
void ItemQuest::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_iconQuest);
    map.Remap(_bgQuest);
    map.Remap(_iconReward);
    map.Remap(_textQuest);
    map.Remap(_textReward);
    map.Remap(_textCurrentProgress);
    map.Remap(_imgProgress);
    map.Remap(_vfxClaim);
    map.Remap(_btnCollect);
    for (auto& object : _objGoClaim) map.Remap(object);
    for (auto& object : _objClaimed) map.Remap(object);
    map.Remap(_eventQuestDialog);
    bound_ = false;  // a clone binds its own button
}

void ItemQuest::Awake() {
    // A repeated Awake must not add a second listener, or one click would run twice. With no
    // button wired, bound_ stays false, so a later call can still bind.
    if (bound_ || !_btnCollect) return;
    bound_ = true;
    const platform::Ref<ItemQuest> self(this);
    _btnCollect->onClick.AddListener([self] {
        if (self) self->ClickClaimReward();
    });
}

void ItemQuest::InitItem(const QuestData& questData, int index, const std::string& iconReward,
                         EventQuestDialog* eventQuestDialog) {
    _questData = questData;
    _eventQuestDialog = eventQuestDialog;
    _index = index;
    _currentDone = questData.QuestDone;
    if (_currentDone) {
        // Without a board nothing can confirm that the claim is open, so a done quest is then
        // shown as claimed.
        if (eventQuestDialog && eventQuestDialog->CheckQuestUnClaim(questData)) {
            QuestClaim();
            UpdateButtonStatus(true);
        } else {
            QuestClaimed();
            // The button has to be off here: _currentDone is true and _claimed is reset below, so
            // a click would lead to payment.
            UpdateButtonStatus(false);
        }
    } else {
        QuestGoing();
        UpdateButtonStatus(true);
    }
    // An empty sprite name leaves the current picture in place.
    if (_iconReward && !iconReward.empty()) _iconReward->SetSprite(iconReward);
    if (_textQuest) _textQuest->SetText(questData.QuestName);
    if (_textReward) {
        // The label shows the number from DisplayedReward, while Pay uses the raw QuestReward;
        // keep the two apart when changing amounts.
        _textReward->SetText(
            "+" + std::to_string(QuestRules::DisplayedReward(questData.TypeReward, questData.QuestReward, ResData::MulNumVisualGold)));
    }
    if (_textCurrentProgress) {
        _textCurrentProgress->SetText(std::to_string(questData.CurrentProgress) + "/" + std::to_string(questData.TargetProgress));
    }
    gameObject().SetName("Quest_index_" + std::to_string(index));
    // Filling the row again reopens the claim guard for the quest it now holds.
    _claimed = false;
    UpdateProgress();
}

// Both indices must be 0 or 1, since the arrays hold two names and are read unchecked.
void ItemQuest::SetLook(int icon, int background) {
    if (_iconQuest) _iconQuest->SetSprite(_iconQuests[static_cast<std::size_t>(icon)]);
    if (_bgQuest) _bgQuest->SetStyle("panel", _bgQuests[static_cast<std::size_t>(background)]);
}

void ItemQuest::ShowPair(const std::array<platform::Ref<platform::GameObject>, 2>& pair, int shown) {
    for (int i = 0; i < 2; ++i) {
        if (pair[static_cast<std::size_t>(i)]) pair[static_cast<std::size_t>(i)]->SetActive(i == shown);
    }
}

void ItemQuest::QuestGoing() {
    SetLook(0, 0);
    ShowPair(_objGoClaim, 0);
    ShowPair(_objClaimed, 0);
    if (_vfxClaim) _vfxClaim->SetActive(false);
}

void ItemQuest::QuestClaim() {
    SetLook(1, 1);
    ShowPair(_objGoClaim, 1);
    ShowPair(_objClaimed, 0);
    if (_vfxClaim) _vfxClaim->SetActive(true);
}

// Leaves the icon and the _objGoClaim pair as the earlier state set them; only the background, the
// claimed mark and the effect change.
void ItemQuest::QuestClaimed() {
    if (_bgQuest) _bgQuest->SetStyle("panel", _bgQuests[0]);
    ShowPair(_objClaimed, 1);
    if (_vfxClaim) _vfxClaim->SetActive(false);
}

void ItemQuest::OnActionClaim(bool /*refresh*/) { QuestClaimed(); }

void ItemQuest::UpdateButtonStatus(bool value) {
    if (_btnCollect) _btnCollect->SetInteractable(value);
}

void ItemQuest::UpdateProgress() {
    if (!_imgProgress) return;
    // The casts avoid integer division: progress 3 of 5 gives 0.6, where integers would give 0.
    // Progress 7 of 5 gives 1.4 and is capped at 1.
    const float fill = _questData.TargetProgress <= 0
                           ? 1.0f
                           : std::min(static_cast<float>(_questData.CurrentProgress) / static_cast<float>(_questData.TargetProgress), 1.0f);
    _imgProgress->SetValue(fill);
}

void ItemQuest::ClickClaimReward() {
    // The event name is read before the branch, because GotoQuest may hide the board; with no
    // board the location is empty.
    const std::string location = _eventQuestDialog ? _eventQuestDialog->EventName : std::string();
    const SdkParams params{{"ui_name", "quest_" + Tolm::Utils::EnumUtils::GetName(_questData.TypeQuest).value_or("")},
                           {"location", location}};
    // This is the state from the last InitItem, so progress made since then changes the branch
    // only after the row is filled again.
    if (_currentDone) {
        AnalyticsManager::LogEvent("quest_item_claim", params);
        ClaimReward(true);
    } else {
        AnalyticsManager::LogEvent("quest_item_go", params);
        GotoQuest();
    }
}

void ItemQuest::ClaimReward(bool /*refresh*/) {
    // Stops a second payment from the same fill, since _currentDone stays true after a claim.
    if (_claimed) return;
    Tolm::CustomDebug::Log("Claim reward: " + _questData.QuestName);
    EventQuestDialog* board = _eventQuestDialog.Get();
    // The total and the claimed list are both written before InitFinalReward, so the bar it
    // redraws counts this claim.
    if (board) board->SetTotalCompleteQuest();
    // The win-streak flag is stored under the event's name, so it can only be set when a board is
    // present.
    if (_questData.TypeQuest == TypeQuest::WinStreakPvp && board) {
        DataManager::Instance()->SetTaskRewardClaimed(Const::Event::Task_StreakPvp, board->EventName);
    }
    _claimed = true;
    if (board) {
        board->CacheQuestDone(std::to_string(_questData.Id));
        board->InitFinalReward();
    }
    UpdateButtonStatus(false);
    GetReward();
    OnActionClaim(false);
    AudioManager::Instance()->PlayOneShot("ui_confirm");
}

void ItemQuest::GetReward() { Pay(_questData); }

void ItemQuest::Pay(const QuestData& quest) {
    const int32_t amount = quest.QuestReward;
    switch (quest.TypeReward) {
        case RewardType::Gem:
            if (GemUI* gem = Tolm::DialogManager::Get<GemUI>()) gem->AddGem(amount, 0.0f, true);
            break;
        case RewardType::Gold:
            if (GoldUI* gold = Tolm::DialogManager::Get<GoldUI>()) gold->AddGold(amount, 0.0f, {}, true);
            break;
        case RewardType::SpinTicket:
            if (TicketUI* tickets = Tolm::DialogManager::Get<TicketUI>()) tickets->AddTicket(amount, 0.0f, {}, true);
            break;
        default:
            break;  // a kind without a payment: the claim still counts
    }
}

// Uses the quest type alone to choose the destination. Pack, spin and gacha quests hide the board;
// card unlock and minigame quests open their dialog and leave the board as it is.
void ItemQuest::GotoQuest() {
    EventQuestDialog* board = _eventQuestDialog.Get();
    // The board that sent the player away closes, so the screen it opens is not covered.
    auto hideBoard = [board] {
        if (board && board->gameObject().ActiveSelf()) board->Hide();
    };
    switch (_questData.TypeQuest) {
        case TypeQuest::OpenPack:
        case TypeQuest::SpecialPack:
            hideBoard();
            CardScreenServices::Shell().SetBackHome(true);
            Tolm::DialogManager::Show<GoldUI>();
            Tolm::DialogManager::Show<GemUI>();
            Tolm::DialogManager::Show<CardStoreDialog>();
            break;
        case TypeQuest::UnlockCard:
            Tolm::DialogManager::Show<CardStoreDialog>(true);
            break;
        case TypeQuest::MatchPair:
        case TypeQuest::MatchPuzzle:
        case TypeQuest::JigsawPuzzle:
        case TypeQuest::SortPuzzle:
        case TypeQuest::PlayPvp:
        case TypeQuest::WinStreakPvp:
            Tolm::DialogManager::Show<MiniGameDialog>(true);
            break;
        case TypeQuest::DailySpin:
            // The board opens the spin screen itself, so this call comes before it is hidden.
            if (board) board->OpenSpin();
            hideBoard();
            break;
        case TypeQuest::Gacha:
            if (board) board->OpenGacha();
            hideBoard();
            break;
        // These types have no screen to open, so the click only logs its event.
        case TypeQuest::UpgradeCard:
        case TypeQuest::GiftBox:
            break;
    }
}
