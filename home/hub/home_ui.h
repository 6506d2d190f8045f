// Folder home/hub: the home screen and what stands on it: the player panel, the bottom bar, the home
// tutorials, the camera rig and the first screen of a start. Road: every screen returns with
// DialogManager::Show<HomeUI>.
//
// HomeUI: the home screen, the hub from which every feature opens. Every other screen returns
// home with DialogManager::Show<HomeUI>. Showing it refreshes the counters, the showcase model,
// the offer buttons and the countdown badges, offers at most one promotion, pages the backdrop
// and starts the first home tutorial that is due; it keeps no player data of its own beyond the
// two stored flags below (the gates read DataManager, ResData and the mini-game progress).
//
// Show, in order: banner hidden, base show, canvas shape, no blur, blocker off, gold and gem
// counters shown and refreshed (tickets hidden), showcase model, ShowButtons, offer buttons,
// badges, promotion chain, home room hidden, floating gift button hidden, backdrop, then the
// gacha and rank tutorials. The layout is built by HomeLayouts::BuildHomeUI (home/layouts).
#pragma once

#include <string>
#include <vector>

#include "framework/dialog/dialog.h"
#include "framework/tutorial/tutorial.h"
#include "home/promo/button_promo.h"
#include "home/hud/time_notify.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class HomeUI : public Tolm::Dialog {
public:
    // The tournament lock toast names the gate's own number of plays.
    static constexpr const char* kPvpLockedToast = "You need to play the mini game 2 times to unlock PVP mode! ";
    static constexpr const char* kPvpCardsToast = "You need have 6 cards to play PVP mode! ";
    static constexpr const char* kComingSoonToast = "Coming Soon !";

    // ---- scene data (wired by the layout) ----
    platform::Ref<platform::ui::Button> _btnClickShowInfo;
    platform::Ref<platform::ui::Button> _btnShop, _btnCollect, _btnArena, _btnPvp, _btnRank, _btnSetting,
        _btnListCardCollection, _btnSelectMode, _btnGacha, _btnDailyLogin, _btnDailyQuest, _btnSpin, _btnGiftBox,
        _btnEventNoel;
    platform::Ref<platform::GameObject> _bottom, _tfCardStoreParent, _nativeAdsTf;
    platform::Ref<platform::GameObject> _objBlock;
    platform::Ref<platform::GameObject> _handTutorialBuyPack;
    platform::Ref<platform::GameObject> _handTutorial;
    platform::Ref<platform::GameObject> _objBlockAll;
    platform::Ref<platform::GameObject> modelAnimalPreview;
    // Template of the home tutorial overlay (a TutorialHomeUI), instantiated under the screen.
    platform::Ref<platform::GameObject> tutHomeUI;
    platform::Ref<Tutorial> _currentTutorial;
    platform::Ref<platform::GameObject> _leftPromoButtonParent;
    std::vector<platform::Ref<ButtonPromo>> _buttonPromos;  // the hub's offer buttons
    std::vector<platform::Ref<TimeNotify>> _timeNotifies;  // element 0: the gift-box badge
    platform::Ref<platform::ui::Image> background;
    std::vector<std::shared_ptr<const platform::ui::Sprite>> backgrounds;  // for index -1, 0, 1
    platform::Ref<platform::GameObject> packIapHome;
    platform::Ref<platform::ui::Button> preBG, nextBG;
    platform::Ref<platform::ui::Button> comingsoon1Btn, comingsoon2Btn;
    int currentBackgroundIndex = 0;

    // Stored flags: "OnShowBottom" (1 once the first shelf pack is bought) and "OnShowHand".
    static int OnShowBottom();
    static void SetOnShowBottom(int value);
    static int OnShowHand();
    static void SetOnShowHand(int value);

    HomeUI() = default;
    HomeUI(const HomeUI& other);

    void Awake() override;
    // The hub owns its badges: they start counting when it first runs.
    void Start() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void RemapReferences(const platform::CloneMap& map) override;

    // ---- hub buttons ----
    void OnClickShop();
    void OnClickCollect();
    void ShowCardCollection();
    void OnClickArena() {}
    void OnClickSpin();
    void OnClickDailyQuest();
    void OnClickEventNoel();
    void OnClickGiftBox();
    void OnClickSelectMode();
    void OnClickPvp();
    void OnClickRanking();
    void OnClickSetting();
    void ClickGacha();
    void ClickDailyLogin();
    void ShowInfoUser();
    void OnClickQuest();
    void PreviousBackground();
    void NextBackground();

    // ---- for other screens ----
    // The showcase model shows only when asked and the player holds the VIP pack or special box.
    void ActiveModelMain(bool active);
    // ActiveModelMain on the scene's hub when there is one (looked up, never made).
    static void ActiveModelMainIfPresent(bool active);
    void ActiveObjBlockALl(bool active);
    void RefreshNotify();
    void RefreshGiftBox();
    void RefreshPromoButton();
    // The promotion chain: at most one offer popup (home/promo/home_promo.h).
    void ShowPromo();
    void ShowHandPVPTutorial();
    void CheckTutGetGold();
    void ShowTutSpin();
    void ShowTutShop();
    void SetNativeAds(bool) {}

    void UpdateBackgroundUI();
    Tutorial* CurrentTutorial() const { return _currentTutorial.Get(); }

private:
    void BindButtons();
    void ShowButtons();
    void ShowButonInTutorial();
    void UnlockGacha();
    void ShowTutRank();
    // Makes the overlay when none is alive, else re-initialises the live one with `kind`.
    void StartTutorial(ETutorial kind);
    static void Log(const std::string& uiName);

    bool bound_ = false;
};
