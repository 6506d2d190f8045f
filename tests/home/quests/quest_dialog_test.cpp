// The older quest dialog on its template: shown and hidden with its banner, claim all through its
// button (the timed routine paying and removing the done quests, last first, and the buttons
// off meanwhile) and the list's two removals.
#include "home/quests/quest_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cards/progress/res_data.h"
#include "home/quests/quest_button.h"  // the older home quest button: compiled, it shows nothing
#include "home/quest_fixture.h"

namespace {

class QuestDialogTest : public QuestFixture {
protected:
    QuestDialog* Open() {
        // Fetching creates and shows it; shown again with the calls cleared.
        auto* dialog = Tolm::DialogManager::Get<QuestDialog>();
        dialog->Hide();
        ads.calls.clear();
        Tolm::DialogManager::Show<QuestDialog>();
        Run(0.1);
        return dialog;
    }
    static QuestData Done(QuestData quest) {
        quest.CurrentProgress = quest.TargetProgress;
        quest.QuestDone = true;
        return quest;
    }
};

TEST_F(QuestDialogTest, ClaimAllWaitsThenPaysAndRemovesEveryDoneQuestWithTheButtonsOff) {
    QuestDialog* dialog = Open();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"ShowBanner quest_dialog"}));
    ScrollQuest& list = *dialog->_scrollQuest;
    EXPECT_EQ(list.GetItemCount(), 0) << "nothing fills the older list";
    const QuestData gold = Done(MakeQuest(1, TypeQuest::OpenPack, 3, RewardType::Gold, 4));
    const QuestData open = MakeQuest(2, TypeQuest::PlayPvp, 2, RewardType::Gem, 5);
    const QuestData gems = Done(MakeQuest(3, TypeQuest::GiftBox, 1, RewardType::Gem, 7));
    list._listData = {gold, open, gems};
    list._listDataUnClaim = list._listData;
    const int goldBefore = ResData::Gold(), gemsBefore = ResData::Gem();

    ui.Tap(dialog->_buttonClaimAll->gameObject());
    EXPECT_FALSE(dialog->_buttonClose->Interactable());
    EXPECT_TRUE(dialog->_buttonBlock->ActiveSelf());
    EXPECT_EQ(dialog->_imgClaimAll->GetSprite(), dialog->_sprClaim[1]);
    Run(1.5);
    EXPECT_EQ(list.GetItemCount(), 3) << "nothing paid before 0.15 + 1.5 s";
    EXPECT_EQ(ResData::Gold(), goldBefore);
    Run(0.3);
    EXPECT_EQ(list.QuestData(), (std::vector<QuestData>{open}));
    EXPECT_EQ(list._listDataUnClaim, (std::vector<QuestData>{open}));
    EXPECT_EQ(ResData::Gold(), goldBefore + 4);
    EXPECT_EQ(ResData::Gem(), gemsBefore + 7);
    EXPECT_TRUE(dialog->_buttonClose->Interactable()) << "the callback turns the buttons on again";
    EXPECT_FALSE(dialog->_buttonBlock->ActiveSelf());

    // Nothing done: the callback runs at once.
    ui.Tap(dialog->_buttonClaimAll->gameObject());
    EXPECT_TRUE(dialog->_buttonClaimAll->Interactable());

    ui.Tap(dialog->_buttonClose->gameObject());
    EXPECT_FALSE(dialog->gameObject().ActiveSelf());
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"ShowBanner quest_dialog", "HideBanner"}));
}

TEST_F(QuestDialogTest, TheListRemovesByPositionAndByRecord) {
    ScrollQuest& list = *Open()->_scrollQuest;
    const QuestData a = MakeQuest(1, TypeQuest::OpenPack, 3), b = MakeQuest(2, TypeQuest::MatchPair, 1),
                    c = MakeQuest(3, TypeQuest::Gacha, 1);
    list._listData = {a, b, c};
    list._listDataUnClaim = {b, c, a};
    list.RemoveData(0);  // the same position of both lists
    EXPECT_EQ(list._listData, (std::vector<QuestData>{b, c}));
    EXPECT_EQ(list._listDataUnClaim, (std::vector<QuestData>{c, a}));
    list.RemoveData(a);  // the first equal record of each, where there is one
    EXPECT_EQ(list._listData, (std::vector<QuestData>{b, c}));
    EXPECT_EQ(list._listDataUnClaim, (std::vector<QuestData>{c}));
    EXPECT_THROW(list.RemoveData(1), std::out_of_range);
    EXPECT_EQ(list._listData.size(), 2u) << "a refused removal changes neither list";
}

}  // namespace
