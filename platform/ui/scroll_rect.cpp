/*
 * Moves a content rectangle inside a viewport in response to drags, wheel steps and a per-frame
 * update. The drag and wheel handlers place the content at once; LateUpdate then adds spring-back
 * and glide, measures drag velocity and raises the change event. CalculateOffset is their shared
 * edge test: given a planned move, it returns the correction that brings the content back inside.
 * A drag works only after OnBeginDrag has succeeded, because OnDrag measures from the start points
 * recorded there.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform::ui {

// Falls back to this object's own transform, and gives null if that is not a RectTransform.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::Awake() {
    RectTransform* view = View();
    if (view && !view->gameObject().GetComponent<RectMask2D>()) view->gameObject().AddComponent<RectMask2D>();
}

void ScrollRect::OnEnable() {
    // Forgets the last seen position, so a move made while disabled is neither reported as a
    // change nor measured as velocity.
    havePrev_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::OnDisable() {
    // Ends a drag cut short by disabling, so later OnDrag calls do nothing until a new
    // OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    Rect r = View()->GetRect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view) return {};
    // The content's corners in the viewport's space.
    Bounds2 b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& w : c->GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(w);
        // Each corner widens the box, so content that is rotated or scaled against the viewport is
        // measured by its upright bounding box. The inverted start values let the first corner set
        // both ends.
        b.min = Vector2::Min(b.min, Vector2(p.x, p.y));
        b.max = Vector2::Max(b.max, Vector2(p.x, p.y));
    }
    return b;
}

// For example, with a view of 0..100 and content at -20..280, a delta of 50 gives 30..330. The
// left edge then leaves a gap of 30, so the x offset is -30. Axes that are switched off keep an
// offset of 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds2 view = ViewBounds(), c = ContentBounds();
    c.min += delta;
    c.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        // Content smaller than the view stays at the view's start (left, top).
        float contentSize = c.max[axis] - c.min[axis], viewSize = view.max[axis] - view.min[axis];
        float minEdge = c.min[axis], maxEdge = c.max[axis];
        // Small content is treated as if it filled the view, growing from its left or top edge.
        // Content at 10..50 in a view of 0..100 counts as 10..110, so the offset is -10 and its
        // left edge lands on 0.
        if (contentSize < viewSize) {
            if (axis == 0)
                maxEdge = minEdge + viewSize;
            else
                minEdge = maxEdge - viewSize;
        }
        // Both edges now span at least the view, so a gap can open on one side only and one
        // correction is enough.
        if (minEdge > view.min[axis])
            offset[axis] = view.min[axis] - minEdge;
        else if (maxEdge < view.max[axis])
            offset[axis] = view.max[axis] - maxEdge;
    }
    return offset;
}

// Gives the visible stretch for a given overshoot, with the same sign. It grows ever more slowly
// and stays below viewSize: with a view of 100, pulling 100 past the edge shows about 35.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    // A locked axis keeps its present value, so callers can compute both axes freely.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() {
    Bounds2 view = ViewBounds(), c = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view is the scroll range. Without one, the division
        // is skipped and the result is 0 or 1, depending on whether the content starts below the
        // view's minimum.
        float hidden = c.Size()[axis] - view.Size()[axis];
        if (hidden <= 0)
            out[axis] = view.min[axis] > c.min[axis] + 1e-3f ? 1.f : 0.f;
        else
            out[axis] = (view.min[axis] - c.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds2 view = ViewBounds(), b = ContentBounds();
    float hidden = b.Size()[axis] - view.Size()[axis];
    // With a view of 0..100 and content 300 wide, 200 is hidden, so a value of 0.5 puts the
    // content's minimum at -100. The value is not clamped here.
    float targetMin = view.min[axis] - value * std::max(hidden, 0.f);
    float move = targetMin - b.min[axis];
    if (std::fabs(move) < 1e-4f) return;
    // The move is in the viewport's space; the content's parent is normally the viewport itself.
    Vector3 local = c->LocalPosition();
    local[axis] += move;
    c->SetLocalPosition(local);
    // Otherwise a glide in progress would carry the content away from the position just set.
    velocity_[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Pressing catches gliding content, even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), e.pressPosition,
                                                                  pointerStartLocal_))
        return;
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), e.position, local)) return;
    // Worked out from the drag's start rather than added up per event, so the edge resistance
    // below does not build on itself.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // Past an edge the content follows the pointer ever less (elastic) or not at all (clamped).
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds2 view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // velocity_ is kept, so LateUpdate can carry on the glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up shows what is above
    // When one axis scrolls, the stronger wheel direction drives it, so an ordinary vertical wheel
    // also moves a horizontal list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // Spring back over about `elasticity` seconds (critically damped).
                float target = position[axis] + offset[axis];
                // With elasticity 0.1, omega is 20. At dt 0.02, x is 0.4 and decay about 0.67, so
                // content at rest 10 units out ends the frame about 9.4 out, with velocity about
                // 54 towards the edge.
                float omega = 2.f / std::max(elasticity, 1e-4f);
                float x = omega * dt;
                float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = position[axis] - target;
                float temp = (velocity_[axis] + omega * change) * dt;
                velocity_[axis] = (velocity_[axis] - omega * temp) * decay;
                position[axis] = target + (change + temp) * decay;
                // The spring only approaches its target, so the last hundredth is snapped to let
                // the movement end.
                if (std::fabs(position[axis] - target) < 0.01f) {
                    position[axis] = target;
                    velocity_[axis] = 0;
                }
            } else if (inertia) {
                // Raising the rate to the power dt makes the slowdown over a second independent of
                // the frame rate.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vector2 now = c->AnchoredPosition();
    if (dragging_ && inertia && dt > 0 && havePrev_) {
        Vector2 v = (now - prevPosition_) / dt;
        // Blends towards the measured speed, by a fifth at dt 0.02, so one uneven frame does not
        // decide the glide after release.
        velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
    }
    // Compares with the last frame's position, so moves made by other code are reported too.
    if (havePrev_ && now != prevPosition_) onValueChanged.Invoke(NormalizedPosition());
    prevPosition_ = now;
    havePrev_ = true;
}

}  // namespace platform::ui
