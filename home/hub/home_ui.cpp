/*
 * Runs the home screen: BindButtons ties the wired buttons to their handlers, Show puts the hub in
 * order, and the handlers open the other dialogs. Progress flags in DataManager and Prefs decide
 * which tutorial may start, and the one-time gates store their flag before starting it. The
 * tutorials share one overlay, held in _currentTutorial, and the one-time gates wait while it is
 * alive. The backdrop page is currentBackgroundIndex, which the arrows change and
 * UpdateBackgroundUI applies.
 */
#include "home/hub/home_ui.h"

#include "battle/tournament/modify_card_dialog.h"
#include "battle/leaderboard/rank_panel.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/room/shelfs_dialog.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/daily_login/daily_login_dialog.h"
#include "home/gacha/gacha_dialog.h"
#include "home/app/game_manager.h"
#include "home/hud/gem_ui.h"
#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/gift_box/gift_box_panel.h"
#include "home/hud/gold_ui.h"
#include "home/hub/info_user_dialog.h"
#include "home/quests/daily_quest_dialog.h"
#include "home/quests/noel_quest_dialog.h"
#include "home/promo/home_promo.h"
#include "home/settings/setting_panel.h"
#include "home/shop/shop_dialog.h"
#include "home/spin/spin_dialog.h"
#include "home/hud/ticket_ui.h"
#include "home/hub/tutorial_home_ui.h"
#include "minigames/game_collection_manager.h"
#include "minigames/mini_game_dialog.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/utils/sdk_screen_utils.h"

namespace {
constexpr const char* kHomeEvent = "home_screen_click";
}  // namespace

// Reads 0 while nothing is stored, so a new player takes the guided path in ShowButonInTutorial.
int HomeUI::OnShowBottom() { return platform::Prefs::GetInt("OnShowBottom", 0); }
void HomeUI::SetOnShowBottom(int value) { platform::Prefs::SetInt("OnShowBottom", value); }
int HomeUI::OnShowHand() { return platform::Prefs::GetInt("OnShowHand", 0); }
void HomeUI::SetOnShowHand(int value) { platform::Prefs::SetInt("OnShowHand", value); }

HomeUI::HomeUI(const HomeUI& other) = default;

// The lists hold pointers to the members, so each reference is remapped in place. A new scene
// reference must be added here too, or a clone keeps pointing at the source's object. The backdrop
// sprites are shared assets, not scene objects, and need no remapping.
void HomeUI::RemapReferences(const platform::CloneMap& map) {
    for (auto* button : {&_btnClickShowInfo, &_btnShop, &_btnCollect, &_btnArena, &_btnPvp, &_btnRank, &_btnSetting,
                         &_btnListCardCollection, &_btnSelectMode, &_btnGacha, &_btnDailyLogin, &_btnDailyQuest, &_btnSpin,
                         &_btnGiftBox, &_btnEventNoel, &preBG, &nextBG, &comingsoon1Btn, &comingsoon2Btn})
        map.Remap(*button);
    for (auto* object : {&_bottom, &_tfCardStoreParent, &_nativeAdsTf, &_objBlock, &_handTutorialBuyPack, &_handTutorial,
                         &_objBlockAll, &modelAnimalPreview, &tutHomeUI, &_leftPromoButtonParent, &packIapHome})
        map.Remap(*object);
    map.Remap(_currentTutorial);
    map.Remap(background);
    for (auto& badge : _timeNotifies) map.Remap(badge);
    for (auto& button : _buttonPromos) map.Remap(button);
}

void HomeUI::Awake() { BindButtons(); }

void HomeUI::Start() {
    for (auto& badge : _timeNotifies)
        if (badge) badge->InitNotify();
}

