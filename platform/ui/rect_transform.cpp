/*
 * Computes a UI rectangle from its anchors, pivot and size, and keeps child rectangles in step
 * when it changes. Only the local position is stored; the anchored position is worked out from it
 * and the parent's rectangle on each read. Setters that alter the rectangle go through EditRect,
 * which restores the anchored position and then passes the old rectangle down, so that each
 * affected child can recover its own anchored position before moving.
 */
#include "platform/ui/rect_transform.h"

#include "platform/game_object.h"

namespace platform::ui {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(std::move(name));
    auto* rt = static_cast<RectTransform*>(&object->GetTransform());
    if (parent) rt->SetParent(parent, false);
    return rt;
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

// The parent's extent counts only by the anchors' span. With an 800 x 600 parent, anchors 0 to 1,
// SizeDelta (-40, -40) and a centred pivot, the size is 760 x 560 and the lower-left corner (-380,
// -280).
Rect RectTransform::RectFor(const Rect* parentRect) const {
    Vector2 size = sizeDelta_;
    if (parentRect) size += Vector2::Scale(parentRect->size(), anchorMax_ - anchorMin_);
    return Rect(-Vector2::Scale(pivot_, size), size);
}

// The anchor point in the parent's local space, the space LocalPosition uses. Between spread
// anchors the pivot picks the point: for a parent from x = -400 to 400, anchors 0.25 to 0.75 and
// pivot 0 give -200, pivot 0.5 gives 0.
Vector2 RectTransform::AnchorReference(const Rect* parentRect) const {
    if (!parentRect) return Vector2::zero;
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect->min() + Vector2::Scale(parentRect->size(), anchor);
}

// Recurses up through the parents until one has no RectTransform, so the cost grows with depth.
Rect RectTransform::GetRect() const {
    RectTransform* parent = ParentRect();
    if (!parent) return RectFor(nullptr);
    Rect p = parent->GetRect();
    return RectFor(&p);
}

Vector2 RectTransform::AnchoredPosition() const {
    RectTransform* parent = ParentRect();
    Vector3 local = LocalPosition();
    if (!parent) return {local.x, local.y};
    Rect p = parent->GetRect();
    return Vector2(local.x, local.y) - AnchorReference(&p);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    RectTransform* parent = ParentRect();
    Vector2 ref;
    if (parent) {
        Rect p = parent->GetRect();
        ref = AnchorReference(&p);
    }
    Vector3 local = LocalPosition();
    SetLocalPosition({ref.x + v.x, ref.y + v.y, local.z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    // Read again because the call above has just moved x and y; it leaves z alone.
    Vector3 local = LocalPosition();
    SetLocalPosition({local.x, local.y, v.z});
}

template <class Change>
void RectTransform::EditRect(Change&& change) {
    Rect oldRect = GetRect();
    // Must be read before the change: the anchor point depends on the anchors and pivot, so
    // afterwards the same local position would give another offset.
    Vector2 anchored = AnchoredPosition();
    change();
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

void RectTransform::ChildrenFollow(const Rect& oldRect) {
    // An unchanged rectangle ends the descent, since the children's anchor points have not moved
    // either.
    if (GetRect() == oldRect) return;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->ParentRectChanged(oldRect);
    }
}

void RectTransform::AfterCopyPlaced(const Transform& original) {
    if (const auto* source = dynamic_cast<const RectTransform*>(&original)) ChildrenFollow(source->GetRect());
}

// Runs when the parent already has its new rectangle, so the old state is rebuilt from the
// argument; SetAnchoredPosition then uses the new one. If a centred-pivot parent widens from 200
// to 300, a child anchored at its right edge with local x 90 has offset -10 and moves to 140.
void RectTransform::ParentRectChanged(const Rect& oldParentRect) {
    Rect oldRect = RectFor(&oldParentRect);
    Vector3 local = LocalPosition();
    Vector2 anchored = Vector2(local.x, local.y) - AnchorReference(&oldParentRect);
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    EditRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    EditRect([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    EditRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    EditRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    EditRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

// Moves the lower-left corner and leaves the upper-right in place. With size 100, pivot 0.5 and
// anchored position 0, setting -30 gives an offset of 20, size 80 and position 10: the edges are
// -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Vector2 anchored = AnchoredPosition();
    EditRect([&] { sizeDelta_ -= offset; });
    SetAnchoredPosition(anchored + Vector2::Scale(offset, Vector2::one - pivot_));
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 anchored = AnchoredPosition();
    EditRect([&] { sizeDelta_ += offset; });
    SetAnchoredPosition(anchored + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->GetRect().size()[i] : 0.f;
    Vector2 delta = sizeDelta_;
    // Takes off what the anchors' span already supplies: size 300 in an 800 wide parent with a
    // span of 0.5 stores -100.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.f : 0.f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    min[i] = anchor;
    max[i] = anchor;
    delta[i] = size;
    EditRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
        sizeDelta_ = delta;
    });
    Vector2 anchored = AnchoredPosition();
    // Places the pivot so that the near edge lies `inset` inside the parent. From the right, with
    // inset 10, size 100 and pivot 0.5, this is -60, which puts the right edge at -10.
    anchored[i] = fromEnd ? -inset - size * (1.f - pivot_[i]) : inset + size * pivot_[i];
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 m = LocalToWorldMatrix();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

}  // namespace platform::ui
