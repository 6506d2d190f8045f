// The card box screen: no backdrop (the pack, the cards and the room show through), a clear
// pointer catcher while the pack opening is busy, the shelf box under the HUD, the swipe hint and
// the fill-all button above the fan of revealed cards, the card-store and play buttons, and the
// bottom bar with the way home.
#include "cards/layouts/card_layouts.h"
#include "cards/layouts/layout_parts.h"
#include "platform/ui/image.h"

namespace CardLayouts {

using namespace Parts;

IngameCardBoxDialog* BuildIngameCardBoxDialog(platform::Transform* parent) {
    RectTransform* root = ScreenRoot(parent, "IngameCardBoxDialog", false);
    RectTransform* catcher = PointerCatcher(root);
    auto* box = root->gameObject().AddComponent<IngameCardBoxDialog>();
    box->_pointerCatcher = &catcher->gameObject();
    catcher->gameObject().SetActive(false);

    // The shelf box: what the room behind holds.
    StyleBoxGraphic* shelf = Panel(root, "dark", "CardShelfBox");
    RectTransform* shelfRect = RectOf(shelf);
    AnchorAt(shelfRect, {0.5f, 1}, {0, -kHudBand - 48}, {460, 80});
    Text* shelfTitle = Label(shelfRect, "My Collection", "heading", TextAnchor::MiddleCenter, "Title");
    Between(RectOf(shelfTitle), {0, 0.45f}, {1, 1});
    Text* shelfHint = Label(shelfRect, "Your new cards are on the shelves", "caption", TextAnchor::MiddleCenter, "Hint");
    Between(RectOf(shelfHint), {0, 0}, {1, 0.5f});
    box->_fillCardBox = &shelf->gameObject();

    // The swipe hint, over the front card's lower edge.
    RectTransform* hand = Rect(root, "HandTutorial", {360, 60});
    AnchorAt(hand, {0.5f, 0}, {0, 470}, {360, 60});
    StyleBoxGraphic* handPlate = Panel(hand, "overlay", "Plate");
    Stretch(RectOf(handPlate));
    handPlate->raycastTarget = false;
    platform::ui::Image* handIcon = Icon(hand, "icon_hand", 44, "Hand");
    AnchorAt(RectOf(handIcon), {0, 0.5f}, {34, 0}, {44, 44});
    handIcon->raycastTarget = false;
    Text* handText = Label(hand, "Swipe the card aside", "body", TextAnchor::MiddleLeft, "Text");
    Between(RectOf(handText), {0.2f, 0}, {1, 1});
    handText->raycastTarget = false;
    box->_handTut = &hand->gameObject();

    ButtonView fillAll = SizedButton(root, "Fill All", "success", "FillAllButton", {260, Constant("button_height")});
    AnchorAt(fillAll.rect, {0.5f, 0}, {0, 470}, {260, Constant("button_height")});
    box->_btnFillAllCard = fillAll.button;

    // The two button groups, placed by the screen at design positions (x 0.5).
    // The groups' design positions are measured from a point below the screen's foot, so the fan
    // of revealed cards fits between them and the fill-all button, also while a banner's room
    // shrinks the screens towards the top (the fan, in the world, stays where it is).
    RectTransform* buttons = Rect(root, "Buttons", {0, 0});
    AnchorAt(buttons, {0.5f, 0}, {0, -80}, {0, 0});
    RectTransform* storeGroup = Rect(buttons, "CardStoreGroup", {220, Constant("button_height")});
    AnchorAt(storeGroup, {0.5f, 0.5f}, IngameCardBoxDialog::kPlayPosition * 0.5f * platform::Vector2(-1, 1),
             {220, Constant("button_height")});
    ButtonView store = MakeButton(storeGroup, "Card Store", "secondary", "CardStoreButton");
    Stretch(store.rect);
    box->_btnBuyBack = store.button;
    box->_buttons[0] = &storeGroup->gameObject();

    RectTransform* playGroup = Rect(buttons, "PlayGroup", {220, Constant("button_height")});
    AnchorAt(playGroup, {0.5f, 0.5f}, IngameCardBoxDialog::kPlayPosition * 0.5f, {220, Constant("button_height")});
    ButtonView play = MakeButton(playGroup, "Play Game", "primary", "PlayButton");
    Stretch(play.rect);
    box->_btnSelectMiniGame = play.button;
    box->txtGame = play.label;
    box->_buttons[1] = &playGroup->gameObject();
    box->designScale = 0.5f;

    RectTransform* bar = BottomBar(root);
    ButtonView back = SizedButton(bar, "Home", "ghost", "BackButton", {160, Constant("button_height_small")});
    AnchorAt(back.rect, {0, 0.5f}, {Constant("screen_margin") + 80, 0}, {160, Constant("button_height_small")});
    box->_btnBack = back.button;
    box->_bottomControls = &bar->gameObject();

    fillAll.rect->gameObject().SetActive(false);
    hand->gameObject().SetActive(false);
    root->gameObject().SetActive(false);
    return box;
}

}  // namespace CardLayouts
