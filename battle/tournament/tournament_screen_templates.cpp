/*
 * Builds the object trees of the tournament screens in code and registers the builder functions
 * under the paths they are made from. Each dialog builder here creates a root, adds the screen's
 * component, places the widgets at computed coordinates on the canvas and stores the ones the
 * behaviour needs in the component's fields. It then returns the root inactive. The fields are the
 * only link between layout and behaviour, so the order in which slots and rarity effects are
 * appended to their lists matters.
 */
#include "battle/tournament/tournament_screen_templates.h"

#include <string>

#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/internal/tour_widgets.h"
#include "battle/tournament/item_card_infor_ui.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/tournament/modify_info_card_dialog.h"
#include "battle/tournament/new_tournament_dialog.h"
#include "battle/leaderboard/reward_point_dialog.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace {

using namespace Tolm::Ui;
using namespace tour_ui;

// Kept on both sides of the full-width rows, which leaves 540 - 2 * 24 = 492 for content.
constexpr float kMargin = 24;
// The deck builder's tiles are sized for a 1080-wide reference screen; this canvas is kWidth wide,
// so every size is scaled by kWidth / 1080: a deck tile is 185 x 275 there, an inventory cell the
// same, and on a tall screen (height / width >= 2 by the integer quotient) the cell grows to
// 190 x 290.
constexpr float kReferenceScale = kWidth / 1080.0f;
// With kWidth at 540 the scale is 0.5, so a deck tile is 92.5 x 137.5 on this canvas.
constexpr Vector2 kDeckTile{185 * kReferenceScale, 275 * kReferenceScale};
constexpr Vector2 kGridTile = kDeckTile;
// 95 x 145 on this canvas.
constexpr Vector2 kTallScreenGridTile{190 * kReferenceScale, 290 * kReferenceScale};

// The frame is what a caller positions; the image is what a dialog keeps to change the picture.
struct AvatarView {
    RectTransform* frame = nullptr;
    platform::ui::Image* image = nullptr;
};
// An avatar picture of `size` in a frame.
AvatarView Avatar(platform::Transform* parent, float size, const std::string& name) {
    StyleBoxGraphic* frame = Box(parent, "icon_frame", {}, name + "Frame");
    RectOf(frame)->SetSizeDelta({size, size});
    // The frame is decoration, so it must not catch taps.
    frame->raycastTarget = false;
    // The picture is 12 smaller than its frame: a size of 140 gives a picture of 128.
    return {RectOf(frame), Icon(RectOf(frame), "Avartar/1", size - 12, name)};
}

}  // namespace

// The tile and highlight addresses come from the constants that also fill ModifyCardDialog's
// prefab fields by default, so both sides stay in step. The dialog paths are "Dialog/" plus the
// class name; a path that differs from the one asked for would not be found.
void TournamentScreenTemplates::Register(platform::Templates& templates) {
    templates.Register(ModifyCardDialog::kTileAddress, &BuildItemCardInforUI);
    templates.Register(ModifyCardDialog::kHighlightAddress, &BuildSelectHighlight);
    templates.Register(RewardPointDialog::kItemAddress, &BuildRewardPointItem);
    templates.Register("Dialog/ModifyCardDialog", &BuildModifyCardDialog);
    templates.Register("Dialog/ModifyInfoCardDialog", &BuildModifyInfoCardDialog);
    templates.Register("Dialog/FindOpponentsPVPDialog", &BuildFindOpponentsPVPDialog);
    templates.Register("Dialog/NewTournamentDialog", &BuildNewTournamentDialog);
    templates.Register("Dialog/RankPanel", &BuildRankPanel);
    templates.Register("Dialog/LeaderBoardPVPDialog", &BuildLeaderBoardPVPDialog);
}

platform::GameObject* TournamentScreenTemplates::BuildItemCardInforUI() {
    CardView* view = MakeCard(nullptr, CardViewData{}, "ItemCardInforUI");
    RectTransform* root = RectOf(view);
    // The tile behaviour and the button sit on the card view's own object, so the whole card is
    // the tap target.
    auto* tile = root->gameObject().AddComponent<ItemCardInforUI>();
    tile->_cardView = view;
    tile->_buttonClick = root->gameObject().AddComponent<platform::ui::Button>();
    return &root->gameObject();
}

