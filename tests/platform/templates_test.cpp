// Templates by path, deep clones with remapped references, asynchronous instantiation.

#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Checks templates built by path, deep clones and asynchronous instantiation against a running
// engine, which each test constructs before it creates objects. BuildPanel makes a root with a
// Panel and two children that carry Labels, and the tests either register it as a template or
// clone its result. Panel hands its references to the clone map, so a test can compare them with
// the clone's own children. Asynchronous requests finish while the engine steps, so those tests
// step it before they look at results.
struct Label : Component {
    std::string text;
};

// A behaviour with references inside and outside its own hierarchy, raw and weak.
struct Panel : Component {
    Label* title = nullptr;
    Ref<Label> footer;
    GameObject* body = nullptr;
    Label* outside = nullptr;
    Ref<Label> outsideRef;
    bool wiredInAwake = false;
    // BuildPanel sets title after adding the component, so this is true only if Awake is held back
    // until the builder has finished.
    void Awake() override { wiredInAwake = title != nullptr; }
    // Each reference goes through the map, wherever it points: one inside the cloned hierarchy is
    // redirected to its copy, one outside comes back unchanged. A new reference field has to be
    // added here as well.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(title);
        map.Remap(footer);
        map.Remap(body);
        map.Remap(outside);
        map.Remap(outsideRef);
    }
};

GameObject* BuildPanel() {
    GameObject* root = GameObject::Create("Panel");
    auto* panel = root->AddComponent<Panel>();
    GameObject* title = GameObject::Create("Title");
    title->GetTransform().SetParent(&root->GetTransform());
    panel->title = title->AddComponent<Label>();
    panel->title->text = "hello";
    GameObject* body = GameObject::Create("Body");
    body->GetTransform().SetParent(&root->GetTransform());
    // The inactive child shows that a clone copies the activity and still finds references to
    // objects that are switched off.
    body->SetActive(false);
    panel->body = body;
    panel->footer = body->AddComponent<Label>();
    return root;
}

TEST(TemplatesTest, InstantiateByPathBuildsUnderTheParentAndAwakesAfterWiring) {
    Engine engine;
    engine.Templates().Register("Dialog/Panel", BuildPanel);
    GameObject* canvas = GameObject::Create("Canvas");
    // Moves the parent off the origin so the pose check can tell the cases apart: keeping the
    // world position would give the panel a local position of (-10, 0, 0) instead of zero.
    canvas->GetTransform().SetLocalPosition(Vector3(10, 0, 0));
    EXPECT_TRUE(engine.Templates().Has("Dialog/Panel"));
    Panel* panel = engine.Templates().Instantiate<Panel>("Dialog/Panel", &canvas->GetTransform());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->wiredInAwake);
    EXPECT_EQ(panel->transform().Parent(), &canvas->GetTransform());
    EXPECT_EQ(panel->transform().LocalPosition(), Vector3()) << "keeps its local pose under the parent";

    CapturingLogSink log;
    // An unknown path gives null and a warning, not an exception.
    EXPECT_EQ(engine.Templates().Instantiate("Dialog/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no template at 'Dialog/Missing'"));
}

TEST(TemplatesTest, CloneCopiesTheHierarchyAndRemapsReferencesIntoTheCopy) {
    Engine engine;
    GameObject* original = BuildPanel();
    auto* panel = original->GetComponent<Panel>();
    Label* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Label>();
    // The target lies outside the panel's hierarchy, so the clone must go on pointing at this same
    // object, both raw and weak.
    panel->outside = elsewhere;
    panel->outsideRef = elsewhere;
    // Changed from the default so that a clone which merely creates fresh components would be
    // noticed; the tag and scale serve the same purpose.
    panel->title->SetEnabled(false);
    original->SetTag("UI");
    original->GetTransform().SetLocalScale(Vector3(2, 2, 2));

    GameObject* copy = Instantiate(*original);
    auto* copied = copy->GetComponent<Panel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->Name(), "Panel(Clone)");
    EXPECT_EQ(copy->Tag(), "UI");
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));
    ASSERT_EQ(copy->ChildCount(), 2u);
    EXPECT_EQ(copy->ChildAt(0).Name(), "Title");
    EXPECT_FALSE(copy->ChildAt(1).ActiveSelf()) << "activity is copied";

    EXPECT_EQ(copied->title, copy->ChildAt(0).GetComponent<Label>()) << "inside: points into the clone";
    EXPECT_EQ(copied->title->text, "hello");
    EXPECT_FALSE(copied->title->Enabled());
    EXPECT_EQ(copied->footer.Get(), copy->ChildAt(1).GetComponent<Label>());
    EXPECT_EQ(copied->body, &copy->ChildAt(1));
    EXPECT_EQ(copied->outside, elsewhere) << "outside: unchanged";
    EXPECT_EQ(copied->outsideRef.Get(), elsewhere);
    EXPECT_TRUE(copied->wiredInAwake);
    EXPECT_NE(copied->InstanceId(), panel->InstanceId());

    Label* titleCopy = Instantiate(*panel->title);  // the component's whole object, its copy returned
    EXPECT_EQ(titleCopy->gameObject().Name(), "Title(Clone)");
    EXPECT_EQ(titleCopy->text, "hello");
}

