// HomeUI: the home screen, the hub every feature screen returns to (DialogManager::Show<HomeUI>).
//
// What stands today: the screen itself with its title, the player's power and collection, the
// button to the card box (onOpenCards), and the showcase model rule that covering popups call.
// The hub's feature buttons, badges and offer buttons arrive with their screens.
//
//   HomeUI::ActiveModelMainIfPresent(false);   // a popup covers the hub
#pragma once

#include <functional>

#include "framework/dialog/dialog.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class HomeUI : public Tolm::Dialog {
public:
    // ---- scene data ----
    // The showcase model.
    platform::Ref<platform::GameObject> modelAnimalPreview;
    // The player's tournament score, shown as power.
    platform::Ref<platform::ui::Text> powerText;
    // The collection's size.
    platform::Ref<platform::ui::Text> collectionText;
    // Run by the card box button; none: the button does nothing.
    Action onOpenCards;

    HomeUI() = default;
    HomeUI(const HomeUI& other) = default;

    // Refreshes the power and collection texts, then the dialog's show and the showcase model.
    void Show(Action onShow = {}) override;
    // The showcase model shows only when `active` and the player holds the VIP pack
    // (ResData::IsBoughtVipPackNew) or the special box (ResData::IsBoughtBoxSpecial).
    void ActiveModelMain(bool active);
    // ActiveModelMain on the scene's home screen, when there is one (shown or not).
    static void ActiveModelMainIfPresent(bool active);

    void RemapReferences(const platform::CloneMap& map) override;
};
