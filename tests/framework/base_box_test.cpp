/*
 * Checks how a box keeps a pool of views in step with a list of shared data. Tests feed lists
 * through SetDataSource and compare three things that must agree: the pool in items, the views
 * that are active, and the Item map from datum to view. The later tests cover views placed by
 * hand, click actions, and a view that gets its datum without a box.
 */
#include "framework/quarn_engine/ui/base_box.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/layout/ui_grid.h"
#include "framework/quarn_engine/ui/base_item.h"
#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using QuarnEngine::UI::BaseBox;
using QuarnEngine::UI::BaseItem;
using QuarnEngine::UI::UIGrid;

struct Reward {
    std::string name;
};
using RewardPtr = std::shared_ptr<Reward>;

class RewardView : public BaseItem<RewardPtr> {
public:
    // Goes up once per showNewItem call, which separates a view taken anew from one that was kept.
    int newCount = 0;
};

class RewardBox : public BaseBox<RewardView, RewardPtr> {
public:
    void showNewItem(RewardView* view) override { ++view->newCount; }
};

class BaseBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Box");
        box = root->AddComponent<RewardBox>();
        GameObject* content = GameObject::Create("Content");
        content->transform().SetParent(&root->transform());
        grid = content->AddComponent<UIGrid>();
        grid->col = 10;
        grid->SetCellSize({10, 10});
        GameObject* templateObject = GameObject::Create("Template");
        templateObject->SetActive(false);
        box->templateItem = templateObject->AddComponent<RewardView>();
        box->attachMent = content;
        for (int i = 0; i < 5; ++i) data.push_back(std::make_shared<Reward>(Reward{"r" + std::to_string(i)}));
    }
    // A negative index stands for an empty entry: {0, -1} gives data[0] and a null pointer.
    // Entries share ownership with data, so tests can compare by pointer.
    std::vector<RewardPtr> Take(std::initializer_list<int> indexes) const {
        std::vector<RewardPtr> out;
        for (int i : indexes) out.push_back(i < 0 ? nullptr : data[static_cast<std::size_t>(i)]);
        return out;
    }

    // Declared first, so it is built before SetUp creates objects and destroyed after the other
    // members. The raw pointers below own nothing.
    Engine engine;
    RewardBox* box = nullptr;
    UIGrid* grid = nullptr;
    std::vector<RewardPtr> data;
};

TEST_F(BaseBoxTest, ShrinkingDataHidesViewsAndGrowingAgainReusesThem) {
    box->SetDataSource(Take({0, 1, 2, 3, 4}));
    ASSERT_EQ(box->items.size(), 5u);
    EXPECT_EQ(box->GetItemsActive().size(), 5u);
    // Five cells of width 10 in one row (col is 10) are centred on 0, so they stand at -20, -10,
    // 0, 10 and 20.
    EXPECT_FLOAT_EQ(box->items[0]->transform().LocalPosition().x, -20.0f);  // laid out by the grid

    box->SetDataSource(Take({3, 4}));
    EXPECT_EQ(box->items.size(), 5u);
    EXPECT_EQ(box->GetItemsActive().size(), 2u);
    EXPECT_EQ(box->items[0]->Data(), data[3]);
    EXPECT_EQ(box->items[1]->Index, 1);
    // The map must drop data that left the list; the three stale entries would otherwise make it
    // 5.
    EXPECT_EQ(box->Item.size(), 2u);

    box->SetDataSource(Take({0, 1, 2, 3, 4}));
    EXPECT_EQ(box->items.size(), 5u);  // no clone
    EXPECT_EQ(box->GetItemsActive().size(), 5u);
    // One call for the first list and one for the third; the second list left this view idle.
    EXPECT_EQ(box->items[2]->newCount, 2);  // taken again after being idle
    for (const auto& view : box->items) EXPECT_EQ(view->parentBox.Get(), &box->transform());
}

