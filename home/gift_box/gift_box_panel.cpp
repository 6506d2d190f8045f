/*
 * Runs one opening of the gift box, from the pick to the close. ClickShow stores and pays the
 * picked box at once, then a routine plays the opening; ClaimReward pays for all boxes after an
 * earned ad. Both ways out, ClosePopup and ClaimReward, set closing_ first and finish in a routine
 * that calls Hide, so whichever starts first shuts out the other. idChosen and closing_ hold the
 * state of an opening and are reset only by Show.
 */
#include "home/gift_box/gift_box_panel.h"

#include <vector>

#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/gift_box/gift_box_rules.h"
#include "home/gift_box/gift_box_schedule.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace {

// From the pick, claim all appears after 2 + 0.6 + 1 = 3.6 s, and no thanks 3 s later, at 6.6 s.
constexpr float kOwnBoxSeconds = 2.0f;
constexpr float kBetweenOthersSeconds = 0.6f;
constexpr float kAfterOthersSeconds = 1.0f;
constexpr float kNoThanksDelay = 3.0f;
constexpr float kCoinsSeconds = 0.65f;

void PlaySound(const char* name) {
    // A scene without an audio manager just stays silent.
    if (auto* audio = platform::Engine::Current().FindObjectOfType<AudioManager>()) audio->PlayOneShot(name);
}

HomeUI* LiveHub() { return platform::Engine::Current().FindObjectOfType<HomeUI>(); }

// The floating button, made when missing (it holds the day's gift count).
GiftBoxBtnCtrl* FloatingButton() { return Tolm::DialogManager::Get<GiftBoxBtnCtrl>(); }

}  // namespace

void GiftBoxPanel::RemapReferences(const platform::CloneMap& map) {
    map.Remap(m_TimeTxt);
    for (auto* button : {&m_CloseBtn, &m_BgBtn, &m_ClaimAllBtn, &m_NoThankBtn}) map.Remap(*button);
    map.Remap(m_ChooseGiftTxt);
    for (auto& box : boxItems) map.Remap(box);
}

void GiftBoxPanel::Awake() {
    // Listeners add up, so a second binding would run each handler twice per tap.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<GiftBoxPanel> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (GiftBoxPanel::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(m_CloseBtn, &GiftBoxPanel::ClosePopup);
    bind(m_BgBtn, &GiftBoxPanel::ClosePopup);
    bind(m_NoThankBtn, &GiftBoxPanel::ClosePopup);
    bind(m_ClaimAllBtn, &GiftBoxPanel::ClaimAll);
    // The index is captured by value, so each box keeps its own number.
    for (int i = 0; i < static_cast<int>(boxItems.size()); ++i) {
        BoxItem* box = boxItems[static_cast<std::size_t>(i)].Get();
        if (box && box->clickBtn) box->clickBtn->onClick.AddListener([self, i] {
            if (self) self->ClickShow(i);
        });
    }
}

void GiftBoxPanel::SetButtonsInteractable(bool close, bool background, bool claimAll, bool noThanks) {
    if (m_CloseBtn) m_CloseBtn->SetInteractable(close);
    if (m_BgBtn) m_BgBtn->SetInteractable(background);
    if (m_ClaimAllBtn) m_ClaimAllBtn->SetInteractable(claimAll);
    if (m_NoThankBtn) m_NoThankBtn->SetInteractable(noThanks);
}

// ---- showing ----

void GiftBoxPanel::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    // The panel is used again, so what an earlier opening left running must end before the state
    // is reset. A late call could otherwise show the no thanks button in the new opening.
    StopAllRoutines();
    CancelInvoke();
    closing_ = false;
    idChosen = -1;
    // This is the wait that follows the gift about to be picked, not the one just waited for: with
    // no gift taken today it is entry 1 of the list.
    const float next = static_cast<float>(FloatingButton()->GetNextTime());
    currTime = next;
    if (m_TimeTxt) m_TimeTxt->SetText(GiftBoxSchedule::Countdown(next));
    Tolm::DialogManager::Hide<GiftBoxBtnCtrl>();
    for (auto& box : boxItems)
        if (box) box->Init();
    // The time stands still until a box is picked, so looking at the boxes for a while uses up
    // none of the next wait.
    isUpdateTime = false;
    SetButtonsInteractable(true, true, true, true);
    if (m_ChooseGiftTxt) m_ChooseGiftTxt->SetActive(true);
    if (m_ClaimAllBtn) m_ClaimAllBtn->gameObject().SetActive(false);
    if (m_NoThankBtn) m_NoThankBtn->gameObject().SetActive(false);
    HomeUI::ActiveModelMainIfPresent(false);
    IGameAds& ads = GlobalManager::Ads();
    ads.HideBanner();
    ads.ShowMRec(kPlacement);
    // A wait that reads 00:00:00 leaves nothing to count down to.
    if (next < 1) Hide();
}

