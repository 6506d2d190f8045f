/*
 * Builds currency counters, a waiting screen, an ad notice and a toast, each on a template root of
 * its own. The counters share one path: a CounterLook goes to BuildCurrencyCounter, which has
 * BuildCounter make the pill and its parts, adds the concrete counter component and hands it those
 * parts. The other builders assemble their trees directly. Every public builder returns its root
 * switched off, so nothing shows until it is activated. Offsets here are anchored positions, with
 * y growing upwards.
 */
#include "home/layouts/hud_layouts.h"

#include <string>

#include "framework/dialog/notification_dialog.h"
#include "framework/tween/fill_text.h"
#include "framework/ui/ui_factory.h"
#include "home/layouts/ui_canvas.h"
#include "home/app/ads_break_dialog.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hud/ticket_ui.h"
#include "home/hud/waiting_dialog.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/timeline.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace HomeLayouts {

namespace {

using platform::ui::RectTransform;
using platform::ui::TextAnchor;

constexpr float kCounterWidth = 168;
constexpr float kCounterHeight = 52;
constexpr float kCounterIcon = kCounterHeight + 8;
// The ticket counter stands between gold and gems, narrower, with a smaller icon: it clears the
// gold pill and the gem icon (which juts out left of its pill); ticket counts are short.
constexpr float kTicketCounterWidth = 108;
constexpr float kTicketCounterIcon = 44;

// Where a counter's pill stands along the top edge.
enum class CounterSide { Left, Centre, Right };

// The parts a counter's behaviour receives.
struct CounterView {
    RectTransform* root = nullptr;
    platform::ui::Text* text = nullptr;
    Tolm::FillText* fill = nullptr;
    RectTransform* icon = nullptr;
    platform::GameObject* changeLabel = nullptr;
    platform::ParticleSystem* effect = nullptr;
};

// A particle system on a zero-sized rect that neither starts by itself nor repeats, so it stays
// quiet until played and then runs once.
platform::ParticleSystem* QuietEffect(platform::Transform* parent, const char* name) {
    RectTransform* rect = Tolm::Ui::Rect(parent, name, {0, 0});
    auto* system = rect->gameObject().AddComponent<platform::ParticleSystem>();
    system->playOnAwake = false;
    system->loop = false;
    return system;
}

// A pill `width` wide along the top edge, inside the screen margin on its side.
CounterView BuildCounter(const std::string& name, const std::string& iconName, const char* textStyle, CounterSide side,
                         float width, float iconSize) {
    CounterView view;
    view.root = TemplateRoot(name.c_str());
    const float margin = Tolm::Ui::Constant("screen_margin");

    platform::ui::StyleBoxGraphic* pill = Tolm::Ui::Box(view.root, "badge", "muted", "Pill");
    RectTransform& pillRect = pill->rectTransform();
    // The same value serves as anchor and pivot, so a side pill is held by its own outer edge and
    // keeps its margin whatever its width: right gives 1, and x = -margin puts the right edge that
    // far inside the screen. Centre gives 0.5 and needs no shift.
    const float at = side == CounterSide::Left ? 0.0f : side == CounterSide::Right ? 1.0f : 0.5f;
    pillRect.SetAnchors({at, 1}, {at, 1});
    pillRect.SetPivot({at, 1});
    pillRect.SetSizeDelta({width, kCounterHeight});
    const float x = side == CounterSide::Left ? margin : side == CounterSide::Right ? -margin : 0.0f;
    pillRect.SetAnchoredPosition({x, -margin});
    pill->raycastTarget = false;

    platform::ui::Image* icon = Tolm::Ui::Icon(&pillRect, iconName, iconSize, "Icon");
    view.icon = &icon->rectTransform();
    view.icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    view.icon->SetAnchoredPosition({10, 0});

    view.text = Tolm::Ui::Label(&pillRect, "0", textStyle, TextAnchor::MiddleRight, "Amount");
    RectTransform& textRect = view.text->rectTransform();
    Tolm::Ui::Stretch(&textRect);
    // The number right of the icon.
    const float iconRoom = iconSize + 16;
    // The text is stretched over the pill, so a negative size narrows it. For the 168 pill with
    // its 60 icon, iconRoom is 76: the text is 92 wide and its centre moves 30 right, so it spans
    // 68 to 160 and leaves 8 at the pill's end. The 108 ticket pill leaves 48 for digits.
    textRect.SetSizeDelta({-iconRoom, 0});
    textRect.SetAnchoredPosition({iconRoom / 2 - 8, 0});
    view.fill = view.text->gameObject().AddComponent<Tolm::FillText>();

    // The floating "+N" label: a template the counter copies for each change.
    RectTransform* change = Tolm::Ui::Rect(&pillRect, "ChangeLabel", {width, 40});
    change->SetAnchoredPosition({0, -kCounterHeight});
    Tolm::Ui::Stretch(&Tolm::Ui::Label(change, "", textStyle, TextAnchor::MiddleCenter, "Text")->rectTransform());
    change->gameObject().SetActive(false);
    view.changeLabel = &change->gameObject();
    view.effect = QuietEffect(&pillRect, "Effect");
    view.root->gameObject().SetActive(false);
    return view;
}

// What tells one currency's counter from another's.
struct CounterLook {
    const char* name;
    const char* iconName;
    const char* textStyle;
    CounterSide side;
    // Looks are filled by position, so a counter that names a burst must also spell out width and
    // icon size, even at their defaults, as the gold one does.
    float width = kCounterWidth;
    float iconSize = kCounterIcon;
    const char* burstName = nullptr;   // the coin burst and its target, for counters that fly coins
    const char* burstTargetName = nullptr;
};

// The counter `Counter` (a CurrencyCounterUI) on a pill, its scene fields wired.
template <class Counter>
platform::GameObject* BuildCurrencyCounter(const CounterLook& look) {
    CounterView view = BuildCounter(look.name, look.iconName, look.textStyle, look.side, look.width, look.iconSize);
    auto* counter = view.root->gameObject().AddComponent<Counter>();
    // Named gives pointers to the counter's own fields, so the writes below land in the component
    // itself. text and effect are written without a check and must be set; burst and burstTarget
    // may be null.
    const CurrencyCounterUI::NamedParts parts = counter->Named();
    *parts.text = view.text;
    counter->fillText = view.fill;
    counter->posIcon = view.icon;
    counter->_uiUpdate = view.changeLabel;
    *parts.effect = view.effect;
    // Both hang from the root, not the pill, so the pill's corner does not place them. The look
    // must carry the two names whenever these pointers are set, because its defaults are null.
    if (parts.burst) *parts.burst = QuietEffect(view.root, look.burstName);
    if (parts.burstTarget) *parts.burstTarget = Tolm::Ui::Rect(view.root, look.burstTargetName, {0, 0});
    return &view.root->gameObject();
}

}  // namespace

