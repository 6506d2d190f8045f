/*
 * Drives the profile screen: choosing an avatar, renaming for gems, and animating the level bar
 * and the card and power figures. Awake wires the dialog's buttons and numbers the avatar cells;
 * OnEnable reads the profile again and resets marks, texts and bar. A tapped cell reports to the
 * dialog's OnClick, which moves only the choice mark, and OnClickConfirm then stores that choice.
 * The rename popup checks the text, stores the name, takes the price and closes itself. Button
 * listeners hold a Ref to their object and test it before use, because the object may be gone when
 * a click arrives.
 */
#include "home/profile/player_infor_dialog.h"

#include <charconv>

#include "battle/leaderboard/my_rank_data.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/profile/player_profile_system.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/theme.h"
#include "services/analytics/analytics_manager.h"

namespace {

// The leaderboard identity's stored display name (the same one the leaderboard and battles show).
std::string PlayerName() { return MyRankData::PlayerName(); }

// 16-bit text units of a UTF-8 text: characters beyond U+FFFF count two.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length of the sequence, so the text must be valid UTF-8. A
        // sequence cut off at the end only pushes i past the size, which ends the loop.
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A four-byte sequence needs a surrogate pair in UTF-16: one letter and one emoji make 3
        // units from 5 bytes.
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

int ShownNumber(const platform::ui::Text* text) {
    int value = 0;
    const std::string& shown = text->GetText();
    // from_chars leaves value untouched when no number can be read, so an empty label counts as 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

// Drops the listener's id, so a listener added here cannot be removed later. Callers use their
// bound_ flag to add it only once.
void BindClick(platform::ui::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

// ---- AvatarSelector ----

void AvatarSelector::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_selectedTransform);
    map.Remap(_chooseTransform);
    map.Remap(_thumbnails);
    map.Remap(_chooseBtn);
    map.Remap(_canvasGroup);
    map.Remap(_playerInforDialog);
}

void AvatarSelector::Init(PlayerInforDialog* dialog, int avatarId) {
    _playerInforDialog = dialog;
    _avatarId = avatarId;
    // A repeated call still updates the dialog and id above but adds no second listener. The
    // listener reads _playerInforDialog at click time, so it follows the update.
    if (bound_) return;
    bound_ = true;
    BindClick(_chooseBtn.Get(), [self = platform::Ref<AvatarSelector>(this)] {
        if (self && self->_playerInforDialog) self->_playerInforDialog->OnClick(self.Get());
    });
}

// The two marks are independent: a tapped cell shows this one while another cell keeps the in-use
// mark until the choice is confirmed.
void AvatarSelector::SetSelect(bool chosen) {
    if (_chooseTransform) _chooseTransform->SetActive(chosen);
}

void AvatarSelector::SetSelectedAvatar(bool inUse) {
    if (_selectedTransform) _selectedTransform->SetActive(inUse);
}

void AvatarSelector::Animated(float delay) {
    if (!_canvasGroup) return;
    // Cleared at once rather than when the tween starts, so the cell stays invisible while it
    // waits out its delay.
    _canvasGroup->alpha = 0.0f;
    platform::Tweens::Alpha(*_canvasGroup, 1.0f, 0.25f).SetDelay(delay).SetIgnoreTimeScale(true);
}

// ---- PlayerInforDialog ----

PlayerInforDialog::PlayerInforDialog(const PlayerInforDialog& other)
    : Tolm::Dialog(other), _avatarSelectors(other._avatarSelectors), _confirmButton(other._confirmButton),
      _comfirmSprite(other._comfirmSprite), _confirmText(other._confirmText), _powerText(other._powerText), _cardText(other._cardText),
      _nameText(other._nameText), _canCfColor(other._canCfColor), _cannotCfColor(other._cannotCfColor), _closeBtn(other._closeBtn),
      _modifyNameBtn(other._modifyNameBtn), _expSlider(other._expSlider), _levelText(other._levelText),
      _modifyNamePopup(other._modifyNamePopup), _animator(other._animator) {}

// The two selector refs, the tweens and bound_ are absent here and from the copy constructor: a
// copy starts without a selection, unbound, and gets its own listeners in Awake.
void PlayerInforDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto& cell : _avatarSelectors) map.Remap(cell);
    // A braced list like this must hold pointers of one type, so the references are grouped by
    // type.
    for (auto* ref : {&_confirmButton, &_closeBtn, &_modifyNameBtn}) map.Remap(*ref);
    for (auto* ref : {&_confirmText, &_powerText, &_cardText, &_nameText, &_levelText}) map.Remap(*ref);
    map.Remap(_expSlider);
    map.Remap(_modifyNamePopup);
    map.Remap(_animator);
}

