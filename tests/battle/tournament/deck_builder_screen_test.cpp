// The deck builder and the card detail popup on their real templates, pressed through the event
// system: the show sequence, equip, swap, unequip, auto fill, the saved deck, the fight and close
// gates, the first-visit hand, and tile taps that only look screens up.
#include <gtest/gtest.h>

#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/internal/dialog_lookup.h"
#include "battle/tournament/item_card_infor_ui.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/tournament/modify_info_card_dialog.h"
#include "battle/board/game_battle_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/dialog/notification_dialog.h"
#include "cards/screens/card_screen_services.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/grid_layout_group.h"
#include "battle/tournament_fixture.h"

namespace {

using tournament_test::TournamentFixture;

// The tests give the player cards with Own, store a deck with SaveDeck, then open the builder and
// tap its tiles. Both must come before Open, because the show reads the collection and the saved
// deck. Own takes the rarity first and the number of cards second.
class DeckBuilderScreenTest : public TournamentFixture {
protected:
    ModifyCardDialog* Open() {
        ModifyCardDialog* builder = Tolm::DialogManager::Show<ModifyCardDialog>(true);
        Run(0.1);  // the grid lays its tiles out
        return builder;
    }
    // Reads the deck as stored, not as the builder holds it, so comparing the two shows whether an
    // edit has been saved. With no saved deck the list is empty.
    std::vector<std::string> SavedIds() {
        std::vector<std::string> ids;
        if (auto deck = scene.cards->GetListCardUseOnBattleMode())
            for (const auto& c : *deck) ids.push_back(c->ID);
        return ids;
    }
    // Keeps the order of the cards, so comparing two results checks their order as well.
    static std::vector<std::string> Ids(const std::vector<CardPtr>& cards) {
        std::vector<std::string> ids;
        for (const auto& c : cards) ids.push_back(c->ID);
        return ids;
    }
    // Looks the popup up without making it. PopupShown is the one to ask first, since this may
    // give nullptr.
    ModifyInfoCardDialog* Popup() { return tournament::FindDialog<ModifyInfoCardDialog>(); }
    bool PopupShown() { return tournament::IsDialogActive<ModifyInfoCardDialog>(); }
    // Empty when the current dialog is not a notification, so a missing toast fails a comparison
    // of texts instead of crashing.
    std::string Toast() {
        auto* toast = dynamic_cast<Tolm::NotificationDialog*>(scene.dialogs->currentDialog.Get());
        return toast && toast->messageLabel ? toast->messageLabel->GetText() : std::string();
    }
};

TEST_F(DeckBuilderScreenTest, TheShowSettlesTheDeckListsTheInventoryOnceAndStartsTheHandOnce) {
    Own(1, 8);
    // A second entry of an owned card with a higher rarity: the inventory lists only that one.
    CardPtr better = scene.cards->ListCardsUnlock.back()->Clone();
    // The copy keeps its id and differs in rarity, which gives the list two entries for one card.
    better->Rarity = 3;
    scene.cards->ListCardsUnlock.push_back(better);
    scene.data->SetScorePVP(140);
    ModifyCardDialog* builder = Open();

    EXPECT_EQ(builder->_scoreText->GetText(), "Power: 140");
    ASSERT_EQ(builder->_listCardEquipped.size(), 6u) << "no saved deck: the six best are settled and saved";
    EXPECT_EQ(SavedIds(), Ids(builder->_listCardEquipped));
    EXPECT_EQ(builder->_listCardInfoUIEquipped.size(), 6u);
    EXPECT_FALSE(scene.manager->listCardEnemiesEquip.empty()) << "the opponent is generated for the visit";
    // insert reports false for an id already in the set, which catches the doubled card if both
    // entries were listed.
    std::set<std::string> seen;
    for (const auto& card : builder->_listCardInventory) {
        EXPECT_TRUE(seen.insert(card->ID).second) << "id " << card->ID << " twice";
        // A card is either in the deck or in the inventory, so the two lists share no id.
        for (const auto& equipped : builder->_listCardEquipped) EXPECT_NE(card->ID, equipped->ID);
    }
    // Strongest first, by final attack plus final health; equal cards may stand in either order.
    for (size_t i = 1; i < builder->_listCardInventory.size(); ++i)
        EXPECT_GE(builder->_listCardInventory[i - 1]->GetAtkFinal() + builder->_listCardInventory[i - 1]->GetHpFinal(),
                  builder->_listCardInventory[i]->GetAtkFinal() + builder->_listCardInventory[i]->GetHpFinal());
    // Each waiting screen shown has been hidden again by the time the show is done.
    EXPECT_EQ(shell.waitingShown, shell.waitingHidden);
    EXPECT_EQ(ads.banners.back(), "modify_card_dialog");
    EXPECT_EQ(shell.tutorials, 1);
    EXPECT_EQ(scene.data->ShowTutModifyCard(), 1);

    // The second visit finds the stored tutorial flag set, so the count of hands stays at 1.
    builder->Hide();
    Open();
    EXPECT_EQ(shell.tutorials, 1) << "the hand is for the first visit only";
}

TEST_F(DeckBuilderScreenTest, TilesTakeTheReferenceSizesScaledAndATallScreenGrowsTheGridCell) {
    // 1080-wide reference sizes on this 540-wide canvas: half of each.
    Own(0, 8);
    SaveDeck(2);
    ModifyCardDialog* builder = Open();
    auto sizeOf = [](const platform::Component& c) { return c.gameObject().GetComponent<platform::ui::RectTransform>()->Size(); };
    // The reference size is 185 x 275, so half of it is 92.5 x 137.5.
    EXPECT_EQ(sizeOf(*builder->_listCardInfoUIEquipped[0]), platform::Vector2(92.5f, 137.5f));
    EXPECT_EQ(sizeOf(*builder->_listCardInfoUIInventory[0]), platform::Vector2(92.5f, 137.5f)) << "1080 x 1920 is not tall";

    // The larger cell comes with tall screens: 2160 / 1080 = 2.0 gets it, 2100 / 1080 = 1.94 does
    // not. The last case has half the pixels of 1080 x 1920 but the same shape, and gets the same
    // cell.
    struct Case {
        int width, height;
        platform::Vector2 cell;
    } cases[] = {{1080, 2160, {95, 145}}, {1080, 2100, {92.5f, 137.5f}}, {1080, 3239, {95, 145}}, {540, 960, {92.5f, 137.5f}}};
    for (const Case& c : cases) {
        // The size has to be set before the dialog wakes, because the cell is chosen then.
        platform::Screen::SetSize(c.width, c.height);
        // Made straight from the template instead of through the dialog manager, so each case has
        // a dialog that wakes for the first time.
        auto* made = scene.engine.Templates().Instantiate<ModifyCardDialog>("Dialog/ModifyCardDialog");
        ASSERT_NE(made, nullptr);
        made->gameObject().SetActive(true);  // the dialog wakes
        EXPECT_EQ(made->_boardCardsInventory->gameObject().GetComponent<platform::ui::GridLayoutGroup>()->cellSize, c.cell)
            << c.width << " x " << c.height;
        platform::Destroy(&made->gameObject());
    }
    // The screen size is global, so it is put back for the tests that follow.
    platform::Screen::SetSize(1080, 1920);
}

TEST_F(DeckBuilderScreenTest, EquipSwapAndUnequipThroughTheTilesAndThePopup) {
    // Six cards owned and two of them saved as the deck leave four in the inventory.
    Own(0, 6);
    SaveDeck(2);
    ModifyCardDialog* builder = Open();
    ASSERT_EQ(builder->_listCardEquipped.size(), 2u);
    ASSERT_EQ(builder->_listCardInventory.size(), 4u);

    // An empty slot with nothing chosen does nothing.
    ui.Tap(builder->_listCardBase[4]->gameObject());
    EXPECT_FALSE(PopupShown());

    // Equip into slot 4: the inventory tile opens the popup with Equip, Equip lights the targets,
    // the slot takes the card; the deck lists it third (the order of equipping).
    ItemCardInforUI* chosen = builder->_listCardInfoUIInventory[1].Get();
    // The id is kept apart because the tile and card lists change with the taps below.
    const std::string chosenId = chosen->CardData()->ID;
    ui.Tap(chosen->gameObject());
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(Popup()->_btnEquip->gameObject().ActiveSelf());
    EXPECT_FALSE(Popup()->_btnUnEquip->gameObject().ActiveSelf());
    ui.Tap(Popup()->_btnEquip->gameObject());
    EXPECT_FALSE(PopupShown());
    // -1 stands for no card chosen. After Equip the choice is held until a slot or a deck tile is
    // tapped.
    EXPECT_NE(builder->selectedInventoryID, -1);
    ASSERT_NE(builder->_listCardInfoUIEquipped[0]->VfxSelect(), nullptr);
    EXPECT_TRUE(builder->_listCardInfoUIEquipped[0]->VfxSelect()->ActiveSelf());
    ui.Tap(builder->_listCardBase[4]->gameObject());
    EXPECT_EQ(builder->selectedInventoryID, -1);
    ASSERT_EQ(builder->_listCardEquipped.size(), 3u);
    // Place in the deck list and place on the board are two different things: this card is third
    // in the list, index 2, but its tile stands on slot 4.
    EXPECT_EQ(builder->_listCardEquipped[2]->ID, chosenId);
    EXPECT_EQ(builder->GetActiveSiblingIndex(*chosen), 4) << "the tile stands on the tapped slot";
    EXPECT_FALSE(builder->_listCardBase[4]->gameObject().ActiveSelf());
    EXPECT_EQ(Count("pvp_modify_screen_click card_equiped_common_" + chosenId), 1);

    // Swap: choose an inventory card, tap the first deck tile: they trade places.
    ItemCardInforUI* next = builder->_listCardInfoUIInventory[0].Get();
    // Both ids are read before the swap, since afterwards index 0 holds the other card.
    const std::string nextId = next->CardData()->ID, replacedId = builder->_listCardEquipped[0]->ID;
    ui.Tap(next->gameObject());
    ui.Tap(Popup()->_btnEquip->gameObject());
    ui.Tap(builder->_listCardInfoUIEquipped[0]->gameObject());
    // The newcomer takes over the same index, so the deck keeps its length and the order of its
    // other cards.
    EXPECT_EQ(builder->_listCardEquipped[0]->ID, nextId);
    EXPECT_EQ(builder->_listCardInventory.back()->ID, replacedId);
    EXPECT_EQ(builder->_listCardInfoUIInventory.back()->CardData()->ID, replacedId) << "shown at the end of the grid";

    // Unequip: a deck tile opens the popup with Unequip; the tile goes to the end of the grid and
    // its slot's placeholder shows again.
    ItemCardInforUI* leaving = builder->_listCardInfoUIEquipped[1].Get();
    const std::string leavingId = leaving->CardData()->ID;
    // The slot is read while the tile still stands on it; once unequipped, the tile is part of the
    // grid.
    const int slot = builder->GetActiveSiblingIndex(*leaving);
    ui.Tap(leaving->gameObject());
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(Popup()->_btnUnEquip->gameObject().ActiveSelf());
    EXPECT_FALSE(Popup()->_btnEquip->gameObject().ActiveSelf());
    ui.Tap(Popup()->_btnUnEquip->gameObject());
    EXPECT_EQ(builder->_listCardEquipped.size(), 2u);
    EXPECT_EQ(builder->_listCardInventory.back()->ID, leavingId);
    EXPECT_TRUE(builder->_listCardBase[static_cast<size_t>(slot)]->gameObject().ActiveSelf());
    // Cards and tiles are kept in pairs of lists. Each move has to change both, or a later tap
    // would work on the wrong card.
    EXPECT_EQ(builder->_listCardInfoUIInventory.size(), builder->_listCardInventory.size());
    EXPECT_EQ(builder->_listCardInfoUIEquipped.size(), builder->_listCardEquipped.size());

    // Single moves live in memory until close, which saves them and leaves for the hub.
    EXPECT_EQ(SavedIds().size(), 2u);
    // One card in, one swapped and one out leaves two cards, as many as were saved. The count
    // cannot show that closing saves the deck, so the ids are compared.
    const std::vector<std::string> edited = Ids(builder->_listCardEquipped);
    ui.Tap(builder->_closeButton->gameObject());
    EXPECT_EQ(SavedIds(), edited);
    EXPECT_EQ(shell.hub, 1);
    EXPECT_EQ(shell.giftBox, 1);
    EXPECT_FALSE(builder->gameObject().ActiveSelf());
}

TEST_F(DeckBuilderScreenTest, AutoFillEquipsTheStrongestAndTheHandRunsIt) {
    // Seven cards for six places: the five of rarity 2 and the stronger of the two commons go in,
    // and one common stays in the inventory.
    Own(0, 2);
    Own(2, 5);
    SaveDeck(1);
    ModifyCardDialog* builder = Open();
    ASSERT_EQ(shell.tutorials, 1);
    // Calls what the hand was given to run on a tap, so the fill is done without touching the
    // button.
    shell.tutorialTap();  // the first-visit hand's tap
    EXPECT_EQ(builder->_listCardEquipped.size(), 6u);
    EXPECT_EQ(std::count_if(builder->_listCardEquipped.begin(), builder->_listCardEquipped.end(),
                            [](const CardPtr& c) { return c->Rarity == 2; }),
              5) << "the five uniques and the stronger common";
    // Auto fill saves at once, unlike single moves, which wait for the close.
    EXPECT_EQ(SavedIds(), Ids(builder->_listCardEquipped));
    EXPECT_EQ(builder->_listCardInventory.size(), 1u);
    // The button must be usable again after a fill; the tap below depends on it.
    EXPECT_TRUE(builder->_autoFillButton->IsInteractable());

    scene.cards->ListCardsUnlock.resize(2);  // a collection smaller than a deck
    ui.Tap(builder->_autoFillButton->gameObject());
    EXPECT_EQ(builder->_listCardEquipped.size(), 2u);
    // Two cards take slots 0 and 1, so slots 2 to 5 must go back from tiles to placeholders.
    for (size_t slot = 2; slot < 6; ++slot)
        EXPECT_TRUE(builder->_listCardBase[slot]->gameObject().ActiveSelf()) << "slot " << slot << " shows its placeholder";
}

TEST_F(DeckBuilderScreenTest, TheFightNeedsInternetAndThreeCards) {
    Own(0, 6);
    SaveDeck(2);
    ModifyCardDialog* builder = Open();
    // Two cards are one short of the three a fight needs: the toast comes up, and the builder
    // stays open.
    ui.Tap(builder->_findOpponentButton->gameObject());
    EXPECT_EQ(Toast(), ModifyCardDialog::kNeedCardsToast);
    EXPECT_TRUE(builder->gameObject().ActiveSelf());
    EXPECT_EQ(tournament::FindDialog<FindOpponentsPVPDialog>(), nullptr);

    // Chooses the card by its number directly, without the popup, so the tap on an empty slot then
    // equips it. The ids are numbers kept as text.
    builder->OnInventorySlotClicked(std::stoi(builder->_listCardInventory[0]->ID));
    ui.Tap(builder->_listCardBase[2]->gameObject());
    ASSERT_EQ(builder->_listCardEquipped.size(), 3u);
    // The deck is large enough now, so the missing connection is the one thing that stops the
    // fight.
    shell.connected = false;
    ui.Tap(builder->_findOpponentButton->gameObject());
    EXPECT_EQ(shell.noInternet, 1);
    EXPECT_TRUE(builder->gameObject().ActiveSelf());

    shell.connected = true;
    ui.Tap(builder->_findOpponentButton->gameObject());
    EXPECT_FALSE(builder->gameObject().ActiveSelf());
    EXPECT_TRUE(tournament::IsDialogActive<FindOpponentsPVPDialog>());
    // Starting the fight saves the edited deck, just as closing does.
    EXPECT_EQ(SavedIds(), Ids(builder->_listCardEquipped));
    EXPECT_EQ(Ids(scene.manager->listCardUserEquipped), Ids(builder->_listCardEquipped))
        << "the deck changed since the visit: the opponent is made for the deck that plays";
    // The opponent gets as many cards as the deck that plays, here 3, and not the 2 of the deck
    // saved at the start.
    EXPECT_EQ(scene.manager->listCardEnemiesEquip.size(), 3u);
    EXPECT_EQ(Count("pvp_fight_screen_click fight"), 1);
}

TEST_F(DeckBuilderScreenTest, ATileTapOnlyLooksScreensUp) {
    Own(0, 3);
    // A tile outside the deck builder (the album's kind): no deck builder exists and none is made.
    auto* tile = scene.engine.Templates().Instantiate<ItemCardInforUI>(ModifyCardDialog::kTileAddress,
                                                                       &scene.dialogs->transform());
    tile->SetInfo(scene.cards->ListCardsUnlock[0], false, false);
    Run(0.05);
    // Tells the faked collection that the album exists and is on screen, which makes the tap open
    // the popup in collection mode.
    collection.albumExists = collection.albumActive = true;
    ui.Tap(tile->gameObject());
    EXPECT_EQ(tournament::FindDialog<ModifyCardDialog>(), nullptr) << "the tap made the deck builder";
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(Popup()->_btnEquip->gameObject().ActiveSelf()) << "collection mode";
    EXPECT_FALSE(Popup()->_btnUnEquip->gameObject().ActiveSelf());
    EXPECT_EQ(Count("collection_screen_click card_common_" + scene.cards->ListCardsUnlock[0]->ID), 1);

    ui.Tap(Popup()->_btnClose->gameObject());
    EXPECT_FALSE(PopupShown());
    // Resets all the flags first, so the recruit screen is the one thing set for the second tap.
    collection = {};
    collection.recruitActive = true;
    ui.Tap(tile->gameObject());
    EXPECT_FALSE(Popup()->_btnEquip->gameObject().ActiveSelf()) << "the recruit screen shows no Equip";
    EXPECT_EQ(tournament::FindDialog<ModifyCardDialog>(), nullptr);
}

// The shell's UI camera, for the popup's projection switch.
class UiCamera final : public ICardCamera {
public:
    void SetCameraToMain() override {}
    void TweenCameraToMain() override {}
    void SetCameraLocalPositionOrigin(platform::Vector3, platform::Vector3) override {}
    platform::Transform* PointSpawnCardPack() override { return nullptr; }
    platform::Camera* CamUI() override { return camera; }
    platform::Camera* camera = nullptr;
};

TEST_F(DeckBuilderScreenTest, ThePopupDrawsInPerspectiveWhileUpAndShowsTheEffectOfTheCardsRarity) {
    Own(0, 6);
    SaveDeck(2);
    // The service keeps a plain pointer to this local object, so the pointer has to be cleared
    // before the test returns, as the last line does.
    UiCamera rig;
    rig.camera = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
    // Starts in the flat projection, so the change to perspective and back can be seen.
    rig.camera->orthographic = true;
    CardScreenServices::Instance()->camera = &rig;
    ModifyCardDialog* builder = Open();

    // Highest first and then 0, so the second pass also shows that the effect of the first has
    // been switched off.
    for (int rarity : {3, 0}) {
        ItemCardInforUI* tile = builder->_listCardInfoUIInventory[0].Get();
        // The rarity is changed before the tap, since the popup picks its effect when it opens.
        tile->CardData()->Rarity = rarity;
        ui.Tap(tile->gameObject());
        ASSERT_TRUE(PopupShown());
        EXPECT_FALSE(rig.camera->orthographic) << "perspective while the popup is up";
        // The effect goes by the final rarity the card reports, which need not be the number just
        // set.
        const int shown = tile->CardData()->GetRarityFinal();
        ASSERT_EQ(Popup()->_vfxShowUpInCollection.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Popup()->_vfxShowUpInCollection[static_cast<size_t>(i)]->ActiveSelf(), i == shown) << "effect " << i;
        ui.Tap(Popup()->_btnClose->gameObject());
        EXPECT_TRUE(rig.camera->orthographic) << "every button switches back";
    }
    // Equip and Unequip switch back too.
    ui.Tap(builder->_listCardInfoUIInventory[0]->gameObject());
    ui.Tap(Popup()->_btnEquip->gameObject());
    EXPECT_TRUE(rig.camera->orthographic);
    // Equip left a card chosen, and a tap on a deck tile would now swap the two. Dropping the
    // choice makes the next tap open the popup with Unequip instead.
    builder->ResetSwapCard();
    ui.Tap(builder->_listCardInfoUIEquipped[0]->gameObject());
    ASSERT_TRUE(Popup()->_btnUnEquip->gameObject().ActiveSelf());
    EXPECT_FALSE(rig.camera->orthographic);
    ui.Tap(Popup()->_btnUnEquip->gameObject());
    EXPECT_TRUE(rig.camera->orthographic);
    CardScreenServices::Instance()->camera = nullptr;
}

}  // namespace
