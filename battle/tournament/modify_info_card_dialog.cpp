/*
 * Fills and drives the card detail popup. SetInfo takes a card, keeps it for a later button press
 * and draws it into the card view, the texts and the rarity effect. Equip and Unequip then pass
 * that card's numeric id to the deck builder, if one is found. Close, Equip and Unequip all end in
 * Leave, which keeps the click sound, the camera reset and the hide in one place.
 */
#include "battle/tournament/modify_info_card_dialog.h"

#include "battle/internal/dialog_lookup.h"
#include "battle/tournament/modify_card_dialog.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/screens/card_screen_services.h"
#include "cards/opening/i_card_camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/utilities.h"
#include "platform/camera.h"

void ModifyInfoCardDialog::Awake() {
    // A second run would add the listeners again, and one tap would then act twice.
    if (wired_) return;
    wired_ = true;
    platform::Ref<ModifyInfoCardDialog> self(this);
    auto wire = [self](const platform::Ref<platform::ui::Button>& button, void (ModifyInfoCardDialog::*action)()) {
        if (button) button->onClick.AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    wire(_btnClose, &ModifyInfoCardDialog::Close);
    wire(_btnEquip, &ModifyInfoCardDialog::SetEquipCard);
    wire(_btnUnEquip, &ModifyInfoCardDialog::SetUnEquipCard);
}

void ModifyInfoCardDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_itemCardInforCollection);
    map.Remap(_nameText);
    map.Remap(_classText);
    map.Remap(_descriptionText);
    map.Remap(_btnClose);
    map.Remap(_btnEquip);
    map.Remap(_btnUnEquip);
    for (auto* list : {&_vfxShowUp, &_vfxShowUpInCollection})
        for (auto& vfx : *list) map.Remap(vfx);
    // The default copy constructor copies wired_ too. Clearing it lets Awake add listeners to the
    // clone's own buttons, which the remapping above has just put in the fields.
    wired_ = false;
}

void ModifyInfoCardDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    SetUiCameraPerspective(true);
}

void ModifyInfoCardDialog::SetUiCameraPerspective(bool perspective) {
    if (platform::Camera* camera = CardScreenServices::Camera().CamUI()) camera->orthographic = !perspective;
}

void ModifyInfoCardDialog::SetInfo(std::shared_ptr<CardDataSO> cardData, bool isShowBtnEquip, bool isCollection) {
    // A null card changes nothing: the previous card, texts and buttons stay as they were.
    if (!cardData) return;
    _cardData = std::move(cardData);
    if (_btnEquip) _btnEquip->gameObject().SetActive(isShowBtnEquip && !isCollection);
    if (_btnUnEquip) _btnUnEquip->gameObject().SetActive(!isShowBtnEquip && !isCollection);
    // Read through the member, because the parameter was moved from and is empty now.
    const CardDataSO& c = *_cardData;
    if (_itemCardInforCollection) {
        _itemCardInforCollection->Set(Tolm::Ui::CardViewData{c.NameCard, c.GetRarityFinal(), c.GetStarFinal(),
                                                             c.GetAtkFinal(), c.GetHpFinal(),
                                                             CardDataManager::CardIconSpriteName(c)});
    }
    if (_nameText) _nameText->SetText(c.NameCard);
    if (_classText) {
        _classText->SetText(std::string(Tolm::Ui::CardView::RarityName(c.GetRarityFinal())) + " · " + c.GetClassName() +
                            " · " + (c.TypeAttack == 1 ? "Ranged" : "Melee"));
    }
    if (_descriptionText) _descriptionText->SetText(c.Description);
    const int rarity = c.GetRarityFinal();
    // Every effect is set, not just the matching one, so the previous card's effect goes off: from
    // rarity 1 to 3, index 1 is switched off and index 3 on. A rarity outside the list leaves them
    // all off.
    for (size_t i = 0; i < _vfxShowUpInCollection.size(); ++i)
        if (_vfxShowUpInCollection[i]) _vfxShowUpInCollection[i]->SetActive(static_cast<int>(i) == rarity);
}

void ModifyInfoCardDialog::Leave() {
    AudioManager::Instance()->PlayOneShot("ui_click");
    SetUiCameraPerspective(false);
    Hide();
}

void ModifyInfoCardDialog::Close() { Leave(); }

void ModifyInfoCardDialog::SetEquipCard() {
    // The builder works with numeric ids, hence ConvertID. Without a builder or a card the press
    // only closes the popup.
    if (ModifyCardDialog* builder = tournament::FindDialog<ModifyCardDialog>(); builder && _cardData)
        builder->OnInventorySlotClicked(Tolm::Utils::Utilities::ConvertID(_cardData->ID));
    Leave();
}

void ModifyInfoCardDialog::SetUnEquipCard() {
    if (ModifyCardDialog* builder = tournament::FindDialog<ModifyCardDialog>(); builder && _cardData)
        builder->UnEquipCard(Tolm::Utils::Utilities::ConvertID(_cardData->ID));
    Leave();
}
