// Objects, weak references, destroying, components and short class names.

#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/type_name.h"
#include "trace_component.h"

namespace Tolm {
// Exercises object lifetime and type lookup against a real Engine, which each test builds before
// it creates objects. Destroy only queues its target, and engine.Step runs a frame that carries
// out what is due at its end, so the tests look at state before and after a step. Ref is the
// handle that may still be asked once its target is gone. The small dialog structs form the
// inheritance tree that the component queries search.
struct HomeDialog : platform::Component {};
template <class T>
struct Pool {};
}  // namespace Tolm

namespace platform {
namespace {

using testing::Trace;
using testing::TraceComponent;

struct Dialog : Component {};
struct ShopDialog : Dialog {};
// An interface beside the component base, so its part sits at an offset from the Component part.
struct IClickable {
    // The virtual destructor makes the interface polymorphic, which a dynamic_cast to or from it
    // requires.
    virtual ~IClickable() = default;
    int clicks = 0;
};
struct ClickableDialog : Dialog, IClickable {
    double padding = 0;
};

TEST(ObjectTest, ShortTypeNamesDropNamespacesButKeepTemplateArguments) {
    EXPECT_EQ(ShortTypeName<Tolm::HomeDialog>(), "HomeDialog");
    EXPECT_EQ(ShortTypeName<Dialog>(), "Dialog");
    // Only the qualifier before the argument list goes. Cutting at the last "::" of the whole
    // string would leave "Card>" instead.
    EXPECT_EQ(StripNamespaces("Tolm::Pool<Tolm::Card>"), "Pool<Tolm::Card>");
    EXPECT_EQ(StripNamespaces("a::b::C"), "C");
    EXPECT_EQ(StripNamespaces("int"), "int");
    Engine engine;
    Component* c = GameObject::Create("x")->AddComponent<Tolm::HomeDialog>();
    EXPECT_EQ(c->TypeName(), "HomeDialog") << "the dynamic class, through a base pointer";
}

TEST(ObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenTestMissing) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&root->GetTransform());
    Ref<GameObject> rootRef = root;
    Ref<GameObject> childRef = child;
    Ref<Transform> childTransform = &child->GetTransform();
    Ref<Dialog> dialog = child->AddComponent<ShopDialog>();
    Ref<Component> asBase = dialog;  // converts to a base

    Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the frame ends";
    EXPECT_TRUE(root->IsDestroyPending());
    // This already answers true while the destroy is pending, whereas the Ref above still tests as
    // present. The raw pointer is valid here only because no frame has ended yet.
    EXPECT_TRUE(IsMissingOrDestroyed(root));
    engine.Step(0.1);
    // The refs have different types, so each is converted to bool to fit one list. Only root was
    // passed to Destroy; the child, its transform and its component go with it.
    for (bool alive : {bool(rootRef), bool(childRef), bool(childTransform), bool(dialog), bool(asBase)})
        EXPECT_FALSE(alive) << "the whole subtree is gone";
    EXPECT_EQ(dialog.Get(), nullptr);
    EXPECT_TRUE(dialog == nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene().RootCount(), 0u);
}

// The 0.5 s delay is used up as 0.3 in the first step, 0 in the frozen step despite its 1.0 s, and
// 0.2 in the last, which makes it due.
TEST(ObjectTest, DestroyAfterADelayUsesScaledTime) {
    Engine engine;
    Ref<GameObject> object = GameObject::Create("timed");
    Destroy(object.Get(), 0.5f);
    engine.Step(0.3);
    EXPECT_TRUE(object);
    engine.Time().SetTimeScale(0.0f);
    engine.Step(1.0);
    EXPECT_TRUE(object) << "frozen at time scale 0";
    engine.Time().SetTimeScale(1.0f);
    engine.Step(0.2);
    EXPECT_FALSE(object);
}

TEST(ObjectTest, DestroyingAComponentRemovesItAloneAndATransformIsRefused) {
    // Declared before the engine so that it is destroyed after it: the component is given a
    // pointer to this trace.
    Trace trace;
    Engine engine;
    GameObject* object = GameObject::Create("o");
    auto* traced = object->AddComponent<TraceComponent>(&trace);
    Ref<TraceComponent> ref = traced;
    Destroy(traced);
    engine.Step(0.1);
    EXPECT_FALSE(ref);
    // The one component left is the object's Transform.
    EXPECT_EQ(object->ComponentCount(), 1u);
    EXPECT_EQ(trace, (Trace{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.LateUpdate", "o.OnDisable",
                            "o.OnDestroy"}))
        << "a destroy between frames takes effect at the end of the next frame";

    CapturingLogSink log;
    Destroy(&object->GetTransform());
    // A destroy takes effect at the end of a frame, so a step must pass before the count below can
    // show that the Transform was kept.
    engine.Step(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "destroy its GameObject"));
    EXPECT_EQ(&object->GetTransform(), &object->GetTransform());
    EXPECT_EQ(object->ComponentCount(), 1u);
}

