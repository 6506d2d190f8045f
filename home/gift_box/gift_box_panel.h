// GiftBoxPanel: the gift box: three closed boxes; the player picks one. A rolled size (small,
// medium, large) fills it with gold or gems; the other two open after it with the two other sizes,
// to show what was missed. Closing keeps the picked box's reward; a rewarded ad takes all three.
// The gift counts (the daily count, quest task "6") when the box is picked, and the picked box is
// paid in the same commit; the ad's other two boxes are paid when it is earned. Closing and
// claiming only show the amounts arriving, so a game stopped at any moment has paid what it counted.
//
// One opening: shown (pick allowed) -> picked (the opening sequence; the countdown to the next
// gift runs) -> buttons ready (claim all, and no thanks 3 s later) -> closed or claimed all.
// Show: base show; the wait after this gift shown (none: the panel hides at once); the floating
// button hidden; the boxes closed; the prompt shown, claim all and no thanks hidden; the hub's
// showcase model hidden; banner hidden and the medium rectangle "gift_box" shown.
// Hide: the medium rectangle hidden; base hide; the hub's badges refreshed and its model shown.
// With the day's five gifts taken a pick is refused. When the countdown ends with the panel open
// it closes as the close button does, keeping the picked reward. Each box is claimed at most once.
// The layout is built by GiftBoxLayouts::BuildGiftBoxPanel (home/gift_box).
#pragma once

#include <array>

#include "framework/dialog/dialog.h"
#include "framework/utils/request_gate.h"
#include "home/gift_box/box_item.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class GiftBoxPanel : public Tolm::Dialog {
public:
    static constexpr const char* kPlacement = "gift_box";
    static constexpr const char* kLimitToast = "That's all for today! Come back tomorrow for more gifts.";

    // ---- scene data ----
    platform::Ref<platform::ui::Text> m_TimeTxt;
    platform::Ref<platform::ui::Button> m_CloseBtn, m_BgBtn, m_ClaimAllBtn, m_NoThankBtn;
    platform::Ref<platform::GameObject> m_ChooseGiftTxt;
    std::array<platform::Ref<BoxItem>, 3> boxItems;

    // ---- state ----
    int idChosen = -1;
    int typeRand = 0;
    bool isUpdateTime = false;
    float currTime = 0;

    GiftBoxPanel() = default;
    GiftBoxPanel(const GiftBoxPanel& other) = default;

    void Awake() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // A box's button: picks box `id` (0..2), once per opening.
    void ClickShow(int id);
    // The claim-all button: a rewarded ad, then all three boxes.
    void ClaimAll();
    void ClaimReward();
    // The close, background and no-thanks buttons: keeps the picked box.
    void ClosePopup();
    void ShowBtnNoThanks();

    bool Picked() const { return isUpdateTime || idChosen >= 0; }

private:
    platform::Routine OpeningSequence(int id, int type);
    platform::Routine ClaimAllSequence();
    platform::Routine CloseSequence();
    void SetButtonsInteractable(bool close, bool background, bool claimAll, bool noThanks);

    bool bound_ = false;
    bool closing_ = false;
    Tolm::RequestGate claimAllAd_;  // the claim-all ad asked for and not answered yet
};
