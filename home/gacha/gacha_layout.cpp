/*
 * Builds the recruit popup and the recruit tutorial in code on a 540 x 960 canvas and wires their
 * widgets into the behaviours' fields. BuildGachaDialog creates the root inactive, adds the dialog
 * and fills it from top to bottom, calling BuildTile and BuildStone for the repeated parts and
 * BuildResult for the result overlay. Later siblings draw over earlier ones, so the order of
 * creation is also the order of layers. The dialog addresses tiles, stones and rarity effects by
 * list position, so they must be appended in index order. Register offers the finished popup as a
 * template.
 */
#include "home/gacha/gacha_layout.h"

#include <string>

#include "battle/tournament/tournament_screen_templates.h"
#include "framework/ui/ui_factory.h"
#include "home/gacha/gacha_milestones.h"
#include "home/gacha/gacha_notify.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/sprite.h"

namespace GachaLayouts {
namespace {

using namespace Tolm::Ui;

constexpr float kWidth = 540, kHeight = 960;
constexpr float kHud = 84;  // the currency counters sit above the popup's content
constexpr float kStageY = 196, kStageHeight = 260;
constexpr float kTileGap = 16;

// A style box stretched over `parent`, `inset` inside its edges (negative: outside), that takes no taps.
StyleBoxGraphic* Overlay(Transform* parent, std::string_view kind, std::string_view variation,
                         const std::string& name, float inset) {
    StyleBoxGraphic* box = Box(parent, kind, variation, name);
    Stretch(RectOf(box), inset);
    box->raycastTarget = false;
    return box;
}

// Returns the object, not the component, so a part can be built, switched off and stored in one of
// the dialog's object fields in a single expression.
platform::GameObject* Hidden(platform::Component* component) {
    component->gameObject().SetActive(false);
    return &component->gameObject();
}

// Starts fully transparent: the dialog fades it.
platform::ui::Graphic* Transparent(platform::ui::Graphic* graphic) {
    // Clears the alpha but leaves the object active, unlike Hidden: the roll animates alpha and
    // never activates highlights or covers, so a hidden one would stay unseen.
    platform::Color color = graphic->GetColor();
    color.a = 0;
    graphic->SetColor(color);
    return graphic;
}

// Appends one entry to each per-tile list, so it must run once per tile in ascending order for
// entry i to belong to tile i. Layers from back to front: bursts, glows, highlight, card, cover,
// recruited badge, card back, flash.
void BuildTile(GachaDialog& dialog, RectTransform* stage, int index) {
    const float w = Constant("card_width"), h = Constant("card_height");
    RectTransform* slot = Rect(stage, "Slot" + std::to_string(index), {w, h});
    // Centres the row of three in the 500-wide stage. With a card width of 140, for example, the
    // side margin is (500 - 420 - 32) / 2 = 24 and the tiles start at x 24, 180 and 336.
    PlaceAt(slot, {(500 - 3 * w - 2 * kTileGap) / 2 + static_cast<float>(index) * (w + kTileGap), 22});
    // Behind the card: the bursts, the rarity glows and the roll's highlight.
    dialog.vfxBaseClaim.emplace_back(Hidden(Overlay(slot, "badge", "info", "BurstBase", -18)));
    // The negative insets make these boxes larger than the card that later covers their middle, so
    // they show as a rim: 18 units for a burst, 10 for the highlight and 6 for a glow.
    dialog.vfxSRClaim.emplace_back(Hidden(Overlay(slot, "card_frame", "rarity_3", "BurstEpic", -18)));
    dialog.vfxSSRClaim.emplace_back(Hidden(Overlay(slot, "card_frame", "rarity_4", "BurstLegendary", -18)));
    dialog.vfxSR.emplace_back(Hidden(Overlay(slot, "card_frame", "rarity_3", "GlowEpic", -6)));
    dialog.vfxSSR.emplace_back(Hidden(Overlay(slot, "card_frame", "rarity_4", "GlowLegendary", -6)));
    dialog.objLights.emplace_back(Transparent(Overlay(slot, "badge", "gold", "Highlight", -10)));
    // The card tile itself, then what lies over it.
    platform::GameObject* tileObject = TournamentScreenTemplates::BuildItemCardInforUI();
    tileObject->transform().SetParent(&slot->transform(), false);
    Stretch(static_cast<RectTransform*>(&tileObject->transform()));
    dialog.itemCardInfoUI.emplace_back(tileObject->GetComponent<ItemCardInforUI>());
    // The cover comes after the card so that it darkens it, and before the recruited badge so that
    // the badge stays bright.
    dialog.objBlack.emplace_back(Transparent(Overlay(slot, "panel", "overlay", "Cover", 0)));
    BadgeView recruited = MakeBadge(slot, "Recruited", "success", "Recruited");
    PlaceAt(recruited.rect, {(w - recruited.rect->Size().x) / 2, h / 2 - 18});
    dialog.objRecruited.emplace_back(Hidden(recruited.box));
    // Added after the card, cover and badge, so a face-down back hides all three.
    StyleBoxGraphic* back = Box(slot, "card_frame", {}, "CardBack");
    Stretch(RectOf(back));
    Text* mark = Label(RectOf(back), "?", "huge", TextAnchor::MiddleCenter, "Mark");
    Stretch(RectOf(mark));
    dialog.objCardBase.emplace_back(Hidden(back));
    dialog.vfxRefresh.emplace_back(Hidden(Overlay(slot, "badge", "accent", "Flash", -4)));
}

// Builds one milestone button. The amount and the recruits needed are read from kMilestones, the
// same table UpdateFill uses, so `index` must be a valid position in it. The button's own label is
// switched off because the icon and texts below take its place.
ItemTimeStone* BuildStone(GachaDialog& dialog, Transform* parent, int index, const std::string& icon,
                          Vector2 at) {
    const GachaMilestones::Milestone& m = GachaMilestones::kMilestones[static_cast<size_t>(index)];
    ButtonView view = MakeButton(parent, "", "secondary", "TimeStone" + std::to_string(index));
    view.label->gameObject().SetActive(false);
    PlaceAt(view.rect, at, {132, 96});
    auto* stone = view.rect->gameObject().AddComponent<ItemTimeStone>();
    stone->index = index;
    // The link back to the popup lets a claimed stone reach ClaimMilestone.
    stone->gacha = &dialog;
    stone->btnClaim = view.button;
    // This badge and the "Claimed" one below share a place, sticking out 14 units above the
    // button's top edge; both start hidden.
    BadgeView open = MakeBadge(view.rect, "Claim!", "gold", "CanClaim");
    PlaceAt(open.rect, {(132 - open.rect->Size().x) / 2, -14});
    stone->objCanClaim = Hidden(open.box);
    stone->iconReward = Icon(view.rect, icon, 44, "Reward");
    PlaceAt(RectOf(stone->iconReward.Get()), {14, 10});
    stone->txtAmount =
        Label(view.rect, "x" + std::to_string(m.amount), "heading", TextAnchor::MiddleLeft, "Amount");
    PlaceAt(RectOf(stone->txtAmount.Get()), {64, 14}, {60, 36});
    Text* need = Label(view.rect, std::to_string(m.recruitsNeeded) + " recruits", "caption",
                       TextAnchor::MiddleCenter, "Needed");
    PlaceAt(RectOf(need), {0, 60}, {132, 28});
    BadgeView claimed = MakeBadge(view.rect, "Claimed", "success", "Claimed");
    PlaceAt(claimed.rect, {(132 - claimed.rect->Size().x) / 2, -14});
    stone->objClaimed = Hidden(claimed.box);
    return stone;
}

// Everything here hangs under the dimming panel, so switching objReward on or off shows or hides
// the whole result at once.
void BuildResult(GachaDialog& dialog, RectTransform* root) {
    StyleBoxGraphic* dim = Panel(root, "overlay", "Result");
    Stretch(RectOf(dim));
    RectTransform* layer = RectOf(dim);
    // The holder is sized at 1.6 times the card while the view inside keeps its normal size and is
    // scaled by 1.6. A card width of 140, for example, gives a holder 224 wide, placed at x (540 -
    // 224) / 2 = 158.
    const float scale = 1.6f, w = Constant("card_width") * scale, h = Constant("card_height") * scale;
    RectTransform* card = Rect(layer, "Card", {w, h});
    PlaceAt(card, {(kWidth - w) / 2, 250});
    // Entry r belongs to rarity r: CardRecruit switches on the entry equal to the card's rarity
    // and the others off. The frames come before the card view, so they show as a 14-unit rim
    // behind it.
    for (int r = 0; r < 6; ++r)
        dialog._vfxShowUpInCollection.emplace_back(Hidden(
            Overlay(card, "card_frame", "rarity_" + std::to_string(r), "ShowUp" + std::to_string(r), -14)));
    RectTransform* detailRect = Rect(card, "CardDetail", {w, h});
    Stretch(detailRect);
    auto* detail = detailRect->gameObject().AddComponent<CardDetail>();
    // Placeholder values; CardRecruit fills the view with the recruited card once the overlay is
    // showing.
    CardView* view = MakeCard(detailRect, {"", 0, 1, 0, 0, ""}, "View");
    view->transform().SetLocalScale({scale, scale, 1});
    detail->view = view;
    dialog.cardDetail = detail;

    Text* caption = Label(layer, "You recruited", "title", TextAnchor::MiddleCenter, "Caption");
    PlaceAt(RectOf(caption), {40, 120}, {kWidth - 80, 56});
    BadgeView isNew = MakeBadge(layer, "NEW!", "gold", "TagNew");
    PlaceAt(isNew.rect, {(kWidth - isNew.rect->Size().x) / 2, 186});
    dialog.tagNew = Hidden(isNew.box);
    // The gem text lies inside this panel, so hiding the tag for a new card also hides the "+0"
    // CardRecruit writes for it. The panel's position follows the card's height, 24 units below
    // its lower edge.
    StyleBoxGraphic* dup = Panel(layer, "dark", "TagDuplicate");
    PlaceAt(RectOf(dup), {(kWidth - 300) / 2, 250 + h + 24}, {300, 64});
    Text* dupText = Label(RectOf(dup), "Already owned", "body", TextAnchor::MiddleLeft, "Text");
    PlaceAt(RectOf(dupText), {16, 8}, {170, 48});
    platform::ui::Image* gem = Icon(RectOf(dup), "icon_gem", 36, "Gem");
    PlaceAt(RectOf(gem), {196, 14});
    dialog.txtDuplicateGems = Label(RectOf(dup), "+0", "gem", TextAnchor::MiddleLeft, "Gems");
    PlaceAt(RectOf(dialog.txtDuplicateGems.Get()), {236, 8}, {60, 48});
    dialog.tagDuplicate = Hidden(dup);
    ButtonView claim = MakeButton(layer, "Claim", "primary", "Claim");
    PlaceAt(claim.rect, {(kWidth - 280) / 2, kHeight - 170}, {280, Constant("button_height")});
    dialog.btnClaimReward = claim.button;
    dialog.objReward = Hidden(dim);
}

}  // namespace

// `parent` may be null, as in Register. The popup is returned inactive, and showing it is left to
// the caller.
GachaDialog* BuildGachaDialog(platform::Transform* parent) {
    RectTransform* root = Rect(parent, "GachaDialog", {kWidth, kHeight});
    Stretch(root);
    // Hidden while it is built, so the behaviour wakes with its references wired.
    root->gameObject().SetActive(false);
    // The clear layer takes every tap, so nothing behind the popup reacts.
    StyleBoxGraphic* catcher = Panel(root, "overlay", "Catcher");
    Stretch(RectOf(catcher));
    Background(root);
    auto* dialog = root->gameObject().AddComponent<GachaDialog>();
    // The stage's middle lies at x 20 + 500 / 2 = 270, so a door whose inner edge moves 270
    // outward just reaches the screen's edge at 0 or 540.
    dialog->doorXOpen = 270;  // just past the screen's edges

    StyleBoxGraphic* header = Panel(root, "header", "Header");
    PlaceAt(RectOf(header), {20, kHud + 8}, {kWidth - 40 - 72, 60});
    Text* title = Label(RectOf(header), "Recruit", "title", TextAnchor::MiddleCenter, "Title");
    Stretch(RectOf(title), 6);
    ButtonView close = MakeButton(root, "X", "danger", "Close");
    PlaceAt(close.rect, {kWidth - 20 - 64, kHud + 6}, {64, 64});
    dialog->btnClose = close.button;

    Text* renew = Label(root, "New cards in", "body_muted", TextAnchor::MiddleRight, "RenewCaption");
    // The caption ends at x 120 + 160 = 280 and the countdown starts at 292, so the two read as
    // one line around the middle, whatever the length of the time.
    PlaceAt(RectOf(renew), {120, kHud + 76}, {kWidth / 2 - 120 + 10, 32});
    Text* countdown = Label(root, "00:00:00", "heading", TextAnchor::MiddleLeft, "Countdown");
    PlaceAt(RectOf(countdown), {kWidth / 2 + 22, kHud + 76}, {kWidth / 2 - 42, 32});
    auto* notify = countdown->gameObject().AddComponent<GachaNotify>();
    notify->countdownText = countdown;
    dialog->timeNotify = notify;

    // The three cards behind their doors.
    StyleBoxGraphic* stageBox = Panel(root, "dark", "Stage");
    RectTransform* stage = RectOf(stageBox);
    PlaceAt(stage, {20, kStageY}, {500, kStageHeight});
    // The tiles are built before the doors so that the doors draw over them.
    for (int i = 0; i < 3; ++i) BuildTile(*dialog, stage, i);
    auto door = [&](const char* name, float pivotX) {
        StyleBoxGraphic* box = Panel(stage, "header", name);
        RectTransform* rect = RectOf(box);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The pivot sits on each door's inner edge: 1 for the left, 0 for the right. At position
        // 0, which equals doorXClose, the two 250-wide doors meet in the middle and cover the
        // 500-wide stage, so the popup is built with its doors closed.
        rect->SetPivot({pivotX, 0.5f});
        rect->SetSizeDelta({250, kStageHeight});
        rect->SetAnchoredPosition({0, 0});
        platform::ui::Image* emblem = Icon(rect, "icon_gacha", 72, "Emblem");
        // Mirrors the emblems about the seam: x 160 to 232 on the left door and 18 to 90 on the
        // right, each 18 units from the inner edge.
        PlaceAt(RectOf(emblem), {pivotX > 0.5f ? 250 - 90.0f : 18.0f, (kStageHeight - 72) / 2});
        return rect;
    };
    dialog->doorL = door("DoorLeft", 1.0f);
    dialog->doorR = door("DoorRight", 0.0f);

    // Recruits toward the two milestones.
    const float barY = kStageY + kStageHeight + 26;
    Text* progressCaption = Label(root, "Milestones", "heading", TextAnchor::MiddleLeft, "ProgressCaption");
    PlaceAt(RectOf(progressCaption), {24, barY}, {300, 34});
    dialog->txtProcess = Label(root, "0/20", "number", TextAnchor::MiddleRight, "Progress");
    PlaceAt(RectOf(dialog->txtProcess.Get()), {kWidth - 24 - 120, barY}, {120, 34});
    ProgressBarView bar = MakeProgressBar(root, 0.0f, "gold", "ProgressBar");
    PlaceAt(bar.rect, {24, barY + 40}, {kWidth - 48, Constant("bar_height")});
    dialog->objProcess = &bar.rect->gameObject();
    // UpdateFill sets this part's right anchor to the filled share, so the bar's width can change
    // without touching that code.
    dialog->objProcessFill = bar.fill;
    const float stoneY = barY + 40 + Constant("bar_height") + 18;
    // UpdateFill pairs stones with milestones by list position, so stone 0 has to be added first.
    // It is centred at x 270, under the middle of the bar, and stone 1 ends at 516, level with the
    // bar's right end.
    dialog->objTimeStones.emplace_back(
        BuildStone(*dialog, root, 0, "icon_ticket", {kWidth / 2 - 66, stoneY}));
    dialog->objTimeStones.emplace_back(
        BuildStone(*dialog, root, 1, "icon_pack_legendary", {kWidth - 24 - 132, stoneY}));

    // The recruit button: its title over its cost.
    const float recruitY = stoneY + 96 + 30;
    ButtonView recruit = MakeButton(root, "", "primary", "Recruit");
    // The built-in label is switched off because the button needs two rows, a title above an icon
    // with its cost.
    recruit.label->gameObject().SetActive(false);
    PlaceAt(recruit.rect, {(kWidth - 320) / 2, recruitY}, {320, 96});
    dialog->btnRecruit = recruit.button;
    dialog->txtRecruitTitle = Label(recruit.rect, "RECRUIT", "button", TextAnchor::MiddleCenter, "Title");
    PlaceAt(RectOf(dialog->txtRecruitTitle.Get()), {0, 8}, {320, 44});
    dialog->imgRecruitRes = Icon(recruit.rect, "icon_ticket", 34, "CostIcon");
    PlaceAt(RectOf(dialog->imgRecruitRes.Get()), {320 / 2 - 52, 52});
    dialog->txtRecruitCost = Label(recruit.rect, "1", "button", TextAnchor::MiddleLeft, "Cost");
    PlaceAt(RectOf(dialog->txtRecruitCost.Get()), {320 / 2 - 10, 50}, {110, 38});
    // The order is fixed by the indexes of sprRes: 0 ticket, 1 gem, 2 ad.
    for (const char* name : {"icon_ticket", "icon_gem", "icon_ads"})
        dialog->sprRes.push_back(platform::ui::SpriteLibrary::Get(name));
    StyleBoxGraphic* warning = Panel(root, "dark", "GemNotEnough");
    // Fits the gap under the recruit button: it ends 96 + 6 + 40 = 142 below recruitY, and the
    // next button starts at 150.
    PlaceAt(RectOf(warning), {(kWidth - 200) / 2, recruitY + 96 + 6}, {200, 40});
    platform::ui::Image* warnGem = Icon(RectOf(warning), "icon_gem", 28, "Gem");
    PlaceAt(RectOf(warnGem), {40, 6});
    dialog->txtGemNotEnough = Label(RectOf(warning), "0/50", "body", TextAnchor::MiddleLeft, "Text");
    PlaceAt(RectOf(dialog->txtGemNotEnough.Get()), {76, 2}, {110, 36});
    dialog->objGemNotEnough = Hidden(warning);

    // A new set: for 5 gems before the first recruit, free after it.
    const float setY = recruitY + 96 + 54;
    ButtonView refresh = MakeButton(root, "New cards", "secondary", "Refresh");
    PlaceAt(refresh.rect, {(kWidth - 260) / 2, setY}, {260, Constant("button_height_small")});
    // Narrows the label and shifts it left to make room for the gem at x 184 to 212 and the cost
    // from 216.
    RectOf(refresh.label)->SetSizeDelta({-90, 0});
    RectOf(refresh.label)->SetAnchoredPosition({-36, 0});
    platform::ui::Image* refreshGem = Icon(refresh.rect, "icon_gem", 28, "Gem");
    PlaceAt(RectOf(refreshGem), {260 - 76, 12});
    dialog->txtRefreshCost = Label(refresh.rect, std::to_string(GachaRecruitRule::kRefreshGems), "button",
                                   TextAnchor::MiddleLeft, "Cost");
    PlaceAt(RectOf(dialog->txtRefreshCost.Get()), {260 - 44, 8}, {40, 36});
    dialog->btnRefresh = refresh.button;
    ButtonView giveUp = MakeButton(root, "Give up", "danger", "GiveUp");
    // Takes the same place as the refresh button, so the two must not be shown together; this one
    // starts hidden.
    PlaceAt(giveUp.rect, {(kWidth - 260) / 2, setY}, {260, Constant("button_height_small")});
    dialog->btnGiveUp = giveUp.button;
    giveUp.rect->gameObject().SetActive(false);

#if CARDGAME_DEVELOPER
    // Built in developer builds alone; elsewhere btnAddTicket stays empty and has to be tested
    // before use.
    ButtonView addTicket = MakeButton(root, "+10", "ghost", "AddTicket");
    PlaceAt(addTicket.rect, {20, kHud + 72}, {84, 40});
    dialog->btnAddTicket = addTicket.button;
#endif

    // Comes after the stage and buttons so that the result covers them. The block layer follows
    // and covers the result too, which is why CardRecruit lifts the block for the claim button to
    // work.
    BuildResult(*dialog, root);
    // Over everything: keeps taps out while the doors move and the roll runs.
    StyleBoxGraphic* block = Panel(root, "overlay", "Block");
    Stretch(RectOf(block));
    // Alpha 0 keeps the layer invisible when the dialog switches it on to catch taps.
    Transparent(block);
    dialog->objBlock = Hidden(block);
    root->gameObject().SetActive(false);
    return dialog;
}

// Builds the tutorial overlay: a dimmed screen with three buttons in a row and a hint above them.
// The root stays inactive throughout, so the behaviour does not wake before its button references
// are set.
TutorialGacha* BuildTutorialGacha(platform::Transform* parent) {
    RectTransform* root = Rect(parent, "TutorialGacha", {kWidth, kHeight});
    Stretch(root);
    root->gameObject().SetActive(false);
    auto* group = root->gameObject().AddComponent<platform::ui::CanvasGroup>();
    StyleBoxGraphic* dim = Panel(root, "overlay", "Dim");
    Stretch(RectOf(dim));
    auto* tut = root->gameObject().AddComponent<TutorialGacha>();
    tut->cgTut = group;
    // Three equal buttons with margins of 24 and gaps of 12: (540 - 48 - 24) / 3 = 156 wide,
    // starting at x 24, 192 and 360, so the last ends at 516.
    const float w = (kWidth - 48 - 24) / 3, y = kHeight - 24 - 96 - 22;
    // The text also serves as the name of the button's object.
    auto spot = [&](const char* text, float x, const char* variation) {
        ButtonView b = MakeButton(root, text, variation, text);
        PlaceAt(b.rect, {x, y}, {w, 96});
        return b;
    };
    ButtonView shop = spot("Shop", 24, "ghost");
    ButtonView gacha = spot("Recruit", 24 + w + 12, "primary");
    ButtonView rank = spot("Ranking", 24 + 2 * (w + 12), "ghost");
    tut->btnShop = shop.button;
    tut->btnGacha = gacha.button;
    tut->btnRank = rank.button;
    Text* hint = Label(root, "Tap here to recruit a card!", "heading", TextAnchor::MiddleCenter, "Hint");
    PlaceAt(RectOf(hint), {24, y - 56}, {kWidth - 48, 44});
    root->gameObject().SetActive(false);
    return tut;
}

void Register(platform::Templates& templates) {
    // The popup is built without a parent and handed over inactive, so it does not wake until it
    // is activated.
    templates.Register("Dialog/GachaDialog", [] { return &BuildGachaDialog(nullptr)->gameObject(); });
}

}  // namespace GachaLayouts
