// SpinDialog: the spin wheel. One free spin at a time (refilled by its countdown badge, by the
// daily reset, or when the wheel opens after the countdown's target passed) and further spins for
// a rewarded ad. A spin draws a slot by the table's weights (SpinRules), turns the wheel 10 to 14
// full turns plus the slot's angle along `Curve`, highlights the won slot and, 1 s later, hands its
// reward to the reward queue. Every spin counts towards the final card, claimable after maxSpin.
//
// Show, in order: base show; the hub's showcase model hidden; a passed countdown target makes the
// free spin ready, else the badge reads its time left; the spin buttons; the slot cells and the
// counter; the panel slides in (real time); banner hidden, medium rectangle "spin" shown.
// Hide: medium rectangle hidden; base hide; the showcase model back and HomeUI::ShowTutShop (which
// ends the first-spin rule: until the wheel was closed once, spins land on slots 0..2).
//
// A spin: TurnWheel (or TurnWheelAds, which first earns a spin) -> Update turns the wheel each
// frame, kicking the needle at every peg -> ShowReward at the end angle -> the reward's popup 1 s
// later (real time; it is queued even when the wheel was closed meanwhile). The prize is stored
// at the tap, in the spin's own commit (a card is added, anything else kept for the reward queue),
// so a game stopped while the wheel turns pays it at the next start; the wheel only shows it. While spinning, a blocker
// takes every tap. The layout is built by SpinLayouts::BuildSpinDialog (home/spin).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog/dialog.h"
#include "framework/utils/request_gate.h"
#include "home/rewards/reward_bundle.h"
#include "home/spin/needle.h"
#include "home/spin/spin_notify.h"
#include "home/spin/spin_slot_cell.h"
#include "platform/clone_map.h"
#include "platform/curve.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/ease.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class SO_SpinData;

class SpinDialog : public Tolm::Dialog {
public:
    // The medium rectangle's and the rewarded ad's placement.
    static constexpr const char* kPlacement = "spin";

    // ---- scene data (wired by the layout) ----
    platform::Ref<platform::ui::Button> btnSpin, btnSpinAds, btnClose, btnGetFinalReward;
    std::vector<platform::Ref<SpinSlotCell>> DataRewards;  // one per wheel slot, in slot order
    // Progress 0..1 over normalised time; it must reach 1.
    platform::Curve Curve = platform::Curve({platform::Keyframe(0, 0, 0, 2.5f), platform::Keyframe(1, 1, 0, 0)});
    platform::Ref<platform::Transform> Wheel;
    platform::Ref<platform::ui::Graphic> LuckyReward;  // the highlight over the won slot
    platform::Ref<SpinNotify> timeNotify;
    platform::Ref<platform::ui::Text> txtCountSpin;
    platform::Ref<platform::ui::RectTransform> imgFill;  // final-reward progress (anchored fill)
    platform::Ref<platform::GameObject> objBlockOnSpining, objSpining, _objDetailRewardFinal;
    platform::Ref<platform::ui::RectTransform> _promoParent;  // the panel that slides in
    platform::Ref<Needle> needle;
    // The table; none: the store's (DataManager::soSpinData).
    const SO_SpinData* spinData = nullptr;

    int maxSpin = 50;
    float timeMove = 0.65f;
    platform::Ease easeMove = platform::Ease::InOutBack;
    float targetY = 280;
    float originY = 1900;

    SpinDialog() = default;
    SpinDialog(const SpinDialog& other) = default;

    void Awake() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    virtual void AnimShow();
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The free button when `ready`, else the ad button.
    void SetSpinButton(bool ready);
    void InitSpin();
    void UpdateSpineUse();
    void TurnWheel();
    void TurnWheelAds();
    void ShowReward(int slot);
    void SettleWheel() { ShowReward(_randomRewardIndex); }
    void ClaimFinalReward();

    bool IsSpinning() const { return _isStarted; }
    int CurrentSlot() const { return _randomRewardIndex; }
    float EndAngle() const { return _endAngle; }

private:
    const SO_SpinData* Table() const;
    // A prize stored at the tap and not yet shown: a reward-queue entry, or a card already added.
    struct StoredPrize {
        std::int64_t pendingId = 0;
        RewardBundle bundle;
        std::string cardId;
    };
    // Stores the reward of `slot` (inside the spin's transaction).
    void StorePrize(int slot);
    // Shows the oldest stored prize.
    void GrantSlot(int slot);
    void KickNeedle(float angle);

    int _randomRewardIndex = 0;
    bool _isStarted = false;
    Tolm::RequestGate spinAd_;  // the spin ad asked for and not answered yet
    float _startAngle = 0, _endAngle = 0;
    float _currentRotationTime = 0, _maxRotationTime = 0;
    std::optional<int> lastPeg_;
    std::deque<StoredPrize> prizes_;
    bool bound_ = false;
};