platform::GameObject* TournamentScreenTemplates::BuildSelectHighlight() {
    // Over the whole tile (it sits at the tile's centre); its badge on the top edge says a tap there
    // takes the chosen card.
    RectTransform* root = Rect(nullptr, "SelectHighlight", {0, 0});
    // Filling the parent lets one highlight fit tiles of different sizes.
    Stretch(root);
    BadgeView badge = MakeBadge(root, "Tap here", "gold", "Badge");
    // Anchored along the top edge with a centred pivot, the badge straddles that edge, 15 above
    // and 15 below. The width of -16 is relative to the parent: on a 92.5 wide tile the badge is
    // 76.5 wide.
    badge.rect->SetAnchors({0, 1}, {1, 1});
    badge.rect->SetPivot({0.5f, 0.5f});
    badge.rect->SetAnchoredPosition({0, 0});
    badge.rect->SetSizeDelta({-16, 30});
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

// From top to bottom on the 960 high canvas: the captions at 84, the deck panel from 124 to 471,
// the collection caption at 481, the inventory from 521 to 860 and the two buttons from 872 to
// 936. The lower positions are derived from the deck tile's height, so a taller tile shrinks the
// inventory and leaves the buttons in place.
platform::GameObject* TournamentScreenTemplates::BuildModifyCardDialog() {
    RectTransform* root = ScreenRoot(nullptr, "ModifyCardDialog");
    auto* dialog = root->gameObject().AddComponent<ModifyCardDialog>();
    Background(root);
    HeaderBar header = MakeHeader(root, "Tournament");
    dialog->_scoreText = Label(root, "Power: 0", "gold", TextAnchor::MiddleRight, "Score");
    // Ends at 540 - 24 = 516, the same right edge as the close button.
    PlaceAt(RectOf(dialog->_scoreText.Get()), {kWidth - kMargin - 200, 84}, {200, 36});
    (void)header;
    ButtonView close = MakeButton(root, "X", "danger", "Close");
    PlaceAt(close.rect, {kWidth - kMargin - 56, 10}, {56, 56});
    dialog->_closeButton = close.button;

    Text* deckCaption = Label(root, "Your deck", "heading", TextAnchor::MiddleLeft, "DeckCaption");
    PlaceAt(RectOf(deckCaption), {kMargin, 84}, {240, 36});

    // The deck: markers, placeholders and deck tiles share one frame, so a tile's place names its slot.
    const float deckWidth = kWidth - 2 * kMargin, gapX = (deckWidth - 24 - 3 * kDeckTile.x) / 2, gapY = 24;
    StyleBoxGraphic* deck = Panel(root, "dark", "Deck");
    // Two rows and three gaps, above, between and below: 2 * 137.5 + 3 * 24 = 347.
    PlaceAt(RectOf(deck), {kMargin, 124}, {deckWidth, 2 * kDeckTile.y + 3 * gapY});
    // Each layer covers the whole panel, so equal coordinates in different layers mean the same
    // place. The creation order puts deck tiles over the placeholders.
    auto layer = [&](const char* name) {
        RectTransform* r = Rect(RectOf(deck), name, {0, 0});
        Stretch(r);
        return r;
    };
    RectTransform* markers = layer("Slots");
    RectTransform* placeholders = layer("Placeholders");
    RectTransform* equipped = layer("Equipped");
    dialog->_boardCardsEquipped = equipped;
    // Replaces the field's default of 185 x 275, which is meant for the 1080 wide reference, with
    // the scaled size.
    dialog->equippedTileSize = kDeckTile;
    for (int i = 0; i < 6; ++i) {
        // i % 3 is the column and i / 3 the row. The column gap is (492 - 24 - 277.5) / 2 = 95.25,
        // so slot 4 (column 1, row 1) lies at x = 12 + 187.75 = 199.75 and y = 24 + 161.5 = 185.5.
        // The last column ends at 480, 12 short of the panel's edge like the first.
        const Vector2 at{12 + static_cast<float>(i % 3) * (kDeckTile.x + gapX), gapY + static_cast<float>(i / 3) * (kDeckTile.y + gapY)};
        RectTransform* marker = Rect(markers, "Slot" + std::to_string(i), {0, 0});
        PlaceAt(marker, at, kDeckTile);
        // Marker and placeholder are appended in the same pass and share one position, so an index
        // names the same slot in both lists. The dialog finds a tile's slot by comparing its place
        // with the markers; moving one without the other would break that.
        dialog->_listPosBaseCard.emplace_back(marker);
        StyleBoxGraphic* slot = Box(placeholders, "icon_frame", {}, "Placeholder" + std::to_string(i));
        PlaceAt(RectOf(slot), at, kDeckTile);
        Text* plus = Label(RectOf(slot), "+", "huge", TextAnchor::MiddleCenter, "Plus");
        PlaceAt(RectOf(plus), {0, 40}, {kDeckTile.x, 70});
        Text* empty = Label(RectOf(slot), "Empty slot", "caption", TextAnchor::MiddleCenter, "Empty");
        PlaceAt(RectOf(empty), {0, 116}, {kDeckTile.x, 28});
        FitOnOneLine(empty);
        // An empty slot carries the same component as a card tile, so it can be tapped and lit
        // like one. Its _cardView stays unset, so code that handles placeholders must not count on
        // a card view.
        auto* tile = slot->gameObject().AddComponent<ItemCardInforUI>();
        tile->_buttonClick = slot->gameObject().AddComponent<platform::ui::Button>();
        dialog->_listCardBase.emplace_back(tile);
    }

    // The inventory: a grid of four columns in a vertical scroll view.
    const float gridTop = 124 + 2 * kDeckTile.y + 3 * gapY + 10;
    Text* collectionCaption = Label(root, "Collection", "heading", TextAnchor::MiddleLeft, "CollectionCaption");
    PlaceAt(RectOf(collectionCaption), {kMargin, gridTop}, {240, 36});
    Text* hint = Label(root, "Tap a card for details", "caption", TextAnchor::MiddleRight, "Hint");
    PlaceAt(RectOf(hint), {kWidth - kMargin - 260, gridTop}, {260, 36});
    StyleBoxGraphic* view = Panel(root, "dark", "Inventory");
    const float viewTop = gridTop + 40, viewBottom = kHeight - 24 - 64 - 12;
    // The view takes the room left between the caption and the buttons, with 12 spare below: 860 -
    // 521 = 339, a little over two rows of cards.
    PlaceAt(RectOf(view), {kMargin, viewTop}, {deckWidth, viewBottom - viewTop});
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = Rect(RectOf(view), "Content", {0, 0});
    // Pinned to the top edge with the pivot at its top, the content grows downwards as rows are
    // added and the first row stays at the top.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject().AddComponent<platform::ui::GridLayoutGroup>();
    grid->cellSize = kGridTile;
    // The grid itself starts with the normal cell; the taller one is only handed to the dialog, in
    // this canvas's scale.
    dialog->tallScreenCellSize = kTallScreenGridTile;
    grid->spacing = {16, 12};
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->constraint = platform::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four cells need 4 * 92.5 + 3 * 16 + 2 * 12 = 442, or 452 with the taller screen's cells, and
    // fit in the 492 wide panel. A fifth column would need 550.5.
    grid->constraintCount = 4;
    grid->padding.left = grid->padding.right = grid->padding.top = grid->padding.bottom = 12;
    auto* fitter = content->gameObject().AddComponent<platform::ui::ContentSizeFitter>();
    // The height follows the grid's preferred height, so the scroll range grows and shrinks with
    // the number of cards.
    fitter->verticalFit = platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    dialog->_boardCardsInventory = content;

    ButtonView autoFill = MakeButton(root, "Auto fill", "secondary", "AutoFill");
    PlaceAt(autoFill.rect, {kMargin, kHeight - 24 - 64}, {(deckWidth - 12) / 2, 64});
    ButtonView fight = MakeButton(root, "Fight", "primary", "Fight");
    // Both buttons are (492 - 12) / 2 = 240 wide; this one starts at 24 + 252 = 276 and ends at
    // 516, on the right margin.
    PlaceAt(fight.rect, {kMargin + (deckWidth + 12) / 2, kHeight - 24 - 64}, {(deckWidth - 12) / 2, 64});
    dialog->_autoFillButton = autoFill.button;
    dialog->_findOpponentButton = fight.button;
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::GameObject* TournamentScreenTemplates::BuildModifyInfoCardDialog() {
    const Vector2 size{468, 800};
    PopupFrame frame = MakePopup(nullptr, "ModifyInfoCardDialog", size, "Card");
    auto* popup = frame.host->gameObject().AddComponent<ModifyInfoCardDialog>();
    const Vector2 cardSize{260, 374};
    // Centred across the window: (468 - 260) / 2 = 104.
    const Vector2 cardAt{(size.x - cardSize.x) / 2, 96};
    // The appearance effect of each rarity: a halo in the rarity's frame behind the card.
    for (int rarity = 0; rarity < 6; ++rarity) {
        // SetInfo compares the list index with the card's final rarity, so the halos must be
        // appended in rarity order, from 0. They are made before the card view to lie behind it.
        StyleBoxGraphic* halo = Box(frame.window, "card_frame", "rarity_" + std::to_string(rarity), "ShowUp" + std::to_string(rarity));
        // 12 larger than the card on each side, 284 x 398 at (92, 84), which leaves a visible rim.
        PlaceAt(RectOf(halo), {cardAt.x - 12, cardAt.y - 12}, {cardSize.x + 24, cardSize.y + 24});
        halo->raycastTarget = false;
        halo->SetColor(platform::Color(1, 1, 1, 0.6f));
        halo->gameObject().SetActive(false);
        popup->_vfxShowUpInCollection.emplace_back(&halo->gameObject());
    }
    CardView* card = MakeCard(frame.window, CardViewData{}, "CardView");
    PlaceAt(RectOf(card), cardAt, cardSize);
    popup->_itemCardInforCollection = card;
    popup->_nameText = Label(frame.window, "", "heading", TextAnchor::MiddleCenter, "Name");
    PlaceAt(RectOf(popup->_nameText.Get()), {24, 484}, {size.x - 48, 40});
    popup->_classText = Label(frame.window, "", "caption", TextAnchor::MiddleCenter, "Class");
    PlaceAt(RectOf(popup->_classText.Get()), {24, 524}, {size.x - 48, 28});
    popup->_descriptionText = Label(frame.window, "", "body", TextAnchor::UpperCenter, "Description");
    PlaceAt(RectOf(popup->_descriptionText.Get()), {32, 560}, {size.x - 64, 120});
    // Without wrapping, a long description would run out of its 404 wide box.
    popup->_descriptionText->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
    // Two buttons, a gap of 16 and side margins of 24 fill the width: (468 - 48 - 16) / 2 = 202.
    // The row starts at y = 712, below the description's end at 680.
    const float buttonWidth = (size.x - 48 - 16) / 2, buttonY = size.y - 24 - 64;
    ButtonView close = MakeButton(frame.window, "Close", "secondary", "CloseButton");
    PlaceAt(close.rect, {24, buttonY}, {buttonWidth, 64});
    ButtonView equip = MakeButton(frame.window, "Equip", "primary", "Equip");
    PlaceAt(equip.rect, {24 + buttonWidth + 16, buttonY}, {buttonWidth, 64});
    ButtonView unequip = MakeButton(frame.window, "Unequip", "danger", "Unequip");
    // The same place as Equip: SetInfo shows at most one of the two, so they never appear
    // together.
    PlaceAt(unequip.rect, {24 + buttonWidth + 16, buttonY}, {buttonWidth, 64});
    popup->_btnClose = close.button;
    popup->_btnEquip = equip.button;
    popup->_btnUnEquip = unequip.button;
    // The corner X closes too.
    platform::Ref<ModifyInfoCardDialog> self(popup);
    // _btnClose holds the bottom button and is the only close button Awake wires, so the corner
    // one gets its listener here.
    frame.close.button->onClick.AddListener([self] {
        if (self) self->Close();
    });
    frame.host->gameObject().SetActive(false);
    return &frame.host->gameObject();
}

platform::GameObject* TournamentScreenTemplates::BuildFindOpponentsPVPDialog() {
    RectTransform* root = ScreenRoot(nullptr, "FindOpponentsPVPDialog");
    auto* dialog = root->gameObject().AddComponent<FindOpponentsPVPDialog>();
    Background(root);
    HeaderBar header = MakeHeader(root, "Match found");
    (void)header;

    // Each side: a panel sliding in sideways, its anchored x the slide (0 when in place).
    auto side = [&](const char* name, float top, const char* caption, platform::Ref<platform::ui::Image>& avatar,
                    platform::Ref<Text>& nameLabel, platform::Ref<Text>& powerLabel, std::string_view variation) {
        // The holder keeps the panel's resting place on the screen. The panel inside fills it, so
        // sliding only changes the panel's own x and 0 is the resting position whatever the
        // margins are.
        RectTransform* holder = Rect(root, std::string(name) + "Holder", {0, 0});
        PlaceAt(holder, {kMargin, top}, {kWidth - 2 * kMargin, 190});
        StyleBoxGraphic* panel = Panel(holder, variation, name);
        RectTransform* rect = RectOf(panel);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        Text* tag = Label(rect, caption, "caption", TextAnchor::MiddleLeft, "Tag");
        PlaceAt(RectOf(tag), {190, 28}, {260, 28});
        AvatarView face = Avatar(rect, 140, "Avatar");
        // Centred in the 190 high panel: (190 - 140) / 2 = 25. The frame ends at x = 164, which
        // leaves 26 before the texts at 190.
        PlaceAt(face.frame, {24, 25});
        avatar = face.image;
        nameLabel = Label(rect, "", "title", TextAnchor::MiddleLeft, "Name");
        PlaceAt(RectOf(nameLabel.Get()), {190, 60}, {280, 56});
        powerLabel = Label(rect, "0", "gold", TextAnchor::MiddleLeft, "Power");
        PlaceAt(RectOf(powerLabel.Get()), {190, 120}, {280, 36});
        // Returns the sliding panel, not its holder; the dialog moves this one.
        return rect;
    };
    // The opponent's panel covers 150 to 340, the middle band 370 to 460 and the player's panel
    // 490 to 680, so the gaps are 30 each. The avatar, name and power fields are passed by
    // reference and filled by the lambda.
    dialog->_opponent = side("Opponent", 150, "Opponent", dialog->_avatarOpponent, dialog->_nameOpponent,
                             dialog->_powerOpponent, "");
    Text* versus = Label(root, "VS", "huge", TextAnchor::MiddleCenter, "Versus");
    PlaceAt(RectOf(versus), {0, 370}, {kWidth, 90});
    BadgeView flash = MakeBadge(root, "FIGHT!", "accent", "FaceOff");
    // Lies over the "VS" label in the same band, centred at x = 140, and stays hidden until the
    // dialog activates it.
    PlaceAt(flash.rect, {(kWidth - 260) / 2, 370}, {260, 90});
    ApplyTextStyle(flash.label, "title");
    dialog->_vfxFight = &flash.rect->gameObject();
    flash.rect->gameObject().SetActive(false);
    dialog->_user = side("Player", 490, "You", dialog->_avatarUser, dialog->_nameUser, dialog->_powerUser, "light");
    Text* soon = Label(root, "The battle starts in a moment", "body_muted", TextAnchor::MiddleCenter, "StartsSoon");
    PlaceAt(RectOf(soon), {0, 716}, {kWidth, 36});

    const float buttonWidth = (kWidth - 2 * kMargin - 12) / 2;
    ButtonView back = MakeButton(root, "Leaderboard", "ghost", "Back");
    PlaceAt(back.rect, {kMargin, kHeight - 24 - 64}, {buttonWidth, 64});
    ButtonView modify = MakeButton(root, "Edit deck", "secondary", "Modify");
    PlaceAt(modify.rect, {kMargin + buttonWidth + 12, kHeight - 24 - 64}, {buttonWidth, 64});
    dialog->_btnClose = back.button;
    dialog->_btnModify = modify.button;
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::GameObject* TournamentScreenTemplates::BuildNewTournamentDialog() {
    const Vector2 size{460, 520};
    PopupFrame frame = MakePopup(nullptr, "NewTournamentDialog", size, "New tournament!");
    auto* popup = frame.host->gameObject().AddComponent<NewTournamentDialog>();
    platform::ui::Image* trophy = Icon(frame.window, "icon_tournament", 140, "Trophy");
    PlaceAt(RectOf(trophy), {(size.x - 140) / 2, 100});
    Text* body = Label(frame.window, "A new tournament has begun. Win battles, climb the leaderboard and claim the score rewards.",
                       "body", TextAnchor::MiddleCenter, "Body");
    PlaceAt(RectOf(body), {32, 256}, {size.x - 64, 140});
    // The sentence is longer than one line of the 396 wide box, so it has to wrap.
    body->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
    ButtonView join = MakeButton(frame.window, "Join", "primary", "Join");
    // Centred with 60 on each side, from y = 424 to 496, which leaves 24 below.
    PlaceAt(join.rect, {60, size.y - 24 - 72}, {size.x - 120, 72});
    popup->_btnJoin = join.button;
    // The corner X is this popup's only close button, so it goes into _btnClose and Awake wires
    // it; no listener is needed here.
    popup->_btnClose = frame.close.button;
    frame.host->gameObject().SetActive(false);
    return &frame.host->gameObject();
}
