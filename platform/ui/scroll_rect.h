#pragma once
// ScrollRect: a scroll view: content larger than its viewport, moved by dragging or the mouse
// wheel, clipped to the viewport.
//
// The content's position is its RectTransform's anchored position (code and tweens may move it
// too). NormalizedPosition is 0..1 per axis: (0, 0) shows the content's bottom-left, (1, 1) its
// top-right; content smaller than the viewport has nothing to scroll. Movement: Clamped keeps
// the content inside, Elastic lets it be pulled past an edge and springs back, Unrestricted lets
// it go anywhere. After a drag the content glides on with inertia (unscaled time). Whenever the
// content's position changed in a frame, from any cause, onValueChanged tells the normalised
// position (once per frame, late in the frame).
//
// The viewport (the scroll view's own rectangle unless set) clips drawing and the pointer; a
// RectMask2D is added to it when it has none.

#include "platform/math/vector2.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the scroll view's own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    float scrollSensitivity = 30;     // content units per wheel step
    UiEvent<Vector2> onValueChanged;

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Stops a glide or a spring-back where it is.
    void StopMovement() { velocity_ = Vector2::zero; }
    bool IsDragging() const { return dragging_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    RectTransform* View() const;
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;
    // How far the content must move to sit inside the view again (after moving it by `delta`).
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    Vector2 prevPosition_;
    bool havePrev_ = false;
    bool dragging_ = false;
};

}  // namespace platform::ui
