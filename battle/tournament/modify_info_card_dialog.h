// ModifyInfoCardDialog: the card detail popup: a large card view with the card's name, class,
// attack type and description, and Close, Equip and Unequip buttons. Equip chooses the card in the
// deck builder (its swap targets light up), Unequip takes it out of the deck; in collection mode
// (album, recruit screen) neither is shown. Every button plays "ui_click" and hides the popup.
// Behind the card an appearance effect of its final rarity shows (one per rarity, by ECardRarity).
// The UI camera (the shell's CamUI, when there is one) draws the large card in perspective while
// the popup is up: Show switches it, every button switches it back to orthographic; closed some
// other way (all dialogs hidden), it stays in perspective.
// The layout is built by TournamentScreenTemplates::BuildModifyInfoCardDialog.
#pragma once

#include <memory>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "framework/dialog/dialog.h"
#include "framework/ui/card_view.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class ModifyInfoCardDialog : public Tolm::Dialog {
public:
    platform::Ref<Tolm::Ui::CardView> _itemCardInforCollection;  // the large card view
    platform::Ref<platform::ui::Text> _nameText, _classText, _descriptionText;
    platform::Ref<platform::ui::Button> _btnClose, _btnEquip, _btnUnEquip;
    // Appearance effects: a second list the code does not drive, and one per rarity.
    std::vector<platform::Ref<platform::GameObject>> _vfxShowUp;
    std::vector<platform::Ref<platform::GameObject>> _vfxShowUpInCollection;

    ModifyInfoCardDialog() = default;
    ModifyInfoCardDialog(const ModifyInfoCardDialog& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;

    // Shows `cardData`; Equip when `isShowBtnEquip`, else Unequip; neither when `isCollection`.
    void SetInfo(std::shared_ptr<CardDataSO> cardData, bool isShowBtnEquip, bool isCollection);
    void Close();
    void SetEquipCard();
    void SetUnEquipCard();

    const std::shared_ptr<CardDataSO>& CardData() const { return _cardData; }

private:
    void Leave();
    static void SetUiCameraPerspective(bool perspective);

    std::shared_ptr<CardDataSO> _cardData;
    bool wired_ = false;
};
