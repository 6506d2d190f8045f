// The collection room: its shelves for the shown collection, paging, the class models on their
// stands, and a tap on a shelf (a camera ray through the pointer) that opens the album there.
#include "cards/room/fill_card_ctrl.h"

#include <gtest/gtest.h>

#include "cards/card_screen_fixture.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/room/model_preview.h"
#include "cards/room/shelfs_dialog.h"
#include "cards/album/show_card_dialog.h"
#include "cards/album/tab_ctrl.h"
#include "platform/camera.h"

namespace {

class CollectionRoomTest : public CardScreenFixture {
protected:
    int ShownSlots(int rarity) {
        int n = 0;
        for (const auto& slot : room->Group(rarity)) n += slot->gameObject().ActiveSelf();
        return n;
    }
    void ShowRoom() {
        room->ActiveRoom(true);
        room->gameObject().SetActive(false);  // a fresh enable fills it
        room->collectionCheck = -1;
        room->gameObject().SetActive(true);
        ASSERT_TRUE(RunUntil([this] { return !room->Loading(); }, 5.0));
    }
};

TEST_F(CollectionRoomTest, ShelvesShowAsManySlotsAsOwnedCardsOfTheShownCollection) {
    for (const char* id : {"4", "5", "6"}) ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID(id)));
    auto other = MakeCard("41", 1, 2);
    catalogue->DataStatsBase.push_back(other);
    ASSERT_TRUE(cards->AddCardUnlock(other));  // of the second collection
    ShowRoom();
    EXPECT_EQ(ShownSlots(1), 3);
    EXPECT_EQ(ShownSlots(0), 0);
    EXPECT_EQ(room->_txtCollection->GetText(), "Collection 01");
    EXPECT_TRUE(room->nextBtn->gameObject().ActiveSelf());
    EXPECT_FALSE(room->prevBtn->gameObject().ActiveSelf());

    ui.Tap(room->nextBtn->gameObject());
    ASSERT_TRUE(RunUntil([this] { return !room->Loading(); }, 5.0));
    EXPECT_EQ(room->_txtCollection->GetText(), "Collection 02");
    EXPECT_FALSE(room->nextBtn->gameObject().ActiveSelf());
    EXPECT_TRUE(room->prevBtn->gameObject().ActiveSelf());
    EXPECT_EQ(ShownSlots(1), 1);
    EXPECT_EQ(analytics.Named("collection_screen_click").back().Param("ui_name"), "collection_home_next");
    room->SelectCollection(true);  // past the last collection: stays there
    EXPECT_EQ(cards->currTheme(), 1);
}

TEST_F(CollectionRoomTest, MoreOwnedCardsThanSlotsFillEverySlotAndANewCardLandsOnTheLast) {
    for (int i = 0; i < 10; ++i) {
        auto card = MakeCard(std::to_string(100 + i), 3);
        catalogue->DataStatsBase.push_back(card);
        ASSERT_TRUE(cards->AddCardUnlock(card));
    }
    ShowRoom();
    ASSERT_EQ(ShownSlots(3), static_cast<int>(room->Group(3).size()));
    auto card = platform::GameObject::Create("Flying");
    bool arrived = false;
    room->FillToShelf(card->transform(), cards->GetCardDataByID("100"), [&] { arrived = true; });
    Run(1.4);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(room->Group(3).back()->shown->ID, "100");
}

TEST_F(CollectionRoomTest, CardsOfOneRaritySentTogetherEachTakeTheirOwnSlot) {
    // Fill All sends the pack's cards at once: each is given a slot before any has landed.
    ShowRoom();
    ASSERT_EQ(ShownSlots(1), 0);
    int arrived = 0;
    for (const char* id : {"4", "5", "6"}) {
        ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID(id)));
        auto fly = platform::GameObject::Create(std::string("Flying") + id);
        room->FillToShelf(fly->transform(), cards->GetCardDataByID(id), [&] { ++arrived; });
    }
    Run(1.5);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(ShownSlots(1), 3) << "three owned Rare cards, three Rare slots";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(room->Group(1)[static_cast<std::size_t>(i)]->shown);
        EXPECT_EQ(room->Group(1)[static_cast<std::size_t>(i)]->shown->ID, std::to_string(4 + i));
    }
    // The room filled again later shows the same count.
    ShowRoom();
    EXPECT_EQ(ShownSlots(1), 3);
}

