#pragma once
// PointerEventData: one pointer (the mouse or a finger) as the UI event system tracks it, handed
// to every pointer handler.
//
// Screen points are pixels from the lower-left corner. pointerPress is the object that took the
// press (the handler found above the pressed graphic), pointerDrag the object being dragged.

#include <vector>

#include "platform/math/vector2.h"
#include "platform/object.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Graphic;

enum class PointerButton { Left, Right, Middle };

// The topmost graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the graphic's object
    Graphic* graphic = nullptr;  // valid during the frame of the cast
    Vector2 screenPosition;
    int sortingOrder = 0;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    // -1 is the mouse's left button (-2 right, -3 middle); fingers use their finger id.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object pressed, handler or not
    Ref<GameObject> pointerDrag;      // the object dragged
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    // A handler that consumed the event sets this (informational).
    bool used = false;
    void Use() { used = true; }
};

}  // namespace platform::ui
