// Folder home/first_purchase: the first-purchase reward track: its stored state and cooldowns
// (FirstIAPManager), the track, its dialog and pack items, and the first card's choice. Road: the
// hub's first-purchase button (FirstIAPPromoBtn) shows FirstIAPDialog.
//
// FirstIAPDialog: the first-purchase reward track: the offer's buy button until it is taken, then
// three reward cells collected one per calendar day (FirstIAPManager) with a claim button and a
// progress bar. Claiming collects every claimable cell in one reward popup (equal kinds added
// up); a card reward among them opens the card choice first, and the rest follows once the card
// is chosen.
//
// Show: the base show, the allowance step, UpdateUI, the hub's showcase hidden, the choice and
// information popups hidden, then the panel slides in from one screen height above (0.25 s) while
// it fades in (0.15 s). Close slides it down and fades it out (0.15 s), then hides. While active
// it serves the track's rewards as FirstIAPHooks. The layout is built by
// HomeLayouts::BuildFirstIAPDialog.
#pragma once

#include <vector>

#include "cards/progress/e_pack_id.h"
#include "framework/dialog/dialog.h"
#include "home/first_purchase/choose_first_card_popup.h"
#include "home/first_purchase/first_iap_pack_item.h"
#include "home/first_purchase/first_iap_reard_info.h"
#include "home/first_purchase/first_iap_rewards.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/core/sdk_event.h"

class FirstIAPDialog : public Tolm::Dialog {
public:
    static constexpr float kSlideInSeconds = 0.25f, kFadeInSeconds = 0.15f, kCloseSeconds = 0.15f;
    static constexpr float kRefreshAfterOfferSeconds = 1.0f;

    // ---- scene data (wired by the layout) ----
    std::vector<platform::Ref<FirstIAPPackItem>> PackItems;  // in day order
    platform::Ref<platform::ui::Slider> _progressSlider;
    platform::Ref<platform::ui::Button> _buyIapBtn, _claimBtn, _closeBtn;
    FirstIAPConfig _config;
    platform::Ref<ChooseFirstCardPopup> _chooseCardPopup;
    platform::Ref<FirstIAPReardInfo> _rewardInfoPopup;
    platform::Ref<platform::GameObject> _btnClaimSprite;  // the highlight of an active claim button
    platform::Ref<platform::ui::Text> _btnClaimText;
    platform::Ref<platform::ui::RectTransform> content;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    FirstIAPDialog() = default;
    FirstIAPDialog(const FirstIAPDialog& other);
    ~FirstIAPDialog() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Cell i receives a copy of reward i (as many as there are of both).
    void SetRewards(const FirstIAPConfig& config);
    void UpdateUI();
    void SetClaimStatus(bool active);
    void ClaimReward();
    // Fills the card choice with the catalogue's cards of `cardIds` (ids it lacks are left out).
    void OpenChooseCar(const std::vector<int>& cardIds, std::function<void()> onDone, bool canClaim);
    void ShowRewardInfo(RewardType kind);
    void OnClose();

    // The cells claimable now, in day order.
    const std::vector<FirstIAPPackItem*>& Claimable() const { return numCollect; }

private:
    void OnOfferTaken(EPackId id);
    void OnBuyClicked();
    // One popup for `cells` (equal kinds added up), each counted as collected.
    void CollectCells(const std::vector<FirstIAPPackItem*>& cells);
    void Unhook();

    std::vector<FirstIAPPackItem*> numCollect;
    SdkEvent<EPackId>::Token offerToken_ = 0;
    bool bound_ = false;
    bool closing_ = false;
};
