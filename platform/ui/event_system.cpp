/*
 * Turns each frame's touch and mouse input into calls on UI components. Process runs from an
 * engine frame hook: for each pointer it finds the topmost graphic underneath, then handles press
 * and release, hover and drag, in that order, with the state kept per pointer in pointers_ between
 * frames. Casts go through a kept list of graphics that is rebuilt when the hierarchy or the
 * canvas sorting changes, while raycast flags, groups and masks are read afresh at the cast. A
 * plain canvas walk stands beside it as the reference result.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/hierarchy_version.h"
#include "platform/input/input.h"
#include "platform/internal/engine_service.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_walker.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {
namespace {

// Collects every pointer target under a point, back to front: the walk the kept list stands for.
class RaycastVisitor final : public UiVisitor {
public:
    explicit RaycastVisitor(Vector2 point) : point_(point) {}
    void Visit(const UiVisit& v) override {
        if (!v.blocksRaycasts || !v.graphic.raycastTarget) return;
        if (v.clip && !(point_.x >= v.clip->xMin() && point_.x <= v.clip->xMax() &&
                        point_.y >= v.clip->yMin() && point_.y <= v.clip->yMax()))
            return;
        if (!v.graphic.Raycast(point_)) return;
        hits.push_back({Ref<GameObject>(&v.graphic.gameObject()), &v.graphic, point_, v.canvas.sortingOrder});
    }
    std::vector<RaycastResult> hits;

private:
    Vector2 point_;
};

// Lists every graphic the canvases visit, back to front, with its sorting canvas.
template <class Candidate>
class CandidateVisitor final : public UiVisitor {
public:
    explicit CandidateVisitor(std::vector<Candidate>& out) : out_(out) {}
    // Nothing is filtered here: a graphic that takes no raycasts now may do so later without the
    // list being rebuilt, so Hits tests the flags at each cast.
    void Visit(const UiVisit& v) override { out_.push_back({&v.graphic, &v.canvas}); }

private:
    std::vector<Candidate>& out_;
};

// The clip the masks above `object` put on it, up to its sorting canvas's object, as the canvas
// walk intersects them (outermost first); false when no mask is in force.
bool ClipAbove(const GameObject& object, const GameObject& canvasRoot, Rect& clip) {
    if (&object == &canvasRoot) return false;
    std::vector<const GameObject*> above;
    // The search starts at the parent, so a mask does not clip a graphic on its own object.
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        above.push_back(o);
        if (o == &canvasRoot) break;
    }
    bool any = false;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        auto* mask = (*it)->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) continue;
        Rect r = mask->ScreenClipRect();
        if (any) {
            float x0 = std::max(r.xMin(), clip.xMin()), y0 = std::max(r.yMin(), clip.yMin());
            // Masks that do not overlap collapse to a zero width or height instead of a negative
            // one: 0..100 with 150..200 gives 150..150.
            r = Rect::MinMaxRect(x0, y0, std::max(x0, std::min(r.xMax(), clip.xMax())),
                                 std::max(y0, std::min(r.yMax(), clip.yMax())));
        }
        clip = r;
        any = true;
    }
    return any;
}

// Gives the nearest object whose subtree holds both, which can be a or b itself; null when either
// is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& list, GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == o; });
}

}  // namespace

EventSystem::EventSystem(Engine& engine) {
    // After the window wrote this frame's input (before Step) and before every Update.
    engine.AddFrameHook(FramePhase::Input, 100, [this] { Process(); });
}

EventSystem& EventSystem::Current() { return internal::EngineService<EventSystem>::Current(); }

// The returned list holds plain pointers and is good until the next rebuild. A version or sorting
// mismatch is the sole trigger for one, so a change to what the walk visits, or in what order, has
// to show in one of the two.
const std::vector<EventSystem::Candidate>& EventSystem::Candidates() const {
    // Sort order and nesting are plain fields of the canvases: compare them too.
    std::vector<CanvasSort> sort;
    for (Canvas* c : UiSystem::Current().Canvases())
        sort.push_back({c, c->sortingOrder, c->overrideSorting, static_cast<int>(c->renderMode)});
    if (candidatesVersion_ == HierarchyVersion() && sort == candidatesSort_) return candidates_;
    candidates_.clear();
    CandidateVisitor<Candidate> visitor(candidates_);
    CanvasWalker::WalkAll(visitor);
    candidatesSort_ = std::move(sort);
    candidatesVersion_ = HierarchyVersion();
    return candidates_;
}

// Repeats the tests of RaycastVisitor for one kept graphic, so a rule added to one belongs in the
// other. The graphic's own tests come first because the mask test has to climb its ancestors.
bool EventSystem::Hits(const Candidate& candidate, Vector2 point) const {
    const Graphic& g = *candidate.graphic;
    if (!g.raycastTarget || !g.Raycast(point)) return false;
    const GameObject& object = g.gameObject();
    if (!CanvasGroup::EffectOn(object).blocksRaycasts) return false;
    Rect clip;
    if (ClipAbove(object, candidate.canvas->gameObject(), clip) &&
        !(point.x >= clip.xMin() && point.x <= clip.xMax() && point.y >= clip.yMin() && point.y <= clip.yMax()))
        return false;
    return true;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    const std::vector<Candidate>& candidates = Candidates();
    // The list is stored back to front, so going through it in reverse puts the topmost hit first.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (Hits(*it, screenPoint))
            hits.push_back({Ref<GameObject>(&it->graphic->gameObject()), it->graphic, screenPoint,
                            it->canvas->sortingOrder});
    }
    CheckAgainstWalk(hits, screenPoint, false);
    return hits;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    RaycastResult top;
    const std::vector<Candidate>& candidates = Candidates();
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (Hits(*it, screenPoint)) {
            top = {Ref<GameObject>(&it->graphic->gameObject()), it->graphic, screenPoint, it->canvas->sortingOrder};
            break;
        }
    }
    CheckAgainstWalk(top.graphic ? std::vector<RaycastResult>{top} : std::vector<RaycastResult>{}, screenPoint, true);
    return top;
}

std::vector<RaycastResult> EventSystem::RaycastAllByWalk(Vector2 screenPoint) {
    RaycastVisitor visitor(screenPoint);
    CanvasWalker::WalkAll(visitor);
    std::reverse(visitor.hits.begin(), visitor.hits.end());
    return visitor.hits;
}

std::string EventSystem::FirstDifferenceFromWalk(const std::vector<RaycastResult>& hits, Vector2 screenPoint,
                                                 bool topmostOnly) {
    std::vector<RaycastResult> walked = RaycastAllByWalk(screenPoint);
    // The walk has no early stop, so its result is cut to the topmost hit before it is compared
    // with a single cast.
    if (topmostOnly && walked.size() > 1) walked.resize(1);
    auto name = [](const RaycastResult& r) {
        return r.gameObject ? "'" + r.gameObject->Name() + "'" : std::string("(gone)");
    };
    for (std::size_t i = 0; i < std::max(hits.size(), walked.size()); ++i) {
        const std::string at = "hit " + std::to_string(i) + " at (" + std::to_string(screenPoint.x) + ", " +
                               std::to_string(screenPoint.y) + "): ";
        if (i >= hits.size()) return at + "the walk finds " + name(walked[i]) + ", the kept list nothing";
        if (i >= walked.size()) return at + "the kept list finds " + name(hits[i]) + ", the walk nothing";
        if (hits[i].graphic != walked[i].graphic || hits[i].sortingOrder != walked[i].sortingOrder)
            return at + "the kept list finds " + name(hits[i]) + ", the walk " + name(walked[i]);
    }
    return {};
}

void EventSystem::CheckAgainstWalk(const std::vector<RaycastResult>& hits, Vector2 screenPoint,
                                   bool topmostOnly) const {
#if CARDGAME_DEVELOPER
    // Developer builds (and so every test) cast both ways: a change the kept list misses shows
    // here, at the cast, instead of as a tap that goes nowhere.
    if (const std::string difference = FirstDifferenceFromWalk(hits, screenPoint, topmostOnly); !difference.empty())
        Log::Error("UI raycast: the kept graphics differ from the canvas walk: " + difference);
#else
    (void)hits;
    (void)screenPoint;
    (void)topmostOnly;
#endif
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = Pointer(pointerId);
    return p && static_cast<bool>(p->pointerEnter);
}

bool EventSystem::IsAnyPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& kv) { return static_cast<bool>(kv.second.pointerEnter); });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* old = selected_.Get();
    // The new selection is stored before the events go out, so a handler that asks for it sees the
    // new object.
    selected_ = Ref<GameObject>(object);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    const InputState& input = Input::State();

    // Fingers first, each its own pointer; then the mouse.
    std::vector<int> seen;
    for (const Touch& t : input.Touches()) {
        seen.push_back(t.fingerId);
        PointerEventData& data = pointers_[t.fingerId];
        data.pointerId = t.fingerId;
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(data, t.position, pressed, released);
        // A lifted finger is over nothing any more, so its hover ends in the release frame; the
        // mouse keeps its hover after a release.
        if (released) HandlePointerExitAndEnter(data, nullptr);
    }
    // Fingers that are gone leave their pointer.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            HandlePointerExitAndEnter(it->second, nullptr);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }

    PointerEventData& mouse = pointers_[kMousePointerId];
    mouse.pointerId = kMousePointerId;
    ProcessPointer(mouse, input.MousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0));
    Vector2 wheel = input.MouseScrollDelta();
    if (wheel.sqrMagnitude() > 0) {
        mouse.scrollDelta = wheel;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(mouse.pointerCurrentRaycast.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(mouse); });
        mouse.scrollDelta = Vector2::zero;
    }

    // Runs after the pointers, so an object selected by a press in this frame gets its first
    // update in the same frame.
    if (GameObject* s = selected_.Get()) {
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            s, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
}

void EventSystem::ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released) {
    // On the mouse's first frame there is no earlier position to measure from, so the delta is
    // zero instead of a jump to where the mouse happens to be.
    data.delta = mouseSeen_ || data.pointerId >= 0 ? position - data.position : Vector2::zero;
    if (data.pointerId == kMousePointerId) mouseSeen_ = true;
    if (pressed) data.delta = Vector2::zero;
    data.position = position;
    data.button = PointerButton::Left;
    data.pointerCurrentRaycast = Raycast(position);
    data.used = false;

    ProcessPress(data, pressed, released);
    // On release ProcessPress has already ended the drag and settled the hover, so a move that
    // arrives in the release frame causes no OnDrag.
    if (!released) {
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(data);
    }
}

// Handles both edges in order, so a press and release reported in one frame can still make a full
// click. Between them pointerPress holds the object that is owed the up event and pointerDrag the
// one that would take a drag; the two are looked up separately and can differ.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(over));
        HandlePointerExitAndEnter(data, over);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that takes clicks but no down event still has to be remembered, or the release
        // would find nothing to click.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = Time::UnscaledTime();
        if (newPressed && newPressed == data.pointerPress.Get() && now - data.clickTime < doubleClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = Ref<GameObject>(newPressed);
        data.rawPointerPress = Ref<GameObject>(over);
        data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
        // useDragThreshold was set to true above, so a handler that clears it here makes the drag
        // begin at the first movement.
        if (GameObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released) {
        GameObject* press = data.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to find the same click handler that was pressed: press on one
        // button and release over another, and neither is clicked. A press that a child's down
        // handler took does not match a click handler on its parent. A drag of the pressed object
        // itself stays eligible, so ending over it clicks and sends no drop.
        if (press && press == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // The drop went out first, and pointerDrag is kept until after OnEndDrag so that both
        // handlers can read what was dragged.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.dragging = false;
        data.pointerDrag.Reset();
        // ProcessPointer skips the hover step on release, so a changed target is settled here by
        // leaving everything and entering the new one.
        if (over != data.pointerEnter.Get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from the press, not the last frame, so slow movement adds up: from (100, 100)
        // to (106, 108) is 10 pixels, which starts the drag if pixelDragThreshold is 10 or less.
        float distance = (data.pressPosition - data.position).magnitude();
        if (!data.useDragThreshold || distance >= pixelDragThreshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The dragged object takes over: the pressed one (a button under a scroll view) lets go.
    if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The pressed object has had its up event now, so clearing the press keeps the release
        // from sending it a second one or a click.
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (GameObject* d = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// Keeps enter and exit calls paired while the pointer moves through a hierarchy. Moving from child
// A to its sibling B exits A and enters B, and their parent hears nothing; moving from A to the
// parent just exits A. The exits on the way to the common root run while pointerEnter still names
// the old object, the enters after it names the new one.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // Leaving everything (or coming from nothing): exit every hovered object.
    if (!newEnter || !data.pointerEnter) {
        // The hovered list remembers who is owed an exit even when the object last entered is gone
        // and its parents can no longer be climbed from it. It is swapped out first so that a
        // handler touching data.hovered cannot disturb the loop.
        std::vector<Ref<GameObject>> hovered;
        hovered.swap(data.hovered);
        for (const Ref<GameObject>& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        }
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* t = data.pointerEnter.Get(); t && t != root; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t,
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return !r || r.Get() == t; });
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (GameObject* t = newEnter; t && t != root; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        // A second entry for the same object would later send it two exits.
        if (!Contains(data.hovered, t)) data.hovered.emplace_back(t);
    }
}

}  // namespace platform::ui
