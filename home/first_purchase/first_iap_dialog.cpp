/*
 * Shows the first-purchase track, starts its purchase and hands out the rewards that are due.
 * UpdateUI turns the manager's purchase flag and counters into cell states and rebuilds
 * numCollect, the list that ClaimReward pays from. Without a card cell the claim pays at once;
 * with one, the card choice opens first and the payment follows from its completion action. While
 * enabled, the dialog also fills two shared hooks through which its popups can be opened.
 */
#include "home/first_purchase/first_iap_dialog.h"

#include <algorithm>
#include <exception>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/rewards/offer_events.h"
#include "home/first_purchase/first_iap_hooks.h"
#include "home/first_purchase/first_iap_manager.h"
#include "home/first_purchase/first_iap_track_view.h"
#include "platform/log.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/theme.h"

namespace {

// Seconds the track's reward popup stays.
constexpr float kPopupDelay = 1.0f;

// Asks the current theme on each call, so a later call follows a changed theme.
platform::Color ThemeColor(std::string_view name) { return platform::Color(platform::ui::Theme::Current().GetColor(name)); }

}  // namespace

// Copies scene references and the config only. The subscription token, the flags and numCollect
// stay behind, so a clone subscribes for itself and holds no raw pointers to the source's cells.
FirstIAPDialog::FirstIAPDialog(const FirstIAPDialog& other)
    : Tolm::Dialog(other),
      PackItems(other.PackItems),
      _progressSlider(other._progressSlider),
      _buyIapBtn(other._buyIapBtn),
      _claimBtn(other._claimBtn),
      _closeBtn(other._closeBtn),
      _config(other._config),
      _chooseCardPopup(other._chooseCardPopup),
      _rewardInfoPopup(other._rewardInfoPopup),
      _btnClaimSprite(other._btnClaimSprite),
      _btnClaimText(other._btnClaimText),
      content(other.content),
      canvasGroup(other.canvasGroup) {}

FirstIAPDialog::~FirstIAPDialog() = default;

void FirstIAPDialog::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<FirstIAPDialog> self(this);
    // Unlike the hooks, this subscription lasts while the dialog is disabled, so a purchase that
    // completes then is still heard. OnDestroy ends it through the token.
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([self](EPackId id) {
        if (self) self->OnOfferTaken(id);
    });
    SetRewards(_config);
    // The buttons answer only while the dialog is up.
    auto bind = [self](platform::Ref<platform::ui::Button>& button, void (FirstIAPDialog::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self && self->IsActiveAndEnabled()) (self.Get()->*handler)();
        });
    };
    bind(_claimBtn, &FirstIAPDialog::ClaimReward);
    bind(_closeBtn, &FirstIAPDialog::OnClose);
    bind(_buyIapBtn, &FirstIAPDialog::OnBuyClicked);
}

void FirstIAPDialog::SetRewards(const FirstIAPConfig& config) {
    // Awake passes _config itself, and the address test skips that self-assignment.
    if (&config != &_config) _config = config;
    // The shorter list sets the limit: 7 cells with 5 rewards initialise the first 5. Each cell
    // gets its own clone, so it doesn't share the config's object.
    const std::size_t count = std::min(PackItems.size(), _config.rewards.size());
    for (std::size_t i = 0; i < count; ++i)
        if (PackItems[i] && _config.rewards[i]) PackItems[i]->Init(_config.rewards[i]->Clone());
}

void FirstIAPDialog::OnEnable() {
    const platform::Ref<FirstIAPDialog> self(this);
    FirstIAPHooks::_openCardPopup = [self](const std::vector<int>& ids, std::function<void()> onDone, bool canClaim) {
        if (self) self->OpenChooseCar(ids, std::move(onDone), canClaim);
    };
    FirstIAPHooks::_showRewardInfoPopup = [self](RewardType kind) {
        if (self) self->ShowRewardInfo(kind);
    };
}

void FirstIAPDialog::OnDisable() { Unhook(); }

void FirstIAPDialog::OnDestroy() {
    Unhook();
    // Zero means no subscription, which covers a dialog destroyed before its Awake ran.
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    offerToken_ = 0;
}

void FirstIAPDialog::Unhook() {
    FirstIAPHooks::_openCardPopup = nullptr;
    FirstIAPHooks::_showRewardInfoPopup = nullptr;
}

void FirstIAPDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    // OnClose ignores calls while this flag is set, so a reopened dialog must clear it to be
    // closable again.
    closing_ = false;
    // Must come before UpdateUI, which draws the cells from the manager's state.
    FirstIAPManager::RefreshCollectState();
    UpdateUI();
    HomeUI::ActiveModelMainIfPresent(false);
    if (_chooseCardPopup) _chooseCardPopup->gameObject().SetActive(false);
    if (_rewardInfoPopup) _rewardInfoPopup->gameObject().SetActive(false);
    if (content) {
        platform::Tweens::Kill(content.Get());
        // Starts one parent height away: with a height of 1280 the content slides from y = 1280 to
        // 0. Without a parent rect, 960 is used.
        const float height = content->ParentRect() ? content->ParentRect()->Size().y : 960.0f;
        content->SetAnchoredPosition({0, height});
        platform::Tweens::AnchorPos(*content, {0, 0}, kSlideInSeconds);
    }
    if (canvasGroup) {
        platform::Tweens::Kill(canvasGroup.Get());
        canvasGroup->alpha = 0;
        platform::Tweens::Alpha(*canvasGroup, 1, kFadeInSeconds);
    }
}

void FirstIAPDialog::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    HomeUI::ActiveModelMainIfPresent(true);
}

void FirstIAPDialog::OnClose() {
    // Further taps during the closing tween are ignored, so it isn't restarted.
    if (closing_) return;
    closing_ = true;
    const platform::Ref<FirstIAPDialog> self(this);
    auto hide = [self] {
        // Checked when the fade ends, as the dialog may have been destroyed or hidden in the
        // meantime.
        if (self && self->gameObject().ActiveSelf()) self->Hide();
    };
    if (content) {
        platform::Tweens::Kill(content.Get());
        const float height = content->ParentRect() ? content->ParentRect()->Size().y : 960.0f;
        // The negated height sends the content out on the side opposite to the one it came in
        // from.
        platform::Tweens::AnchorPos(*content, {0, -height}, kCloseSeconds);
    }
    // With no fade there is nothing to signal the end, so the dialog hides at once.
    if (!canvasGroup) return hide();
    platform::Tweens::Kill(canvasGroup.Get());
    platform::Tweens::Alpha(*canvasGroup, 0, kCloseSeconds).OnComplete(hide);
}

// Only starts the purchase; the track is redrawn later, when OnOfferTaken receives the same pack
// id.
void FirstIAPDialog::OnBuyClicked() { GlobalManager::BuyOffer(EPackId::SamsaraPack); }

void FirstIAPDialog::OnOfferTaken(EPackId id) {
    if (id != EPackId::SamsaraPack) return;
    Invoke("UpdateUI", kRefreshAfterOfferSeconds, [self = platform::Ref<FirstIAPDialog>(this)] {
        if (!self) return;
        try {
            // A failure is logged and dropped here, so it doesn't reach the code that runs the
            // delayed call.
            self->UpdateUI();
        } catch (const std::exception& error) {
            platform::Log::Warning(std::string("First purchase: the track was not refreshed: ") + error.what());
        }
    });
}

void FirstIAPDialog::UpdateUI() {
    // Rebuilt on each refresh, so cells collected since the last one drop out.
    numCollect.clear();
    const FirstIAPTrackView::View view =
        FirstIAPTrackView::Compute(static_cast<int>(PackItems.size()), FirstIAPManager::IsBuyFirstIAP(),
                                   FirstIAPManager::GetCollectedItemCount(), FirstIAPManager::CollectNumber());
    if (_buyIapBtn) _buyIapBtn->gameObject().SetActive(view.showBuy);
    if (_claimBtn) _claimBtn->gameObject().SetActive(view.showClaim);
    if (_progressSlider) _progressSlider->SetValueWithoutNotify(view.bar);
    SetClaimStatus(view.claimActive);
    // The index is used on PackItems unchecked, which relies on Compute returning no more cells
    // than the count it was given.
    for (std::size_t i = 0; i < view.cells.size(); ++i) {
        FirstIAPPackItem* cell = PackItems[i].Get();
        if (!cell) continue;
        const FirstIAPTrackView::CellState state = view.cells[i];
        cell->SetLock(state == FirstIAPTrackView::CellState::Locked);
        cell->SetPackActive(state == FirstIAPTrackView::CellState::Claimable);
        cell->SetCollect(state == FirstIAPTrackView::CellState::Collected);
        cell->canCollect = state == FirstIAPTrackView::CellState::Claimable;
        if (cell->canCollect) numCollect.push_back(cell);
    }
}