// bound_ stops a second call from adding the listeners again; a doubled listener would open the
// dialog and log the event twice for one click.
void HomeUI::BindButtons() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<HomeUI> self(this);
    // Skips a button the layout left unset. The listener outlives this call, so it copies self and
    // the member pointer, and it tests self in case the hub is gone when the click comes.
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (HomeUI::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(_btnShop, &HomeUI::OnClickShop);
    bind(_btnCollect, &HomeUI::OnClickCollect);
    bind(_btnListCardCollection, &HomeUI::ShowCardCollection);
    bind(_btnArena, &HomeUI::OnClickArena);
    bind(_btnSpin, &HomeUI::OnClickSpin);
    bind(_btnDailyQuest, &HomeUI::OnClickDailyQuest);
    bind(_btnEventNoel, &HomeUI::OnClickEventNoel);
    bind(_btnGiftBox, &HomeUI::OnClickGiftBox);
    bind(_btnSelectMode, &HomeUI::OnClickSelectMode);
    bind(_btnPvp, &HomeUI::OnClickPvp);
    bind(_btnRank, &HomeUI::OnClickRanking);
    bind(_btnSetting, &HomeUI::OnClickSetting);
    bind(_btnGacha, &HomeUI::ClickGacha);
    bind(_btnDailyLogin, &HomeUI::ClickDailyLogin);
    bind(_btnClickShowInfo, &HomeUI::ShowInfoUser);
    bind(preBG, &HomeUI::PreviousBackground);
    bind(nextBG, &HomeUI::NextBackground);
    // Needs nothing from the hub, so these two listeners capture no reference to it.
    auto comingSoon = [] { Tolm::DialogManager::ShowNotification(kComingSoonToast, 2.0f, -100.0f, 125.0f); };
    if (comingsoon1Btn) comingsoon1Btn->onClick.AddListener(comingSoon);
    if (comingsoon2Btn) comingsoon2Btn->onClick.AddListener(comingSoon);
}

void HomeUI::Log(const std::string& uiName) { AnalyticsManager::LogEvent(kHomeEvent, "ui_name", uiName); }

// ---- showing ----

void HomeUI::Show(Action onShow) {
    // A screen left for the hub may have kept its banner, its canvas match or the blur behind it.
    AdsManager::HideBanner();
    Tolm::Dialog::Show(std::move(onShow));
    if (HUDManager* hud = HUDManager::Find()) hud->SetMatchCanvas(SdkScreenUtils::IsTablet());
    if (CardManager* cards = CardManager::Find()) cards->ActiveBgBlur(false);
    if (_objBlockAll) _objBlockAll->SetActive(false);
    if (GoldUI* gold = Tolm::DialogManager::Show<GoldUI>()) gold->Refresh();
    if (GemUI* gem = Tolm::DialogManager::Show<GemUI>()) gem->Refresh();
    // Hidden when the scene has one; asking the manager to hide a counter it never made would only
    // log that it is missing.
    if (auto* tickets = platform::Engine::Current().FindObjectOfType<TicketUI>()) tickets->Hide();
    ActiveModelMain(true);
    ShowButtons();
    RefreshPromoButton();
    RefreshNotify();
    ShowPromo();
    if (auto* collection = platform::Engine::Current().FindObjectOfType<GameCollectionManager>()) collection->ActiveRoom(false);
    GiftBoxBtnCtrl::SetShown(false);  // the hub has its own gift button
    UpdateBackgroundUI();
    // UnlockGacha needs ShowTutCollection at 2, and ShowTutRank is what raises it from 1 to 2. In
    // this order a player at 1 gets the rank tutorial now and the gacha one on a later Show, once
    // the overlay is gone.
    UnlockGacha();
    ShowTutRank();
}

void HomeUI::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    // CheckTutGetGold may have switched this hand on. It is put away here so that it does not come
    // back with the next Show.
    if (_handTutorial) _handTutorial->SetActive(false);
    GiftBoxBtnCtrl::SetShown(false);
}

