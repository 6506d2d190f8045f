#pragma once
// Selectable: the base of the controls the player works (button, toggle, slider, input field,
// dropdown): whether it is interactable, and its look per state as a tint of its target graphic.
//
// A control is interactable while its own flag is on and every canvas group above it is
// interactable. States: Normal, Highlighted (pointer over), Pressed (pointer down on it),
// Selected, Disabled; the target graphic (by default the first graphic on the object) is tinted
// with the state's colour from `colors`, so a disabled button reads as disabled.

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    ColorBlock colors;
    // The graphic that shows the state; the object's own graphic when none is set.
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;

    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    // Keeps the tint current (canvas groups may change any time).
    void LateUpdate() override { ApplyTint(); }
    void RemapReferences(const CloneMap& map) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override { hasSelection_ = true; }
    void OnDeselect() override { hasSelection_ = false; }

protected:
    bool IsPointerDown() const { return pointerDown_; }
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace platform::ui
