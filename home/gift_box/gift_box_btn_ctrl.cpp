/*
 * Keeps the floating gift button in step with the stored gift count and start second.
 * UpdateCountReceive works out the whole state from the clock; Update then only counts currTime
 * down and hands back to UpdateCountReceive when the wait runs out. A press opens the panel, and
 * the panel reports its pick through ReceiveGift, which stores it and refreshes the button. The
 * hub badge does not use this timer, but CheckEnableGift also brings currTime up to date for
 * callers that ask through the button.
 */
#include "home/gift_box/gift_box_btn_ctrl.h"

#include "cards/progress/tracking_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gift_box/gift_box_panel.h"
#include "home/hub/home_ui.h"
#include "minigames/data_mini_game_manager.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "services/analytics/analytics_manager.h"

namespace {

platform::DateTime LocalNow() { return platform::Engine::Current().Clock().LocalNow(); }

}  // namespace

int32_t GiftBoxBtnCtrl::MemCardLevel() {
    const DataMiniGameManager* store = DataMiniGameManager::Find();
    // The fallback of 1 is below the level 2 that UpdateCountReceive asks for, so without a store
    // the button stays off.
    return store ? store->MemCardLevel() : 1;
}

int32_t GiftBoxBtnCtrl::MatchCardLevel() {
    const DataMiniGameManager* store = DataMiniGameManager::Find();
    // Here the fallback of 1 passes the schedule's test for a level above 0, so a missing store
    // does not block the badge's gift.
    return store ? store->MatchCardLevel() : 1;
}

void GiftBoxBtnCtrl::SetShown(bool shown) {
    if (!Tolm::DialogManager::Instance()) return;
    platform::Engine& engine = platform::Engine::Current();
    if (!shown) {
        if (auto* button = engine.FindObjectOfType<GiftBoxBtnCtrl>()) button->Hide();
        return;
    }
    // Only where the scene ships the button (a screen's own test scene may not).
    if (engine.Templates().Has(std::string(Tolm::DialogManager::kDialogFolder) + "GiftBoxBtnCtrl")) {
        Tolm::DialogManager::Show<GiftBoxBtnCtrl>();
    }
}

void GiftBoxBtnCtrl::ShowAwayFromHub() {
    if (!platform::Engine::Current().FindObjectOfType<HomeUI>()) SetShown(true);
}

void GiftBoxBtnCtrl::RemapReferences(const platform::CloneMap& map) {
    map.Remap(m_BtnAdsReward);
    map.Remap(m_TimeFreeSpinTxt);
    map.Remap(fx);
}

void GiftBoxBtnCtrl::Awake() {
    // A second run would add a second listener, and one press would then open the panel and log
    // the event twice.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<GiftBoxBtnCtrl> self(this);
    if (m_BtnAdsReward) m_BtnAdsReward->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void GiftBoxBtnCtrl::OnEnable() { UpdateCountReceive(); }

void GiftBoxBtnCtrl::OnApplicationPause(bool paused) {
    // currTime only moves with frames, so after a pause it is worked out again from the clock.
    if (!paused) UpdateCountReceive();
}

void GiftBoxBtnCtrl::OnClick() {
    Tolm::DialogManager::Show<GiftBoxPanel>();
    AnalyticsManager::LogEvent(TrackingData::GiftBoxClickEventName);
}

void GiftBoxBtnCtrl::UpdateCountReceive() {
    const platform::DateTime now = LocalNow();
    // This value lasts only while the level is below 2; the branches below replace it in the other
    // cases.
    if (schedule.DailyReset(now)) currTime = static_cast<float>(schedule.Wait(0));
    const int32_t level = MemCardLevel();
    const int32_t count = GiftBoxSchedule::CountReceive();
    auto setReady = [this](bool ready) {
        if (m_BtnAdsReward) m_BtnAdsReward->SetInteractable(ready);
        if (fx) fx->SetActive(ready);
    };
    if (count >= GiftBoxSchedule::kMaxGiftsPerDay || level < 2) {
        setReady(false);
        // After the day's last gift the countdown runs to the first gift of tomorrow.
        if (count >= GiftBoxSchedule::kMaxGiftsPerDay) currTime = static_cast<float>(GiftBoxSchedule::SecondsToMidnight(now));
    } else {
        currTime = static_cast<float>(schedule.WaitLeft(now));
        setReady(currTime <= 0);
        if (currTime <= 0 && m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText("Receive");
    }
    if (level < 2) {
        isCoolDown = false;
        if (m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText("Gift Box");
        return;
    }
    isCoolDown = true;
    // The stored flag makes this happen once, not once a day. The start second is saved as well,
    // because later calls measure the wait from it and not from currTime.
    if (level == 2 && count == 0 && GiftBoxSchedule::FirstActiveWhenDoneMiniGame() == 0) {
        GiftBoxSchedule::SetTimeAdsReward(GiftBoxSchedule::SecondOfDay(now));
        currTime = kFirstActivationWait;
        GiftBoxSchedule::SetFirstActiveWhenDoneMiniGame(1);
        setReady(false);
    }
    // The button's own state is read back, so a ready button keeps "Receive" and only a waiting
    // one gets the time.
    const bool counting = m_BtnAdsReward && !m_BtnAdsReward->Interactable();
    if (counting && m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText(GiftBoxSchedule::Countdown(currTime));
}

void GiftBoxBtnCtrl::Update() {
    if (!isCoolDown || !m_BtnAdsReward || m_BtnAdsReward->Interactable()) return;
    timeCd -= platform::Time::DeltaTime();
    if (timeCd >= 0) return;
    // One step at most is taken per frame, however long the frame was; the next UpdateCountReceive
    // sets currTime right from the clock.
    timeCd = 1;
    currTime -= 1;
    if (m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText(GiftBoxSchedule::Countdown(currTime));
    // Under one second left reads 00:00:00: the countdown is over.
    if (currTime < 1) UpdateCountReceive();
}

void GiftBoxBtnCtrl::ReceiveGift() {
    // The gift has to be stored first, since UpdateCountReceive reads the new count and start
    // second.
    currTime = schedule.ReceiveGift(LocalNow());
    UpdateCountReceive();
}

bool GiftBoxBtnCtrl::CheckEnableGift(float& time) {
    const platform::DateTime now = LocalNow();
    // The floating button's countdown follows the badge's check: the day's first wait after a
    // reset, the wait left while gifts remain.
    if (schedule.DailyReset(now)) currTime = static_cast<float>(schedule.Wait(0));
    const int32_t level = MatchCardLevel();
    const GiftBoxSchedule::Availability availability = schedule.CheckEnableGift(now, level);
    if (GiftBoxSchedule::CountReceive() < GiftBoxSchedule::kMaxGiftsPerDay && level > 0)
        currTime = static_cast<float>(schedule.WaitLeft(now));
    time = availability.waitSeconds;
    return availability.ready;
}