std::string PlayerInforDialog::LevelText(int level) {
    // The number stands out in the theme's level colour, legible on the profile's panel.
    const platform::Color32 c = platform::ui::Theme::Current().GetColor("gold");
    // Six hex digits and the terminating zero take 7 bytes. Channels 255, 200 and 0 give FFC800.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return "Level: <color=#" + std::string(hex) + ">" + std::to_string(level) + "</color>";
}

void PlayerInforDialog::Awake() {
    if (bound_) return;
    bound_ = true;
    // A cell's position in the list is its avatar id, the number that gets stored. Reordering the
    // list changes which cell a stored id marks; an empty slot still uses up its number.
    for (std::size_t i = 0; i < _avatarSelectors.size(); ++i)
        if (_avatarSelectors[i]) _avatarSelectors[i]->Init(this, static_cast<int>(i));
    const platform::Ref<PlayerInforDialog> self(this);
    BindClick(_confirmButton.Get(), [self] {
        if (self) self->OnClickConfirm();
    });
    BindClick(_closeBtn.Get(), [self] {
        if (self) self->Hide();
    });
    BindClick(_modifyNameBtn.Get(), [self] {
        if (self && self->_modifyNamePopup) self->_modifyNamePopup->Open();
    });
}

void PlayerInforDialog::OnEnable() {
    PlayerProfileData& profile = PlayerProfileSystem::Instance()->GetPlayerProfileData();
    const int inUse = profile.AvatarId();
    for (std::size_t i = 0; i < _avatarSelectors.size(); ++i) {
        AvatarSelector* cell = _avatarSelectors[i].Get();
        if (!cell) continue;
        // At opening, the avatar in use is also the current choice, so both marks go to one cell.
        // A stored id that matches no cell marks none.
        const bool mine = static_cast<int>(i) == inUse;
        cell->SetSelect(mine);
        cell->SetSelectedAvatar(mine);
        if (mine) {
            _currentSelector = cell;
            _currentSelectedAvatar = cell;
        }
        // Staggers the fade-ins: cell 0 starts at once, cell 3 after 0.3 s.
        cell->Animated(0.1f * static_cast<float>(i));
    }
    // Choice and avatar in use are the same here, so there is nothing to confirm.
    SetCfBtnEnable(false);
    UpdateNameText();
    if (_levelText) _levelText->SetText(LevelText(profile.CurrentLevel()));
    if (_expSlider) {
        // Empties the bar first, so that it fills from 0 to the current progress on each opening,
        // after a half-second wait.
        _expSlider->SetValue(0.0f);
        platform::ui::Slider* slider = _expSlider.Get();
        platform::Tweens::To<float>([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                                    profile.CurrentExpProgress(), 0.25f)
            .SetDelay(0.5f)
            .SetTarget(slider);
    }
    auto* data = platform::Engine::Current().FindObjectOfType<DataManager>();
    // Without a DataManager both figures stay at 0.
    const int power = data ? data->ScorePVP() : 0;
    const int cards = data && data->cardData ? static_cast<int>(data->cardData->GetListCardUnlock().size()) : 0;
    // CountUp starts from the number on the label, so both labels must be reset or they would
    // count on from the previous visit's figures.
    if (_powerText) _powerText->SetText("0");
    if (_cardText) _cardText->SetText("0");
    // The targets are captured now; a change of power or cards during the 0.15 s wait does not
    // show until the next opening.
    InvokeRealtime("CountUp", 0.15f, [self = platform::Ref<PlayerInforDialog>(this), power, cards] {
        if (!self) return;
        self->CountUp(self->_cardText.Get(), cards, self->_cardTween);
        self->CountUp(self->_powerText.Get(), power, self->_powerTween);
    });
}

void PlayerInforDialog::CountUp(platform::ui::Text* text, int target, platform::Tween& running) {
    if (!text) return;
    // Stops the earlier count before the label is read, so that two tweens never write to the same
    // label. A label stopped at 30 with a new target of 80 goes on from 30.
    running.Kill();
    const int from = ShownNumber(text);
    // Getter and setter share this float, which keeps the fraction between steps. The label shows
    // only whole numbers and could not serve as the tween's state.
    auto value = std::make_shared<float>(static_cast<float>(from));
    running = platform::Tweens::To<float>([value] { return *value; },
                                          [value, text = platform::Ref<platform::ui::Text>(text)](float v) {
                                              *value = v;
                                              // The cast drops the fraction, so 12.9 shows as 12.
                                              if (text) text->SetText(std::to_string(static_cast<int>(v)));
                                          },
                                          static_cast<float>(target), 0.25f)
                  .SetIgnoreTimeScale(true)
                  .OnComplete([text = platform::Ref<platform::ui::Text>(text), target] {
                      // Writes the exact integer at the end, because a float cannot hold every
                      // integer above 16,777,216.
                      if (text) text->SetText(std::to_string(target));
                  });
}

void PlayerInforDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    // Each visit opens from the default state, not from where the last close left the panel.
    if (_animator) _animator->Rebind();
    // Switches the popup off directly, without its closing motion, in case the dialog was left
    // with it open.
    if (_modifyNamePopup) _modifyNamePopup->gameObject().SetActive(false);
}

