#pragma once
// RectTransform: the transform of a UI element: a rectangle placed by anchors in its parent's
// rectangle, with a pivot, a size and an anchored position.
//
// The anchors (AnchorMin/AnchorMax, 0..1 of the parent's rectangle) mark where the element hangs;
// when they differ on an axis the element stretches with its parent on that axis. SizeDelta is the
// size beyond the anchors' span (the plain size when the anchors meet), AnchoredPosition the pivot's
// offset from the anchor point. The local position is the truth: tweens and code may move the
// transform directly, and AnchoredPosition follows. A change of an element's rectangle keeps the
// anchored positions of its children, which then move and stretch with it, as UI layouts expect.
//
// Local rectangle: (-pivot * size, size) around the pivot, y up. A root without a parent rectangle
// has no anchor span: its size is SizeDelta. A canvas sets its own root rectangle to the screen.
//
//     RectTransform* panel = RectTransform::Create("Panel", &canvas->transform());
//     panel->SetAnchorMin({0, 0}); panel->SetAnchorMax({1, 1});   // stretch over the canvas
//     panel->SetSizeDelta({-40, -40});                            // 20 units inside each edge

#include <array>
#include <string>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/transform.h"

namespace platform::ui {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // A new UI object with a RectTransform (100 x 100, centred anchors), placed under `parent` with
    // its local values as given (not keeping a world pose).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    // The pivot's offset from the anchor point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (around the pivot).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().size(); }
    // Sets the size on one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Hangs the element on one edge of its parent, `inset` inside it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local space and in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's RectTransform, if the parent has one.
    RectTransform* ParentRect() const;

protected:
    // A new parent may give a stretched rectangle another extent: its children follow it, as they
    // follow every other change of the rectangle.
    void BeforeParentChange() override { rectBeforeReparent_ = GetRect(); }
    void AfterParentChange() override { ChildrenFollow(rectBeforeReparent_); }
    void AfterCopyPlaced(const Transform& original) override;

private:
    Rect RectFor(const Rect* parentRect) const;
    Vector2 AnchorReference(const Rect* parentRect) const;
    // Runs `change`, keeping this element's anchored position, then lets the children follow.
    template <class Change>
    void EditRect(Change&& change);
    void ParentRectChanged(const Rect& oldParentRect);
    void ChildrenFollow(const Rect& oldRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Rect rectBeforeReparent_;
};

}  // namespace platform::ui
