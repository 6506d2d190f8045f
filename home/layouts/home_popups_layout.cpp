/*
 * Assembles four small popups in code and hands back their behaviours. A builder asks MakePopup
 * for a titled frame, adds its behaviour to the frame's host, places widgets in the frame's
 * window, stores the ones the behaviour needs in its fields, then switches the host off. Only
 * references are set here; no tap handlers are attached. Positions count from the window's
 * top-left corner, with y growing downwards.
 */
#include "home/layouts/home_popups_layout.h"

#include <string>

#include "home/layouts/popup_frame.h"
#include "platform/game_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

namespace HomeLayouts {
namespace {

using namespace Tolm::Ui;

platform::Color ThemeColor(std::string_view name) { return platform::Color(platform::ui::Theme::Current().GetColor(name)); }

// A labelled on/off switch row: the state's icon and the caption on the left, the track with its
// knob on the right (the knob slides to x +90 or -90 from the track's centre).
SettingButtonStatus* SwitchRow(platform::Transform* window, const std::string& caption, const std::string& iconOn,
                               const std::string& iconOff, float y, float width) {
    RectTransform* row = Rect(window, caption + "Row", {width - 60, 72});
    PlaceAt(row, {30, y});
    auto* status = row->gameObject().AddComponent<SettingButtonStatus>();
    // Off first, on second, the reverse of the parameter order: index 0 holds the off icon and 1
    // the on icon.
    status->_icons = {platform::ui::SpriteLibrary::Get(iconOff), platform::ui::SpriteLibrary::Get(iconOn)};
    status->_icon = Icon(row, iconOn, 48);
    PlaceAt(RectOf(status->_icon.Get()), {0, 12});
    Text* label = Label(row, caption, "body", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(label), {60, 0}, {118, 72});
    ButtonView track = MakeButton(row, "", "ghost", caption + "Switch");
    track.label->gameObject().SetActive(false);
    // For a window 480 wide the row is 420 and the track starts at 180, ending flush with the
    // row's right edge; the caption, from 60 to 178, stops 2 short of it.
    PlaceAt(track.rect, {width - 60 - 240, 10}, {240, 52});
    status->buttonClick = track.button;
    StyleBoxGraphic* knob = Box(track.rect, "badge", "gold", "Knob");
    RectOf(knob)->SetSizeDelta({56, 44});
    // The row is built showing on. At +90 the 56-wide knob ends 118 from the centre, 2 inside the
    // track's half width of 120.
    RectOf(knob)->SetAnchoredPosition({SettingButtonStatus::kOnX, 0});
    knob->raycastTarget = false;
    status->_iconClick = knob;
    status->_colorOn = platform::Color::white;  // the knob's own box keeps its theme look when on
    status->_colorOff = ThemeColor("disabled");
    return status;
}

}  // namespace

SettingPanel* BuildSettingPanel(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "SettingPanel", {480, 470}, "Settings");
    auto* panel = frame.host->gameObject().AddComponent<SettingPanel>();
    panel->_closeBtn = frame.close.button;
    // Rows are 72 high and 86 apart, leaving 14 between them. The last ends at 354, above the
    // version line at 380.
    panel->_btnSound = SwitchRow(frame.window, "Sound", "icon_sound_on", "icon_sound_off", 110, frame.size.x);
    panel->_btnMusic = SwitchRow(frame.window, "Music", "icon_music_on", "icon_music_off", 196, frame.size.x);
    panel->_btnVibrate = SwitchRow(frame.window, "Vibrate", "icon_vibration", "icon_vibration", 282, frame.size.x);
    panel->_btnVibrate->On();
    panel->_txtVersion = Label(frame.window, "Version", "caption", TextAnchor::MiddleCenter, "Version");
    PlaceAt(RectOf(panel->_txtVersion.Get()), {0, 380}, {frame.size.x, 30});
    // The hidden developer button: an invisible spot on the version line.
    RectTransform* hidden = Rect(frame.window, "CheatRes", {160, 60});
    PlaceAt(hidden, {frame.size.x - 170, 400});
    // The button needs a graphic to receive taps; alpha 0 gives it one without drawing anything.
    hidden->gameObject().AddComponent<platform::ui::Image>()->SetColor(platform::Color(0, 0, 0, 0));
    panel->_btnCheatRes = hidden->gameObject().AddComponent<platform::ui::Button>();
    frame.host->gameObject().SetActive(false);
    return panel;
}