void PlayerInforDialog::Hide(Action onHide) {
    // The panel's closing plays for 0.2 s of real time before it goes.
    if (_animator) _animator->Play(kHideState);
    // The lambda is mutable so that onHide can be moved on to the base class when the delay ends.
    InvokeRealtime("Hide", 0.2f, [self = platform::Ref<PlayerInforDialog>(this), onHide = std::move(onHide)]() mutable {
        // The qualified name is needed: a plain Hide would come back to this override and start
        // the delay again without end.
        if (self) self->Tolm::Dialog::Hide(std::move(onHide));
    });
}

void PlayerInforDialog::OnClick(AvatarSelector* cell) {
    if (!cell) return;
    // The old mark is cleared before the new one is set, so tapping the same cell again leaves it
    // marked.
    if (_currentSelector) _currentSelector->SetSelect(false);
    _currentSelector = cell;
    cell->SetSelect(true);
    // Nothing is stored yet. With avatar 2 in use, tapping cell 4 enables the button and tapping
    // cell 2 again disables it.
    SetCfBtnEnable(cell->AvatarId() != PlayerProfileSystem::Instance()->GetPlayerProfileData().AvatarId());
}

void PlayerInforDialog::OnClickConfirm() {
    if (!_currentSelector) return;
    // Clear first, then set: if both refs name the same cell, it ends up marked.
    if (_currentSelectedAvatar) _currentSelectedAvatar->SetSelectedAvatar(false);
    _currentSelectedAvatar = _currentSelector;
    _currentSelector->SetSelectedAvatar(true);
    // Stores the id and notifies the avatar listener.
    PlayerProfileSystem::Instance()->GetPlayerProfileData().ChangeAvatar(_currentSelector->AvatarId());
    SetCfBtnEnable(false);
}

void PlayerInforDialog::SetCfBtnEnable(bool enabled) {
    if (_confirmButton) {
        _confirmButton->SetInteractable(enabled);
        // Sprite 0 is the enabled look and sprite 1 the disabled one. A missing sprite leaves the
        // current image in place.
        if (auto* image = _confirmButton->gameObject().GetComponent<platform::ui::Image>(); image && _comfirmSprite[enabled ? 0 : 1])
            image->SetSprite(_comfirmSprite[enabled ? 0 : 1]);
    }
    if (_confirmText) _confirmText->SetColor(enabled ? _canCfColor : _cannotCfColor);
}

// Reads the name from MyRankData, where the rename popup writes it, not from PlayerProfileData.
// The popup calls this after a rename.
void PlayerInforDialog::UpdateNameText() {
    if (_nameText) _nameText->SetText(PlayerName());
}

// ---- ModifyNamePopup ----

void ModifyNamePopup::RemapReferences(const platform::CloneMap& map) {
    map.Remap(inputField);
    map.Remap(_confirmBtn);
    map.Remap(_closeBtn);
    map.Remap(_popupRoot);
    map.Remap(_canvasGroup);
    map.Remap(_confirmText);
    map.Remap(warningText);
}

