// Tolm::ActionButton: a pointer-driven canvas button with hover feedback. Hovering shows the on
// look, pops the button to 1.1, tints its background (and label) and tilts it a little; leaving
// undoes all of that; a click fires `action`, pops the button to scaleHover and, with
// isHidesOnClick, pops it out through its appearer and ignores the pointer from then on, for good.
//
// The scale tweens go through the framework's tween engine (Tolm::Tweener, which must be in the
// scene); each replaces a running scale tween of the same object. Tilt angles come from the
// engine's random source. Scenes place and wire it; no code calls it.
//
//     auto* button = RectTransform::Create("Play", panel)->gameObject().AddComponent<Tolm::ActionButton>();
//     button->bg = background; button->hoverColor = {1, 0.9f, 0.5f, 1};
//     button->action.AddListener([&] { StartGame(); });
#pragma once

#include "framework/widgets/text_effects/appearer.h"
#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class ActionButton : public platform::Component,
                     public platform::ui::IPointerEnterHandler,
                     public platform::ui::IPointerExitHandler,
                     public platform::ui::IPointerClickHandler {
public:
    // The label, tinted with the background when isChangeTextColor is on (optional).
    platform::Ref<platform::ui::Text> text;
    // Pops the button out on a hiding click.
    platform::Ref<Appearer> appearer;
    // The tinted background.
    platform::Ref<platform::ui::Image> bg;
    platform::Color normalColor{0, 0, 0, 0};
    platform::Color hoverColor{0, 0, 0, 0};
    // Fired on click.
    platform::ui::UiEvent<> action;
    // A click hides the button for good.
    bool isHidesOnClick = false;
    bool isChangeTextColor = true;
    // Pop to 1.1 on hover.
    bool isAnimEnter = true;
    bool isChangeColor = true;
    // Tilt by up to 5 degrees on hover.
    bool isRotating = true;
    // Pop to scaleHover on click.
    bool isScaler = true;
    float scaleHover = 1.2f;
    // Set by a hiding click; the button then ignores the pointer.
    bool done = false;
    bool hovered = false;
    // The on look, shown while hovered, and the off look, shown otherwise (each optional).
    platform::Ref<platform::GameObject> onBtn;
    platform::Ref<platform::GameObject> offBtn;

    // Shows onBtn when isOn, offBtn when not.
    void OnBtn(bool isOn);
    void RemoveHover() { hovered = false; }
    bool IsHovered() const { return hovered; }

    void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
    void OnPointerExit(platform::ui::PointerEventData& eventData) override;
    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

    void OnEnable() override { OnBtn(false); }
    // Leaves the hover look: normal tint and no tilt.
    void OnDisable() override;
    // Editor preview of the normal tint (called by tools when the settings change).
    void OnValidate();
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Tint(platform::Color color);
    void RestoreLook();
};

}  // namespace Tolm
