/*
 * Wires the overlay's one working button, whose press shows the recruit popup first and then
 * destroys the overlay's whole game object.
 */
#include "home/gacha/tutorial_gacha.h"

#include "framework/dialog/dialog_manager.h"
#include "home/gacha/gacha_dialog.h"

void TutorialGacha::RemapReferences(const platform::CloneMap& map) {
    TutorialOverlay::RemapReferences(map);
    map.Remap(btnShop);
    map.Remap(btnGacha);
    map.Remap(btnRank);
}

void TutorialGacha::BindButtons() {
    if (!btnGacha) return;
    btnGacha->onClick.AddListener([self = platform::Ref<TutorialGacha>(this)] {
        if (!self) return;
        Tolm::DialogManager::Show<GachaDialog>(false);
        platform::Destroy(&self->gameObject());
    });
}