// Chain queues a further destroy from inside OnDestroy, that is, while the engine is already
// working through the queue. The single step must therefore pick up entries added during that
// work, or second would outlive the frame.
TEST(ObjectTest, OnDestroyRunsOnlyForAwokenComponentsAndMayDestroyMore) {
    struct Chain : Component {
        Ref<GameObject> next;
        void OnDestroy() override {
            if (next) Destroy(next.Get());
        }
    };
    Trace trace;
    Engine engine;
    GameObject* inactive = GameObject::Create("inactive");
    // Deactivated before the component is added, so the component never wakes and its trace stays
    // empty.
    inactive->SetActive(false);
    inactive->AddComponent<TraceComponent>(&trace);
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> second = GameObject::Create("second");
    first->AddComponent<Chain>()->next = second;
    Destroy(inactive);
    Destroy(first);
    engine.Step(0.1);
    EXPECT_TRUE(trace.empty()) << "never awoken: no OnDisable, no OnDestroy";
    EXPECT_FALSE(second) << "destroyed from OnDestroy, in the same frame";
}

TEST(ObjectTest, ComponentQueriesCountSubclassesAndRespectActivity) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->GetTransform().SetParent(&root->GetTransform());
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("shown");
    shown->GetTransform().SetParent(&root->GetTransform());
    auto* hiddenDialog = hidden->AddComponent<ShopDialog>();
    auto* shownDialog = shown->AddComponent<Dialog>();

    // GetComponent looks at the object itself and not at its children, where both dialogs are.
    EXPECT_EQ(root->GetComponent<Dialog>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Dialog>(), shownDialog) << "skips the inactive child";
    EXPECT_EQ(root->GetComponentInChildren<Dialog>(true), hiddenDialog) << "child order when inactive count";
    EXPECT_EQ(root->GetComponentsInChildren<Dialog>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Dialog>(true), (std::vector<Dialog*>{hiddenDialog, shownDialog}));
    // Asking an object directly ignores activity: hidden is inactive, yet its dialog is found
    // without an extra argument.
    EXPECT_EQ(hidden->GetComponent<Dialog>(), hiddenDialog) << "a subclass counts";
    EXPECT_EQ(hidden->GetComponent<ShopDialog>(), hiddenDialog);
    EXPECT_EQ(shown->GetComponent<ShopDialog>(), nullptr);
    // The search upwards starts at the component's own object, so the answer is the Transform of
    // shown and not that of root.
    EXPECT_EQ(shownDialog->GetComponentInParent<Transform>(), &shown->GetTransform());
    EXPECT_EQ(hiddenDialog->GetComponentInParent<Dialog>(), nullptr) << "inactive objects do not count";
    EXPECT_EQ(hiddenDialog->GetComponentInParent<Dialog>(true), hiddenDialog);
}

TEST(ObjectTest, RememberedTypeAnswersHoldForEveryObjectOfTheType) {
    // The second question of a type is answered from the first; each object's own part is returned.
    Engine engine;
    auto* first = GameObject::Create("first")->AddComponent<ClickableDialog>();
    auto* second = GameObject::Create("second")->AddComponent<ClickableDialog>();
    auto* plain = GameObject::Create("plain")->AddComponent<ShopDialog>();
    // Two rounds, so that the second repeats every question once the answers for both classes are
    // known, including the negative ones for plain.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first->GetComponent<IClickable>(), static_cast<IClickable*>(first));
        // The cast shifts the pointer to the IClickable part inside second. Remembering the
        // pointer found for first, rather than how to get from an object to its part, would fail
        // here.
        EXPECT_EQ(second->GetComponent<IClickable>(), static_cast<IClickable*>(second));
        EXPECT_EQ(plain->GetComponent<IClickable>(), nullptr);
        EXPECT_EQ(second->GetComponent<Dialog>(), second);
        EXPECT_EQ(plain->GetComponent<ClickableDialog>(), nullptr);
    }
    // The search by interface leaves out plain and lists the others in creation order.
    EXPECT_EQ(FindObjectsOfType<IClickable>(),
              (std::vector<IClickable*>{static_cast<IClickable*>(first), static_cast<IClickable*>(second)}));
}

TEST(ObjectTest, KeptObjectsMustBeRoots) {
    Engine engine;
    CapturingLogSink log;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&root->GetTransform());
    // A child is refused with a warning and stays in the active scene; only the later call on its
    // root moves it.
    DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only keeps root objects"));
    EXPECT_EQ(&child->GetScene(), &engine.Scenes().ActiveScene());
    DontDestroyOnLoad(root);
    EXPECT_EQ(&child->GetScene(), &engine.Scenes().KeptScene()) << "the subtree goes with its root";
}

}  // namespace
}  // namespace platform
