/*
 * Builds the profile popup in code and stores its controls in the dialog's fields, so the dialog
 * never has to search for them. The shared popup frame comes first, then the window is filled from
 * top to bottom. After that the rename popup goes under the same host, and the animator is added
 * last. The clips find the window by its object name, "Window", which MakePopup gives it, so the
 * two must agree. Both popups are left inactive, each with its own switch.
 */
#include "home/layouts/player_infor_layout.h"

#include <memory>
#include <string>

#include "home/layouts/popup_frame.h"
#include "platform/anim/animator.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/theme.h"

namespace HomeLayouts {
namespace {

using namespace Tolm::Ui;

// Reads the theme that is current at the moment of the call. The fields filled from it hold plain
// colours, so a later change of theme does not reach them.
platform::Color ThemeColor(std::string_view name) { return platform::Color(platform::ui::Theme::Current().GetColor(name)); }

// Builds one cell on a ghost button with its label switched off. The button, the highlight, the
// picture and the badge are all wired into the selector. `index` counts from zero but the pictures
// count from one: index 0 loads "Avartar/1" and index 7 loads "Avartar/8".
AvatarSelector* AvatarCell(platform::Transform* grid, int index, float size, platform::Vector2 at) {
    ButtonView cell = MakeButton(grid, "", "ghost", "Avatar" + std::to_string(index));
    cell.label->gameObject().SetActive(false);
    PlaceAt(cell.rect, at, {size, size});
    auto* selector = cell.rect->gameObject().AddComponent<AvatarSelector>();
    selector->_chooseBtn = cell.button;
    selector->_canvasGroup = cell.rect->gameObject().AddComponent<platform::ui::CanvasGroup>();
    StyleBoxGraphic* chosen = Box(cell.rect, "button", "primary", "Chosen");
    // The negative inset lets the highlight stand out 4 units on each side: a cell of 96 gets one
    // of 104.
    Stretch(RectOf(chosen), -4);
    // The highlight lies over the whole button, so it is kept out of hit testing.
    chosen->raycastTarget = false;
    selector->_chooseTransform = &chosen->gameObject();
    selector->_thumbnails = Icon(cell.rect, "Avartar/" + std::to_string(index + 1), size - 16, "Picture");
    PlaceAt(RectOf(selector->_thumbnails.Get()), {8, 8});
    BadgeView inUse = MakeBadge(cell.rect, "In use", "success", "InUse");
    // Centred by the badge's own width, which is known only once it has been made. Its top is 20
    // above the cell's lower edge, at 76 in a cell of 96.
    PlaceAt(inUse.rect, {(size - inUse.rect->Size().x) / 2, size - 20});
    selector->_selectedTransform = &inUse.rect->gameObject();
    return selector;
}

// Builds the rename popup over all of `parent`, with its own dim layer covering the profile
// beneath. It only lays out and wires; the reactions to typing and confirming belong to
// ModifyNamePopup.
ModifyNamePopup* BuildRenamePopup(platform::Transform* parent) {
    RectTransform* host = Rect(parent, "ModifyNamePopup", {0, 0});
    Stretch(host);
    auto* popup = host->gameObject().AddComponent<ModifyNamePopup>();
    // Sits on the host, so its alpha covers the dim layer, the window and the warning together.
    popup->_canvasGroup = host->gameObject().AddComponent<platform::ui::CanvasGroup>();
    StyleBoxGraphic* dim = Panel(host, "overlay", "Dim");
    Stretch(RectOf(dim));
    StyleBoxGraphic* window = Panel(host, "popup", "Window");
    RectTransform* root = RectOf(window);
    root->SetSizeDelta({440, 330});
    popup->_popupRoot = root;
    Text* title = Label(root, "Change your name", "heading", TextAnchor::MiddleCenter, "Title");
    PlaceAt(RectOf(title), {0, 24}, {440, 44});
    StyleBoxGraphic* field = Box(root, "bar", {}, "Field");
    PlaceAt(RectOf(field), {40, 90}, {360, 64});
    auto* input = field->gameObject().AddComponent<platform::ui::InputField>();
    input->characterLimit = 24;  // typed past the limit is refused by the rename rule, with its warning
    Text* typed = Label(RectOf(field), "", "heading", TextAnchor::MiddleCenter, "Text");
    Stretch(RectOf(typed), 10);
    input->textComponent = typed;
    popup->inputField = input;
    ButtonView confirm = MakeButton(root, "Rename  200 \xF0\x9F\x92\x8E", "primary", "Confirm");
    // Anchored on the window's bottom edge: its opening and closing move it by anchored height.
    confirm.rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    confirm.rect->SetPivot({0.5f, 0});
    confirm.rect->SetSizeDelta({360, Constant("button_height")});
    // The resting height comes from ModifyNamePopup's own constant, so the template and the
    // popup's code share one value.
    confirm.rect->SetAnchoredPosition({0, ModifyNamePopup::kConfirmInY});
    popup->_confirmBtn = confirm.button;
    popup->_confirmText = confirm.label;
    popup->_canCfColor = ThemeColor("text");
    popup->_cannotCfColor = ThemeColor("text_disabled");
    ButtonView close = MakeButton(root, "X", "danger", "Close");
    PlaceAt(close.rect, {440 - 56, -8}, {64, 64});
    popup->_closeBtn = close.button;
    // A child of the host, not of the window, so moving or scaling _popupRoot leaves the warning
    // where it is.
    popup->warningText = Label(host, "", "danger", TextAnchor::MiddleCenter, "Warning");
    RectOf(popup->warningText.Get())->SetSizeDelta({440, 40});
    popup->warningText->gameObject().SetActive(false);
    // Switched off on its own object, so activating the profile does not bring the rename popup up
    // with it.
    host->gameObject().SetActive(false);
    return popup;
}

}  // namespace

// Positions inside the window are measured from its top-left corner. With a width of 500 and a pad
// of 30, the content is 440 wide.
PlayerInforDialog* BuildPlayerInforDialog(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "PlayerInforDialog", {500, 800}, "Profile");
    auto* dialog = frame.host->gameObject().AddComponent<PlayerInforDialog>();
    dialog->_closeBtn = frame.close.button;
    const float w = frame.size.x, pad = 30;

