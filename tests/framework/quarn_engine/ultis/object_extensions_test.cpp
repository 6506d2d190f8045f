// The engine library's object, transform and collection helpers: look-ups up the parents and by
// interface, deferred child removal, layers, the array searches with their two failure answers,
// the shuffle, the field copy, the rotations, and the sprite box fit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/quarn_engine/ultis/array_extension.h"
#include "framework/quarn_engine/ultis/game_object_extensions.h"
#include "framework/quarn_engine/ultis/image_extension.h"
#include "framework/quarn_engine/ultis/layers.h"
#include "framework/quarn_engine/ultis/mono_behavior_extension.h"
#include "framework/quarn_engine/ultis/obj_extend.h"
#include "framework/quarn_engine/ultis/transform_extension.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/texture.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace QuarnEngine::Ultis;
using platform::GameObject;

// The interface does not derive from Component, so a look-up has to get from a component to this
// second, unrelated base of Clicker.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void Click() = 0;
};
class Clicker : public platform::Component, public IClickable {
public:
    void Click() override {}
};
// An empty component with a type of its own, so that a look-up for it finds just what the test
// added.
class Marker : public platform::Component {};

// Both objects carry a Marker, so the answer shows where the search began: at the child itself, or
// one step up.
TEST(GameObjectExtensionsTest, ParentsLookUpSkipsTheObjectItselfUnlessAsked) {
    platform::Engine engine;
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Marker>();
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    Marker* own = child->AddComponent<Marker>();
    EXPECT_EQ(GameObjectExtensions::GetComponentInParents<Marker>(child, true), own);
    EXPECT_EQ(GameObjectExtensions::GetComponentInParents<Marker>(child, false), root->GetComponent<Marker>());
    // The root has a Marker of its own but no parent, so leaving itself out gives null.
    EXPECT_EQ(GameObjectExtensions::GetComponentInParents<Marker>(root, false), nullptr);
    // A component that is already there is handed back, and no second one is added.
    EXPECT_EQ(GameObjectUltis::GetOrAddComponent<Marker>(*child), own);
}

TEST(GameObjectExtensionsTest, InterfacesAreFoundOnActiveObjectsAndAClassIsRefused) {
    platform::Engine engine;
    GameObject* panel = GameObject::Create("Panel");
    Clicker* top = panel->AddComponent<Clicker>();
    GameObject* shown = GameObject::Create("Shown");
    shown->transform().SetParent(&panel->transform());
    Clicker* inner = shown->AddComponent<Clicker>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform().SetParent(&panel->transform());
    hidden->AddComponent<Clicker>();
    // This child carries a Clicker too, yet the children look-up below must leave it out because
    // the object is inactive.
    hidden->SetActive(false);

    EXPECT_EQ(GameObjectExtensions::GetInterfaces<IClickable>(*panel), (std::vector<IClickable*>{top}));
    // The object itself comes first, followed by its children.
    EXPECT_EQ(GameObjectExtensions::GetInterfacesInChildren<IClickable>(*panel), (std::vector<IClickable*>{top, inner}));
    EXPECT_EQ(GameObjectExtensions::GetInterface<IClickable>(*shown), inner);
    try {
        GameObjectExtensions::GetInterfaces<Clicker>(*panel);
        // Reached only if the call above did not throw. The catch takes the broad logic_error,
        // which other errors derive from as well, so the message is compared too.
        FAIL() << "a class is not an interface";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Specified type is not an interface!");
    }
}

TEST(GameObjectExtensionsTest, ChildrenGoAtTheEndOfTheFrameAndLayersReachEveryDescendant) {
    platform::Engine engine;
    GameObject* list = GameObject::Create("List");
    list->AddComponent<Marker>();
    for (const char* name : {"A", "B"}) {
        GameObject* row = GameObject::Create(name);
        row->transform().SetParent(&list->transform());
        GameObject::Create("Deep")->transform().SetParent(&row->transform());
    }
    GameObjectExtensions::SetLayerRecursively(*list, 5);
    // This is a grandchild of the list, two levels below the object the layer was set on.
    EXPECT_EQ(list->ChildAt(1).ChildAt(0).Layer(), 5);
    GameObjectExtensions::DestroyAllChildren(*list);
    // The children are only marked for removal here and go during the next Step, so code that
    // counts them in the same frame still finds both.
    EXPECT_EQ(list->ChildCount(), 2u);
    engine.Step(0.02);
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_NE(list->GetComponent<Marker>(), nullptr);
}

