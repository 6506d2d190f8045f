/*
 * Keeps the two audio switches, the stored values and the live audio manager in step. A press
 * flips the stored value and then calls the same status method that Show uses, so the switch and
 * the mute state both follow what is stored. Opening also hides the gift box button and the hub's
 * model, and any Hide brings the model back if a hub is alive.
 */
#include "home/settings/setting_panel.h"

#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/hub/home_ui.h"
#include "platform/developer_only.h"
#include "platform/engine.h"
#include "platform/services/app_version.h"

#if CARDGAME_DEVELOPER
#include "cards/progress/data_manager.h"
#include "cards/progress/res_data.h"
#endif

namespace {

HomeUI* LiveHub() {
    // Looked up, never made: the settings screen may open without the hub.
    return platform::Engine::Current().FindObjectOfType<HomeUI>();
}

// May be null; the stored setting and the switch still change then, and only the muting is
// skipped.
AudioManager* Audio() { return platform::Engine::Current().FindObjectOfType<AudioManager>(); }

}  // namespace

// bound_ and _countCheated start fresh in a copy, so a clone attaches its own listeners in Awake
// and counts its own presses.
SettingPanel::SettingPanel(const SettingPanel& other)
    : Tolm::Dialog(other), _closeBtn(other._closeBtn), _btnCheatRes(other._btnCheatRes), _txtVersion(other._txtVersion),
      _btnSound(other._btnSound), _btnMusic(other._btnMusic), _btnVibrate(other._btnVibrate) {}

void SettingPanel::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_closeBtn);
    map.Remap(_btnCheatRes);
    map.Remap(_txtVersion);
    map.Remap(_btnSound);
    map.Remap(_btnMusic);
    map.Remap(_btnVibrate);
}

void SettingPanel::Awake() {
    if (bound_) return;
    bound_ = true;
    const platform::Ref<SettingPanel> self(this);
    // Skips a missing button. The listener holds a Ref rather than a bare pointer, so a press
    // after the panel is gone does nothing.
    auto bind = [&](platform::ui::Button* button, void (SettingPanel::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(_closeBtn.Get(), &SettingPanel::OnClose);
    if (_btnSound) bind(_btnSound->buttonClick.Get(), &SettingPanel::OnSoundSwitch);
    if (_btnMusic) bind(_btnMusic->buttonClick.Get(), &SettingPanel::OnMusicSwitch);
#if CARDGAME_DEVELOPER
    bind(_btnCheatRes.Get(), &SettingPanel::OnCheatPressed);
#else
    if (_btnCheatRes) _btnCheatRes->gameObject().SetActive(false);
#endif
}

void SettingPanel::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    // Read again at each Show, which also passes the stored mute state on to the audio manager.
    MusicStatus();
    SFXStatus();
    if (_txtVersion) _txtVersion->SetText("Version " + platform::AppVersion::Current());
    GiftBoxBtnCtrl::SetShown(false);
    if (HomeUI* hub = LiveHub()) hub->ActiveModelMain(false);
}

void SettingPanel::Hide(Action onHide) {
    Tolm::Dialog::Hide(std::move(onHide));
    if (HomeUI* hub = LiveHub()) hub->ActiveModelMain(true);
}

// Goes beyond Hide by also handling the gift box button, which Show had hidden.
void SettingPanel::OnClose() {
    Hide();
    GiftBoxBtnCtrl::ShowAwayFromHub();
}

void SettingPanel::OnSoundSwitch() {
    // The stored value serves as a flag: 1 becomes 0, and anything else becomes 1.
    AudioManager::SFX(AudioManager::SFX() == 1 ? 0 : 1);
    SFXStatus();
}

void SettingPanel::OnMusicSwitch() {
    AudioManager::Music(AudioManager::Music() == 1 ? 0 : 1);
    MusicStatus();
}

void SettingPanel::SFXStatus() {
    const bool on = AudioManager::SFX() == 1;
    if (_btnSound) on ? _btnSound->On() : _btnSound->Off();
    if (AudioManager* audio = Audio()) audio->MuteSound(!on);
}

void SettingPanel::MusicStatus() {
    const bool on = AudioManager::Music() == 1;
    if (_btnMusic) on ? _btnMusic->On() : _btnMusic->Off();
    if (AudioManager* audio = Audio()) audio->MuteMusic(!on);
}

#if CARDGAME_DEVELOPER
CARDGAME_DEVELOPER_ONLY(settings_cheat_button)
void SettingPanel::OnCheatPressed() {
    // The count is not reset, so the fifth press and each later one run the lines below. Gold and
    // gems are set to a fixed amount, while the mini-game plays grow by 5 each time.
    if (++_countCheated < 5) return;
    ResData::SetGold(1000000);
    ResData::SetGem(1000000);
    DataManager* data = DataManager::Instance();
    data->SetCountPlayMiniGame(data->CountPlayMiniGame() + 5);
}
#endif
