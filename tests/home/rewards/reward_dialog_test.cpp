// The reward popup's cells: rows, amounts, icons, rarity frames and tilt.
#include <gtest/gtest.h>

#include "home/reward_fixture.h"

namespace {

using T = RewardType;

// Fills the reward popup through ShowData and reads the result straight from its cells. Reward i
// of a bundle lands in cell i, so the expectations are tables walked in bundle order. The same
// dialog is filled again and again within a test, which also shows that a later call replaces what
// an earlier one left visible.
class RewardDialogTest : public RewardFixture {};

TEST_F(RewardDialogTest, TheSecondRowShowsOnlyForMoreThanFiveRewards) {
    // Five rewards are the most that fit without the second row, and the empty title hides the
    // title box.
    dialog->ShowData({{T::Gem, 1}, {T::Gold, 1}, {T::PackRare, 1}, {T::BoxRare, 1}, {T::SpinTicket, 1}}, "");
    EXPECT_FALSE(dialog->_group2->ActiveSelf());
    EXPECT_FALSE(dialog->_titleBox->ActiveSelf());
    dialog->ShowData({{T::Gem, 1}, {T::Gold, 1}, {T::PackRare, 1}, {T::BoxRare, 1}, {T::SpinTicket, 1}, {T::CardRare, 1}},
                     "Six");
    EXPECT_TRUE(dialog->_group2->ActiveSelf());
    EXPECT_TRUE(dialog->_titleBox->ActiveSelf());
    // Index 5 is the sixth reward and index 6 is one past the bundle, so that cell must stay
    // hidden.
    EXPECT_TRUE(dialog->_rewardItems[5]->gameObject().ActiveSelf());
    EXPECT_FALSE(dialog->_rewardItems[6]->gameObject().ActiveSelf());
}

TEST_F(RewardDialogTest, CellsShowAmountsIconsFramesAndTilt) {
    dialog->ShowData({{T::Gold, 12}, {T::RemoveAd, 1}, {T::PackRare, 3}, {T::BoxEpic, 2}, {T::CardUltimate, 1}}, "");
    struct Case {
        const char* text;
        const char* icon;
        bool frame;
        const char* variation;
        bool tilted;
    };
    // The rows follow the bundle above, because one index reads both.
    const Case cases[] = {
        {"x120", "icon_gold", false, "", false},        // gold shown x10
        {"Remove Ad", "icon_remove_ads", false, "", false},
        {"x3", "icon_pack_rare", true, "rarity_1", true},
        {"x2", "icon_box_epic", true, "rarity_3", false},    // boxes stand upright
        {"x1", "icon_card_ultimate", true, "rarity_5", true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const RewardItem& cell = *dialog->_rewardItems[i];
        EXPECT_EQ(cell._text->GetText(), cases[i].text);
        EXPECT_EQ(cell._imageIcon->GetSprite()->Name(), cases[i].icon);
        EXPECT_EQ(cell.imgRarity->gameObject().ActiveSelf(), cases[i].frame);
        // The variation is compared only where a frame shows; the empty strings in the frameless
        // rows are never read.
        if (cases[i].frame) {
            EXPECT_EQ(cell.imgRarity->Variation(), cases[i].variation);
        }
        const float z = cell._imageIcon->transform().LocalEulerAngles().z;
        // The angle is read back as a positive value, so a tilt of -20 degrees arrives as 340, and
        // 340 - 360 gives -20 again.
        EXPECT_NEAR(cases[i].tilted ? z - 360.0f : z, cases[i].tilted ? -20.0f : 0.0f, 1e-3f);
    }
}

// The shown cells of a row stand centred in the window, whatever their number.
TEST_F(RewardDialogTest, ShownCellsStandCentred) {
    const auto centreX = [](const platform::Component& c) {
        // Corners 0 and 2 lie diagonally opposite, so the mean of their x values is the centre.
        const auto corners = dynamic_cast<const platform::ui::RectTransform&>(c.transform()).GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    const platform::Component& window = *dialog->_titleBox->transform().Parent();
    struct Case {
        RewardBundle bundle;
        std::size_t first, last;  // the cells whose middle is the window's
    };
    // With one cell, first and last are the same; with five, cells 0 and 4 are averaged. In the
    // six-reward case cell 5 is alone in the second row and must be centred by itself.
    const Case cases[] = {{{{T::Gold, 15}}, 0, 0},
                          {{{T::Gold, 1}, {T::Gem, 1}}, 0, 1},
                          {{{T::Gem, 1}, {T::Gold, 1}, {T::PackRare, 1}, {T::BoxRare, 1}, {T::SpinTicket, 1}}, 0, 4},
                          {{{T::Gem, 1}, {T::Gold, 1}, {T::PackRare, 1}, {T::BoxRare, 1}, {T::SpinTicket, 1}, {T::CardRare, 2}},
                           5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle.size());
        dialog->ShowData(c.bundle, "");
        // Positions are measured a frame after the fill, not straight after it.
        Step();
        const float middle = (centreX(*dialog->_rewardItems[c.first]) + centreX(*dialog->_rewardItems[c.last])) / 2;
        EXPECT_NEAR(middle, centreX(window), 0.5f);
    }
}

}  // namespace
