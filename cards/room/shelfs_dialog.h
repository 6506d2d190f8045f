// ShelfsDialog: the shelf screen opened from the home screen: the collection room shows behind it,
// and it offers the ways home, into the card store and into the album. Its tutorial hand points at
// the album button until the player has opened the album from here ("tut_show_card").
#pragma once

#include "framework/dialog/dialog.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class ShelfsDialog : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Button> _btnBack, _btnCardStore;  // the bottom bar's back and special button
    platform::Ref<platform::ui::Button> homeButton, buyPackWithGoldButton, buyPackWithAdsButton, buyOpenlistCardCollection;
    platform::Ref<platform::GameObject> iconNotif;
    platform::Ref<platform::GameObject> handTut;

    static int32_t TutShowCard();
    static void SetTutShowCard(int32_t value);

    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void OnClickHome();
    void OnClickBuyPackWithGold();
    void OnClickBuyPackWithAds();
    void ShowCardCollection();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool bound_ = false;
};
