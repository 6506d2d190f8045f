// GiftBoxBtnCtrl: the floating gift-box button, itself a dialog that the card store, the shelves,
// the card box, the mini-game hub, the deck builder and the settings show or hide (never the hub,
// which has its own gift button). It opens the gift box when a gift is ready and otherwise counts
// down to the next one; before the memorize game's level 2 it reads "Gift Box" and stays off.
//
// UpdateCountReceive runs when the button becomes active, when the app resumes and when its
// countdown ends: the daily reset, then (a) five gifts taken or memorize level below 2: off, the
// countdown running to midnight after the fifth; (b) else the wait left: above 0 off, else on and
// "Receive"; (c) from memorize level 2 the countdown runs, and the first time level 2 is seen with
// no gift taken today it waits 300 s once ("first_active").
#pragma once

#include "framework/dialog/dialog.h"
#include "home/gift_box/gift_box_schedule.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class GiftBoxBtnCtrl : public Tolm::Dialog {
public:
    static constexpr float kFirstActivationWait = 300;

    // ---- scene data ----
    platform::Ref<platform::ui::Button> m_BtnAdsReward;
    platform::Ref<platform::ui::Text> m_TimeFreeSpinTxt;
    platform::Ref<platform::GameObject> fx;  // the highlight while a gift is ready
    GiftBoxSchedule schedule;

    // ---- state ----
    float currTime = 0;
    float timeCd = 1;
    bool isCoolDown = false;

    GiftBoxBtnCtrl() = default;
    GiftBoxBtnCtrl(const GiftBoxBtnCtrl& other) = default;

    // The memorize and match games' levels; their defaults (1) where the scene has no mini-game store.
    static int32_t MemCardLevel();
    static int32_t MatchCardLevel();
    // Shows the floating button (made when missing), or hides it when there is one.
    static void SetShown(bool shown);
    // Shows it unless the hub is on screen (the hub has its own gift button).
    static void ShowAwayFromHub();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void UpdateCountReceive();
    // Records the gift picked in the panel.
    void ReceiveGift();
    int32_t GetNextTime() const { return schedule.GetNextTime(); }
    // The hub badge's test; `time` receives the wait until the next gift.
    bool CheckEnableGift(float& time);
    void CheckNotify() {}
    // The button's press: the gift box, logged.
    void OnClick();

private:
    bool bound_ = false;
};
