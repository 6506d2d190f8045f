#pragma once
// EventSystem: turns the polled pointer input into UI pointer events, once per frame (Input phase,
// before any Update), and keeps the selected object.
//
// Each pointer (the mouse's left button, and every finger) is cast against the canvases: the
// topmost graphic under it that is a pointer target, not blocked by a canvas group and inside its
// masks, in canvas sort order (canvas_walker.h). Its handlers get, in Unity-like order:
//   enter / exit        as the pointer moves between objects (each ancestor up to the shared one);
//   down                on the press, to the nearest object taking it, which becomes pointerPress
//                       (else the nearest taking clicks);
//   initialize drag     on the press, to the nearest object taking drags;
//   begin drag, drag    once the pointer has moved pixelDragThreshold from the press; a drag
//                       taken by another object than the pressed one cancels the click (a button
//                       in a scroll view does not click when the view is dragged);
//   up, click           on the release, click only when released over the pressed object;
//   drop, end drag      on the release of a drag;
//   scroll              to the object under the mouse when the wheel moved.
// A press also selects the nearest object taking selection (deselecting the previous one).
//
//     if (EventSystem::Current().IsPointerOverGameObject()) return;   // the tap was for the UI

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/pointer_event_data.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace platform::ui {

class Canvas;
class Graphic;

class EventSystem {
public:
    static constexpr int kMousePointerId = -1;

    explicit EventSystem(Engine& engine);
    static EventSystem& Current();

    // Pixels the pointer must travel from the press before a drag begins.
    float pixelDragThreshold = 10;
    // Presses closer together than this (unscaled seconds) count as a double click.
    float doubleClickTime = 0.3f;

    // The Input-phase step; run by the frame.
    void Process();

    // Every pointer target under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost pointer target under the screen point (invalid when none).
    RaycastResult Raycast(Vector2 screenPoint) const;
    // The same as RaycastAll, found by walking every canvas now (what the kept list must equal),
    // and the first way `hits` differ from it (empty when they agree; `topmostOnly` compares the
    // walk's first hit only, as Raycast returns).
    static std::vector<RaycastResult> RaycastAllByWalk(Vector2 screenPoint);
    static std::string FirstDifferenceFromWalk(const std::vector<RaycastResult>& hits, Vector2 screenPoint,
                                               bool topmostOnly = false);
    // Whether the pointer (the mouse by default, or a finger id) is over a UI object, as of this
    // frame's step.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // Whether the mouse or any finger is over a UI object.
    bool IsAnyPointerOverGameObject() const;

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Selects `object` (nullptr clears), telling the old and the new selection.
    void SetSelectedGameObject(GameObject* object);

    // The state of a pointer, if it is known.
    const PointerEventData* Pointer(int pointerId) const;

private:
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    // The graphics the canvases would visit, back to front, kept until the hierarchy or a canvas's
    // sort settings change; a cast then only tests these against the point.
    struct Candidate {
        Graphic* graphic;
        Canvas* canvas;
    };
    struct CanvasSort {
        Canvas* canvas;
        int sortingOrder;
        bool overrideSorting;
        int renderMode;
        bool operator==(const CanvasSort&) const = default;
    };
    const std::vector<Candidate>& Candidates() const;
    bool Hits(const Candidate& candidate, Vector2 screenPoint) const;
    // Developer builds: logs an error when a cast's answer differs from the walk's.
    void CheckAgainstWalk(const std::vector<RaycastResult>& hits, Vector2 screenPoint, bool topmostOnly) const;
    mutable std::vector<Candidate> candidates_;
    mutable std::vector<CanvasSort> candidatesSort_;
    mutable std::uint64_t candidatesVersion_ = 0;

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool mouseSeen_ = false;
};

}  // namespace platform::ui
