/*
 * Shows one combo as two icon packs, a thumbnail, a description and a countdown, and sells it
 * through GlobalManager. Set stores the combo and redraws; Update counts down and, at zero, has
 * ComboManager choose again before the tile is redrawn. Whether the tile is visible depends on the
 * stored taken flag alone, which UpdateComboStatus reads after a purchase, at midnight and when
 * the shop opens.
 */
#include "home/combo/combo_shop_item.h"

#include "home/combo/combo_manager.h"
#include "home/combo/combo_text.h"
#include "home/combo/daily_combo_selector.h"
#include "home/app/global_manager.h"
#include "platform/time.h"

using _Games::KorScripts::Combo::DailyComboSelector;

void ComboIconPack::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_rateIcon);
    map.Remap(_num);
}

// A rarity beyond the icon table, or a missing sprite, leaves the previous picture in place; the
// count is written either way.
void ComboIconPack::Init(ECardRarity rarity, int32_t count) {
    CardRarity = rarity;
    const size_t index = static_cast<size_t>(rarity);
    if (index < _cardIcons.size()) {
        if (_icon && _cardIcons[index][0]) _icon->SetSprite(_cardIcons[index][0]);
        if (_rateIcon && _cardIcons[index][1]) _rateIcon->SetSprite(_cardIcons[index][1]);
    }
    if (_num) _num->SetText(std::to_string(count));
}

void ComboShopItem::Start() {
    if (!bound_.First() || !_buyBtn) return;
    // The offer is read from _comboItem at the click, so a combo taken at midnight needs no new
    // binding. The tile is checked again in the outcome callback because it may be gone by then.
    _buyBtn->onClick.AddListener([self = platform::Ref<ComboShopItem>(this)] {
        if (!self) return;
        GlobalManager::BuyOffer(self->_comboItem.epackId, [self](GlobalManager::OfferOutcome outcome) {
            if (self && outcome == GlobalManager::OfferOutcome::Granted) self->UpdateComboStatus();
        });
    });
}

void ComboShopItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_thumbnail);
    map.Remap(_norPack);
    map.Remap(_bonusPack);
    map.Remap(_timeRemainTxt);
    map.Remap(_descriptionTxt);
    map.Remap(_buyBtn);
}

void ComboShopItem::Set(const _Games::KorScripts::Combo::ComboItem& combo) {
    _comboItem = combo;
    UpdateUI();
}

size_t ComboShopItem::ThumbnailIndex(ECardRarity rarity) {
    const int32_t value = static_cast<int32_t>(rarity);
    // Rarities 2, 3 and 4 give thumbnails 0, 1 and 2; any other value gives 3.
    return value >= 2 && value <= 4 ? static_cast<size_t>(value - 2) : 3;
}

void ComboShopItem::UpdateUI() {
    // With fewer than two lots the icons keep their old pictures, while the description becomes
    // empty and the countdown still restarts.
    if (_comboItem.cardComboConfig.size() >= 2) {
        const auto& lot = _comboItem.cardComboConfig[0];
        const auto& bonus = _comboItem.cardComboConfig[1];
        if (_norPack) _norPack->Init(lot.rarity, lot.quantities);
        if (_bonusPack) _bonusPack->Init(bonus.rarity, bonus.quantities);
        const size_t thumb = ThumbnailIndex(lot.rarity);
        if (_thumbnail && thumb < _thumbnailIcons.size() && _thumbnailIcons[thumb])
            _thumbnail->SetSprite(_thumbnailIcons[thumb]);
    }
    _timeRemain = DailyComboSelector::GetTimeRemainingToNextDay();
    if (_descriptionTxt) _descriptionTxt->SetText(_Games::KorScripts::Combo::ComboText::Description(_comboItem));
    if (_timeRemainTxt) _timeRemainTxt->SetText(DailyComboSelector::FormatCountdown(_timeRemain));
}

void ComboShopItem::Update() {
    _timeRemain -= platform::Time::DeltaTime();
    if (_timeRemainTxt) _timeRemainTxt->SetText(DailyComboSelector::FormatCountdown(_timeRemain));
    // The new combo is taken first, and its Set restarts _timeRemain from the clock. Without a
    // ComboManager the time stays at or below zero, so the next Update tries again.
    if (_timeRemain <= 0.0f) {
        TakeTodaysCombo();
        UpdateComboStatus();
    }
}

void ComboShopItem::TakeTodaysCombo() {
    ComboManager* combos = ComboManager::Find();
    if (!combos) return;
    combos->Init();
    Set(combos->GetCurrentCombo());
}

void ComboShopItem::OnOpenPack() {
    if (DailyComboSelector::isReset()) TakeTodaysCombo();
    UpdateComboStatus();
}

void ComboShopItem::UpdateComboStatus() { gameObject().SetActive(!DailyComboSelector::IsBuyPackToday()); }
