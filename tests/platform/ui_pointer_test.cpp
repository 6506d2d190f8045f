// Pointer routing: which object gets the pointer's events, under overlapping canvases, canvas
// groups, pointer-target flags and masks, and the order of the events of a tap and a drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_mask_2d.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// Records the pointer events it gets, with its object's name.
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    explicit PointerProbe(std::vector<std::string>* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

private:
    void Add(const std::string& what) { log_->push_back(Name() + ":" + what); }
    std::vector<std::string>* log_;
};

class UiPointerTest : public testing::UiFixture {
protected:
    // A second canvas above the fixture's, each with a big button at the centre; the front one
    // is smaller, so its edge can be missed.
    void SetUp() override {
        frontRoot = RectTransform::Create("FrontCanvas");
        front = frontRoot->gameObject().AddComponent<Canvas>();
        front->sortingOrder = 5;
        back = MakeButton("Back", root, {600, 600});
        frontButton = MakeButton("Front", frontRoot, {200, 200});
    }
    Button* MakeButton(const std::string& name, Transform* parent, Vector2 size) {
        Image* image = Box(name, parent, {0, 0}, size);
        auto* button = image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> TapCentre() {
        clicks.clear();
        Tap(Screen({0, 0}));
        return clicks;
    }

    RectTransform* frontRoot = nullptr;
    Canvas* front = nullptr;
    Button* back = nullptr;
    Button* frontButton = nullptr;
    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(UiPointerTest, TheTopmostTargetInSortOrderTakesTheTap) {
    EXPECT_EQ(TapCentre(), Clicks{"Front"});
    clicks.clear();
    Tap(Screen({250, 0}));  // beside the small front button, still on the back one
    EXPECT_EQ(clicks, Clicks{"Back"});

    front->sortingOrder = -1;  // the front canvas now draws first, under the other
    EXPECT_EQ(TapCentre(), Clicks{"Back"});
}

TEST_F(UiPointerTest, CanvasGroupsAndTargetFlagsDecideWhatCatchesThePointer) {
    struct Case {
        const char* label;
        bool blocks, interactable, frontIsTarget;
        Clicks want;
    } cases[] = {
        {"plain", true, true, true, {"Front"}},
        {"group lets the pointer through", false, true, true, {"Back"}},
        {"group not interactable still blocks", true, false, true, {}},
        {"image is no pointer target", true, true, false, {"Back"}},
    };
    // The group sits on the canvas root: every child inherits it.
    auto* group = frontRoot->gameObject().AddComponent<CanvasGroup>();
    auto* image = frontButton->GetComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        group->blocksRaycasts = c.blocks;
        group->interactable = c.interactable;
        image->raycastTarget = c.frontIsTarget;
        EXPECT_EQ(TapCentre(), c.want);
    }
    // A nested group that ignores its parents starts afresh.
    group->blocksRaycasts = false;
    image->raycastTarget = true;
    auto* own = frontButton->gameObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(TapCentre(), Clicks{"Front"});
}

TEST_F(UiPointerTest, PointerOverUi) {
    MouseTo(Screen({0, 0}));
    Step();
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    MouseTo(Screen({0, 500}));  // above both buttons
    Step();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    auto hits = EventSystem::Current().RaycastAll(Screen({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Front");
    EXPECT_EQ(hits[1].gameObject->Name(), "Back");
}

TEST_F(UiPointerTest, MaskClipsThePointerToItsViewport) {
    RectTransform* viewport = Rect("Viewport", root, {0, -500}, {200, 100});
    viewport->gameObject().AddComponent<RectMask2D>();
    Button* inside = MakeButton("Clipped", viewport, {200, 400});  // reaches far out of the viewport
    (void)inside;
    clicks.clear();
    Tap(Screen({0, -500}));
    EXPECT_EQ(clicks, Clicks{"Clipped"});
    clicks.clear();
    Tap(Screen({0, -400}));  // on the button, outside the viewport
    EXPECT_TRUE(clicks.empty());
}

// The raycast keeps its list of graphics between frames: each change in the hierarchy must show
// at the next tap.
TEST_F(UiPointerTest, TheRaycastSeesHierarchyChangesAtOnce) {
    ASSERT_EQ(TapCentre(), Clicks{"Front"});
    frontButton->gameObject().SetActive(false);
    EXPECT_EQ(TapCentre(), Clicks{"Back"});
    frontButton->gameObject().SetActive(true);
    EXPECT_EQ(TapCentre(), Clicks{"Front"});

    // Added on top, in the same canvas: the newest sibling draws last and takes the tap.
    Button* added = MakeButton("Added", frontRoot, {100, 100});
    EXPECT_EQ(TapCentre(), Clicks{"Added"});
    // Re-parented to the back canvas, it goes under the front button.
    added->transform().SetParent(root);
    EXPECT_EQ(TapCentre(), Clicks{"Front"});
    added->transform().SetParent(frontRoot);
    EXPECT_EQ(TapCentre(), Clicks{"Added"});
    added->transform().SetSiblingIndex(0);  // now under the front button
    EXPECT_EQ(TapCentre(), Clicks{"Front"});

    Destroy(&frontButton->gameObject());
    Step();  // destroyed at the end of the frame
    EXPECT_EQ(TapCentre(), Clicks{"Added"});
    added->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TapCentre(), Clicks{"Back"});
    front->SetEnabled(false);
    added->GetComponent<Image>()->SetEnabled(true);
    EXPECT_EQ(TapCentre(), Clicks{"Back"});
}

// Asks for the topmost target when enabled, as a hover check would: mid-activation, before the
// objects after it in the same activation are on.
class CastOnEnable : public Component {
public:
    explicit CastOnEnable(Vector2 at) : at_(at) {}
    void OnEnable() override { EventSystem::Current().Raycast(at_); }

private:
    Vector2 at_;
};

// A dialog shown in one activation, whose first part casts before its button is active: the cast
// made during the activation must not be kept as the answer after it.
TEST_F(UiPointerTest, ACastDuringAnActivationIsNotKeptAfterIt) {
    RectTransform* dialog = RectTransform::Create("Dialog");
    dialog->SetParent(frontRoot, false);
    dialog->gameObject().SetActive(false);
    GameObject* first = GameObject::Create("First");
    first->transform().SetParent(dialog, false);
    first->AddComponent<CastOnEnable>(Screen({0, 0}));
    MakeButton("Claim", dialog, {100, 100});
    ASSERT_EQ(TapCentre(), Clicks{"Front"});

    dialog->gameObject().SetActive(true);
    EXPECT_EQ(TapCentre(), Clicks{"Claim"});
    EXPECT_EQ(EventSystem::FirstDifferenceFromWalk(EventSystem::Current().RaycastAll(Screen({0, 0})), Screen({0, 0})),
              "");
}

TEST_F(UiPointerTest, TapAndDragEventOrder) {
    std::vector<std::string> log;
    Image* list = Box("List", root, {0, -600}, {400, 300});
    list->gameObject().AddComponent<PointerProbe>(&log);
    Image* item = Box("Item", &list->transform(), {0, 0}, {100, 100});
    item->gameObject().AddComponent<PointerProbe>(&log);

    // The item takes enter/down/up/click; entering it enters its parent too.
    Tap(Screen({0, -600}));
    EXPECT_EQ(log,
              (std::vector<std::string>{"Item:enter", "List:enter", "Item:down", "Item:up", "Item:click"}));

    // Dragging the item itself: it is pressed and dragged, so released over itself it still clicks,
    // between its up and the end of the drag.
    log.clear();
    Press(Screen({0, -600}));
    MouseTo(Screen({0, -560}));
    Step();
    Release(Screen({0, -560}));
    EXPECT_EQ(log, (std::vector<std::string>{"Item:down", "Item:begin-drag", "Item:drag", "Item:up",
                                             "Item:click", "Item:end-drag"}));
}

TEST_F(UiPointerTest, DraggingAParentCancelsTheClickOfTheChild) {
    std::vector<std::string> log;
    Image* list = Box("List", root, {0, -600}, {400, 300});
    list->gameObject().AddComponent<PointerProbe>(&log);
    Button* item = MakeButton("Item", &list->transform(), {100, 100});
    Press(Screen({0, -600}));
    MouseTo(Screen({30, -600}));
    Step();
    Release(Screen({30, -600}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_NE(item->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(log, (std::vector<std::string>{"List:enter", "List:begin-drag", "List:drag", "List:end-drag"}));
}

}  // namespace
}  // namespace platform::ui