// The walk goes from the back and erases on the way: -6 goes, 5 stays, -4 goes, and 3 matches and
// ends it. Nothing in front of the match is looked at.
TEST(GameObjectExtensionsTest, FindAndCleanStopsAtTheFirstMatchFromTheEnd) {
    std::vector<int> v{1, -2, 3, -4, 5, -6};
    const int found = GameObjectExtensions::FindAndClean<int>(
        v, [](const int& x) { return x == 3; }, [](const int& x) { return x < 0; });
    EXPECT_EQ(found, 3);
    EXPECT_EQ(v, (std::vector<int>{1, -2, 3, 5}));  // -2 lies before the match: kept
}

TEST(ArrayExtensionTest, SearchesAndTheirFailureAnswers) {
    const std::vector<std::string> texts{"x", "y"};
    EXPECT_EQ(ArrayExtension::findIndex(texts, "x"), 0);
    EXPECT_EQ(ArrayExtension::findIndex(texts, "z"), 0);  // the text form answers 0, not -1
    int a = 1, b = 1;
    const std::vector<int*> objects{&a};
    EXPECT_EQ(ArrayExtension::findIndex(objects, &b), -1);
    EXPECT_FALSE(ArrayExtension::checkExist(objects, &b));  // equal content, another object

    // 4 and 6 are equally near to 5, and the one earlier in the list wins. An empty list answers
    // with the largest int, as the next line shows.
    EXPECT_EQ(ArrayExtension::ClosestTo({10, 4, 6}, 5), 4);
    EXPECT_EQ(ArrayExtension::ClosestTo({}, 5), 2147483647);
    // From -1 the smallest int is 2147483647 away and the largest 2147483648. The second distance
    // does not fit an int, so the distances need a wider type for the right one to win.
    EXPECT_EQ(ArrayExtension::ClosestTo({-2147483647 - 1, 2147483647}, -1), -2147483647 - 1);  // no overflow

    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    auto even = [](const int& x) { return x % 2 == 0; };
    EXPECT_EQ(ArrayExtension::FindQuantity<int>(numbers, 2, even), (std::vector<int>{2, 4}));
    // A quantity of 0 means no limit, so every match comes back.
    EXPECT_EQ(ArrayExtension::FindQuantity<int>(numbers, 0, even), (std::vector<int>{2, 4, 6}));
    // Two matches are asked for, but the stop at 3 comes when only the 2 has been found, and the
    // answer is empty rather than partial. Without a quantity, the matches found before the stop
    // are returned.
    EXPECT_TRUE(ArrayExtension::FindAllUntil<int>(numbers, 2, even, [](const int& x) { return x == 3; }).empty());
    EXPECT_EQ(ArrayExtension::FindAllUntil<int>(numbers, 0, even, [](const int& x) { return x == 5; }), (std::vector<int>{2, 4}));
    // A null list counts as nothing found and gives an empty optional.
    EXPECT_FALSE(ArrayExtension::Find<int>(nullptr, even).has_value());

    // Remove takes a value, not a position: position 3 would have dropped the 4. The input is
    // const, so the result is a new list.
    EXPECT_EQ(ArrayExtension::Remove<int>(numbers, 3), (std::vector<int>{1, 2, 4, 5, 6}));
    // The valid positions are 0 to 5, so 6 is the first one past the end.
    EXPECT_THROW(ArrayExtension::RemoveAt<int>(numbers, 6), std::invalid_argument);
    EXPECT_THROW(ArrayExtension::Remove<int>(numbers, 9), std::invalid_argument);
}