void HomeUI::ShowButtons() {
    // Hidden first, then brought back by ShowButonInTutorial: at once when OnShowBottom is set,
    // otherwise with the delayed hint.
    if (_btnListCardCollection) _btnListCardCollection->gameObject().SetActive(false);
    ShowButonInTutorial();
    DataManager* data = DataManager::Instance();
    // IsShowDialogPVP goes to 1 on the first showing that has enough plays, so later showings skip
    // this branch.
    if (data->CountPlayMiniGame() >= DataManager::LevelBackToMain && data->IsShowDialogPVP() == 0) {
        data->SetIsShowDialogPVP(1);
        ShowHandPVPTutorial();
    }
}

void HomeUI::ShowButonInTutorial() {
    // The guided part is over: no hand, no blocker, and the collection button is there at once.
    if (OnShowBottom() != 0) {
        if (_handTutorialBuyPack) _handTutorialBuyPack->SetActive(false);
        if (_btnListCardCollection) _btnListCardCollection->gameObject().SetActive(true);
        if (_objBlock) _objBlock->SetActive(false);
        return;
    }
    // The hand starts at zero scale so that it can grow into view. It is activated 2 s from now,
    // waits 0.2 s and reaches scale 1.5 after another 0.35 s, about 2.55 s in all. The blocker
    // stays up throughout; a later pass with OnShowBottom set takes it down.
    if (_handTutorialBuyPack) _handTutorialBuyPack->transform().SetLocalScale(platform::Vector3(0, 0, 0));
    if (_objBlock) _objBlock->SetActive(true);
    // The hub may be destroyed during the 2 s wait, so the callback holds a Ref and tests it
    // first.
    InvokeRealtime("ShowCollectionHint", 2.0f, [self = platform::Ref<HomeUI>(this)] {
        if (!self) return;
        if (self->_btnListCardCollection) self->_btnListCardCollection->gameObject().SetActive(true);
        if (platform::GameObject* hand = self->_handTutorialBuyPack.Get()) {
            hand->SetActive(true);
            platform::Tweens::Scale(hand->transform(), 1.5f, 0.35f).SetDelay(0.2f);
        }
    });
}

// Applies currentBackgroundIndex to the whole page and changes no state of its own, so it can be
// called again at will. Each arrow disappears at its end of the range.
void HomeUI::UpdateBackgroundUI() {
    const int index = currentBackgroundIndex;
    if (preBG) preBG->gameObject().SetActive(index != -1);
    if (nextBG) nextBG->gameObject().SetActive(index != 1);
    // The index is a public field and may be set from outside; beyond -1..1 only the arrows are
    // updated and the page stays as it was.
    if (index < -1 || index > 1) return;
    // Shifts the index to a vector position: -1 becomes 0, 0 becomes 1, 1 becomes 2. With too few
    // sprites, or a null one, the previous picture stays while the page's buttons still change.
    const std::size_t slot = static_cast<std::size_t>(index + 1);
    if (background && slot < backgrounds.size() && backgrounds[slot]) background->SetSprite(backgrounds[slot]);
    if (packIapHome) packIapHome->SetActive(index == 0);
    if (comingsoon1Btn) comingsoon1Btn->gameObject().SetActive(index == -1);
    if (comingsoon2Btn) comingsoon2Btn->gameObject().SetActive(index == 1);
}

void HomeUI::PreviousBackground() {
    // Steps down from 1 or 0 and stops at -1, so repeated clicks cannot leave the range.
    if (currentBackgroundIndex >= 0) --currentBackgroundIndex;
    UpdateBackgroundUI();
}

void HomeUI::NextBackground() {
    // Mirror of PreviousBackground: steps up from -1 or 0 and stops at 1.
    if (currentBackgroundIndex <= 0) ++currentBackgroundIndex;
    UpdateBackgroundUI();
}

// ---- hub buttons ----

void HomeUI::OnClickShop() {
    Log("shop");
    // The hub is hidden before the shop is shown, so its hand pointer is put away as well.
    Hide();
    Tolm::DialogManager::Show<ShopDialog>();
}

void HomeUI::OnClickCollect() {
    Log("buy_pack");
    // Set before the store opens, so the shell already has the flag when the dialog is shown.
    CardScreenServices::Shell().SetBackHome(true);
    Tolm::DialogManager::Show<CardStoreDialog>(true);
}

