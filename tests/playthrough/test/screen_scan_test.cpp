// What the playthrough counts as tappable: only what a player's tap would reach, told apart from
// what is covered, off the screen or switched off; scroll views dragged towards their hidden
// content; scene objects through the main camera's ray, and packs torn by a drag; all of it done
// through the input state and the event system as a player's finger would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/opening/card_pack.h"
#include "cards/internal/world_ray.h"
#include "cards/opening/promo_card.h"
#include "platform/camera.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui_fixture.h"
#include "playthrough/action_policy.h"
#include "playthrough/screen_scan.h"

namespace {

using platform::Vector2;

// Counts the presses the game's own ray cast gives it, as the card screens read a tap.
class RayPressCounter : public platform::Component {
public:
    int presses = 0;
    void Update() override {
        const auto* collider = GetComponent<platform::BoxCollider>();
        if (platform::Input::GetMouseButtonDown(0) && collider && cards_internal::WorldRay::HitsUnderPointer(*collider))
            ++presses;
    }
};

class ScreenScanTest : public platform::ui::testing::UiFixture {
protected:
    void MakeMainCamera() {
        platform::GameObject* camera = platform::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<platform::Camera>();
        camera->transform().SetPosition({0, 0, -20});
    }
    const playthrough::Tappable* Find(const std::vector<playthrough::Tappable>& found, const std::string& path) {
        for (const auto& tappable : found) {
            if (tappable.path == path) return &tappable;
        }
        ADD_FAILURE() << "nothing offered as " << path;
        return nullptr;
    }
    void Perform(const playthrough::Tappable* action) {
        ASSERT_NE(action, nullptr);
        playthrough::Perform(*action, [this] { Step(0.2); });
    }
    platform::ui::Button* MakeButton(const std::string& name, Vector2 position) {
        return Box(name, root, position, {200, 100})->gameObject().AddComponent<platform::ui::Button>();
    }
    static std::vector<std::string> Paths(const std::vector<playthrough::Tappable>& found) {
        std::vector<std::string> paths;
        for (const auto& tappable : found) paths.push_back(tappable.path);
        return paths;
    }
    static bool Mentions(const std::vector<std::string>& lines, const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
};

TEST_F(ScreenScanTest, OnlyButtonsATapReachesAreTappable) {
    MakeButton("Open", {0, 300});
    MakeButton("Covered", {0, 0});
    Box("Panel", root, {0, 0}, {400, 400});  // drawn after, so on top of "Covered"
    MakeButton("Locked", {0, -300})->SetInteractable(false);
    MakeButton("Away", {2000, 0});
    // The label inside a button takes the pointer for it: still the button's own tap.
    platform::ui::Button* labelled = MakeButton("Labelled", {0, 600});
    Box("Label", &labelled->transform(), {0, 0}, {150, 60});
    Step();

    std::vector<std::string> refused;
    const auto found = playthrough::TappableButtons(&refused);
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"Canvas/Labelled", "Canvas/Open"}));
    EXPECT_TRUE(Mentions(refused, "Canvas/Covered: covered at (540, 960) by Canvas/Panel"));
    EXPECT_TRUE(Mentions(refused, "Canvas/Locked: not interactable"));
    EXPECT_TRUE(Mentions(refused, "Canvas/Away: centre off the screen"));
}

TEST_F(ScreenScanTest, SceneObjectsAreReachedThroughTheMainCameraRay) {
    MakeMainCamera();
    platform::GameObject* front = platform::GameObject::Create("FrontCard");
    front->AddComponent<platform::BoxCollider>(platform::Vector3(2, 2, 2));
    auto* counter = front->AddComponent<RayPressCounter>();
    platform::GameObject* behind = platform::GameObject::Create("HiddenCard");
    behind->AddComponent<platform::BoxCollider>(platform::Vector3(1, 1, 1));
    behind->transform().SetPosition({0, 0, 5});
    Step();

    std::vector<std::string> refused;
    const auto found = playthrough::TappableButtons(&refused);
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"world:FrontCard"}));
    EXPECT_TRUE(Mentions(refused, "world HiddenCard: another collider is nearer"));
    // The tap lands where the game's own ray cast finds the object.
    Perform(Find(found, "world:FrontCard"));
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(ScreenScanTest, ScrollViewsAreDraggedTowardsTheirHiddenContent) {
    // A carousel three views wide, at its left end, with a button on its first page.
    platform::ui::RectTransform* view = &Box("Carousel", root, {0, 0}, {600, 300})->rectTransform();
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = platform::ui::ScrollRect::MovementType::Clamped;
    platform::ui::RectTransform* content = Rect("Content", view, {0, 0}, {1800, 300});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = platform::Ref<platform::ui::RectTransform>(content);
    platform::ui::Button* item = Box("Item", content, {-600, 0}, {500, 250})->gameObject().AddComponent<platform::ui::Button>();
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });
    // A list under a panel: covered, so not dragged.
    platform::ui::RectTransform* list = &Box("List", root, {0, 700}, {300, 200})->rectTransform();
    auto* covered = list->gameObject().AddComponent<platform::ui::ScrollRect>();
    covered->content = platform::Ref<platform::ui::RectTransform>(Rect("Rows", list, {0, 0}, {300, 1000}));
    Box("Panel", root, {0, 700}, {400, 400});
    Step();

    std::vector<std::string> refused;
    auto found = playthrough::TappableButtons(&refused);
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"Canvas/Carousel/Content/Item", "drag left:Canvas/Carousel"}));
    EXPECT_TRUE(Mentions(refused, "drag up:Canvas/List: covered at"));
    EXPECT_TRUE(Mentions(refused, "drag down:Canvas/List: covered at"));

    Perform(Find(found, "drag left:Canvas/Carousel"));
    for (int i = 0; i < 20; ++i) Step(0.2);  // the glide after the release ends
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.2f);
    EXPECT_EQ(clicks, 0);  // a drag is no tap of what it started on
    // Now hidden content lies on both sides.
    found = playthrough::TappableButtons();
    EXPECT_NE(Find(found, "drag right:Canvas/Carousel"), nullptr);
    EXPECT_NE(Find(found, "drag left:Canvas/Carousel"), nullptr);
}

