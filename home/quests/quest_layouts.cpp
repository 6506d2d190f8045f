/*
 * Builds the object trees of the two event boards and the older quest dialog, and registers a
 * factory for each under its template path. Both boards come from BuildBoard, which stacks the
 * countdown strip, the bonus panel and the quest list down the popup window and stores the pieces
 * the board drives in its fields. BuildRow makes the row prefab, and FillBar serves both the row
 * and the bonus panel. Offsets given to PlaceAt run from the parent's top left corner, with y
 * growing downwards. Each tree is handed back inactive, with its references already set.
 */
#include "home/quests/quest_layouts.h"

#include <string>

#include "framework/ui/ui_factory.h"
#include "home/layouts/popup_frame.h"
#include "home/quests/event_quest_notify.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/recyclable_scroll_rect.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/vertical_layout_group.h"

namespace QuestLayouts {
namespace {

using namespace Tolm::Ui;
using platform::ui::RectTransform;

constexpr Vector2 kWindow{500, 860};
// The daily board shows a medium rectangle under it: a shorter window (its list scrolls) fits above
// the ad at full size.
constexpr Vector2 kDailyWindow{500, 600};
// Side margin of the window's contents: a 500 wide window leaves 500 - 2 * 20 = 460, the inner
// width from which rows and panels are laid out.
constexpr float kPad = 20;
constexpr float kRowHeight = 96;
constexpr float kRowGap = 10;

// A themed bar whose fill a QuestFillBar drives; its centred label shows the count.
QuestFillBar* FillBar(RectTransform* parent, Vector2 topLeft, Vector2 size, std::string_view variation, Text** label) {
    // The bar starts at 0; from then on its value should go through the QuestFillBar, which sets
    // both the fill's anchors and its visibility. The label is written through the pointer without
    // a test, so callers must pass a valid one.
    ProgressBarView bar = MakeProgressBar(parent, 0.0f, variation, "Progress");
    PlaceAt(bar.rect, topLeft, size);
    auto* fill = bar.rect->gameObject().AddComponent<QuestFillBar>();
    fill->fill = bar.fill;
    *label = bar.label;
    return fill;
}

// The row template: icon, name and progress on the left, reward and the one button on the right.
ItemQuest* BuildRow(platform::Transform* parent, float width) {
    // The row is as wide as the list's inner width and is split into columns. Its pieces are
    // stored as Refs on ItemQuest, so anything added here that the row must change later needs a
    // field there as well.
    RectTransform* root = Rect(parent, "ItemQuest", {width, kRowHeight});
    auto* row = root->gameObject().AddComponent<ItemQuest>();
    StyleBoxGraphic* bg = Panel(root, "dark", "Background");
    Stretch(RectOf(bg));
    row->_bgQuest = bg;
    row->_iconQuest = Icon(root, row->_iconQuests[0], 52, "QuestIcon");
    // Centres the icon vertically: (96 - 52) / 2 = 22 above and below.
    PlaceAt(RectOf(row->_iconQuest.Get()), {12, (kRowHeight - 52) / 2});

    // The right column takes 140 and the text starts at 76, past the icon, with a gap of 8 between
    // them. For a 460 wide row, textWidth is 460 - 76 - 140 - 8 = 236, so name and bar end at 312
    // and the right column starts at 320.
    const float right = 140, textWidth = width - 76 - right - 8;
    row->_textQuest = Label(root, "", "body", TextAnchor::MiddleLeft, "QuestName");
    PlaceAt(RectOf(row->_textQuest.Get()), {76, 8}, {textWidth, 44});
    row->_textQuest->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
    // A long name first wraps, then shrinks, but not below three quarters of the style's font
    // size, so that it fits its 44 high box.
    row->_textQuest->resizeTextForBestFit = true;
    row->_textQuest->resizeTextMaxSize = row->_textQuest->FontSize();
    row->_textQuest->resizeTextMinSize = row->_textQuest->FontSize() * 3 / 4;
    Text* count = nullptr;
    row->_imgProgress = FillBar(root, {76, 58}, {textWidth, Constant("bar_height")}, "accent", &count);
    row->_textCurrentProgress = count;

    const float x = width - right;
    row->_iconReward = Icon(root, "icon_gold", 28, "RewardIcon");
    PlaceAt(RectOf(row->_iconReward.Get()), {x + 8, 10});
    row->_textReward = Label(root, "", "gold", TextAnchor::MiddleLeft, "Reward");
    // For a 460 wide row the amount starts at 362 and is 90 wide, ending at 452, which leaves 8 to
    // the row's edge.
    PlaceAt(RectOf(row->_textReward.Get()), {x + 42, 6}, {right - 50, 36});

    // The button until the quest is claimed; the claimed mark after.
    ButtonView button = MakeButton(root, "", "secondary", "Collect");
    PlaceAt(button.rect, {x, 46}, {right - 12, 42});
    button.label->SetText("Go");
    row->_btnCollect = button.button;
    // Index 0 is the plain "Go" label and index 1 the green "Claim" look. Both sit inside the same
    // button, so switching between them changes the look while the button and its listener stay
    // the same.
    row->_objGoClaim[0] = &button.label->gameObject();
    StyleBoxGraphic* claimLook = Box(button.rect, "button", "success", "ClaimLook");
    Stretch(RectOf(claimLook));
    // The look covers the whole button; as it takes no raycasts, taps go on to the button's own
    // graphic.
    claimLook->raycastTarget = false;
    Text* claimText = Label(RectOf(claimLook), "Claim", "button", TextAnchor::MiddleCenter, "ClaimText");
    Stretch(RectOf(claimText));
    row->_objGoClaim[1] = &claimLook->gameObject();
    // The second pair: index 0 is the button with both of its looks, index 1 the "Done" mark. They
    // share position and size, so just one of them should be active at a time; the template starts
    // with the button.
    row->_objClaimed[0] = &button.rect->gameObject();
    RectTransform* claimed = Rect(root, "Claimed", {right - 12, 42});
    PlaceAt(claimed, {x, 46});
    platform::ui::Image* check = Icon(claimed, "icon_check", 28, "Check");
    PlaceAt(RectOf(check), {4, 7});
    Text* done = Label(claimed, "Done", "body_muted", TextAnchor::MiddleLeft, "DoneText");
    PlaceAt(RectOf(done), {38, 0}, {right - 50, 42});
    row->_objClaimed[1] = &claimed->gameObject();
    claimed->gameObject().SetActive(false);
    BadgeView spark = MakeBadge(root, "!", "gold", "ClaimSpark");
    PlaceAt(spark.rect, {4, 4});  // on the quest's icon
    row->_vfxClaim = &spark.rect->gameObject();
    spark.rect->gameObject().SetActive(false);
    return row;
}

template <class Board>
Board* BuildBoard(platform::Transform* parent, const std::string& name, const std::string& title, ENotifyType kind,
                  int setSeconds, Vector2 window, bool showsMRec) {
    // Board must have the fields assigned below, since the template binds them by name: a field
    // renamed in one board class breaks the build for that class.
    HomeLayouts::PopupFrame frame = HomeLayouts::MakePopup(parent, name, window, title);
    if (showsMRec) HomeLayouts::KeepClearOfMRec(frame);
    auto* board = frame.host->gameObject().template AddComponent<Board>();
    board->_buttonClose = frame.close.button;
    board->_promoParent = frame.window;
    // Read after KeepClearOfMRec, so that a window position set there is the one kept. originY
    // lies 1000 below it: a targetY of 0 gives an originY of -1000.
    board->targetY = frame.window->AnchoredPosition().y;
    board->originY = board->targetY - 1000;
    const float inner = window.x - 2 * kPad;

    // The countdown to the next set and the ad that brings it at once.
    RectTransform* timer = Rect(frame.window, "NextSet", {inner, 44});
    PlaceAt(timer, {kPad, 92});
    platform::ui::Image* clock = Icon(timer, "icon_timer", 30, "Clock");
    PlaceAt(RectOf(clock), {0, 7});
    Text* caption = Label(timer, "Next set", "caption", TextAnchor::MiddleLeft, "Caption");
    PlaceAt(RectOf(caption), {36, 0}, {80, 44});
    Text* countdown = Label(timer, "00:00:00", "number", TextAnchor::MiddleLeft, "Countdown");
    PlaceAt(RectOf(countdown), {118, 0}, {180, 44});
    // The countdown component sits on the strip itself. The kind and the set length come from the
    // caller, so each board counts its own event; _hour receives the value passed as setSeconds.
    auto* notify = timer->gameObject().AddComponent<TimeNotify>();
    notify->eNotify = kind;
    notify->_hour = setSeconds;
    notify->countdownText = countdown;
    board->_timeNotify = notify;
    const float refreshWidth = 150;
    // The space after the last escape matters: a hex escape takes in every hex digit that follows
    // it, so a text starting with a letter from A to F must not touch it.
    ButtonView refresh = MakeButton(timer, "\xF0\x9F\x93\xBA New set", "primary", "Refresh");
    PlaceAt(refresh.rect, {inner - refreshWidth, 0}, {refreshWidth, 44});
    board->_buttonRefresh = refresh.button;

    // The final reward: the claimed share of the set, and the bonus once every quest was claimed.
    StyleBoxGraphic* bonus = Panel(frame.window, "light", "FinalReward");
    PlaceAt(RectOf(bonus), {kPad, 146}, {inner, 148});
    RectTransform* panel = RectOf(bonus);
    Text* bonusCaption = Label(panel, "Claim every quest for a bonus", "body", TextAnchor::MiddleLeft, "BonusCaption");
    PlaceAt(RectOf(bonusCaption), {16, 8}, {inner - 32, 34});
    board->_imgReward = Icon(panel, "icon_gem", 40, "BonusIcon");
    PlaceAt(RectOf(board->_imgReward.Get()), {16, 48});
    board->_txtReward = Label(panel, "x0", "heading", TextAnchor::MiddleLeft, "BonusAmount");
    PlaceAt(RectOf(board->_txtReward.Get()), {62, 46}, {110, 44});
    Text* progress = nullptr;
    // The bar starts at 180, right of the amount, which ends at 62 + 110 = 172. Its width of 460 -
    // 196 = 264 takes it to 444, leaving the panel's margin of 16.
    board->_fillProgress = FillBar(panel, {180, 56}, {inner - 196, Constant("bar_height")}, "gold", &progress);
    board->_txtProgress = progress;
    BadgeView spark = MakeBadge(panel, "!", "gold", "BonusSpark");
    PlaceAt(spark.rect, {4, 40});  // on the bonus's icon
    board->_vfxClaim = &spark.rect->gameObject();
    RectTransform* claimable = Rect(panel, "Claimable", {inner - 32, 44});
    PlaceAt(claimable, {16, 96});
    ButtonView claim = MakeButton(claimable, "Claim bonus", "success", "ClaimFinal");
    Stretch(claim.rect);
    board->_buttonClaimFinal = claim.button;
    // Index 0 is the holder of the claim button and index 1 the locked text. They fill the same
    // area, so the board should show one and hide the other.
    board->_ObjClaim[0] = &claimable->gameObject();
    Text* locked = Label(panel, "\xF0\x9F\x94\x92 Claim every quest to unlock it", "body_muted", TextAnchor::MiddleCenter, "Locked");
    PlaceAt(RectOf(locked), {16, 96}, {inner - 32, 44});
    board->_ObjClaim[1] = &locked->gameObject();

    // The quests, one row each, in a vertical scroll view.
    const float listTop = 306;
    // The list gets what is left under the bonus panel: 860 - 306 - 20 = 534 in the tall window,
    // room for five rows with their gaps, and 600 - 306 - 20 = 274 in the daily one, where the
    // third row is cut off and the list must scroll.
    RectTransform* view = Rect(frame.window, "Quests", {inner, window.y - listTop - kPad});
    PlaceAt(view, {kPad, listTop});
    // Fully transparent: it draws nothing but gives the view a graphic over its whole area, so a
    // drag can also start in the gaps between rows.
    view->gameObject().AddComponent<platform::ui::Image>()->SetColor(platform::Color(0, 0, 0, 0));
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = Rect(view, "Content", {0, 0});
    // Anchored along the view's top edge with the pivot at the top, so the content keeps the
    // view's width and grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    auto* list = content->gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    list->spacing = kRowGap;
    // Rows keep the size BuildRow gave them. The group just stacks them, and the fitter below sets
    // the content's height from the result: three rows need 3 * 96 + 2 * 10 = 308.
    list->childControlHeight = false;
    list->childForceExpandHeight = false;
    list->childControlWidth = false;
    list->childForceExpandWidth = false;
    auto* fitter = content->gameObject().AddComponent<platform::ui::ContentSizeFitter>();
    fitter->verticalFit = platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    board->_listItemQuestParent = content;
    // The row template waits, hidden, outside the list.
    ItemQuest* row = BuildRow(frame.host, inner);
    // Inactive, so the template itself is not seen; a clone of it has to be activated before it
    // shows.
    row->gameObject().SetActive(false);
    board->_prefItemQuest = row;

    // Hidden last, once every reference is in place.
    frame.host->gameObject().SetActive(false);
    return board;
}

}  // namespace

DailyQuestDialog* BuildDailyQuestDialog(platform::Transform* parent) {
    auto* board = BuildBoard<DailyQuestDialog>(parent, "DailyQuestDialog", "Daily Quests", ENotifyType::Daily,
                                               DailyQuestNotify::kSetSeconds, kDailyWindow, /*showsMRec=*/true);
    // Added for this board alone: the field is set here and not in BuildBoard, which the winter
    // board shares.
    board->canvasGroup = board->gameObject().template AddComponent<platform::ui::CanvasGroup>();
    return board;
}

QuestDialog* BuildQuestDialog(platform::Transform* parent) {
    const Vector2 window{500, 700};
    HomeLayouts::PopupFrame frame = HomeLayouts::MakePopup(parent, "QuestDialog", window, "Quests");
    auto* dialog = frame.host->gameObject().AddComponent<QuestDialog>();
    dialog->_buttonClose = frame.close.button;
    // The claim button's top edge, found from the window's foot upwards; the list above it ends
    // kPad short of it.
    const float inner = window.x - 2 * kPad, bottom = window.y - kPad - Constant("button_height");

    RectTransform* view = Rect(frame.window, "Quests", {inner, bottom - 92 - kPad});
    PlaceAt(view, {kPad, 92});
    view->gameObject().AddComponent<platform::ui::Image>()->SetColor(platform::Color(0, 0, 0, 0));
    auto* list = view->gameObject().AddComponent<platform::ui::RecyclableScrollRect>();
    list->horizontal = false;
    RectTransform* content = Rect(view, "Content", {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    list->content = content;
    Text* empty = Label(view, "No quests here yet", "body_muted", TextAnchor::MiddleCenter, "Empty");
    Stretch(RectOf(empty));
    // ScrollQuest sits on the same object as the scroll rect and finds its rows under that rect's
    // content, so _recyclableScrollRect must be set for its claim to gather them.
    auto* scroll = view->gameObject().AddComponent<ScrollQuest>();
    scroll->_recyclableScrollRect = list;
    dialog->_scrollQuest = scroll;

    ButtonView claimAll = MakeButton(frame.window, "Claim all", "success", "ClaimAll");
    PlaceAt(claimAll.rect, {kPad + 60, bottom}, {inner - 120, Constant("button_height")});
    dialog->_buttonClaimAll = claimAll.button;
    dialog->_imgClaimAll = Icon(claimAll.rect, "icon_gift", 36, "ClaimIcon");
    PlaceAt(RectOf(dialog->_imgClaimAll.Get()), {14, (Constant("button_height") - 36) / 2});
    // The order matters to SetSpriteClaim: true picks index 0, the gift, and false index 1, the
    // check shown once a claim starts.
    dialog->_sprClaim = {platform::ui::SpriteLibrary::Get("icon_gift"), platform::ui::SpriteLibrary::Get("icon_check")};
    // Over the window while the buttons are off: a claim in progress takes no other tap.
    RectTransform* block = Rect(frame.window, "Block", {0, 0});
    // Created after the window's other contents so that it lies above them, and stretched over the
    // whole window. UpdateButtonStatus(false) activates it.
    Stretch(block);
    block->gameObject().AddComponent<platform::ui::Image>()->SetColor(platform::Color(0, 0, 0, 0));
    dialog->_buttonBlock = &block->gameObject();
    block->gameObject().SetActive(false);

    frame.host->gameObject().SetActive(false);
    return dialog;
}

NoelQuestDialog* BuildNoelQuestDialog(platform::Transform* parent) {
    return BuildBoard<NoelQuestDialog>(parent, "NoelQuestDialog", "Winter Event", ENotifyType::Noel,
                                       NoelQuestNotify::kSetSeconds, kWindow, /*showsMRec=*/false);
}

void Register(platform::Templates& templates) {
    // Each factory builds a new, parentless tree whenever it is called. The path strings are the
    // lookup keys, so a change here must be matched wherever a dialog is requested by path.
    templates.Register("Dialog/DailyQuestDialog", [] { return &BuildDailyQuestDialog(nullptr)->gameObject(); });
    templates.Register("Dialog/NoelQuestDialog", [] { return &BuildNoelQuestDialog(nullptr)->gameObject(); });
    templates.Register("Dialog/QuestDialog", [] { return &BuildQuestDialog(nullptr)->gameObject(); });
}

}  // namespace QuestLayouts
