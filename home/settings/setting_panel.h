// Folder home/settings: the settings screen, the rating popup and the developer panels. Road: the hub's
// settings button shows SettingPanel.
//
// SettingPanel: the settings screen: sound and music switches (the audio service's stored
// "SFXVolume" and "MusicVolume"), the application version, and in developer builds a hidden button
// that from its fifth press sets gold and gems to 1,000,000 and adds 5 mini-game plays.
#pragma once

#include "framework/dialog/dialog.h"
#include "home/settings/setting_button_status.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class SettingPanel : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Button> _closeBtn;
    platform::Ref<platform::ui::Button> _btnCheatRes;  // developer builds only
    platform::Ref<platform::ui::Text> _txtVersion;
    platform::Ref<SettingButtonStatus> _btnSound;
    platform::Ref<SettingButtonStatus> _btnMusic;
    platform::Ref<SettingButtonStatus> _btnVibrate;  // no behaviour
    int _countCheated = 0;

    SettingPanel() = default;
    SettingPanel(const SettingPanel& other);

    void Awake() override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void RemapReferences(const platform::CloneMap& map) override;

    void MusicStatus();
    void SFXStatus();
    void OnClose();
    void OnSoundSwitch();
    void OnMusicSwitch();
#if CARDGAME_DEVELOPER
    void OnCheatPressed();
#endif

private:
    bool bound_ = false;
};
