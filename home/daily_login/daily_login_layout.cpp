/*
 * Builds the popup and the hub badge as object trees in code and fills in the references their
 * components work with. BuildDailyLoginDialog lays out the window from top to bottom and calls
 * BuildTile for a single hidden tile, which the dialog later clones once per table row. Positions
 * run from the top left with y growing downwards, and objects made later lie over earlier ones, so
 * the order of the build steps matters. The tile sizes go both to the layout group and to the
 * dialog's scroll geometry, and the two must agree.
 */
#include "home/daily_login/daily_login_layout.h"

#include <string>

#include "framework/ui/ui_factory.h"
#include "home/layouts/popup_frame.h"
#include "platform/game_object.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace DailyLoginLayouts {
namespace {

using namespace Tolm::Ui;

constexpr platform::Vector2 kWindow{500, 470};
// One tile and the strip: five tiles in view.
constexpr float kTileWidth = 84, kTileHeight = 150, kSpacing = 8, kPadding = 10;
// The track starts 14 below the tile, at 164, and the strip is 184 high. With the row's top
// padding of 4 the track ends at 178, still inside the strip.
constexpr float kTrackHeight = 10, kTrackY = kTileHeight + 14, kStripHeight = kTileHeight + 34;

// The tile template: ring and frame behind the face, the day, picture and amount on it, the
// claimed veil over it, and the stretch of track under it back to the previous tile.
ItemDayLogin* BuildTile(platform::Transform* parent) {
    // The button is the root of the tile. The boxes laid over it switch raycastTarget off so that
    // they do not take its taps.
    ButtonView face = MakeButton(parent, "", "ghost", "DayTemplate");
    face.label->gameObject().SetActive(false);
    RectTransform* root = face.rect;
    root->SetSizeDelta({kTileWidth, kTileHeight});
    auto* tile = root->gameObject().AddComponent<ItemDayLogin>();
    tile->button = face.button;

    // The track sits below the tiles, from the previous tile's middle to this one's.
    StyleBoxGraphic* track = Box(root, "bar", {}, "BgLine");
    // Starts at -(8 + 42) = -50 and runs 92 units to 42, the middle of this tile. The previous
    // tile lies 92 to the left, so its middle is at -50 and neighbouring stretches join without a
    // gap.
    PlaceAt(RectOf(track), {-(kSpacing + kTileWidth / 2), kTrackY}, {kSpacing + kTileWidth, kTrackHeight});
    track->raycastTarget = false;
    tile->objBgLine = &track->gameObject();
    StyleBoxGraphic* filled = Box(root, "bar_fill", "gold", "Line");
    // Same rectangle as the plain track and made after it, so it covers the track whenever it is
    // active.
    PlaceAt(RectOf(filled), {-(kSpacing + kTileWidth / 2), kTrackY}, {kSpacing + kTileWidth, kTrackHeight});
    filled->raycastTarget = false;
    tile->objLine = &filled->gameObject();

    StyleBoxGraphic* special = Box(root, "card_frame", "rarity_4", "Special");
    Stretch(RectOf(special));
    special->raycastTarget = false;
    tile->objSpecial = &special->gameObject();
    StyleBoxGraphic* ring = Box(root, "button", "success", "CanClaimRing");
    Stretch(RectOf(ring));
    ring->raycastTarget = false;
    StyleBoxGraphic* card = Panel(root, "light", "Face");
    // The inset of 4 leaves a rim of the ring or the special frame visible around the face.
    Stretch(RectOf(card), 4);
    card->raycastTarget = false;

    Text* dayCaption = Label(root, "Day", "caption", TextAnchor::MiddleRight, "DayCaption");
    PlaceAt(RectOf(dayCaption), {6, 8}, {40, 26});
    tile->txtDay = Label(root, "1", "number", TextAnchor::MiddleLeft, "DayNumber");
    PlaceAt(RectOf(tile->txtDay.Get()), {50, 6}, {30, 28});
    FitOnOneLine(tile->txtDay.Get());  // days 10 to 30
    tile->imgIcon = Icon(root, "icon_gold", 48, "Picture");
    PlaceAt(RectOf(tile->imgIcon.Get()), {(kTileWidth - 48) / 2, 40});
    tile->txtAmount = Label(root, "0", "number", TextAnchor::MiddleCenter, "Amount");
    PlaceAt(RectOf(tile->txtAmount.Get()), {4, 92}, {kTileWidth - 8, 26});
    BadgeView claim = MakeBadge(root, "Claim", "success", "ClaimBadge");
    // Centred across the tile, with the badge's middle 10 above the tile's bottom edge whatever
    // the badge's height.
    PlaceAt(claim.rect, {(kTileWidth - claim.rect->SizeDelta().x) / 2, kTileHeight - claim.rect->SizeDelta().y / 2 - 10});
    tile->objCanClaim = {&ring->gameObject(), &claim.rect->gameObject()};

    // A fixed size, not stretched: a clone places the children of a stretched child wrongly.
    RectTransform* claimed = Rect(root, "Claimed", {kTileWidth, kTileHeight});
    // Made after the other parts, so the veil and the check mark lie over the picture, the amount
    // and the claim badge.
    PlaceAt(claimed, {0, 0});
    StyleBoxGraphic* veil = Panel(claimed, "overlay", "Veil");
    Stretch(RectOf(veil), 4);
    veil->raycastTarget = false;
    platform::ui::Image* check = Icon(claimed, "icon_check", 52, "Check");
    PlaceAt(RectOf(check), {(kTileWidth - 52) / 2, 40});
    check->raycastTarget = false;
    tile->objClaimed = &claimed->gameObject();
    root->gameObject().SetActive(false);
    return tile;
}

}  // namespace