void HomeUI::ShowCardCollection() {
    Log("collection");
    Tolm::DialogManager::Show<ShelfsDialog>(true);
}

void HomeUI::OnClickSpin() {
    Tolm::DialogManager::Show<SpinDialog>();
    Log("spin");
}

void HomeUI::OnClickDailyQuest() {
    Tolm::DialogManager::Show<DailyQuestDialog>();
    Log("daily_quest");
}

void HomeUI::OnClickEventNoel() {
    Tolm::DialogManager::Show<NoelQuestDialog>();
    Log("event_noel");
}

void HomeUI::OnClickGiftBox() {
    Tolm::DialogManager::Show<GiftBoxPanel>();
    Log("gift_box");
}

void HomeUI::OnClickSelectMode() {
    AnalyticsManager::LogEvent("select_mode_click", "total_num_play", std::to_string(DataManager::Instance()->CountPlayMiniGame()));
    Hide();
    Tolm::DialogManager::Show<MiniGameDialog>(true);
}

void HomeUI::OnClickPvp() {
    DataManager* data = DataManager::Instance();
    // Two gates in order, each with its own toast and no event logged: plays first, then cards.
    // With 1 play the first toast shows whatever the cards; with 2 plays and 5 unlocked cards the
    // second shows; 6 cards pass.
    if (data->CountPlayMiniGame() < 2) {
        Tolm::DialogManager::ShowNotification(kPvpLockedToast, 1.0f, -300.0f, 0.0f);
        return;
    }
    // Card data that is not there yet counts as too few cards, and testing it first keeps the size
    // read from a null pointer.
    if (data->cardData == nullptr || data->cardData->ListCardsUnlock.size() <= 5) {
        Tolm::DialogManager::ShowNotification(kPvpCardsToast, 1.0f, -300.0f, 0.0f);
        return;
    }
    AnalyticsManager::LogEvent("minigame_select", {{"game_mode", std::string("pvp_mode")},
                                                   {"total_num_play", std::to_string(data->CountPlayMiniGame())}});
    Tolm::DialogManager::Show<ModifyCardDialog>(true);
}

void HomeUI::OnClickRanking() {
    Log("ranking");
    Tolm::DialogManager::Show<RankPanel>(true);
}

void HomeUI::OnClickSetting() {
    Log("setting");
    Tolm::DialogManager::Show<SettingPanel>();
}

void HomeUI::ClickGacha() {
    // Opening the gacha by hand counts as having seen its tutorial: UnlockGacha will not start it
    // later, and CheckTutGetGold, which needs the value 1, can begin its hints.
    DataManager::Instance()->SetShowTutGacha(1);
    Tolm::DialogManager::Show<GachaDialog>();
    Log("gacha");
}

void HomeUI::ClickDailyLogin() {
    Tolm::DialogManager::Show<DailyLoginDialog>();
    Log("daily_login");
}

void HomeUI::ShowInfoUser() { Tolm::DialogManager::Show<InfoUserDialog>(); }

void HomeUI::OnClickQuest() { Log("quest"); }

// ---- for other screens ----

void HomeUI::ActiveModelMain(bool active) {
    if (!modelAnimalPreview) return;
    // Inactive unless both the caller and the purchases allow it, so passing true for a player
    // with neither pack switches the model off.
    modelAnimalPreview->SetActive(active && (ResData::IsBoughtVipPackNew() || ResData::IsBoughtBoxSpecial()));
}

void HomeUI::ActiveModelMainIfPresent(bool active) {
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->ActiveModelMain(active);
}

void HomeUI::ActiveObjBlockALl(bool active) {
    if (_objBlockAll) _objBlockAll->SetActive(active);
}

void HomeUI::RefreshNotify() {
    for (auto& badge : _timeNotifies)
        if (badge) badge->RefreshNotify();
}