    dialog->_nameText = Label(frame.window, "", "title", TextAnchor::MiddleLeft, "Name");
    // The 130 taken off is the rename button's 120 and a gap of 10: the name ends at 340 and the
    // button starts at 350.
    PlaceAt(RectOf(dialog->_nameText.Get()), {pad, 96}, {w - 2 * pad - 130, 56});
    ButtonView rename = MakeButton(frame.window, "Rename", "secondary", "Rename");
    PlaceAt(rename.rect, {w - pad - 120, 98}, {120, Constant("button_height_small")});
    dialog->_modifyNameBtn = rename.button;

    dialog->_levelText = Label(frame.window, "", "heading", TextAnchor::MiddleLeft, "Level");
    PlaceAt(RectOf(dialog->_levelText.Get()), {pad, 160}, {w - 2 * pad, 40});
    ProgressBarView bar = MakeProgressBar(frame.window, 0.0f, "xp", "Experience");
    PlaceAt(bar.rect, {pad, 206}, {w - 2 * pad, Constant("bar_height")});
    auto* slider = bar.rect->gameObject().AddComponent<platform::ui::Slider>();
    // The slider only displays experience; the player cannot drag it.
    slider->SetInteractable(false);
    // The bar draws the slider's value.
    slider->onValueChanged.AddListener([bar](float value) { bar.SetValue(value); });
    // The dialog needs only the slider, since the listener passes its value on to the bar. The
    // lambda holds its own copy of the view because `bar` is a local that is gone once this
    // function returns.
    dialog->_expSlider = slider;