void FirstIAPDialog::SetClaimStatus(bool active) {
    if (_claimBtn) _claimBtn->SetInteractable(active);
    if (_btnClaimSprite) _btnClaimSprite->SetActive(active);
    if (_btnClaimText) _btnClaimText->SetColor(ThemeColor(active ? "text" : "text_disabled"));
}

void FirstIAPDialog::ClaimReward() {
    // Both are tested because numCollect dates from the last UpdateUI, while CanCollect asks the
    // manager now.
    if (!FirstIAPManager::CanCollect() || numCollect.empty()) return;
    // A card reward needs the player's pick before it can be paid, so its cell is kept out of the
    // batch.
    auto card = std::find_if(numCollect.begin(), numCollect.end(), [](const FirstIAPPackItem* cell) {
        return cell->GetRewardType() == RewardType::CardPackSamsara;
    });
    if (card == numCollect.end()) {
        CollectCells(numCollect);
        UpdateUI();
        return;
    }
    FirstIAPPackItem* cardCell = *card;
    // Refs are kept instead of numCollect's raw pointers because the completion action runs later,
    // when cells may be gone.
    std::vector<platform::Ref<FirstIAPPackItem>> rest;
    for (FirstIAPPackItem* cell : numCollect)
        if (cell != cardCell) rest.emplace_back(cell);
    const auto* reward = dynamic_cast<const ECardReward*>(cardCell->Reward());
    const platform::Ref<FirstIAPDialog> self(this);
    OpenChooseCar(reward ? reward->_cardIds : std::vector<int>{}, [self, rest] {
        // Counts the card cell; CollectCells counts the others, so a card cell with two more makes
        // three calls. It comes before the dialog test, so the card is counted even if the dialog
        // is gone.
        FirstIAPManager::CollectFirstIAPItem();
        if (!self) return;
        std::vector<FirstIAPPackItem*> cells;
        for (const auto& cell : rest)
            if (cell) cells.push_back(cell.Get());
        self->CollectCells(cells);
        self->UpdateUI();
    }, true);
}

void FirstIAPDialog::CollectCells(const std::vector<FirstIAPPackItem*>& cells) {
    // Reached with an empty list when the card cell was the only one due; no second popup is shown
    // then.
    if (cells.empty()) return;
    RewardBundle bundle;
    for (FirstIAPPackItem* cell : cells) {
        // The rewards are gathered into one bundle, so three cells lead to one popup call instead
        // of three.
        bundle.Add(cell->GetRewardType(), cell->Quantities());
        FirstIAPManager::CollectFirstIAPItem();
    }
    GlobalManager::ShowAndSaveRewardClaimPopup(bundle, "", kPopupDelay);
}

void FirstIAPDialog::OpenChooseCar(const std::vector<int>& cardIds, std::function<void()> onDone, bool canClaim) {
    std::vector<std::shared_ptr<CardDataSO>> cards;
    DataManager* data = DataManager::Instance();
    for (int id : cardIds) {
        auto card = data && data->cardData ? data->cardData->GetCardDataByID(std::to_string(id)) : nullptr;
        // Ids without a catalogue card are dropped and leave no gap: of three ids with the middle
        // one unknown, two cards fill cells 0 and 1.
        if (card) cards.push_back(std::move(card));
    }
    if (!_chooseCardPopup) return;
    // The cells are filled before the popup is switched on, so it doesn't appear with the previous
    // cards.
    _chooseCardPopup->Set(cards, std::move(onDone), canClaim);
    _chooseCardPopup->gameObject().SetActive(true);
}

void FirstIAPDialog::ShowRewardInfo(RewardType kind) {
    if (_rewardInfoPopup) _rewardInfoPopup->Show(kind);
}

// A reference missing here could leave a clone driving the source dialog's objects, so a new scene
// reference belongs both here and in the copy constructor.
void FirstIAPDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto& cell : PackItems) map.Remap(cell);
    map.Remap(_progressSlider);
    map.Remap(_buyIapBtn);
    map.Remap(_claimBtn);
    map.Remap(_closeBtn);
    map.Remap(_chooseCardPopup);
    map.Remap(_rewardInfoPopup);
    map.Remap(_btnClaimSprite);
    map.Remap(_btnClaimText);
    map.Remap(content);
    map.Remap(canvasGroup);
}