// Runs InitNotify again on the gift-box badge alone, where RefreshNotify only refreshes the badges
// already set up.
void HomeUI::RefreshGiftBox() {
    if (!_timeNotifies.empty() && _timeNotifies[0]) _timeNotifies[0]->InitNotify();
}

void HomeUI::RefreshPromoButton() {
    for (auto& button : _buttonPromos)
        if (button) button->RefreshButtonPromo();
}

void HomeUI::ShowPromo() { HomePromo::ShowPromo(); }

void HomeUI::ShowHandPVPTutorial() {
    if (_handTutorial) _handTutorial->SetActive(false);
}

// ---- home tutorials ----

void HomeUI::StartTutorial(ETutorial kind) {
    if (!_currentTutorial) {
        if (!tutHomeUI) return;
        platform::GameObject* overlay = platform::Instantiate(*tutHomeUI, &transform());
        overlay->SetActive(true);
        _currentTutorial = overlay->GetComponent<Tutorial>();
    }
    if (_currentTutorial) _currentTutorial->InitTut({}, kind);
}

void HomeUI::UnlockGacha() {
    DataManager* data = DataManager::Instance();
    // Waits for the rank tutorial to have been given (2) and for the gacha to be untouched (0). A
    // live overlay delays it without using up the flag.
    if (data->ShowTutCollection() == 2 && data->ShowTutGacha() == 0 && !_currentTutorial) {
        data->SetShowTutGacha(1);
        StartTutorial(ETutorial::UnlockGacha);
    }
}

void HomeUI::ShowTutRank() {
    DataManager* data = DataManager::Instance();
    if (data->ShowTutCollection() == 1 && !_currentTutorial) {
        // Doubles as the mark that this tutorial was given and as the key that lets UnlockGacha
        // run.
        data->SetShowTutCollection(2);
        StartTutorial(ETutorial::UnlockRank);
    }
}

// Points a player short of gold to the first source not used yet: daily login, spin, daily task,
// then the hand while at most 3 cards were bought. With 9 gold, ShowTutGacha at 1, the login done
// and no spin yet, it starts Spin; with 10 gold it does nothing. It stores no flag, so the same
// hint can return until its feature is used.
void HomeUI::CheckTutGetGold() {
    DataManager* data = DataManager::Instance();
    if (ResData::Gold() > 9 || data->ShowTutGacha() != 1) return;
    if (data->TutDailyLogin() == 0) {
        StartTutorial(ETutorial::DailyLogin);
    } else if (data->ShowTutFirstSpin() == 0) {
        StartTutorial(ETutorial::Spin);
    } else if (data->TutDailyTask() == 0) {
        StartTutorial(ETutorial::DailyTask);
    } else if (data->CountCardBought() <= 3) {
        if (_handTutorial) _handTutorial->SetActive(true);
    }
}

void HomeUI::ShowTutSpin() {
    DataManager* data = DataManager::Instance();
    // Needs a third play, no first spin yet and ShowTutFirstLosePvp still at 0. That flag is then
    // set, so this path offers the spin once.
    if (data->ShowTutFirstSpin() == 0 && !_currentTutorial && data->ShowTutFirstLosePvp() == 0 && data->CountPlayMiniGame() > 2) {
        data->SetShowTutFirstLosePvp(1);
        StartTutorial(ETutorial::Spin);
    }
}

void HomeUI::ShowTutShop() {
    DataManager* data = DataManager::Instance();
    // Stored before the checks, so the spin step counts as done even when no shop tutorial
    // follows.
    data->SetShowTutFirstSpin(1);
    if (data->ShowTutShopFreePack() != 0 || _currentTutorial) return;
    // Read before the decision but not part of the gate: a player who already took the pack still
    // gets the flag set, and later calls return early.
    const bool freePackTaken = platform::Prefs::GetInt("isBuyGemPack", 0) == 1;
    data->SetShowTutShopFreePack(1);
    if (!freePackTaken) StartTutorial(ETutorial::GetFreePackInShop);
}
