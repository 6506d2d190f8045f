// The generic reward panel's cell and its close.
#include <gtest/gtest.h>

#include "home/popup_reward/panel_reward.h"
#include "home/popup_reward/reward_item_ui.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace _Game::Scripts::HUD::UIPopup::PopupReward;

// Builds one reward cell by hand under a bare engine and drives it through setData and engine
// steps, since its effect starts on a delay. The fixture wires the cell's content, text, icon and
// tween itself, so no layout is loaded. The second test leaves that cell alone and builds a panel
// of its own, because what it checks is a static flag and the state of the panel's object.
class PanelRewardTest : public ::testing::Test {
protected:
    PanelRewardTest() {
        auto* root = platform::ui::RectTransform::Create("RewardItemUI");
        cell = root->gameObject().AddComponent<RewardItemUI>();
        auto* content = platform::ui::RectTransform::Create("Content", root);
        cell->content = &content->gameObject();
        cell->txtValue = platform::ui::RectTransform::Create("Value", content)->gameObject().AddComponent<platform::ui::Text>();
        cell->iconReward = platform::ui::RectTransform::Create("Icon", content)->gameObject().AddComponent<platform::ui::Image>();
        cell->tweenEffect = root->gameObject().AddComponent<platform::TweenPlayer>();
        cell->tweenEffect->SetDuration(1.0f);
    }
    // As a member, the engine exists before the constructor body creates its first object.
    platform::Engine engine;
    RewardItemUI* cell = nullptr;
};

TEST_F(PanelRewardTest, ACellShowsItsAmountAndIconAndPlaysItsEffectAfterATenthOfASecond) {
    auto icon = platform::ui::Sprite::Placeholder("icon_gem");
    cell->setData(std::make_shared<ItemRewardData>(ItemRewardData{icon, 5, RewardItemType::Currency}));
    EXPECT_TRUE(cell->content->ActiveSelf());
    EXPECT_EQ(cell->txtValue->GetText(), "x5");
    EXPECT_EQ(cell->iconReward->GetSprite(), icon);
    EXPECT_FALSE(cell->tweenEffect->IsPlaying());
    // The steps add up to 0.05 s and then 0.11 s, one on each side of the 0.1 s delay.
    engine.Step(0.05);
    EXPECT_FALSE(cell->tweenEffect->IsPlaying());
    engine.Step(0.06);
    EXPECT_TRUE(cell->tweenEffect->IsPlaying());

    cell->setData(std::make_shared<ItemRewardData>(ItemRewardData{icon, 0, RewardItemType::NoAds}));
    EXPECT_EQ(cell->txtValue->GetText(), "");
    // Without an icon the whole content is hidden, even though the amount is 3.
    cell->setData(std::make_shared<ItemRewardData>(ItemRewardData{nullptr, 3, RewardItemType::Rare}));
    EXPECT_FALSE(cell->content->ActiveSelf());

    // The cell gets a valid reward first, so that the empty text below comes from switching the
    // object off.
    cell->setData(std::make_shared<ItemRewardData>(ItemRewardData{icon, 2, RewardItemType::Rare}));
    cell->gameObject().SetActive(false);
    EXPECT_EQ(cell->txtValue->GetText(), "");
}

TEST_F(PanelRewardTest, UpdateViewClosesThePanelAndClearsTheShownFlag) {
    auto* object = platform::GameObject::Create("PanelReward");
    auto* panel = object->AddComponent<PanelReward>();
    panel->uiElement = object->AddComponent<QuarnEngine::UI::UIElement>();
    panel->uiElement->show();
    // The flag is static and not tied to this panel, so it is raised by hand to give UpdateView
    // something to clear.
    PanelReward::isShow = true;
    panel->UpdateView();
    EXPECT_FALSE(PanelReward::isShow);
    EXPECT_FALSE(panel->uiElement->IsActive());
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