void ModifyNamePopup::OnEnable() {
    const platform::Ref<ModifyNamePopup> self(this);
    // The ids are stored in the order confirm, close, input, with no entry for a missing control.
    // OnDisable relies on exactly this order.
    listeners_.clear();
    if (_confirmBtn) listeners_.push_back(_confirmBtn->onClick.AddListener([self] {
        if (self) self->UpdateName();
    }));
    if (_closeBtn) listeners_.push_back(_closeBtn->onClick.AddListener([self] {
        if (self) self->Hide();
    }));
    if (inputField) listeners_.push_back(inputField->onValueChanged.AddListener([self](const std::string& text) {
        if (self) self->InputChange(text);
    }));
    SetCfBtnEnable(ResData::Gem() >= kPrice);
}

void ModifyNamePopup::OnDisable() {
    std::size_t i = 0;
    // The index moves on only for controls that exist, matching OnEnable. Without a close button
    // the list holds confirm and input, so id 1 goes to the input field.
    if (_confirmBtn && i < listeners_.size()) _confirmBtn->onClick.RemoveListener(listeners_[i++]);
    if (_closeBtn && i < listeners_.size()) _closeBtn->onClick.RemoveListener(listeners_[i++]);
    if (inputField && i < listeners_.size()) inputField->onValueChanged.RemoveListener(listeners_[i++]);
    listeners_.clear();
}

void ModifyNamePopup::Open() {
    gameObject().SetActive(true);
    AnimateIn();
    const std::string name = PlayerName();
    if (inputField && !name.empty()) inputField->SetTextWithoutNotify(name);
    // Must follow the activation above, since OnEnable may enable the button on gems alone. The
    // field still holds the current name, so there is nothing to buy yet.
    SetCfBtnEnable(false);
}

platform::ui::RectTransform* ModifyNamePopup::ConfirmRect() const {
    return _confirmBtn ? _confirmBtn->gameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
}

void ModifyNamePopup::StopMotions() {
    // Tweens are stopped both by handle and by target, so an opening and a closing never pull on
    // the same property together.
    for (platform::Tween* tween : {&_fadeTween, &_confirmMoveTween, &_popupScaleTween}) tween->Kill();
    if (_canvasGroup) platform::Tweens::Kill(_canvasGroup.Get());
    if (platform::ui::RectTransform* confirm = ConfirmRect()) platform::Tweens::Kill(confirm);
    if (_popupRoot) platform::Tweens::Kill(_popupRoot.Get());
}

void ModifyNamePopup::AnimateIn() {
    StopMotions();
    if (_canvasGroup) {
        _canvasGroup->alpha = 0.0f;
        // Hide turns input off, so each opening has to turn it on again.
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
        _fadeTween = platform::Tweens::Alpha(*_canvasGroup, 1.0f, 0.22f).SetEase(platform::Ease::OutQuad).SetIgnoreTimeScale(true);
    }
    if (_popupRoot) {
        _popupRoot->SetLocalScale(platform::Vector3(0.9f, 0.9f, 0.9f));
        // OutBack overshoots full size a little before settling at 1.
        _popupScaleTween = platform::Tweens::Scale(*_popupRoot, 1.0f, 0.28f).SetEase(platform::Ease::OutBack).SetIgnoreTimeScale(true);
    }
    if (platform::ui::RectTransform* confirm = ConfirmRect()) {
        platform::Vector2 at = confirm->AnchoredPosition();
        // Keeps x and places only y at the start height, from where it travels to kConfirmInY.
        confirm->SetAnchoredPosition({at.x, kConfirmFromY});
        _confirmMoveTween =
            platform::Tweens::AnchorPosY(*confirm, kConfirmInY, 0.32f).SetEase(platform::Ease::OutCubic).SetIgnoreTimeScale(true);
    }
}

void ModifyNamePopup::InputChange(const std::string& text) {
    // With 200 gems and a changed text the button is on; with 199 it is off. Empty and overlong
    // texts pass here and are answered with a warning in UpdateName.
    SetCfBtnEnable(ResData::Gem() >= kPrice && text != PlayerName());
}