RatingPopup* BuildRatingPopup(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "RatingPopup", {480, 420}, "Rate the game");
    auto* popup = frame.host->gameObject().AddComponent<RatingPopup>();
    popup->_closeButton = frame.close.button;
    Text* ask = Label(frame.window, "Tap a star to rate us", "body", TextAnchor::MiddleCenter, "Ask");
    PlaceAt(RectOf(ask), {0, 100}, {frame.size.x, 36});
    // Centres the five stars: with a width of 480, (480 - 360 - 40) / 2 gives x0 = 40, so they
    // start at 40, 122, 204, 286 and 368 and the last ends at 440.
    const float star = 72, gap = 10, x0 = (frame.size.x - 5 * star - 4 * gap) / 2;
    for (int i = 0; i < 5; ++i) {
        ButtonView slot = MakeButton(frame.window, "", "ghost", "Star" + std::to_string(i + 1));
        slot.label->gameObject().SetActive(false);
        PlaceAt(slot.rect, {x0 + i * (star + gap), 160}, {star, star});
        platform::ui::Image* empty = Icon(slot.rect, "icon_star", star - 20, "Empty");
        PlaceAt(RectOf(empty), {10, 10});
        empty->SetColor(ThemeColor("star_empty"));  // an unlit star
        // Same picture, size and place as the unlit star, added after it so it draws on top:
        // lighting a star takes only switching this object on.
        platform::ui::Image* full = Icon(slot.rect, "icon_star", star - 20, "Full");
        PlaceAt(RectOf(full), {10, 10});
        full->gameObject().SetActive(false);
        // Both lists grow once per turn, so index i in each is the star named i + 1.
        popup->_starButtons.emplace_back(slot.button);
        popup->_starImages.emplace_back(&full->gameObject());
    }
    ButtonView rate = MakeButton(frame.window, "Rate", "primary", "Rate");
    PlaceAt(rate.rect, {90, 290}, {frame.size.x - 180, Constant("button_height")});
    popup->_rateButton = rate.button;
    frame.host->gameObject().SetActive(false);
    return popup;
}

NoInternetDialog* BuildNoInternetDialog(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "NoInternetDialog", {480, 420}, "No connection");
    auto* dialog = frame.host->gameObject().AddComponent<NoInternetDialog>();
    dialog->_btnClose = frame.close.button;
    platform::ui::Image* picture = Icon(frame.window, "icon_no_internet", 96);
    PlaceAt(RectOf(picture), {(frame.size.x - 96) / 2, 96});
    Text* message = Label(frame.window, "No internet connection. Check your network and try again.", "body",
                          TextAnchor::MiddleCenter, "Message");
    PlaceAt(RectOf(message), {30, 196}, {frame.size.x - 60, 96});
    ButtonView ok = MakeButton(frame.window, "OK", "secondary", "Ok");
    PlaceAt(ok.rect, {30, 310}, {(frame.size.x - 80) / 2, Constant("button_height")});
    // Two equal buttons share the row: with a width of 480 each is 200 wide, OK from 30 to 230 and
    // Retry from 250 to 450, which keeps 30 at the sides and 20 between.
    ButtonView retry = MakeButton(frame.window, "Retry", "primary", "Retry");
    PlaceAt(retry.rect, {50 + (frame.size.x - 80) / 2, 310}, {(frame.size.x - 80) / 2, Constant("button_height")});
    dialog->_btnOk = ok.button;
    dialog->_btnRetry = retry.button;
    frame.host->gameObject().SetActive(false);
    return dialog;
}

InfoUserDialog* BuildInfoUserDialog(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "InfoUserDialog", {460, 360}, "Player");
    auto* dialog = frame.host->gameObject().AddComponent<InfoUserDialog>();
    dialog->_closeButton = frame.close.button;
    // Adds a caption and its value at height y and returns just the value label, the one the
    // dialog keeps. The value object is named by the plain caption, the caption object by the
    // caption plus a suffix, so the two names differ.
    auto row = [&](const char* caption, float y, const std::string& value, const char* style) {
        Text* left = Label(frame.window, caption, "body_muted", TextAnchor::MiddleLeft, std::string(caption) + "Caption");
        PlaceAt(RectOf(left), {40, y}, {140, 40});
        Text* right = Label(frame.window, value, style, TextAnchor::MiddleLeft, caption);
        PlaceAt(RectOf(right), {180, y}, {frame.size.x - 220, 40});
        return right;
    };
    dialog->_nameText = row("Name", 110, "You", "heading");
    dialog->_idText = row("Player ID", 170, "-", "body");
    dialog->_powerText = row("Power", 230, "0", "gold");
    frame.host->gameObject().SetActive(false);
    return dialog;
}

}  // namespace HomeLayouts