DailyLoginDialog* BuildDailyLoginDialog(platform::Transform* parent, std::shared_ptr<const SO_DailyLogin> table) {
    HomeLayouts::PopupFrame frame = HomeLayouts::MakePopup(parent, "DailyLoginDialog", kWindow, "Daily Login");
    auto* dialog = frame.host->gameObject().AddComponent<DailyLoginDialog>();
    dialog->SOData = std::move(table);
    dialog->_buttonClose = frame.close.button;
    // A tap on the dimmed screen around the window closes the popup too.
    dialog->_buttonCloseBg = frame.host->Find("Dim")->gameObject().AddComponent<platform::ui::Button>();
    dialog->_promoParent = frame.window;
    // Replaces the dialog's defaults of 280 and 1900: here the window rests at 0 and AnimShow
    // starts it from -960.
    dialog->targetY = 0;
    dialog->originY = -960;
    const float w = frame.size.x, pad = Constant("spacing_l");

    Text* hint = Label(frame.window, "Start the game each day to unlock a reward. Tap a day to claim it.", "body_muted",
                       TextAnchor::MiddleCenter, "Hint");
    PlaceAt(RectOf(hint), {pad, 92}, {w - 2 * pad, 64});
    hint->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;

    StyleBoxGraphic* well = Panel(frame.window, "dark", "StripWell");
    PlaceAt(RectOf(well), {pad - 8, 168}, {w - 2 * pad + 16, kStripHeight + 16});
    RectTransform* view = Rect(frame.window, "Strip", {0, 0});
    // Same left edge and width as the well, but 8 lower and 16 less high: the strip covers 176 to
    // 360 inside the well's 168 to 368, which leaves 16 before the last row at 384.
    PlaceAt(view, {pad - 8, 176}, {w - 2 * pad + 16, kStripHeight});
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = platform::ui::ScrollRect::MovementType::Clamped;
    RectTransform* days = Rect(view, "Days", {0, kStripHeight});
    // Anchor and pivot are both at the left edge, so the strip grows to the right when InitData
    // sets its width, and x = 0 shows the first day. Until then the width is 0.
    days->SetAnchors({0, 0.5f}, {0, 0.5f});
    days->SetPivot({0, 0.5f});
    days->SetAnchoredPosition({0, 0});
    scroll->content = days;
    dialog->_listItemDayParent = days;
    // The visible width repeats that of the view above and has to change with it. The content
    // width stays 0 until InitData knows the number of days.
    dialog->strip = {kTileWidth, kSpacing, kPadding, w - 2 * pad + 16, 0};

    auto* line = days->gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    line->spacing = kSpacing;
    // Only the left padding is set here; the right one comes from the content width, which
    // InitData computes with padding on both sides.
    line->padding.left = kPadding;
    line->padding.top = 4;
    // The group may neither resize nor spread the tiles: the scroll offset and the content width
    // count on tiles of exactly 84 with gaps of 8.
    line->childControlWidth = line->childControlHeight = false;
    line->childForceExpandWidth = line->childForceExpandHeight = false;
    line->childAlignment = TextAnchor::UpperLeft;
    // The template lies in the strip, hidden (the row skips it); the dialog's tiles join the row.
    ItemDayLogin* tile = BuildTile(days);
    dialog->_prefItemDay = tile;

    // The countdown and, when a screen shows it, the claim-all button share the last row.
    const float rowY = 384, rowHeight = Constant("button_height_small");
    Text* nextCaption = Label(frame.window, "Next day in", "body_muted", TextAnchor::MiddleRight, "NextDayCaption");
    PlaceAt(RectOf(nextCaption), {pad, rowY}, {150, rowHeight});
    // The text is a placeholder; the dialog sets the target time and starts the countdown in
    // InitData.
    BadgeView countdown = MakeBadge(frame.window, "00:00:00", "muted", "NextDayCountdown");
    PlaceAt(countdown.rect, {pad + 160, rowY + (rowHeight - countdown.rect->SizeDelta().y) / 2});
    RectTransform* notifyHost = Rect(frame.window, "NextDay", {0, 0});
    auto* notify = notifyHost->gameObject().AddComponent<TimeNotify>();
    notify->eNotify = ENotifyType::DailyLogin;
    notify->_hour = 24 * 3600;
    notify->countdownText = countdown.label;
    dialog->_timeNotify = notify;

    ButtonView claimAll = MakeButton(frame.window, "Claim all", "primary", "ClaimAll");
    // Aligned to the right: the button is 150 wide and ends one pad before the window's edge.
    PlaceAt(claimAll.rect, {w - pad - 150, rowY}, {150, rowHeight});
    dialog->_buttonClaimFinal = claimAll.button;

    frame.host->gameObject().SetActive(false);
    return dialog;
}

DailyLoginNotify* AddHubBadge(HomeUI& hub, std::shared_ptr<const SO_DailyLogin> table) {
    platform::ui::Button* button = hub._btnDailyLogin.Get();
    if (!button) return nullptr;
    auto* rect = static_cast<RectTransform*>(&button->transform());
    BadgeView dot = MakeBadge(rect, "!", "gold", "LoginDot");
    // The dot sticks out 8 past the button's right edge and 10 above its top. On a button 100
    // wide, a dot 30 wide starts at 78 and ends at 108.
    PlaceAt(dot.rect, {rect->SizeDelta().x - dot.rect->SizeDelta().x + 8, -10});
    dot.rect->gameObject().SetActive(false);
    // The component sits on the button and not on the dot, so switching the dot off leaves the
    // component's own object active.
    auto* badge = rect->gameObject().AddComponent<DailyLoginNotify>();
    badge->_hour = 24 * 3600;
    badge->notifyObject = &dot.rect->gameObject();
    badge->table = std::move(table);
    hub._timeNotifies.emplace_back(badge);
    return badge;
}

}  // namespace DailyLoginLayouts