TEST_F(BaseBoxTest, KeepingExistingDataOnlyMovesIndexes) {
    box->findExistData = true;
    box->SetDataSource(Take({0, 1, 2}));
    std::vector<RewardView*> views{box->items[0].Get(), box->items[1].Get(), box->items[2].Get()};

    box->SetDataSource(Take({2, 1, 0}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(views[static_cast<std::size_t>(i)]->Data(), data[static_cast<std::size_t>(i)]);
        // The list is reversed, so the view of data[0] moves to index 2, that of data[1] stays at
        // 1 and that of data[2] moves to 0.
        EXPECT_EQ(views[static_cast<std::size_t>(i)]->Index, 2 - i);
        EXPECT_EQ(box->Item.at(data[static_cast<std::size_t>(i)]), views[static_cast<std::size_t>(i)]);
        EXPECT_EQ(views[static_cast<std::size_t>(i)]->newCount, 1);  // kept, not taken anew
    }
}

TEST_F(BaseBoxTest, SameDatumTwiceTakesTwoViews) {
    box->findExistData = true;
    box->SetDataSource(Take({0}));
    box->SetDataSource(Take({0, 0}));
    ASSERT_EQ(box->items.size(), 2u);
    EXPECT_EQ(box->GetItemsActive().size(), 2u);
    // The kept view ends at index 1 and the added view fills index 0, so one view is not matched
    // to both entries.
    EXPECT_EQ(box->items[0]->Index, 1);
    EXPECT_EQ(box->items[1]->Index, 0);
}

TEST_F(BaseBoxTest, EmptyEntryTakesAViewWithNoData) {
    box->SetDataSource(Take({0, -1}));
    ASSERT_EQ(box->GetItemsActive().size(), 2u);
    EXPECT_EQ(box->items[1]->Data(), nullptr);
    // The null entry has a view but no key in the map, so Item can be smaller than the active
    // count.
    EXPECT_EQ(box->Item.size(), 1u);
}

TEST_F(BaseBoxTest, SceneViewsStartHiddenWithoutData) {
    GameObject* placed = GameObject::Create("Placed");
    auto* view = placed->AddComponent<RewardView>();
    GameObject* other = GameObject::Create("Other");
    auto* otherBox = other->AddComponent<RewardBox>();  // awoken at once, before its views are set
    otherBox->items.emplace_back(view);
    otherBox->SetDataSource({});
    EXPECT_FALSE(placed->ActiveSelf());
}

TEST_F(BaseBoxTest, ExecuteIndexFiresOnlyTheActionsThatListHasAtThatIndex) {
    std::vector<std::string> fired;
    auto dataAction = std::make_shared<EventWithObject>();
    dataAction->AddListener([&](std::any v) { fired.push_back("data " + std::any_cast<RewardPtr>(v)->name); });
    auto firstItem = std::make_shared<EventWithObject>();
    firstItem->AddListener([&](std::any) { fired.push_back("item 0"); });
    auto secondItem = std::make_shared<EventWithObject>();
    // any_cast needs the exact stored type, so item actions must be given the view as
    // platform::Object*; a RewardView* in the any would throw.
    secondItem->AddListener([&](std::any v) {
        fired.push_back("item 1 " + std::any_cast<platform::Object*>(v)->Name());
    });
    box->onDataAction = {dataAction};
    box->onItemClick = {firstItem, secondItem};
    box->SetDataSource(Take({0}));
    RewardView* view = box->items[0].Get();

    // onDataAction has one entry, so index 1 is past its end and must be skipped rather than read.
    view->executeIndex(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"item 1 " + view->Name()}));
    fired.clear();
    view->executeFirst();
    EXPECT_EQ(fired, (std::vector<std::string>{"data r0", "item 0"}));
}

TEST_F(BaseBoxTest, ItemShowsItsSceneDatumWhenItStarts) {
    auto* view = GameObject::Create("Item")->AddComponent<RewardView>();
    // Must be set before the first step, which is when the view starts and takes it over.
    view->_initData = data[4];
    engine.Step(1.0 / 60);
    EXPECT_EQ(view->Data(), data[4]);
}

}  // namespace