TEST_F(ScreenScanTest, APackIsTornByAVerticalDragAndADealtCardSwipedAside) {
    MakeMainCamera();
    platform::GameObject* packObject = platform::GameObject::Create("Pack");
    auto* pack = packObject->AddComponent<CardPack>();
    platform::GameObject* cardObject = platform::GameObject::Create("Dealt");
    cardObject->transform().SetPosition({0, -2, 0});
    auto* card = cardObject->AddComponent<PromoCard>();
    Step();

    auto found = playthrough::TappableButtons();
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"drag down:world:Pack", "drag up:world:Pack"}));
    // Up is the special pack's way: this one snaps back and can be dragged again.
    Perform(Find(found, "drag up:world:Pack"));
    EXPECT_FALSE(pack->isOpenPack);
    Perform(Find(found, "drag down:world:Pack"));
    EXPECT_TRUE(pack->isOpenPack);

    // A torn pack is not offered again; a card waiting for its swipe is, sideways.
    card->canDragCard = card->canOpenCard = true;
    found = playthrough::TappableButtons();
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"drag left:world:Dealt", "drag right:world:Dealt"}));
    const playthrough::Tappable* swipe = Find(found, "drag right:world:Dealt");
    ASSERT_NE(swipe, nullptr);
    EXPECT_GT(swipe->to.x - swipe->at.x, 300);
    EXPECT_FLOAT_EQ(swipe->to.y, swipe->at.y);
}

TEST(ActionPolicyTest, TheMainRoadWeighsMostAndTheCheatPanelNothing) {
    EXPECT_GT(playthrough::WeightOf("Canvas/HomeUI/Mini-games"), playthrough::WeightOf("Canvas/HomeUI/Settings"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Reward/Claim"), playthrough::WeightOf("Canvas/HomeUI/PlayerPanel"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Hub/Play"), playthrough::WeightOf("Canvas/HomeUI/PlayerPanel"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Hub/CardEvolution/Face"), playthrough::WeightOf("Canvas/Hub/Face"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Popup/Close"), playthrough::WeightOf("Canvas/Popup/RateLink"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Popup/RateLink"), 0);
    // Tearing a pack is the road; paging a carousel weighs like a side button, and less than
    // the hub's own Play.
    EXPECT_GT(playthrough::WeightOf("drag down:world:CardPack"), playthrough::WeightOf("Canvas/Popup/Close"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Hub/Play"), playthrough::WeightOf("drag left:Canvas/Hub/Carousel"));
    EXPECT_GT(playthrough::WeightOf("drag left:Canvas/Hub/Carousel"), playthrough::WeightOf("Canvas/Hub/Face"));
    EXPECT_EQ(playthrough::WeightOf("PopupCanvas/TestGame/CheatDialog/Win battle"), 0);

    // Only the cheat panel on screen: nothing to press.
    platform::SeededRandom random(1);
    std::vector<playthrough::Tappable> cheats(1);
    cheats[0].path = "PopupCanvas/TestGame/Cheat";
    EXPECT_EQ(playthrough::Pick(cheats, {0}, random), nullptr);
}

TEST(ActionPolicyTest, WhatWasNotDoneYetWeighsTheNovelWeightMore) {
    std::vector<playthrough::Tappable> choices(2);
    choices[0].path = "Canvas/Popup/Close";
    choices[1].path = "Canvas/Hub/Close";
    platform::SeededRandom random(3);
    int novelPicked = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i)
        novelPicked += playthrough::Pick(choices, {0, 0}, random, {false, true}, 3) == &choices[1];
    // 3 to 1: about three quarters of the draws.
    EXPECT_GT(novelPicked, kDraws * 70 / 100);
    EXPECT_LT(novelPicked, kDraws * 80 / 100);
    // Without a novel weight the mark changes nothing.
    novelPicked = 0;
    for (int i = 0; i < kDraws; ++i) novelPicked += playthrough::Pick(choices, {0, 0}, random, {false, true}) == &choices[1];
    EXPECT_GT(novelPicked, kDraws * 45 / 100);
    EXPECT_LT(novelPicked, kDraws * 55 / 100);
}

}  // namespace
