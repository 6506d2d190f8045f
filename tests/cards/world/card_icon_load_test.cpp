// Card icons load through the asset loader; a waiting screen is always told how its load ended.
#include <gtest/gtest.h>

#include "cards/card_service_fixture.h"
#include "cards/catalogue/card_data_manager.h"

namespace {

class CardIconLoadTest : public CardServiceFixture {};

// An inactive service cannot run the load; the load must fail at once rather than never finish.
TEST_F(CardIconLoadTest, AnIconAskedOfAnInactiveServiceFailsInsteadOfHanging) {
    AddCatalogue("1", 0);
    CardDataManager& cards = Start();
    engine_.Step(1.0 / 60);
    object_->SetActive(false);

    auto load = cards.GetIconCard("1", 0, 1);
    ASSERT_TRUE(load->operation.IsDone());
    EXPECT_TRUE(load->operation.Failed());
    EXPECT_FALSE(load->result);

    object_->SetActive(true);
    engine_.Step(1.0 / 60);
    auto again = cards.GetIconCard("1", 0, 1);
    engine_.Step(1.0 / 60);
    EXPECT_TRUE(again->operation.IsDone() && !again->operation.Failed()) << "active again, icons load";
}

// Regression: a service switched off while an icon was loading stopped the load's routine and
// never answered; the screen waiting on it waited for ever.
TEST_F(CardIconLoadTest, AnIconLoadingWhenTheServiceIsSwitchedOffEndsWithNoPicture) {
    AddCatalogue("1", 0);
    CardDataManager& cards = Start();
    engine_.Step(1.0 / 60);
    auto load = cards.GetIconCard("1", 0, 1);
    ASSERT_FALSE(load->operation.IsDone());
    object_->SetActive(false);
    ASSERT_TRUE(load->operation.IsDone());
    EXPECT_TRUE(load->operation.Failed());
    EXPECT_NE(load->operation.Error().find("no picture"), std::string::npos) << load->operation.Error();
    EXPECT_FALSE(load->result);
    engine_.Step(1.0 / 60);
    EXPECT_FALSE(load->result) << "nothing arrives later";
}

}  // namespace
