// Layouts of the ranking panel, the PvP leaderboard and the score reward track (see
// tournament_screen_templates.h).
#include <algorithm>
#include <string>

#include "battle/leaderboard/bg_rank_item_ui.h"
#include "battle/internal/tour_widgets.h"
#include "battle/leaderboard/leader_board_pvp_dialog.h"
#include "battle/leaderboard/rank_object.h"
#include "battle/leaderboard/rank_panel.h"
#include "battle/leaderboard/reward_point_dialog.h"
#include "battle/leaderboard/reward_point_item.h"
#include "battle/leaderboard/reward_point_loader.h"
#include "battle/tournament/tournament_screen_templates.h"
#include "platform/asset_root.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/recyclable_scroll_rect.h"
#include "platform/ui/scroll_rect.h"

namespace {

using namespace Tolm::Ui;
using namespace tour_ui;

// Used on both sides, which is why content widths below are written as kWidth - 2 * kMargin.
constexpr float kMargin = 24;
// The list's cellHeight, the prototype cell and the labels in RankRow share this height and must
// change together.
constexpr float kRowHeight = 64;

// A back arrow in the header's left corner.
ButtonView BackButton(platform::Transform* parent) {
    ButtonView back = MakeButton(parent, "<", "icon", "Back");
    PlaceAt(back.rect, {kMargin - 8, 10}, {56, 56});
    return back;
}

// One leaderboard row's view over `rect` (a list cell): background, rank, avatar, region, name, points.
RankObject* RankRow(RectTransform* rect) {
    auto* row = rect->gameObject().AddComponent<RankObject>();
    // The cell's width inside the list: the screen less both margins, less 16 for the viewport's
    // inset of 8 on each side.
    const float width = kWidth - 2 * kMargin - 16;
    StyleBoxGraphic* bg = Panel(rect, "light", "Background");
    Stretch(RectOf(bg));
    bg->raycastTarget = false;
    row->bgImg = bg;
    row->indexTxt = Label(rect, "0", "number", TextAnchor::MiddleCenter, "Rank");
    PlaceAt(RectOf(row->indexTxt.Get()), {2, 0}, {78, kRowHeight});
    // A rank too long for the 78 wide label runs past its sides instead of wrapping to a second
    // line.
    row->indexTxt->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    row->avartar = Icon(rect, "Avartar/1", 48, "Avatar");
    // An icon of 48 placed at 8 leaves 8 below it in the row of 64, so a new kRowHeight needs new
    // offsets here.
    PlaceAt(RectOf(row->avartar.Get()), {80, 8});
    row->flag = Icon(rect, "Flags/us", 32, "Flag");
    PlaceAt(RectOf(row->flag.Get()), {136, 16});
    // Shares its spot with the flag: the flag spans 136 to 168 and this label 132 to 172, so both
    // centre on 152.
    row->flagTxt = Label(rect, "", "caption", TextAnchor::MiddleCenter, "Region");
    PlaceAt(RectOf(row->flagTxt.Get()), {132, 0}, {40, kRowHeight});
    row->nameTxt = Label(rect, "", "body", TextAnchor::MiddleLeft, "Name");
    PlaceAt(RectOf(row->nameTxt.Get()), {180, 0}, {width - 180 - 100, kRowHeight});
    row->rankPointTxt = Label(rect, "0", "gold", TextAnchor::MiddleRight, "Points");
    PlaceAt(RectOf(row->rankPointTxt.Get()), {width - 112, 0}, {100, kRowHeight});
    return row;
}

// One of the top three on the ranking panel's podium.
RankObject* Podium(platform::Transform* parent, int place, Vector2 at, Vector2 size) {
    // The place counts from 0, while the object name and the medal count from 1: place 0 is "Top1"
    // and gets the "popup" panel.
    StyleBoxGraphic* box = Panel(parent, place == 0 ? "popup" : "light", "Top" + std::to_string(place + 1));
    PlaceAt(RectOf(box), at, size);
    RectTransform* rect = RectOf(box);
    auto* top = rect->gameObject().AddComponent<RankObject>();
    BadgeView medal = MakeBadge(rect, std::to_string(place + 1), "gold", "Medal");
    // Centred by the badge's own width, so this has to follow MakeBadge; the negative offset lets
    // the medal stick out over the box's top edge.
    PlaceAt(medal.rect, {(size.x - medal.rect->SizeDelta().x) / 2, -14});
    top->indexTxt = medal.label;
    top->avartar = Icon(rect, "Avartar/1", 72, "Avatar");
    PlaceAt(RectOf(top->avartar.Get()), {(size.x - 72) / 2, 24});
    top->flagTxt = Label(rect, "", "caption", TextAnchor::MiddleCenter, "Region");
    PlaceAt(RectOf(top->flagTxt.Get()), {0, 96}, {size.x, 22});
    top->nameTxt = Label(rect, "", "body", TextAnchor::MiddleCenter, "Name");
    PlaceAt(RectOf(top->nameTxt.Get()), {6, 116}, {size.x - 12, 32});
    top->rankPointTxt = Label(rect, "0", "gold", TextAnchor::MiddleCenter, "Points");
    // Ends at 146 + 30 = 176, which fits the box height of 184 passed by BuildRankPanel; a lower
    // box would need these fixed offsets reworked.
    PlaceAt(RectOf(top->rankPointTxt.Get()), {6, 146}, {size.x - 12, 30});
    return top;
}

// A PvP leaderboard row: medal or rank, avatar, name and power.
BGRankItemUI* PvpRow(platform::Transform* parent, const std::string& name, float top, std::string_view kind,
                     std::string_view variation, const std::string& medal, std::string_view nameStyle = "body",
                     std::string_view powerStyle = "gold") {
    StyleBoxGraphic* box = Box(parent, kind, variation, name);
    PlaceAt(RectOf(box), {kMargin, top}, {kWidth - 2 * kMargin, 68});
    RectTransform* rect = RectOf(box);
    auto* row = rect->gameObject().AddComponent<BGRankItemUI>();
    // An empty name leaves _iconMedal unset and the space left of the avatar free; the player's
    // own row puts its rank label there.
    if (!medal.empty()) {
        row->_iconMedal = Icon(rect, medal, 44, "Medal");
        PlaceAt(RectOf(row->_iconMedal.Get()), {16, 12});
    }
    row->_iconAvatar = Icon(rect, "Avartar/1", 52, "Avatar");
    PlaceAt(RectOf(row->_iconAvatar.Get()), {92, 8});
    row->_nameText = Label(rect, "", nameStyle, TextAnchor::MiddleLeft, "Name");
    PlaceAt(RectOf(row->_nameText.Get()), {160, 0}, {200, 68});
    row->_powerText = Label(rect, "0", powerStyle, TextAnchor::MiddleRight, "Power");
    // The label ends 16 before the row's right edge: it starts 140 from that edge and is 124 wide.
    PlaceAt(RectOf(row->_powerText.Get()), {kWidth - 2 * kMargin - 140, 0}, {124, 68});
    return row;
}

}  // namespace