void ModifyNamePopup::UpdateName() {
    // A missing input field counts as an empty name and ends in the first warning. The checks all
    // come before anything is stored or charged.
    const std::string text = inputField ? inputField->GetText() : std::string();
    if (text.empty()) {
        RunWarning("Name cannot be empty");
        return;
    }
    // The limit counts UTF-16 units, not visible characters: five emoji and one letter make 11 and
    // pass, six emoji make 12 and fail.
    if (Utf16Length(text) > kMaxLength) {
        RunWarning("Name cannot exceed 11 characters");
        return;
    }
    if (ResData::Gem() < kPrice) return;  // the button is off then; a stray press takes nothing
    AnalyticsManager::LogEvent("rank_screen_click", "ui_name", std::string("update_name"));
    // Must come before UpdateNameText, which reads the stored name back.
    MyRankData::SetPlayerName(text);
    if (auto* dialog = platform::Engine::Current().FindObjectOfType<PlayerInforDialog>()) dialog->UpdateNameText();
    if (auto* gems = platform::Engine::Current().FindObjectOfType<GemUI>()) {
        // Exactly one branch handles the price: the gem display if the scene has one, otherwise a
        // direct write to the balance.
        gems->AddGem(-kPrice, 0.0f, true);
    } else {
        ResData::SetGem(ResData::Gem() - kPrice);
    }
    Hide();
}

void ModifyNamePopup::Hide() {
    StopMotions();
    if (_canvasGroup) {
        // Input goes off at once, so the confirm button cannot be pressed again during the fade.
        _canvasGroup->interactable = false;
        _canvasGroup->blocksRaycasts = false;
        _fadeTween = platform::Tweens::Alpha(*_canvasGroup, 0.0f, 0.2f).SetEase(platform::Ease::OutQuad).SetIgnoreTimeScale(true);
    }
    if (_popupRoot)
        _popupScaleTween = platform::Tweens::Scale(*_popupRoot, 0.92f, 0.2f).SetEase(platform::Ease::InQuad).SetIgnoreTimeScale(true);
    if (platform::ui::RectTransform* confirm = ConfirmRect())
        _confirmMoveTween =
            platform::Tweens::AnchorPosY(*confirm, kConfirmOutY, 0.2f).SetEase(platform::Ease::InQuad).SetIgnoreTimeScale(true);
    // The delay equals the length of the three closing tweens; a longer tween would be cut off
    // when the object goes inactive.
    InvokeRealtime("Deactivate", 0.2f, [self = platform::Ref<ModifyNamePopup>(this)] {
        if (self) self->gameObject().SetActive(false);
    });
}

void ModifyNamePopup::SetCfBtnEnable(bool enabled) {
    if (_confirmBtn) _confirmBtn->SetInteractable(enabled);
    if (_confirmText) _confirmText->SetColor(enabled ? _canCfColor : _cannotCfColor);
}

void ModifyNamePopup::RunWarning(const std::string& message) {
    if (!warningText) return;
    platform::ui::Text* warning = warningText.Get();
    // The text and its rect are separate tween targets, and both must be stopped for a repeated
    // warning to start afresh.
    platform::Tweens::Kill(warning);
    auto& rect = static_cast<platform::ui::RectTransform&>(warning->transform());
    platform::Tweens::Kill(&rect);
    warning->SetText(message);
    warning->gameObject().SetActive(true);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, startY});
    // Keeps the colour and clears only the alpha, which the fade below brings back to 1.
    warning->SetColor(platform::Color(warning->GetColor().r, warning->GetColor().g, warning->GetColor().b, 0));
    rect.SetLocalScale(platform::Vector3(0.85f, 0.85f, 0.85f));
    platform::Tweens::AnchorPosY(rect, middleY, fadeInTime).SetEase(platform::Ease::OutBack).SetIgnoreTimeScale(true);
    platform::Tweens::Alpha(*warning, 1.0f, fadeInTime).SetIgnoreTimeScale(true);
    platform::Tweens::Scale(rect, 1.05f, fadeInTime).SetIgnoreTimeScale(true);
    // With the default times this is 0.18 + 0.08 + 0.2 = 0.46 s; the exit then takes 0.35 s, so a
    // warning lasts about 0.81 s.
    const float total = fadeInTime + 0.08f + holdTime;
    InvokeRealtime("WarningOut", total, [ref = platform::Ref<platform::ui::Text>(warning), this] {
        if (!ref) return;
        auto& r = static_cast<platform::ui::RectTransform&>(ref->transform());
        r.SetLocalScale(platform::Vector3(1, 1, 1));
        platform::Tweens::AnchorPosY(r, endY, fadeOutTime).SetEase(platform::Ease::InQuad).SetIgnoreTimeScale(true);
        platform::Tweens::Alpha(*ref, 0.0f, fadeOutTime).SetIgnoreTimeScale(true).OnComplete([ref] {
            if (!ref) return;
            // Deactivated only once the fade has made it invisible.
            ref->gameObject().SetActive(false);
            ref->transform().SetLocalScale(platform::Vector3(1, 1, 1));
        });
    });
}
