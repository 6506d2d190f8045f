// Folder home/profile: the player's profile: level, experience, avatar and name. Road: the hub's player
// button shows PlayerInforDialog.
//
// PlayerInforDialog: the player profile: display name, level and experience bar, collected cards
// and power counting up, the avatar choice (chosen, then confirmed into use), and the rename popup.
// AvatarSelector is one avatar cell; ModifyNamePopup renames for 200 gems, at most 11 characters.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/dialog/dialog.h"
#include "platform/anim/animator.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class PlayerInforDialog;

class AvatarSelector : public platform::Component {
public:
    platform::Ref<platform::GameObject> _selectedTransform;  // in-use mark
    platform::Ref<platform::GameObject> _chooseTransform;    // choice mark
    platform::Ref<platform::ui::Image> _thumbnails;
    platform::Ref<platform::ui::Button> _chooseBtn;
    platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
    platform::Ref<PlayerInforDialog> _playerInforDialog;
    int _avatarId = 0;

    void Init(PlayerInforDialog* dialog, int avatarId);
    void SetSelect(bool chosen);
    void SetSelectedAvatar(bool inUse);
    // Fades the cell in after `delay` seconds of real time.
    void Animated(float delay);
    int AvatarId() const { return _avatarId; }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool bound_ = false;
};

class ModifyNamePopup : public platform::Component {
public:
    static constexpr int kPrice = 200;
    static constexpr std::size_t kMaxLength = 11;  // 16-bit text units

    platform::Ref<platform::ui::InputField> inputField;
    platform::Ref<platform::ui::Button> _confirmBtn;
    platform::Ref<platform::ui::Button> _closeBtn;
    platform::Ref<platform::ui::RectTransform> _popupRoot;
    platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> _comfirmSprite;
    platform::Ref<platform::ui::Text> _confirmText;
    platform::Color _canCfColor = platform::Color::white;
    platform::Color _cannotCfColor = platform::Color::gray;
    platform::Ref<platform::ui::Text> warningText;
    // The three motions of the popup's last open or close.
    platform::Tween _fadeTween, _confirmMoveTween, _popupScaleTween;
    // The confirm button's anchored height: it rises from below as the popup opens and drops back
    // part of the way as it closes.
    static constexpr float kConfirmFromY = 166.3f, kConfirmInY = 46.3f, kConfirmOutY = 106.3f;
    float startY = -260, middleY = -225, endY = -170;
    float fadeInTime = 0.18f, holdTime = 0.2f, fadeOutTime = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void Open();
    void InputChange(const std::string& text);
    void UpdateName();
    void Hide();
    void SetCfBtnEnable(bool enabled);
    void RunWarning(const std::string& message);
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void AnimateIn();
    // Stops the popup's running motions and any tween on its group, confirm button and root.
    void StopMotions();
    platform::ui::RectTransform* ConfirmRect() const;
    std::vector<std::size_t> listeners_;
};

class PlayerInforDialog : public Tolm::Dialog {
public:
    std::vector<platform::Ref<AvatarSelector>> _avatarSelectors;
    platform::Ref<platform::ui::Button> _confirmButton;
    std::array<std::shared_ptr<const platform::ui::Sprite>, 2> _comfirmSprite;
    platform::Ref<platform::ui::Text> _confirmText;
    platform::Ref<platform::ui::Text> _powerText;
    platform::Ref<platform::ui::Text> _cardText;
    platform::Ref<platform::ui::Text> _nameText;
    platform::Color _canCfColor = platform::Color::white;
    platform::Color _cannotCfColor = platform::Color::gray;
    platform::Ref<platform::ui::Button> _closeBtn;
    platform::Ref<platform::ui::Button> _modifyNameBtn;
    platform::Ref<platform::ui::Slider> _expSlider;
    platform::Ref<platform::ui::Text> _levelText;
    platform::Ref<ModifyNamePopup> _modifyNamePopup;
    // Plays kHideState as the dialog closes.
    platform::Ref<platform::Animator> _animator;
    static constexpr const char* kHideState = "HideInforPopup";

    PlayerInforDialog() = default;
    PlayerInforDialog(const PlayerInforDialog& other);

    void Awake() override;
    void OnEnable() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void RemapReferences(const platform::CloneMap& map) override;

    void OnClick(AvatarSelector* cell);
    void OnClickConfirm();
    void SetCfBtnEnable(bool enabled);
    void UpdateNameText();
    AvatarSelector* CurrentSelector() const { return _currentSelector.Get(); }

    // "Level: " and the level, coloured by the theme's level colour.
    static std::string LevelText(int level);

private:
    void CountUp(platform::ui::Text* text, int target, platform::Tween& running);

    platform::Ref<AvatarSelector> _currentSelector;
    platform::Ref<AvatarSelector> _currentSelectedAvatar;
    platform::Tween _cardTween;
    platform::Tween _powerTween;
    bool bound_ = false;
};