    // Builds one captioned box and returns its value label, the only part the dialog keeps.
    // Capturing by reference is fine because the lambda is used only inside this function.
    auto figure = [&](const char* caption, const char* icon, float x, const char* style) {
        StyleBoxGraphic* box = Panel(frame.window, "dark", std::string(caption) + "Box");
        PlaceAt(RectOf(box), {x, 252}, {(w - 3 * pad) / 2, 84});
        platform::ui::Image* picture = Icon(RectOf(box), icon, 44);
        PlaceAt(RectOf(picture), {14, 20});
        Text* name = Label(RectOf(box), caption, "caption", TextAnchor::MiddleLeft);
        PlaceAt(RectOf(name), {70, 8}, {120, 28});
        Text* value = Label(RectOf(box), "0", style, TextAnchor::MiddleLeft, std::string(caption) + "Value");
        PlaceAt(RectOf(value), {70, 36}, {120, 40});
        return value;
    };
    dialog->_cardText = figure("Cards", "icon_collection", pad, "heading");
    // Each box is (500 - 90) / 2 = 205 wide, so the second starts at 265 and ends at 470, on the
    // right margin.
    dialog->_powerText = figure("Power", "icon_trophy", 2 * pad + (w - 3 * pad) / 2, "gold");

    Text* pick = Label(frame.window, "Choose your avatar", "body_muted", TextAnchor::MiddleLeft, "AvatarCaption");
    PlaceAt(RectOf(pick), {pad, 352}, {w - 2 * pad, 32});
    // The space left by four cells is shared among three gaps: (440 - 384) / 3, about 18.7, which
    // puts the outer cells on the margins.
    const float cell = 96, gap = (w - 2 * pad - 4 * cell) / 3;
    for (int i = 0; i < kAvatarCells; ++i) {
        // Cell 5 falls in column 1 of row 1, at about x 144.7 and y 500. A cell's place in
        // _avatarSelectors equals its index.
        const float x = pad + (i % 4) * (cell + gap), y = 392 + (i / 4) * (cell + 12);
        dialog->_avatarSelectors.emplace_back(AvatarCell(frame.window, i, cell, {x, y}));
    }
    ButtonView confirm = MakeButton(frame.window, "Use this avatar", "primary", "Confirm");
    // The 800 repeats the window height passed to MakePopup, so both must change together.
    PlaceAt(confirm.rect, {pad + 40, 800 - pad - Constant("button_height")}, {w - 2 * pad - 80, Constant("button_height")});
    dialog->_confirmButton = confirm.button;
    dialog->_confirmText = confirm.label;
    dialog->_canCfColor = ThemeColor("text");
    dialog->_cannotCfColor = ThemeColor("text_disabled");

    dialog->_modifyNamePopup = BuildRenamePopup(frame.host);

    // Open: the window as laid out; "HideInforPopup": it shrinks away in the 0.2 s the dialog
    // waits before it goes.
    auto* animator = frame.host->gameObject().AddComponent<platform::Animator>();
    // Unscaled time keeps the clips running while the game's time scale is zero.
    animator->SetUpdateMode(platform::AnimatorUpdateMode::Unscaled);
    auto open = std::make_shared<platform::AnimationClip>("ShowInforPopup", 0.2f);
    // A single key at full scale undoes the 0.85 that the hide clip leaves on the window.
    open->SetScaleKeys("Window", {{0, platform::Vector3::one}});
    animator->AddState("ShowInforPopup", 0.2f).motion = open;
    auto hide = std::make_shared<platform::AnimationClip>(PlayerInforDialog::kHideState, 0.2f);
    hide->SetScaleKeys("Window", {{0, platform::Vector3::one}, {0.2f, platform::Vector3(0.85f, 0.85f, 1)}});
    animator->AddState(PlayerInforDialog::kHideState, 0.2f).motion = hide;
    dialog->_animator = animator;
    frame.host->gameObject().SetActive(false);
    return dialog;
}

}  // namespace HomeLayouts