platform::GameObject* TournamentScreenTemplates::BuildRankPanel() {
    RectTransform* root = ScreenRoot(nullptr, "RankPanel");
    auto* panel = root->gameObject().AddComponent<RankPanel>();
    Background(root);
    MakeHeader(root, "Leaderboard");
    panel->_btnBack = BackButton(root).button;

    const Vector2 podium{150, 184};
    // What three boxes leave over is split between the two gaps between them: a content width of
    // 540 would give (540 - 450) / 2 = 45.
    const float gap = (kWidth - 2 * kMargin - 3 * podium.x) / 2;
    const int order[3] = {1, 0, 2};  // second, first, third from the left
    for (int column = 0; column < 3; ++column) {
        const int place = order[column];
        // Offsets count down from the top, so the 20 lowers second and third place: their boxes
        // span 124 to 308, the winner's 104 to 288, and the list starts below both at 326.
        const float lift = place == 0 ? 0 : 20;
        // Stored by place, not by column: the left box is topRanks[1] and the middle one
        // topRanks[0].
        panel->topRanks[static_cast<size_t>(place)] =
            Podium(root, place, {kMargin + static_cast<float>(column) * (podium.x + gap), 104 + lift}, podium);
    }

    StyleBoxGraphic* view = Panel(root, "dark", "List");
    const float listTop = 326;
    PlaceAt(RectOf(view), {kMargin, listTop}, {kWidth - 2 * kMargin, kHeight - 24 - listTop});
    auto* list = view->gameObject().AddComponent<platform::ui::RecyclableScrollRect>();
    list->cellHeight = kRowHeight;
    list->spacing = 6;
    list->movementType = platform::ui::ScrollRect::MovementType::Clamped;
    RectTransform* viewport = Rect(RectOf(view), "Viewport", {0, 0});
    Stretch(viewport, 8);
    list->viewport = viewport;
    RectTransform* content = Rect(viewport, "Content", {0, 0});
    list->content = content;
    RectTransform* prototype = Rect(content, "Row", {0, kRowHeight});
    RankRow(prototype);
    // The prototype is only the pattern for the list's cells; left active, it would show as a row
    // of its own.
    prototype->gameObject().SetActive(false);
    list->prototypeCell = prototype;
    panel->_recyclableScrollRect = list;

    // The name entry, over everything.
    const Vector2 size{460, 420};
    // Built after the podium and the list because later siblings are drawn over earlier ones;
    // anything added to root below this would cover the popup.
    PopupFrame entry = MakePopup(root, "InputName", size, "Your name");
    StyleBoxGraphic* field = Box(entry.window, "icon_frame", {}, "NameField");
    PlaceAt(RectOf(field), {40, 110}, {size.x - 80, 64});
    auto* input = field->gameObject().AddComponent<platform::ui::InputField>();
    Text* typed = Label(RectOf(field), "", "body", TextAnchor::MiddleLeft, "Text");
    Stretch(RectOf(typed), 12);
    Text* hint = Label(RectOf(field), "Type a name", "body_muted", TextAnchor::MiddleLeft, "Placeholder");
    // Has the same inset as the typed text, so the hint sits exactly where the name will appear.
    Stretch(RectOf(hint), 12);
    input->textComponent = typed;
    input->placeholder = hint;
    panel->nametxt = input;
    // The 11 and the 2 are plain text here, so a change to the name limit or the reward needs this
    // string changed too.
    Text* rule = Label(entry.window, "Up to 11 characters. Earn 2 gems!", "caption", TextAnchor::MiddleCenter, "Rule");
    PlaceAt(RectOf(rule), {24, 186}, {size.x - 48, 30});
    ButtonView ok = MakeButton(entry.window, "OK", "primary", "Confirm");
    PlaceAt(ok.rect, {(size.x - 220) / 2, 236}, {220, 68});
    panel->updateNameBtn = ok.button;
    panel->m_CloseInputBtn = entry.close.button;
    BadgeView warning = MakeBadge(entry.window, "", "", "Warning");
    PlaceAt(warning.rect, {40, 326}, {size.x - 80, 48});
    panel->m_WarningName = &warning.rect->gameObject();
    panel->m_WarningText = warning.label;
    // Starts hidden with an empty text; the panel holds both the object, to show it, and the
    // label, to fill it.
    warning.rect->gameObject().SetActive(false);
    panel->inputNameDialog = &entry.host->gameObject();
    // Switched off only once all references are set; whoever takes the screen has to activate it.
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::GameObject* TournamentScreenTemplates::BuildLeaderBoardPVPDialog() {
    RectTransform* root = ScreenRoot(nullptr, "LeaderBoardPVPDialog");
    auto* dialog = root->gameObject().AddComponent<LeaderBoardPVPDialog>();
    Background(root);
    MakeHeader(root, "Tournament ranks");

    Text* topCaption = Label(root, "Top players", "heading", TextAnchor::MiddleLeft, "TopCaption");
    PlaceAt(RectOf(topCaption), {kMargin, 88}, {300, 36});
    const char* medals[3] = {"icon_crown", "icon_medal", "icon_medal"};
    // Rows start at 128, 204 and 280. Each is 68 high, so the step of 76 leaves 8 between them,
    // and the last ends at 348, above the caption at 366.
    for (size_t i = 0; i < 3; ++i)
        dialog->_topRank[i] = PvpRow(root, "Top" + std::to_string(i + 1), 128 + static_cast<float>(i) * 76, "panel",
                                     "light", medals[i]);
    Text* youCaption = Label(root, "Your rank", "heading", TextAnchor::MiddleLeft, "YouCaption");
    PlaceAt(RectOf(youCaption), {kMargin, 366}, {300, 36});
    dialog->_bgRankItemUIPlayer = PvpRow(root, "Player", 406, "tab", "selected", "", "tab_selected", "tab_selected");
    dialog->_sttPlayer = Label(RectOf(dialog->_bgRankItemUIPlayer.Get()), "0", "tab_selected", TextAnchor::MiddleCenter, "Rank");
    // Spans 6 to 86 and so stays clear of the avatar at 92, in the space the row's empty medal
    // name left free.
    PlaceAt(RectOf(dialog->_sttPlayer.Get()), {6, 0}, {80, 68});

    Text* trackCaption = Label(root, "Score rewards", "heading", TextAnchor::MiddleLeft, "TrackCaption");
    PlaceAt(RectOf(trackCaption), {kMargin, 494}, {300, 36});
    RectTransform* trackHolder = Rect(root, "TrackHolder", {0, 0});
    PlaceAt(trackHolder, {kMargin, 534}, {kWidth - 2 * kMargin, 286});
    // The track stretches itself over the holder, so the width passed here has to be the holder's
    // own width.
    dialog->_rewardTrack = BuildRewardTrack(trackHolder, kWidth - 2 * kMargin);
#if CARDGAME_DEVELOPER
    ButtonView plus = MakeButton(root, "+50", "ghost", "IncreasePoint");
    PlaceAt(plus.rect, {kWidth - kMargin - 96, 488}, {96, 48});
    // Must be set before the track's InitData runs, since that is where the click listener is
    // added, and only if the button is already there.
    dialog->_rewardTrack->_inCreasePointButton = plus.button;
#endif

    // Two buttons and a gap of 12 fill the content width exactly, so the second starts at
    // buttonWidth + 12 from the margin.
    const float buttonWidth = (kWidth - 2 * kMargin - 12) / 2;
    ButtonView back = MakeButton(root, "Home", "secondary", "Back");
    PlaceAt(back.rect, {kMargin, kHeight - 24 - 72}, {buttonWidth, 72});
    ButtonView match = MakeButton(root, "Match", "primary", "Match");
    PlaceAt(match.rect, {kMargin + buttonWidth + 12, kHeight - 24 - 72}, {buttonWidth, 72});
    dialog->_btnBack = back.button;
    dialog->_btnMatch = match.button;
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::GameObject* TournamentScreenTemplates::BuildRewardPointItem() {
    // The width equals RewardPointDialog's default itemWidth, and half of it must stay below the
    // side room left in BuildRewardTrack.
    const Vector2 size{92, 196};
    RectTransform* root = Rect(nullptr, "RewardPointItem", size);
    auto* item = root->gameObject().AddComponent<RewardPointItem>();
    StyleBoxGraphic* frame = Box(root, "icon_frame", {}, "Frame");
    Stretch(RectOf(frame));
    frame->raycastTarget = false;
    item->_rewardIcon = Icon(root, "icon_gem", 56, "Icon");
    PlaceAt(RectOf(item->_rewardIcon.Get()), {(size.x - 56) / 2, 10});
    item->_num = Label(root, "0", "number", TextAnchor::MiddleCenter, "Amount");
    PlaceAt(RectOf(item->_num.Get()), {4, 68}, {size.x - 8, 30});
    item->_point = Label(root, "0", "caption", TextAnchor::MiddleCenter, "Points");
    PlaceAt(RectOf(item->_point.Get()), {4, 98}, {size.x - 8, 26});
    ButtonView claim = MakeButton(root, "Claim", "success", "Claim");
    PlaceAt(claim.rect, {6, 134}, {size.x - 12, 52});
    item->_claimBtn = claim.button;
    // Listing the button's object here makes setCanClaim show and enable it in one call, and
    // Claimed(true) hide it.
    item->_canClaim.emplace_back(&claim.rect->gameObject());
    Text* done = Label(root, "Claimed", "caption", TextAnchor::MiddleCenter, "Claimed");
    PlaceAt(RectOf(done), {4, 134}, {size.x - 8, 52});
    item->_claimDone = &done->gameObject();
    done->gameObject().SetActive(false);
    platform::ui::Image* lock = Icon(root, "icon_lock", 40, "Locked");
    // Button, "Claimed" label and lock share one slot: the first two span 134 to 186 and the lock
    // 140 to 180, all centred on 160. The item's state calls decide which one shows.
    PlaceAt(RectOf(lock), {(size.x - 40) / 2, 140});
    item->_locked = &lock->gameObject();
    return &root->gameObject();
}

RewardPointDialog* TournamentScreenTemplates::BuildRewardTrack(platform::Transform* parent, float width) {
    StyleBoxGraphic* panel = Panel(parent, "dark", "RewardTrack");
    RectTransform* rect = RectOf(panel);
    // Anchors at opposite corners with a zero size delta make the panel exactly as large as its
    // parent, and it follows when the parent is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* scroll = panel->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = platform::ui::ScrollRect::MovementType::Clamped;
    auto* track = panel->gameObject().AddComponent<RewardPointDialog>();
    // A missing file and a single bad row end the same way: the error is logged and the built-in
    // list is used whole, never mixed with table rows. Either way the data has to be in place
    // before InitData hands it to the items.
    if (auto table = RewardPointLoader::Load(platform::AssetRoot::Resolve("data/battle")); table.ok()) {
        track->_resData = *table;
    } else {
        platform::Log::Error("reward track: " + table.error().message + "; the built-in milestones are shown");
        track->_resData.Init();
    }
    // Room at both ends for items centred on the bar's ends: half of a 92 wide item is 46, which
    // leaves 14 free. The content is therefore 1900 + 120 = 2020 wide.
    const float side = 60;
    RectTransform* content = Rect(rect, "Content", {0, 0});
    // Tied to the left edge at full height, so the extra width runs off to the right and the track
    // opens at its start.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({track->trackWidth + 2 * side, 0});
    scroll->content = content;
    // At most a quarter of the visible width: 300 gives 75, while 400 keeps 92 because 100 is
    // larger. A width of zero or less leaves the default.
    track->itemWidth = width > 0 ? std::min(track->itemWidth, width / 4) : track->itemWidth;

    RectTransform* bar = Rect(content, "Bar", {0, 0});
    PlaceAt(bar, {side, 24}, {track->trackWidth, 18});
    StyleBoxGraphic* barBox = bar->gameObject().AddComponent<StyleBoxGraphic>();
    barBox->SetStyle("bar");
    RectTransform* fill = Rect(bar, "Fill", {0, 0});
    // Both x anchors at 0 make the fill start empty. SetProgress then moves only the right one,
    // and the size delta must stay 0 for the fill's width to be exactly that share of the bar.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetPivot({0, 0.5f});
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});
    auto* fillBox = fill->gameObject().AddComponent<StyleBoxGraphic>();
    fillBox->SetStyle("bar_fill", "gold");
    fillBox->raycastTarget = false;
    track->_progressFill = fill;

    RectTransform* items = Rect(content, "Items", {0, 0});
    // Same left edge and width as the bar, so at a score equal to a milestone's points the fill
    // ends at that item's centre. The height of 210 leaves 7 above and below an item of 196.
    PlaceAt(items, {side, 54}, {track->trackWidth, 210});
    track->_listItemDayParent = items;
    return track;
}
