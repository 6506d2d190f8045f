/*
 * Connects the card box screen's play button to the home shell and switches between the card box
 * and a view reduced to that button. References are tested before use, so a screen lacking some
 * parts still handles the rest.
 */
#include "cards/ingame_card_box_dialog.h"

#include "platform/clone_map.h"

namespace {
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void IngameCardBoxDialog::Awake() {
    if (!btnPlay) return;
    platform::Ref<IngameCardBoxDialog> self(this);
    // The dialog and its shell are looked up at click time, so the shell may be set after Awake
    // and a destroyed dialog is ignored.
    btnPlay->onClick.AddListener([self] {
        if (self && self->shell) self->shell->OpenMiniGameHub();
    });
}

void IngameCardBoxDialog::ShowCardBox() {
    SetActive(cardShelfBox, true);
    SetActive(btnFillAll, false);
    SetActive(bgBlur, false);
    SetActive(bgBlack, false);
    if (shell) shell->ShowGiftBoxButton(true);
}

// ShowCardBox does not undo this: the hidden parts and the button's new place stay.
void IngameCardBoxDialog::ShowOnlyButtonMinigame() {
    SetActive(btnFirst, false);
    SetActive(bottomBar, false);
    if (!btnPlay) return;
    btnPlay->gameObject().SetActive(true);
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&btnPlay->transform())) {
        rect->SetAnchoredPosition(kPlayOnlyPosition);
        rect->SetLocalScale({kPlayOnlyScale, kPlayOnlyScale, kPlayOnlyScale});
    }
}

// Points a clone's references at its own objects. A new reference field must be added here, or the
// clone would keep acting on the template's object.
void IngameCardBoxDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(cardShelfBox);
    map.Remap(btnFillAll);
    map.Remap(bgBlur);
    map.Remap(bgBlack);
    map.Remap(btnFirst);
    map.Remap(bottomBar);
    map.Remap(btnPlay);
}