TEST(ArrayExtensionTest, ShuffleDrawsNothingForOneElementAndKeepsEveryElement) {
    platform::Random random(7);
    // Two generators with one seed give the same numbers as long as both have made equally many
    // draws, so the comparison below exposes even a single draw by Shuffle.
    platform::Random untouched(7);
    std::vector<int> one{42};
    ArrayExtension::Shuffle(one, random);
    EXPECT_EQ(random.Range(0, 1000), untouched.Range(0, 1000));  // no draw was made

    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    ArrayExtension::Shuffle(deck, random);
    // Only the content is checked: sorting a copy shows that no card was lost or doubled, whatever
    // order the shuffle left.
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// CopiedFields lists the member pointers that CopyAllTo walks. A field missing from that tuple is
// skipped silently, so a new field has to be added there to be copied.
struct Stats {
    int attack = 0;
    std::string name;
    int notCopied = 0;
    static constexpr auto CopiedFields() { return std::make_tuple(&Stats::attack, &Stats::name); }
};

TEST(ObjExtendTest, CopyAllToCopiesTheDeclaredFields) {
    Stats source{7, "Ember", 3}, target;
    objExtend::CopyAllTo(source, target);
    EXPECT_EQ(target.attack, 7);
    EXPECT_EQ(target.name, "Ember");
    EXPECT_EQ(target.notCopied, 0);
}

TEST(TransformExtensionTest, RotationsAndTheTurnAroundAPivot) {
    platform::Engine engine;
    platform::Transform& t = GameObject::Create("Arrow")->transform();
    // Up is the direction of no rotation. Turning from there to +x is clockwise, hence the -90
    // degrees below, which the Euler angle reports as 270.
    TransformExtension::RotationDirect2D(t, {0, 1});
    EXPECT_NEAR(t.EulerAngles().z, 0.0f, 1e-3f);
    TransformExtension::RotationDirect2D(t, {1, 0});
    EXPECT_NEAR(t.EulerAngles().z, 270.0f, 1e-3f);  // -90 degrees
    t.SetLocalPosition({0, 10, 3});
    // A positive angle turns clockwise here: (0, 10) about the origin by 90 degrees lands on (10,
    // 0). The turn is flat, so z keeps its 3.
    TransformExtension::TranposeAroundLocal2D(t, {0, 0}, 90);
    EXPECT_NEAR(t.LocalPosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(t.LocalPosition().z, 3.0f);
    platform::Transform* child = TransformExtension::AddChild(t, "Slot");
    EXPECT_EQ(child->Parent(), &t);
    EXPECT_EQ(child->LocalPosition(), platform::Vector3(0, 0, 0));
}

// The layer number wraps at the 32 bits of the mask: 33 - 32 = 1, so bit 1 decides.
TEST(LayersTest, LayerThirtyThreeTestsBitOne) {
    EXPECT_TRUE(Layers::LayerInLayerMask(33, 0b10));
    EXPECT_FALSE(Layers::LayerInLayerMask(33, 0b01));
}

TEST(ImageExtensionTest, FitsTheSpriteIntoTheBoxKeepingItsShape) {
    platform::Engine engine;
    auto sprite = platform::ui::Sprite::FromTexture("wide", std::make_shared<platform::Texture>(200, 100));
    auto* image = platform::ui::RectTransform::Create("Icon")->gameObject().AddComponent<platform::ui::Image>();
    image->transform().SetLocalScale({2, 2, 2});
    // The smaller of the two ratios sets the size: 50/200 = 0.25 against 50/100 = 0.5 gives 50 by
    // 25. In the 300 by 50 box below the height limits instead, and 0.5 gives 100 by 50. The local
    // scale of 2 neither enters the sum nor changes.
    ImageExtension::SetSprite(*image, sprite, {50, 50});
    EXPECT_EQ(image->rectTransform().SizeDelta(), platform::Vector2(50, 25));
    ImageExtension::SetSprite(*image, sprite, {300, 50});
    EXPECT_EQ(image->rectTransform().SizeDelta(), platform::Vector2(100, 50));
    EXPECT_EQ(image->transform().LocalScale(), platform::Vector3(2, 2, 2));
}

TEST(MonoBehaviorExtensionTest, TheCacheIsKeptUntilTheSceneChanges) {
    platform::Engine engine;
    // The cache is reached through static calls and can outlast an engine, so it is dropped before
    // the test fills it, and again at the end so that no entry of this engine's objects is left
    // for a later test.
    MonoBehaviorExtension::changeScene();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // The search also returns components on inactive objects.
    EXPECT_EQ(MonoBehaviorExtension::FindObjectsOfTypeAll<Marker>().size(), 1u);
    const std::size_t before = MonoBehaviorExtension::Monos().size();
    GameObject::Create("Later")->AddComponent<Marker>();
    // The new object stays out of the cached list until changeScene makes the next call collect
    // again.
    EXPECT_EQ(MonoBehaviorExtension::Monos().size(), before);
    MonoBehaviorExtension::changeScene();
    EXPECT_EQ(MonoBehaviorExtension::Monos().size(), before + 2);  // its transform and its marker
    MonoBehaviorExtension::changeScene();
}

}  // namespace
