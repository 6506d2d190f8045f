/*
 * Drives the overlay seen during a battle. Show hides the banners, the chart and the pause panel
 * and takes the speed label from the global time scale, which the speed and pause buttons then
 * write. Banners and the text notice share a pattern: make the element visible, schedule its hide
 * with InvokeRealtime, then run the caller's callback, so a caller can chain its next step on it.
 * With timeHide at zero or below nothing is scheduled, so the element stays and the callback is
 * dropped.
 */
#include "battle/screens/ingame_pvp_dialog.h"

#include <cmath>

#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/internal/on_click.h"
#include "platform/clone_map.h"
#include "platform/math/quaternion.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Rounds instead of truncating, so a scale of 1.9999 reads "X2" and not "X1".
std::string SpeedLabel(float scale) { return "X" + std::to_string(static_cast<int>(std::lround(scale))); }

}  // namespace

void IngamePVPDialog::Start() {
    // Keeps the chart set-up and the button wiring to one run per instance.
    if (started_) return;
    started_ = true;
    InitCounterPanel();
    using battle_internal::OnClick;
    OnClick(_btnCounter, this, &IngamePVPDialog::OnClickButtonCounter);
    OnClick(_closeCounter, this, &IngamePVPDialog::OnClickButtonClose);
    OnClick(_closeGotit, this, &IngamePVPDialog::OnClickButtonClose);
    OnClick(_btnx2Timer, this, &IngamePVPDialog::OnClickButtonTime);
    OnClick(_btnBackMenu, this, &IngamePVPDialog::OnClickButtonBackMenu);
}

void IngamePVPDialog::InitCounterPanel() {
    // Stops at the shorter list: with 5 images and 4 sprites the fifth image keeps the sprite it
    // had.
    for (size_t j = 0; j < imgElementals.size() && j < sprElementals.size(); ++j) {
        if (!imgElementals[j].Image_2) continue;
        imgElementals[j].Image_2->SetSprite(sprElementals[j].Sprite_2);
        imgElementals[j].Image_2->transform().SetLocalRotation(platform::Quaternion::identity);
    }
}

void IngamePVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    for (const auto& banner : ObjNotify) SetShown(banner, false);
    SetShown(_objCounter, false);
    if (backMenuPanel) backMenuPanel->gameObject().SetActive(false);
    // The battle manager must exist by now; only its ads service may be absent.
    if (IBattleAds* ads = GameBattleManager::Instance()->shell.ads) ads->ShowBanner(kBannerPlacement);
    if (_textX2Timer) _textX2Timer->SetText(SpeedLabel(platform::Time::TimeScale()));
}

void IngamePVPDialog::ShowTextChooseCard(bool isShow) { SetShown(ChooseCardUI, isShow); }

void IngamePVPDialog::ShowNotification2(float delayShow, int turn, float timeHide, std::function<void()> onCompleted) {
    // The index is checked before use because the banner list comes from the layout and may be
    // shorter than the caller expects.
    if (turn < 0 || turn >= static_cast<int>(ObjNotify.size())) {
        // A HUD without that banner still keeps the battle's time.
        if (timeHide > 0 && onCompleted) InvokeRealtime("Banner", delayShow + timeHide + kBannerHideSeconds, std::move(onCompleted));
        return;
    }
    platform::Ref<platform::GameObject> banner = ObjNotify[static_cast<size_t>(turn)];
    SetShown(banner, true);
    if (timeHide <= 0) return;
    // The hide time is the sum of the three parts: (0, 1, 0.25f) hides banner 1 after 0 + 0.25 +
    // 0.25 = 0.5 s. The banner goes before the callback runs, so a callback that shows the same
    // banner again is not undone.
    InvokeRealtime("Banner", delayShow + timeHide + kBannerHideSeconds, [banner, onCompleted = std::move(onCompleted)] {
        SetShown(banner, false);
        if (onCompleted) onCompleted();
    });
}

void IngamePVPDialog::ShowNotification(float delayShow, const std::string& text, float timeHide,
                                       std::function<void()> onCompleted) {
    if (_textNotification) {
        platform::Tweens::Kill(_textNotification.Get());
        _textNotification->SetText(text);
    }
    if (_textNotificationGroup) platform::Tweens::Alpha(*_textNotificationGroup, 1.0f, 0.25f).SetDelay(delayShow);
    if (timeHide <= 0) return;
    // The timer may fire after the dialog is destroyed, so it holds a Ref and tests it; the
    // callback is then skipped too.
    platform::Ref<IngamePVPDialog> self(this);
    InvokeRealtime("Notice", delayShow + timeHide, [self, onCompleted = std::move(onCompleted)] {
        if (self) self->HideNotification(0.25f, onCompleted);
    });
}

void IngamePVPDialog::HideNotification(float timeHide, std::function<void()> onCompleted) {
    // With no group there is nothing to fade, so the callback runs at once and the caller's chain
    // does not stall.
    if (!_textNotificationGroup) {
        if (onCompleted) onCompleted();
        return;
    }
    platform::Tween fade = platform::Tweens::Alpha(*_textNotificationGroup, 0.0f, timeHide);
    if (onCompleted) fade.OnComplete(std::move(onCompleted));
}

void IngamePVPDialog::ActivePanelCounter(bool value) { SetShown(_objCounter, value); }

void IngamePVPDialog::OnClickButtonTime() {
    // Compares with a tolerance because the scale is a float. Anything other than 1 goes to 1:
    // from 2 the press gives 1, and from 0 it also gives 1.
    timeScale = std::fabs(platform::Time::TimeScale() - 1.0f) < 1e-4f ? 2 : 1;
    if (_textX2Timer) _textX2Timer->SetText("X" + std::to_string(timeScale));
    platform::Time::SetTimeScale(static_cast<float>(timeScale));
}

void IngamePVPDialog::OnClickButtonBackMenu() {
    if (backMenuPanel) backMenuPanel->gameObject().SetActive(true);
    platform::Time::SetTimeScale(0.0f);
}

void IngamePVPDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_textNotification);
    map.Remap(_textNotificationGroup);
    map.Remap(backMenuPanel);
    map.Remap(ChooseCardUI);
    for (auto& banner : ObjNotify) map.Remap(banner);
    map.Remap(_btnBackMenu);
    map.Remap(_btnCounter);
    map.Remap(_btnx2Timer);
    map.Remap(_textX2Timer);
    map.Remap(_objCounter);
    map.Remap(_closeCounter);
    map.Remap(_closeGotit);
    // The images sit in pairs inside a vector, so both members of each pair are remapped one by
    // one.
    for (auto& pair : imgElementals) {
        map.Remap(pair.Image_1);
        map.Remap(pair.Image_2);
    }
}