platform::GameObject* BuildGoldUI() {
    return BuildCurrencyCounter<GoldUI>({"GoldUI", "icon_gold", "gold", CounterSide::Left, kCounterWidth, kCounterIcon,
                                         "CoinBurst", "CoinTarget"});
}

platform::GameObject* BuildGemUI() {
    return BuildCurrencyCounter<GemUI>({"GemUI", "icon_gem", "gem", CounterSide::Right});
}

platform::GameObject* BuildTicketUI() {
    // Between the gold and gem counters: the recruit popup shows it, and so does every ticket
    // gain (a victory, a quest, a reward), after which it stays up beside the gold counter.
    return BuildCurrencyCounter<TicketUI>({"TicketUI", "icon_ticket", "number", CounterSide::Centre,
                                           kTicketCounterWidth, kTicketCounterIcon, "TicketBurst", "TicketTarget"});
}

// Makes two looks under one root: a short wait (dim layer and spinner) and a long one (full
// background in two halves, with a text). Neither is switched off here, so choosing between them
// is left to the references handed to WaitingDialog.
platform::GameObject* BuildWaitingDialog() {
    RectTransform* root = TemplateRoot("WaitingDialog");
    auto* wait = root->gameObject().AddComponent<WaitingDialog>();

    platform::ui::StyleBoxGraphic* shortBack = Tolm::Ui::Panel(root, "overlay", "BgShort");
    Tolm::Ui::Stretch(&shortBack->rectTransform());
    wait->_bgShortLoading = &shortBack->gameObject();
    platform::ui::StyleBoxGraphic* spinner = Tolm::Ui::Box(root, "badge", "accent", "Spinner");
    spinner->rectTransform().SetSizeDelta({72, 72});
    wait->_rectShortLoading = &spinner->rectTransform();

    platform::ui::StyleBoxGraphic* longBack = Tolm::Ui::Background(root);
    longBack->gameObject().SetName("BgLong");
    wait->_bgLongLoading = &longBack->gameObject();
    for (int side = 0; side < 2; ++side) {
        platform::ui::StyleBoxGraphic* half = Tolm::Ui::Panel(&longBack->rectTransform(), "dark", side == 0 ? "Left" : "Right");
        // Side 0 is anchored from 0 to 0.5 across and side 1 from 0.5 to 1; with no extra size the
        // halves meet in the middle at any screen width.
        half->rectTransform().SetAnchors({side * 0.5f, 0}, {side * 0.5f + 0.5f, 1});
        half->rectTransform().SetSizeDelta({0, 0});
        (side == 0 ? wait->_bgLongLeft : wait->_bgLongRight) = &half->rectTransform();
    }
    platform::ui::Text* text = Tolm::Ui::Label(root, "Loading...", "heading", TextAnchor::MiddleCenter, "LongText");
    text->rectTransform().SetAnchoredPosition({0, -260});
    // The text is a child of the root, not of BgLong, so hiding that background leaves it up;
    // hence its own reference.
    wait->_longLoadingText = &text->gameObject();
    wait->_animHide = root->gameObject().AddComponent<platform::Timeline>();
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::GameObject* BuildAdsBreakDialog() {
    RectTransform* root = TemplateRoot("AdsBreakDialog");
    auto* adBreak = root->gameObject().AddComponent<AdsBreakDialog>();
    Tolm::Ui::Stretch(&Tolm::Ui::Panel(root, "overlay", "Dim")->rectTransform());
    platform::ui::StyleBoxGraphic* card = Tolm::Ui::Panel(root, "popup", "Card");
    card->rectTransform().SetSizeDelta({420, 220});
    Tolm::Ui::Label(&card->rectTransform(), "Ad Break", "title", TextAnchor::MiddleCenter, "Title")
        ->rectTransform()
        .SetAnchoredPosition({0, 40});
    Tolm::Ui::Label(&card->rectTransform(), "A short ad is coming up", "body_muted", TextAnchor::MiddleCenter, "Text")
        ->rectTransform()
        .SetAnchoredPosition({0, -30});
    // Only the card is handed over, so moving or scaling it leaves the dim layer behind it in
    // place.
    adBreak->_adBreak = &card->rectTransform();
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::GameObject* BuildNotificationDialog() {
    RectTransform* root = TemplateRoot("NotificationDialog");
    // A toast must not stop play: with this off, taps pass through everything under the root.
    root->gameObject().AddComponent<platform::ui::CanvasGroup>()->blocksRaycasts = false;
    auto* toast = root->gameObject().AddComponent<Tolm::NotificationDialog>();
    platform::ui::StyleBoxGraphic* panel = Tolm::Ui::Panel(root, "dark", "Panel");
    panel->rectTransform().SetSizeDelta({480, 84});
    panel->raycastTarget = false;
    // The message is a child of this panel, so moving or scaling the panel carries it along.
    toast->pivotTransform = &panel->rectTransform();
    toast->messageLabel = Tolm::Ui::Label(&panel->rectTransform(), "", "body", TextAnchor::MiddleCenter, "Message");
    Tolm::Ui::Stretch(&toast->messageLabel->rectTransform(), 12);
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

}  // namespace HomeLayouts
