/*
 * Plays a sound ahead of the base click handling, staying silent when the button is inactive or
 * not interactable; the base call runs either way.
 */
#include "home/hub/customize_button.h"

#include "framework/audio/audio_manager.h"

void CustomizeButton::OnPointerClick(platform::ui::PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) AudioManager::Instance()->PlayOneShot(audio.empty() ? kDefaultClip : audio);
    platform::ui::Button::OnPointerClick(eventData);
}