// A clone's transform and components used to lose their way of being copied, so a card made from
// a template could not copy its own effect (or anything of itself) again.
TEST(TemplatesTest, ACloneCanBeClonedAgain) {
    Engine engine;
    GameObject* original = BuildPanel();
    GameObject* copy = Instantiate(*original);
    // Clones the first clone, not the original, so the references have to be remapped a second
    // time.
    GameObject* again = Instantiate(*copy);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->ChildCount(), 2u);
    auto* panel = again->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, again->ChildAt(0).GetComponent<Label>());
    EXPECT_EQ(panel->title->text, "hello");
    Label* bodyLabel = Instantiate(*copy->ChildAt(1).GetComponent<Label>());  // a child of a clone alone
    EXPECT_NE(bodyLabel, nullptr);
}

TEST(TemplatesTest, AsyncInstantiateCompletesOnALaterFrameOrTellsTheCallerItFailed) {
    Engine engine;
    CapturingLogSink log;
    engine.Templates().Register("Battle/Board", BuildPanel);
    // A registered builder may still return null; the caller is told of it in the same way as of a
    // missing path.
    engine.Templates().Register("Battle/Broken", [] { return static_cast<GameObject*>(nullptr); });
    GameObject* parent = GameObject::Create("Parent");
    std::vector<std::string> results;
    auto record = [&](const char* what) {
        // The vector is captured by reference and has to outlive the callbacks, which run during a
        // later step.
        return [&results, what](GameObject* root) { results.push_back(std::string(what) + (root ? ":ok" : ":failed")); };
    };
    AsyncOperation ok = engine.Templates().InstantiateAsync("Battle/Board", &parent->GetTransform(), record("board"));
    AsyncOperation missing = engine.Templates().InstantiateAsync("Battle/Nothing", nullptr, record("missing"));
    AsyncOperation broken = engine.Templates().InstantiateAsync("Battle/Broken", nullptr, record("broken"));
    EXPECT_FALSE(ok.IsDone()) << "never at once";
    engine.Step(0.1);
    // The callbacks arrive in the order of the requests, failures included.
    EXPECT_EQ(results, (std::vector<std::string>{"board:ok", "missing:failed", "broken:failed"}));
    EXPECT_TRUE(ok.IsDone() && !ok.Failed());
    EXPECT_TRUE(missing.Failed());
    EXPECT_TRUE(broken.Failed());
    ASSERT_EQ(parent->ChildCount(), 1u);

    GameObject* board = &parent->ChildAt(0);
    // A weak reference, so the test can ask whether the object is gone without touching a dangling
    // pointer.
    Ref<GameObject> boardRef = board;
    EXPECT_FALSE(engine.Templates().ReleaseInstance(parent)) << "not made by InstantiateAsync";
    EXPECT_TRUE(engine.Templates().ReleaseInstance(board));
    EXPECT_FALSE(engine.Templates().ReleaseInstance(board)) << "released once";
    // The released object is checked after another step, which carries out its removal.
    engine.Step(0.1);
    EXPECT_FALSE(boardRef);
}

TEST(TemplatesTest, AsyncInstantiateFailsWhenItsParentIsGoneBeforeTheLoad) {
    struct Requester : Component {
        // A non-null marker that must not be dereferenced. Finding null later proves that the
        // callback ran and was given null.
        GameObject* result = reinterpret_cast<GameObject*>(1);
        AsyncOperation op;
        void Update() override {
            // The operation is valid once requested, so later updates do not ask again.
            if (op.Valid()) return;
            GameObject* parent = GameObject::Create("Parent");
            op = Engine::Current().Templates().InstantiateAsync("Board", &parent->GetTransform(),
                                                                [this](GameObject* r) { result = r; });
            Destroy(parent);  // removed at the end of this frame, before the load runs
        }
    };
    Engine engine;
    CapturingLogSink log;
    engine.Templates().Register("Board", BuildPanel);
    auto* requester = GameObject::Create("r")->AddComponent<Requester>();
    engine.Step(0.1);
    // The first step makes the request and destroys the parent; this one runs the load, which then
    // finds the parent gone.
    engine.Step(0.1);
    EXPECT_TRUE(requester->op.Failed());
    EXPECT_EQ(requester->result, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "was destroyed before the load finished"));
}

}  // namespace
}  // namespace platform
