/*
 * Builds the puzzle's screen and its result dialog in code and wires the parts into the components
 * that run them. Build makes the root with screen, model and controller, then the helpers create
 * one area each and store their references in the controller. The card template has to exist
 * before the controller can take its rectangle. Nothing here reacts to play; only the starting
 * texts, sizes and positions are set.
 */
#include "minigames/tile_match/tile_match_layout.h"

#include <string>

#include "framework/ui/ui_factory.h"
#include "framework/utils/enum_utils.h"
#include "minigames/internal/screen_parts.h"
#include "minigames/tile_match/cards.h"
#include "minigames/tile_match/game_model.h"
#include "minigames/tile_match/tile_card.h"
#include "platform/game_object.h"

namespace TileMatchLayout {

using namespace MiniGameScreenParts;
using platform::Vector2;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;

namespace {

// Also the size of the first tray slot, so a change here moves the tray places as well as resizing
// the cards.
constexpr Vector2 kCardSize{76, 90};
constexpr Vector2 kMapSize{520, 470};
// Taken as the middle of each part, the heights keep the bands apart: map -165 to 305, tray -302
// to -198, boosters -443 to -327. Check all three when one changes.
constexpr float kMapY = 70;
constexpr float kTrayY = -250;
constexpr float kBoosterY = -385;
// The icon, caption and name arrays are read with the same index in MakeBoosters, so they must
// keep one order and hold at least Game::kBoosterCount entries each.
constexpr const char* kBoosterIcons[] = {"icon_booster_slot", "icon_booster_remove", "icon_booster_undo",
                                         "icon_booster_shuffle"};
constexpr const char* kBoosterCaptions[] = {"SLOT", "REMOVE", "UNDO", "SHUFFLE"};
constexpr const char* kBoosterNames[] = {"BoosterSlot", "BoosterRemove", "BoosterUndo", "BoosterShuffle"};

// Callers use the result without a null test, so pass only components whose object has a
// RectTransform.
RectTransform* RectOf(platform::Component* component) {
    return component->gameObject().GetComponent<RectTransform>();
}

// The card template: a card frame taking taps, its face picture in the middle.
Game::Card* MakeCardTemplate(RectTransform* board) {
    auto* frame = Tolm::Ui::Box(board, "card_frame", "rarity_0", "CardTemplate");
    RectTransform* rect = RectOf(frame);
    rect->SetSizeDelta(kCardSize);
    auto* button = frame->gameObject().AddComponent<platform::ui::Button>();
    button->targetGraphic = frame;
    // Card::SetInteractable tints the face with this colour while the card can't be picked.
    button->colors.disabledColor = platform::Color(platform::ui::Theme::Current().GetColor("disabled_light"));
    platform::ui::Image* face = Tolm::Ui::Icon(rect, "Cards/Class/Fire", 60, "Face");
    // The face lies over the frame and must not take the tap: the frame is the target that
    // Card::SetTapTarget switches on and off.
    face->raycastTarget = false;
    auto* card = frame->gameObject().AddComponent<Game::Card>();
    card->image = frame;
    // Awake never looks for the face picture, so without this line ChangeImage and the tint would
    // do nothing.
    card->iconImage = face;
    // Hidden because this object is only the pattern for cards, not a card in play.
    frame->gameObject().SetActive(false);
    return card;
}

void MakeHeader(RectTransform* root, TileMatchScreen* screen, Game::GameController* controller) {
    Tolm::Ui::ButtonView home = Tolm::Ui::MakeButton(root, "HOME", "ghost", "Back");
    Anchor(home.rect, {0.0f, 1.0f}, {95, -55});
    home.rect->SetSizeDelta({150, 64});
    screen->homeButton = home.button;
    Text* title = Tolm::Ui::Label(root, "TILE MATCH", "heading", TextAnchor::MiddleCenter, "Title");
    // Shifted 70 right of the middle to clear the home button: on a 540 wide canvas with centred
    // pivots the title spans 190 to 490, and the button ends at 170.
    Anchor(RectOf(title), {0.5f, 1.0f}, {70, -55});
    RectOf(title)->SetSizeDelta({300, 50});

    auto* panel = RectOf(Tolm::Ui::Panel(root, "dark", "ScorePanel"));
    Anchor(panel, {0.5f, 1.0f}, {0, -140});
    panel->SetSizeDelta({520, 84});
    Text* caption = Tolm::Ui::Label(panel, "SCORE", "caption", TextAnchor::MiddleLeft, "ScoreCaption");
    Place(RectOf(caption), {-190, 16}, {110, 30});
    controller->scoreText = Tolm::Ui::Label(panel, "0", "number", TextAnchor::MiddleLeft, "Score");
    Place(RectOf(controller->scoreText.Get()), {-190, -16}, {110, 34});
    Tolm::Ui::ProgressBarView bar = Tolm::Ui::MakeProgressBar(panel, 0.0f, "gold", "ScoreBar");
    Place(bar.rect, {60, -6}, {340, 22});
    controller->scoreFill = bar.fill;
    for (size_t i = 0; i < controller->starMarks.size(); ++i) {
        platform::ui::Image* star =
            Tolm::Ui::Icon(bar.rect, "icon_star", 30, "StarMark" + std::to_string(i + 1));
        star->raycastTarget = false;
        RectTransform* mark = RectOf(star);
        // Equal minimum and maximum anchors pin the mark to one point of the bar, so it keeps its
        // own size. The first three start at 0.25, 0.5 and 0.75, which on the 340 wide bar is 85,
        // 170 and 255 from the left end.
        mark->SetAnchorMin({0.25f * static_cast<float>(i + 1), 0.5f});
        mark->SetAnchorMax({0.25f * static_cast<float>(i + 1), 0.5f});
        mark->SetAnchoredPosition({0, 6});
        controller->starMarks[i] = mark;
    }
}

void MakeTray(RectTransform* root, Game::GameController* controller) {
    auto* panel = RectOf(Tolm::Ui::Panel(root, "dark", "Tray"));
    Place(panel, {0, kTrayY}, {530, 104});
    RectTransform* trayRoot = Tolm::Ui::Rect(panel, "TrayPlaces", {0, 0});
    controller->trayRoot = trayRoot;
    // The other places are laid out relative to this slot, so moving it moves the whole row.
    RectTransform* first = Tolm::Ui::Rect(trayRoot, "FirstSlot", kCardSize);
    controller->firstSlot = first;
    for (int i = 0; i < Game::TrayRule::kTraySlots; ++i) {
        auto* frame = Tolm::Ui::Box(first, "icon_frame", {}, "Place" + std::to_string(i + 1));
        frame->raycastTarget = false;
        RectTransform* rect = RectOf(frame);
        // Frames are 70 wide at a step of 73, which leaves a gap of 3; a card of full size covers
        // its frame by 3 on each side.
        rect->SetSizeDelta({kCardSize.x - 6, kCardSize.y - 6});
        // The same step as TileMatchGeometry::SlotPosition, slot width minus 3, so that cards land
        // on the frames: index 2 lies at 146 in both. Change the two together.
        rect->SetAnchoredPosition({static_cast<float>(i) * (kCardSize.x - 3), 0});
        controller->slotFrames.emplace_back(&frame->gameObject());
    }
}

void MakeBoosters(RectTransform* root, Game::GameController* controller) {
    for (size_t b = 0; b < Game::kBoosterCount; ++b) {
        Tolm::Ui::ButtonView view = Tolm::Ui::MakeButton(root, "", "secondary", kBoosterNames[b]);
        // The four centres are -192, -64, 64 and 192; at 116 wide the buttons leave gaps of 12 and
        // end at 250 on either side, inside the 540 canvas.
        Place(view.rect, {(static_cast<float>(b) - 1.5f) * 128, kBoosterY}, {116, 116});
        platform::ui::Image* icon = Tolm::Ui::Icon(view.rect, kBoosterIcons[b], 56, "Icon");
        icon->raycastTarget = false;
        RectOf(icon)->SetAnchoredPosition({0, 14});
        // The button is made without a caption and the text set here, because the label gets a
        // smaller style and sits below the icon.
        view.label->SetText(kBoosterCaptions[b]);
        Tolm::Ui::ApplyTextStyle(view.label, "button_small");
        Place(RectOf(view.label), {0, -36}, {112, 30});
        controller->boosterButtons[b] = view.button;
    }
}

TileMatchResultDialog* MakeResult(platform::Transform* parent) {
    RectTransform* root = DialogRoot("TileMatchResultDialog");
    root->SetParent(parent, false);
    auto* result = root->gameObject().AddComponent<TileMatchResultDialog>();
    Backdrop(root, true);
    RectTransform* popup = Popup(root, {460, 460}, "");
    result->title = Tolm::Ui::Label(popup, "BOARD CLEARED!", "title", TextAnchor::MiddleCenter, "Result");
    Place(RectOf(result->title.Get()), {0, 170}, {420, 56});
    const auto stars = StarRow(popup, 3, 70, 80);
    // The row is made with 3 stars, so the dialog's array must not be longer than that.
    for (size_t i = 0; i < result->stars.size(); ++i) result->stars[i] = stars[i];
    result->scoreText = Tolm::Ui::Label(popup, "SCORE 0", "heading", TextAnchor::MiddleCenter, "ResultScore");
    Place(RectOf(result->scoreText.Get()), {0, -30}, {400, 50});
    Tolm::Ui::ButtonView retry = Tolm::Ui::MakeButton(popup, "PLAY AGAIN", "primary", "Retry");
    Place(retry.rect, {0, -110}, {300, 76});
    result->retryButton = retry.button;
    Tolm::Ui::ButtonView home = Tolm::Ui::MakeButton(popup, "HOME", "ghost", "Home");
    Place(home.rect, {0, -190}, {300, 64});
    result->homeButton = home.button;
    // Hidden until a result is to be shown; all its references are already wired by then.
    root->gameObject().SetActive(false);
    return result;
}

}  // namespace

Built Build(platform::Transform* parent) {
    Built built;
    RectTransform* root = DialogRoot("TileMatchScreen");
    root->SetParent(parent, false);
    built.screen = root->gameObject().AddComponent<TileMatchScreen>();
    Tolm::Ui::Background(root);
    auto* model = root->gameObject().AddComponent<Game::GameModel>();
    auto* controller = root->gameObject().AddComponent<Game::GameController>();
    controller->model = model;
    built.controller = controller;

    MakeHeader(root, built.screen, controller);

    RectTransform* map = Tolm::Ui::Rect(root, "ShowMap", kMapSize);
    map->SetAnchoredPosition({0, kMapY});
    controller->showMap = map;
    auto* background = Tolm::Ui::Panel(map, "light", "MapBackground");
    // The panel fills the whole map area and would otherwise be a target for taps itself.
    background->raycastTarget = false;
    Tolm::Ui::Stretch(RectOf(background));
    controller->bgShowMap = RectOf(background);
    RectTransform* container = Tolm::Ui::Rect(map, "CardsContainer", {0, 0});
    controller->cardsRectTransform = container;
    RectTransform* boardRect = Tolm::Ui::Rect(container, "Board", {0, 0});
    auto* board = boardRect->gameObject().AddComponent<Game::Cards>();
    board->rectTransform = boardRect;
    board->cardPrefab = MakeCardTemplate(boardRect);
    // Needs the template made on the line before; the controller gets the card's size through this
    // rectangle.
    controller->cardRect = RectOf(board->cardPrefab.Get());
    controller->cards = board;

    MakeTray(root, controller);
    MakeBoosters(root, controller);
    // Goes under parent, beside the screen and not inside it, so the dialog's visibility does not
    // depend on the screen's root.
    built.result = MakeResult(parent);
    controller->resultDialog = built.result;
    return built;
}

}  // namespace TileMatchLayout
