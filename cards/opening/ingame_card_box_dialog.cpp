/*
 * Runs the buttons of the pack screen and keeps them in step with the pack opening. Show lays the
 * screen out from the play count; ShowCardBox, ShowOnlyButtonMinigame and ActiveFillAllCard change
 * that layout afterwards, so they have to be called after it. LateUpdate asks CardManager each
 * frame whether it is busy and blocks the ways out meanwhile. Those ways out call Hide before they
 * change the shell's state, because Hide reads the shell's back-home flag.
 */
#include "cards/opening/ingame_card_box_dialog.h"

#include "cards/opening/card_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/store/card_store_dialog.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/internal/card_screen_calls.h"
#include "platform/clone_map.h"
#include "platform/ui/rect_transform.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void ShowRoom(bool value) {
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(value);
}

}  // namespace

void IngameCardBoxDialog::Log(const std::string& uiName) {
    cards_internal::LogEvent("card_open_screen_click", {{"ui_name", uiName}});
}

void IngameCardBoxDialog::LateUpdate() { FollowTheOpening(); }

void IngameCardBoxDialog::FollowTheOpening() {
    const CardManager* opening = CardManager::Find();
    // No CardManager counts as free, so the screen can still be left when no opening exists.
    const bool free = !opening || !opening->IsBusy();
    for (platform::Ref<platform::ui::Button>* button : {&_btnBuyBack, &_btnSelectMiniGame, &_btnBack}) {
        if (*button && (*button)->Interactable() != free) (*button)->SetInteractable(free);
    }
    SetActive(_pointerCatcher, !free);
}

void IngameCardBoxDialog::Awake() {
    // A second Awake would add every listener again, and one tap would then run its handler twice.
    if (bound_) return;
    bound_ = true;
    const platform::Ref<IngameCardBoxDialog> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, const char* uiName, void (IngameCardBoxDialog::*handler)()) {
        if (!button) return;
        // The listener belongs to the button, so it holds a Ref and checks it in case the dialog
        // is gone when the click arrives.
        button->onClick.AddListener([self, uiName, handler] {
            if (!self) return;
            Log(uiName);
            (self.Get()->*handler)();
        });
    };
    bind(_btnBuyBack, "card_store", &IngameCardBoxDialog::OnClickBuyBack);
    bind(_btnSelectMiniGame, "minigame", &IngameCardBoxDialog::OnClickSelectMiniGame);
    bind(_btnFillAllCard, "fill_all", &IngameCardBoxDialog::FillAllCard);
    if (_btnBack) {
        _btnBack->onClick.AddListener([self] {
            if (!self) return;
            Log("back_home");
            self->Hide();
            CardScreenServices::Shell().ShowHome(true);
        });
    }
}

void IngameCardBoxDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    ICardShell& shell = CardScreenServices::Shell();
    // The start time is taken only under this flag, and Hide reads it under the same flag to
    // compute the duration.
    if (shell.IsBackHome()) {
        timeStartDialog = cards_internal::LocalNow();
        cards_internal::LogEvent("card_open_screen_show", {{"pack_id", PackId()}});
    }
    SetActive(_fillCardBox, false);
    if (_btnFillAllCard) SetActive(platform::Ref<platform::GameObject>(&_btnFillAllCard->gameObject()), false);
    SetActive(_handTut, false);
    const int32_t plays = DataManager::Instance()->CountPlayMiniGame();
    if (plays > 1) {
        SetActive(_buttons[0], true);
        SetActive(_buttons[1], true);
        // Scale 1 is set explicitly, because ShowOnlyButtonMinigame may have left the button at
        // 1.3 on an earlier showing.
        PlacePlay(kPlayPosition, 1.0f);
        // The bottom bar follows its own limit, LevelBackToMain, and not the two-play limit of the
        // button groups.
        SetActive(_bottomControls, plays >= DataManager::LevelBackToMain);
    } else {
        ShowOnlyButtonMinigame();
    }
    if (txtGame) txtGame->SetText(plays < 2 ? "BATTLE" : "Play Game");
    shell.ShowGiftBoxButton(true);
    CardScreenServices::Ads().ShowBanner("ingame_card_box");
    FollowTheOpening();
}

void IngameCardBoxDialog::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    ICardShell& shell = CardScreenServices::Shell();
    if (shell.IsBackHome()) {
        cards_internal::LogEvent("card_open_screen_hide", {{"pack_id", PackId()},
                                                           {"time_duration", cards_internal::SecondsSince(timeStartDialog)}});
    }
    shell.ShowGiftBoxButton(false);
    ShowRoom(false);
}

void IngameCardBoxDialog::PlacePlay(platform::Vector2 designPosition, float scale) {
    if (!_buttons[1]) return;
    _buttons[1]->SetActive(true);
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&_buttons[1]->transform())) {
        // With designScale 0.5, kPlayPosition (245, 454) becomes (122.5, 227) in layout units.
        rect->SetAnchoredPosition(designPosition * designScale);
        rect->SetLocalScale({scale, scale, scale});
    }
}