TEST_F(CollectionRoomTest, ClassModelsStandForTheirStoredFlagsAndAnUltimateCardBringsItsOwn) {
    DataManager::SetShowModel(4, 1);
    ShowRoom();
    Step(3);
    auto* preview = room->listUltimate[4]->GetComponentInChildren<ModelPreview>();
    ASSERT_TRUE(preview) << "the stored flag brings the model back without its show-up";
    EXPECT_TRUE(preview->model->gameObject().ActiveSelf());

    // An Ultimate card of class 4 whose model stands: counted at once, released with the effect.
    auto fly = platform::GameObject::Create("Ultimate4");
    int arrived = 0;
    auto ultimate4 = MakeCard("52", 5);
    ultimate4->Class = 4;
    room->FillToShelf(fly->transform(), ultimate4, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    // One of class 7 jumps to its stand, stores its flag and shows the model.
    auto fly7 = platform::GameObject::Create("Ultimate7");
    auto ultimate7 = MakeCard("55", 5);
    ultimate7->Class = 7;
    room->FillToShelf(fly7->transform(), ultimate7, [&] { ++arrived; });
    Run(1.5);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(DataManager::GetShowModel(7), 1);
    EXPECT_TRUE(room->listUltimate[7]->GetComponentInChildren<ModelPreview>(true));
}

TEST_F(CollectionRoomTest, RemovingTheModelsReleasesWhatStandsOnEachStandAndKeepsTheStands) {
    DataManager::SetShowModel(2, 1);
    DataManager::SetShowModel(9, 1);
    ShowRoom();
    Step(3);
    ASSERT_EQ(room->listUltimate[2]->ChildCount(), FillCardCtrl::kStandParts + 1);
    ASSERT_EQ(room->listUltimate[9]->ChildCount(), FillCardCtrl::kStandParts + 1);
    ASSERT_TRUE(room->listUltimate[2]->GetChild(FillCardCtrl::kStandParts).gameObject().GetComponent<ModelPreview>());
    EXPECT_EQ(room->listUltimate[0]->ChildCount(), FillCardCtrl::kStandParts);

    room->RemoveModels();
    Step();
    for (const auto& stand : room->listUltimate) {
        EXPECT_EQ(stand->ChildCount(), FillCardCtrl::kStandParts) << stand->gameObject().Name();
        EXPECT_FALSE(stand->GetComponentInChildren<ModelPreview>(true));
    }
    room->RemoveModels();  // nothing left to release
    Step();
    EXPECT_EQ(room->listUltimate[2]->ChildCount(), FillCardCtrl::kStandParts);
}

TEST_F(CollectionRoomTest, TappingAShelfOpensTheAlbumAtItsRarity) {
    for (const char* id : {"7", "8"}) ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID(id)));
    Tolm::DialogManager::Show<ShelfsDialog>(true);
    ASSERT_TRUE(RunUntil([this] { return !room->Loading(); }, 5.0));
    ASSERT_TRUE(room->IsActiveRoom());
    // A press on the Unique shelf, through the main camera's ray.
    platform::Transform* shelf = room->Group(2)[0]->transform().Parent();
    const platform::Vector3 at = platform::Camera::Main()->WorldToScreenPoint(shelf->Position());
    ui.TapAt({at.x, at.y});
    EXPECT_EQ(analytics.Named("shelf_screen_click").back().Param("ui_name"), "shelf_card");
    ShowCardDialog* album = nullptr;
    for (const auto& d : manager->Dialogs) {
        if (auto* a = dynamic_cast<ShowCardDialog*>(d.Get())) album = a;
    }
    ASSERT_TRUE(album);
    ASSERT_TRUE(RunUntil([album] { return !album->Filling(); }, 5.0));
    Run(0.6);
    EXPECT_EQ(album->content->AnchoredPosition().y, static_cast<float>(album->tabCtrl->posCheck[2]));
    EXPECT_GT(album->tabCtrl->posCheck[2], 0);
}

TEST_F(CollectionRoomTest, OnANewPlayersCardBoxAShelfTapOpensTheAlbumExceptWhileAPackIsOpened) {
    ASSERT_TRUE(cards->AddCardUnlock(cards->GetCardDataByID("7")));
    IngameCardBoxDialog::ShowFirstScreen();
    ASSERT_TRUE(RunUntil([this] { return !room->Loading(); }, 5.0));
    ASSERT_TRUE(room->IsActiveRoom());
    auto album = [this]() -> ShowCardDialog* {
        for (const auto& d : manager->Dialogs)
            if (auto* a = dynamic_cast<ShowCardDialog*>(d.Get()); a && a->gameObject().ActiveInHierarchy()) return a;
        return nullptr;
    };
    const platform::Transform* shelf = room->Group(2)[0]->transform().Parent();
    const platform::Vector3 at = platform::Camera::Main()->WorldToScreenPoint(shelf->Position());

    // While a pack is being opened (its deal shows the room again) a press there stays on the box.
    opening->SpawnPacksCard(std::vector<ECardRarity>{ECardRarity::Common}, {});
    TearPack();
    ASSERT_TRUE(RunUntil([this] { return room->IsActiveRoom(); }, 5.0));
    ASSERT_TRUE(opening->IsBusy());
    ui.TapAt({at.x, at.y});
    EXPECT_EQ(album(), nullptr);
    EXPECT_TRUE(analytics.Named("shelf_screen_click").empty());
    SwipeAll();
    FillAll();
    ASSERT_FALSE(opening->IsBusy());
    ASSERT_TRUE(RunUntil([this] { return !room->Loading(); }, 5.0));

    // Then a press on a shelf where the box shows nothing goes through to the room.
    ui.TapAt({at.x, at.y});
    EXPECT_EQ(analytics.Named("shelf_screen_click").size(), 1u);
    EXPECT_NE(album(), nullptr);
}

TEST_F(CollectionRoomTest, APressOverTheUiOrOnNothingOpensNothing) {
    Tolm::DialogManager::Show<ShelfsDialog>(true);
    ASSERT_TRUE(RunUntil([this] { return !room->Loading(); }, 5.0));
    auto* shelf = Tolm::DialogManager::Get<ShelfsDialog>();
    ui.Tap(shelf->_btnBack->gameObject());  // over the UI
    ui.TapAt({5, 1915});                      // the wall's edge: no shelf there
    EXPECT_TRUE(analytics.Named("shelf_screen_click").size() == 1u);  // only the back button's
    EXPECT_EQ(analytics.Named("shelf_screen_click")[0].Param("ui_name"), "back");
}

}  // namespace
