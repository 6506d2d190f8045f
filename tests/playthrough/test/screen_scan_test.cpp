// What the playthrough counts as tappable: only what a player's tap would reach, told apart from
// what is covered, off the screen or switched off; scene objects through the main camera's ray.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui_fixture.h"
#include "playthrough/action_policy.h"
#include "playthrough/screen_scan.h"

namespace {

using platform::Vector2;

class ScreenScanTest : public platform::ui::testing::UiFixture {
protected:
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
    platform::GameObject* camera = platform::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    camera->transform().SetPosition({0, 0, -20});
    platform::GameObject* front = platform::GameObject::Create("FrontCard");
    front->AddComponent<platform::BoxCollider>(platform::Vector3(2, 2, 2));
    platform::GameObject* behind = platform::GameObject::Create("HiddenCard");
    behind->AddComponent<platform::BoxCollider>(platform::Vector3(1, 1, 1));
    behind->transform().SetPosition({0, 0, 5});
    Step();

    std::vector<std::string> refused;
    const auto found = playthrough::TappableButtons(&refused);
    EXPECT_EQ(Paths(found), (std::vector<std::string>{"world:FrontCard"}));
    EXPECT_TRUE(Mentions(refused, "world HiddenCard: another collider is nearer"));
}

TEST(ActionPolicyTest, TheMainRoadWeighsMostAndTheCheatPanelNothing) {
    EXPECT_GT(playthrough::WeightOf("Canvas/HomeUI/Mini-games"), playthrough::WeightOf("Canvas/HomeUI/Settings"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Reward/Claim"), playthrough::WeightOf("Canvas/HomeUI/PlayerPanel"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Hub/Play"), playthrough::WeightOf("Canvas/HomeUI/PlayerPanel"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Hub/CardEvolution/Face"), playthrough::WeightOf("Canvas/Hub/Face"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Popup/Close"), playthrough::WeightOf("Canvas/Popup/RateLink"));
    EXPECT_GT(playthrough::WeightOf("Canvas/Popup/RateLink"), 0);
    EXPECT_EQ(playthrough::WeightOf("PopupCanvas/TestGame/CheatDialog/Win battle"), 0);

    // Only the cheat panel on screen: nothing to press.
    platform::SeededRandom random(1);
    const std::vector<playthrough::Tappable> cheats{{{}, {}, "PopupCanvas/TestGame/Cheat"}};
    EXPECT_EQ(playthrough::Pick(cheats, {0}, random), nullptr);
}

}  // namespace