void IngameCardBoxDialog::ShowCardBox() {
    // Show hides this box, so calling ShowCardBox before Show would have no lasting effect.
    SetActive(_fillCardBox, true);
    if (_btnFillAllCard) _btnFillAllCard->gameObject().SetActive(false);
    if (CardManager* manager = CardManager::Find()) {
        manager->ActiveBgBlur(false);
        if (manager->blackBgMesh) manager->blackBgMesh->SetActive(false);
    }
    CardScreenServices::Shell().ShowGiftBoxButton(true);
}

void IngameCardBoxDialog::ShowOnlyButtonMinigame() {
    SetActive(_buttons[0], false);
    SetActive(_bottomControls, false);
    PlacePlay(kPlayOnlyPosition, kPlayOnlyScale);
}

void IngameCardBoxDialog::ActiveFillAllCard(bool isShow) {
    if (isShow) {
        // The revealed cards are arranged before the button that files them appears; hiding the
        // button leaves them where they are.
        if (CardManager* manager = CardManager::Find()) manager->SortPositionCardPromo();
    }
    if (_btnFillAllCard) _btnFillAllCard->gameObject().SetActive(isShow);
}

void IngameCardBoxDialog::ActiveHandTut(bool isShow) { SetActive(_handTut, isShow); }

void IngameCardBoxDialog::FillAllCard() {
    ShowRoom(true);
    CardManager* manager = CardManager::Find();
    if (manager) {
        manager->ActiveBgBlur(false);
        if (manager->blackBgMesh) manager->blackBgMesh->SetActive(false);
        manager->IsOpeningCardPremium = false;
    }
    CardScreenServices::Camera().TweenCameraToMain();
    if (_btnFillAllCard) _btnFillAllCard->gameObject().SetActive(false);
    if (manager) {
        // The loop runs over a copy, because FillToShelf reports back to the manager while the
        // loop is running and the manager's own list must be free to change.
        const std::vector<platform::Ref<PromoCard>> cards = manager->listCardPromoOpenByPack;
        for (const platform::Ref<PromoCard>& card : cards) {
            if (card) card->FillToShelf();
        }
    }
    DataManager* store = DataManager::Instance();
    // Moving the index from 1 to 2 makes this condition false on the next call, so the same
    // purchase does not schedule the rating popup again.
    if (store->ThemeSelected() == 0 && store->IndexItemBought() == 1) {
        store->SetIndexItemBought(2);
        InvokeRealtime("RatingPopup", kRatingDelay, [] { CardScreenServices::Shell().ShowRatingPopup(); });
    }
}

void IngameCardBoxDialog::OnClickBuyBack() {
    // Hide has to precede SetBackHome(true): otherwise a screen shown without the flag would log a
    // hide event with no start time behind it.
    Hide();
    cards_internal::PlayOneShot("ui_click");
    ICardShell& shell = CardScreenServices::Shell();
    shell.SetBackHome(true);
    cards_internal::ShowDialog<CardStoreDialog>(false);
    shell.ShowCurrencyBars(true);
}

void IngameCardBoxDialog::OnClickSelectMiniGame() {
    Hide();
    cards_internal::PlayOneShot("ui_click");
    if (CardManager* manager = CardManager::Find()) manager->DestroydCardForParrent();
    DataManager* store = DataManager::Instance();
    ICardShell& shell = CardScreenServices::Shell();
    // A count of 0 becomes 1 and starts the first battle; from 1 on the hub opens and the count is
    // left alone here.
    if (store->CountPlayMiniGame() > 0) {
        shell.ShowMiniGameHub();
        return;
    }
    store->SetCountPlayMiniGame(store->CountPlayMiniGame() + 1);
    shell.StartFirstBattle();
}

void IngameCardBoxDialog::ShowFirstScreen() {
    if (IngameCardBoxDialog* box = cards_internal::ShowDialog<IngameCardBoxDialog>(true)) {
        // Both calls follow the showing, since Show hides the shelf box and picks the buttons by
        // play count. The room is shown even when no dialog came back.
        box->ShowCardBox();
        box->ShowOnlyButtonMinigame();
    }
    ShowRoom(true);
}

// A cloned dialog must point at its own buttons and groups, so a new reference into the layout
// needs a line here as well.
void IngameCardBoxDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnBuyBack);
    map.Remap(_btnSelectMiniGame);
    map.Remap(_btnFillAllCard);
    map.Remap(_btnBack);
    map.Remap(_bottomControls);
    map.Remap(_fillCardBox);
    for (auto& group : _buttons) map.Remap(group);
    map.Remap(_handTut);
    map.Remap(txtGame);
    map.Remap(_pointerCatcher);
}