void GiftBoxPanel::Hide(Action onHide) {
    GlobalManager::Ads().HideMRec();
    Tolm::Dialog::Hide(std::move(onHide));
    if (HomeUI* hub = LiveHub()) {
        // The hub reads the schedule again here, so a gift taken in this opening shows on its
        // badge.
        hub->RefreshNotify();
        hub->ActiveModelMain(true);
    }
}

void GiftBoxPanel::Update() {
    if (!isUpdateTime) return;
    currTime -= platform::Time::DeltaTime();
    // The last step can go below 0, and rounding down would turn -0.2 into "-1:59:59"; the limit
    // keeps it at 00:00:00.
    if (m_TimeTxt) m_TimeTxt->SetText(GiftBoxSchedule::Countdown(std::max(currTime, 0.0f)));
    if (currTime < 1) {
        // The next gift is due: the panel closes, keeping the picked box.
        isUpdateTime = false;
        ClosePopup();
    }
}

// ---- picking ----

void GiftBoxPanel::ClickShow(int id) {
    // idChosen stays set until the next Show, so a second tap, on this box or another, is ignored.
    if (idChosen >= 0 || closing_ || id < 0 || id >= static_cast<int>(boxItems.size())) return;
    // The limit is tested before anything is rolled or marked, so a refused pick leaves the panel
    // as it was.
    if (GiftBoxSchedule::CountReceive() >= GiftBoxSchedule::kMaxGiftsPerDay) {
        Tolm::DialogManager::ShowNotification(kLimitToast, 2.0f, -100.0f, 150.0f);
        return;
    }
    const int type = GiftBoxRules::RollType(platform::Engine::Current().Random());
    typeRand = type;
    idChosen = id;
    {
        // The gift is counted and paid in one commit, before its box opens on screen.
        platform::PrefsTransaction pick;
        // Raises the day's count and restarts the wait; it sits inside the transaction so that the
        // count and the payment are stored together.
        FloatingButton()->ReceiveGift();
        DataManager* data = DataManager::Instance();
        data->SetEventTaskProgress(Const::Event::Task_Gift_Box, Const::Event::Daily);
        data->SetEventTaskProgress(Const::Event::Task_Gift_Box, Const::Event::Noel);
        if (BoxItem* own = boxItems[static_cast<std::size_t>(id)].Get()) {
            own->Open(type, true);
            own->Pay();
        }
    }
    // currTime still holds the full wait set by Show, so the countdown starts from there.
    isUpdateTime = true;
    StartRoutine(OpeningSequence(id, type));
}

platform::Routine GiftBoxPanel::OpeningSequence(int id, int type) {
    // Collects the two boxes and the two sizes not used by the pick. With box 1 picked and size 0
    // rolled, the boxes are 0 and 2 and the sizes 1 and 2. This needs as many sizes as boxes,
    // three of each.
    std::vector<int> others, otherTypes;
    for (int i = 0; i < 3; ++i) {
        if (i != id) others.push_back(i);
        if (i != type) otherTypes.push_back(i);
    }
    // Only the close button is shut during the opening. A tap on the background still reaches
    // ClosePopup, which stops this routine.
    if (m_CloseBtn) m_CloseBtn->SetInteractable(false);
    if (m_ChooseGiftTxt) m_ChooseGiftTxt->SetActive(false);
    co_yield platform::WaitForSeconds{kOwnBoxSeconds};
    // The upper end is not included, so this is 0 or 1: an even chance of which box gets which
    // size. In the example above, 1 gives box 0 size 1 and box 2 size 2, and 0 swaps them.
    const bool inOrder = platform::Engine::Current().Random().Range(0, 2) == 1;
    BoxItem* first = boxItems[static_cast<std::size_t>(others[0])].Get();
    BoxItem* second = boxItems[static_cast<std::size_t>(others[1])].Get();
    if (first) first->Open(inOrder ? otherTypes[0] : otherTypes[1], false);
    co_yield platform::WaitForSeconds{kBetweenOthersSeconds};
    if (second) second->Open(inOrder ? otherTypes[1] : otherTypes[0], false);
    co_yield platform::WaitForSeconds{kAfterOthersSeconds};
    if (m_ClaimAllBtn) m_ClaimAllBtn->gameObject().SetActive(true);
    if (m_CloseBtn) m_CloseBtn->SetInteractable(true);
    const platform::Ref<GiftBoxPanel> self(this);
    Invoke("ShowBtnNoThanks", kNoThanksDelay, [self] {
        if (self) self->ShowBtnNoThanks();
    });
}

