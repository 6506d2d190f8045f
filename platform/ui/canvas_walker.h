#pragma once
// CanvasWalker: visits what the canvases draw, back to front, with what the tree above each
// graphic adds: canvas-group alpha and flags, the clip of masks and the local-to-screen matrix.
//
// The renderer draws in this order and the pointer raycaster takes the last hit as the topmost,
// so drawing and pointer routing always agree. Canvases come in draw order (Canvas::InDrawOrder);
// inside one, an object's graphics come before its children, children in sibling order. Inactive
// objects, disabled graphics and nested canvases with their own sort order are skipped (the latter
// come in their own turn).

#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"

namespace platform::ui {

class Canvas;
class Graphic;

struct UiVisit {
    Graphic& graphic;
    Canvas& canvas;      // the sorting canvas being walked
    Matrix4x4 toScreen;  // graphic local -> screen pixels
    float alpha = 1;     // product of the canvas groups above
    bool interactable = true;
    bool blocksRaycasts = true;
    const Rect* clip = nullptr;  // the screen clip in force, if any
};

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    virtual void Visit(const UiVisit& visit) = 0;
    // A mask begins (its clip, intersected with the outer one) and ends.
    virtual void PushClip(const Rect& screenClip) { (void)screenClip; }
    virtual void PopClip() {}
};

class CanvasWalker {
public:
    // Every drawn canvas of the running engine, back to front.
    static void WalkAll(UiVisitor& visitor);
    // One sorting canvas.
    static void Walk(Canvas& canvas, UiVisitor& visitor);
};

}  // namespace platform::ui
