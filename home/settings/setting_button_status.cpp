/*
 * Puts one on/off state on the knob, icon and background; storing the setting is left to the
 * owner.
 */
#include "home/settings/setting_button_status.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rect_transform.h"

void SettingButtonStatus::Apply(bool on) {
    on_ = on;
    if (_icon && _icons[on ? 1 : 0]) _icon->SetSprite(_icons[on ? 1 : 0]);
    if (_iconClick) {
        platform::ui::RectTransform& knob = _iconClick->rectTransform();
        // Ends a slide still running, so quick presses don't leave two tweens pulling the knob to
        // opposite sides.
        platform::Tweens::Kill(&knob);
        platform::Tweens::AnchorPosX(knob, on ? kOnX : kOffX, 0.2f).SetEase(platform::Ease::OutBack);
        platform::Transform* knobTransform = &_iconClick->transform();
        platform::Tweens::ShakeScale(*knobTransform, 0.3f, 1.0f, 10, 90.0f, true).OnComplete([ref = platform::Ref<platform::Transform>(knobTransform)] {
            // Restores exact unit scale after the shake, if the knob still exists.
            if (ref) ref->SetLocalScale(platform::Vector3(1, 1, 1));
        });
        _iconClick->SetColor(on ? _colorOn : _colorOff);
    }
    // sprBg is ordered opposite to _icons: on is index 0 here and 1 there.
    if (_iconBG && sprBg[on ? 0 : 1]) _iconBG->SetSprite(sprBg[on ? 0 : 1]);
}