void GiftBoxPanel::ShowBtnNoThanks() {
    // ClosePopup stops the routines but does not cancel this delayed call, so it can arrive while
    // the panel is closing.
    if (m_NoThankBtn && !closing_) m_NoThankBtn->gameObject().SetActive(true);
}

// ---- claiming and closing ----

void GiftBoxPanel::ClaimAll() {
    if (closing_ || idChosen < 0) return;
    // One ad at a time: a second tap while it plays asks for no second ad.
    std::optional<Tolm::RequestGate::Ticket> ticket = claimAllAd_.Open();
    if (!ticket) return;
    const platform::Ref<GiftBoxPanel> self(this);
    GlobalManager::Ads().ShowRewarded(kPlacement, true, [self, ticket = *ticket](Vexlo::Data::AdShowStatus status,
                                                                                 bool isEarned) mutable {
        if (!ticket.Answer()) return;
        // Both are needed: an ad that was shown but not earned pays nothing and leads to the
        // notice below.
        if (status == Vexlo::Data::AdShowStatus::ShowOk && isEarned) {
            if (self) self->ClaimReward();
            return;
        }
        GlobalManager::ShowNotiRewardAd(status);
    });
}

void GiftBoxPanel::ClaimReward() {
    if (closing_) return;
    closing_ = true;
    isUpdateTime = false;
    // Every way out is shut while the boxes are claimed, so none is claimed twice.
    SetButtonsInteractable(false, false, false, false);
    {
        // The ad has paid for every opened box: all of them are stored in one commit, then shown.
        platform::PrefsTransaction claim;
        // The loop also reaches the picked box, which ClickShow has already paid, so it relies on
        // Pay paying a box only once.
        for (auto& box : boxItems)
            if (box) box->Pay();
    }
    if (HomeUI* hub = LiveHub()) hub->RefreshGiftBox();
    StopAllRoutines();
    StartRoutine(ClaimAllSequence());
}

platform::Routine GiftBoxPanel::ClaimAllSequence() {
    // The picked box goes first; the loop after it meets that box again and relies on Claim acting
    // once.
    if (idChosen >= 0) {
        if (BoxItem* own = boxItems[static_cast<std::size_t>(idChosen)].Get()) own->Claim();
    }
    for (auto& box : boxItems)
        if (box) box->Claim();
    co_yield platform::WaitForSeconds{kCoinsSeconds};
    PlaySound("CoinsAdd");
    // Show hid the floating button, so it is brought back here on screens other than the hub.
    GiftBoxBtnCtrl::ShowAwayFromHub();
    Hide();
}

void GiftBoxPanel::ClosePopup() {
    if (closing_) return;
    // Set before the routine starts, so a second tap or the end of the countdown cannot begin
    // another close.
    closing_ = true;
    isUpdateTime = false;
    SetButtonsInteractable(false, false, false, false);
    StopAllRoutines();  // an opening still under way stops where it is
    StartRoutine(CloseSequence());
}

platform::Routine GiftBoxPanel::CloseSequence() {
    // Without a pick there is nothing to show arriving, so the panel closes with no wait and no
    // sound.
    if (idChosen >= 0) {
        if (BoxItem* own = boxItems[static_cast<std::size_t>(idChosen)].Get()) own->Claim();
        co_yield platform::WaitForSeconds{kCoinsSeconds};
        PlaySound("CoinsAdd");
    }
    GiftBoxBtnCtrl::ShowAwayFromHub();
    Hide();
    HomeUI::ActiveModelMainIfPresent(true);
}
