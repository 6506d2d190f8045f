// The battle's screen layouts on a 540 x 960 canvas, built with the themed widget factory: the
// screens name styles and text styles; colours and sizes come from the theme.
#include "battle/screens/battle_screen_templates.h"

#include <string>

#include "battle/screens/back_menu_panel.h"
#include "battle/screens/defeat_pvp_dialog.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "battle/screens/ready_go.h"
#include "battle/screens/victory_pvp_dialog.h"
#include "cards/catalogue/card_data_so.h"
#include "framework/ui/ui_factory.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/canvas_group.h"
#include "services/widgets/mrec_room.h"

namespace {

using namespace Tolm::Ui;
using platform::ui::RectTransform;

constexpr float kWidth = 540;
constexpr float kHeight = 960;

// A dialog's root: the 540 x 960 screen, centred on its parent, saved hidden (the dialog manager
// shows it).
RectTransform* DialogRoot(const std::string& name) {
    RectTransform* root = RectTransform::Create(name);
    root->SetSizeDelta({kWidth, kHeight});
    root->gameObject().SetActive(false);
    return root;
}

// Adds a new timeline on each call, so one object can carry several; ReadyGoBadge puts two on its
// badge. Playing on awake and unscaled time are left for the caller to set.
platform::Timeline* Sequence(platform::GameObject& on, float seconds) {
    auto* timeline = on.AddComponent<platform::Timeline>();
    timeline->duration = seconds;
    return timeline;
}

// A button whose face is an icon.
ButtonView IconButton(platform::Transform* parent, const std::string& icon, std::string name) {
    // The button's own text is empty and the icon is added as its child, at 0.6 of the theme's
    // icon size to leave a rim of the face around it.
    ButtonView view = MakeButton(parent, "", "icon", std::move(name));
    Icon(view.rect, icon, Constant("icon_size") * 0.6f);
    return view;
}

// A banner across the middle of the screen.
platform::GameObject* Banner(platform::Transform* parent, const std::string& text, std::string_view variation,
                             const std::string& name, float top) {
    StyleBoxGraphic* box = Box(parent, "badge", variation, name);
    PlaceAt(RectOf(box), {20, top}, {kWidth - 40, 96});
    // The banner box does not take taps, so it does not block what lies beneath it while it shows.
    box->raycastTarget = false;
    Text* label = Label(RectOf(box), text, "huge");
    Stretch(RectOf(label), 12);
    FitOnOneLine(label);  // "BATTLE START" whole
    box->gameObject().SetActive(false);
    return &box->gameObject();
}

// The "3, 2, 1, FIGHT" countdown on a badge above the battle-start banner: it counts down while
// the banner shows (1 s, hidden 0.25 s later, in real time, as the banners are).
void ReadyGoBadge(platform::GameObject& banner) {
    StyleBoxGraphic* badge = Box(&banner.transform(), "badge", "accent", "ReadyGo");
    // The position is relative to the banner, which is 500 wide: (500 - 150) / 2 = 175 centres the
    // badge. At -126 with a height of 110, its lower edge ends 16 above the banner. As the
    // banner's child, it shows and hides together with it.
    PlaceAt(RectOf(badge), {(kWidth - 40 - 150) / 2, -126}, {150, 110});
    badge->raycastTarget = false;
    auto* ready = badge->gameObject().AddComponent<ReadyGo>();
    ready->_animIntro = Sequence(badge->gameObject(), 0.1f);
    ready->_animIntro->playOnAwake = true;
    ready->_animIntro->useUnscaledTime = true;
    // Both markers sit at time 0 of the intro, which starts by itself, so setup and the start of
    // the countdown are due as soon as the badge awakes. The init marker is added ahead of the
    // play marker.
    ready->_animIntro->AddMarker(0.0f, ReadyGo::kInitMarker);
    ready->_animIntro->AddMarker(0.0f, ReadyGo::kPlayMarker);
    ready->_animReady = Sequence(badge->gameObject(), 1.25f);
    // The countdown timeline also ignores the time scale, so a changed battle speed does not
    // stretch or shorten it. Its 1.25 s covers the banner's 1 s plus the 0.25 s until it is
    // hidden.
    ready->_animReady->useUnscaledTime = true;
    // Three markers are enough for four texts because the label is created showing "3"; the steps
    // to 2, 1 and FIGHT come at 0.3, 0.6 and 0.9 s.
    for (float at : {0.3f, 0.6f, 0.9f}) ready->_animReady->AddMarker(at, ReadyGo::kCountMarker);
    Text* count = Label(RectOf(badge), "3", "huge", TextAnchor::MiddleCenter, "Count");
    Stretch(RectOf(count), 12);
    FitOnOneLine(count);  // "FIGHT" whole
    ready->_txtCD = count;
}

// The players block of both result dialogs: a column each, the player on the left: the avatar,
// under it the name (shrunk to fit a long one, never cut) and the power; "VS" between the avatars.
void PlayersBlock(PvpResultDialog& dialog, platform::Transform* parent, float top) {
    StyleBoxGraphic* block = Panel(parent, {}, "Players");
    RectTransform* b = RectOf(block);
    // The block is 492 wide and a column 246 - 44 = 202. The left column spans 12 to 214 and the
    // right one 278 to 480, which leaves the same edge of 12 on both sides.
    constexpr float kBlockWidth = kWidth - 48, kColumn = kBlockWidth / 2 - 44, kAvatar = 80;
    PlaceAt(b, {24, top}, {kBlockWidth, 170});
    const float left = 12, right = kBlockWidth - 12 - kColumn;
    // The references are the dialog's own fields: the lambda creates the widgets of one side and
    // stores them there, so both sides keep the same layout. The side name goes into the object
    // names to keep the two columns apart.
    auto column = [&](float x, const std::string& side, platform::Ref<platform::ui::Image>& avatar,
                      platform::Ref<Text>& name, platform::Ref<Text>& power, const std::string& nameText) {
        avatar = Icon(b, "icon_profile", kAvatar, "Avatar" + side);
        PlaceAt(RectOf(avatar.Get()), {x + (kColumn - kAvatar) / 2, 8}, {kAvatar, kAvatar});
        name = Label(b, nameText, "heading", TextAnchor::MiddleCenter, side + "Name");
        PlaceAt(RectOf(name.Get()), {x, 92}, {kColumn, 40});
        name->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 14;
        // The upper limit is the style's own font size, so best fit can shrink a long name down to
        // 14 but does not enlarge a short one.
        name->resizeTextMaxSize = name->FontSize();
        power = Label(b, "0", "number", TextAnchor::MiddleCenter, side + "Power");
        PlaceAt(RectOf(power.Get()), {x, 132}, {kColumn, 32});
    };
    column(left, "Player", dialog.avatarPlayer, dialog.txtPlayerName, dialog.txtPlayerPower, "Player");
    column(right, "Enemy", dialog.avatarEnemy, dialog.txtEnemyName, dialog.txtEnemyPower, "");
    Text* versus = Label(b, "VS", "title", TextAnchor::MiddleCenter, "Versus");
    // The label spans 198 to 294 and so reaches into both columns, but the avatars lie at 73 to
    // 153 and 339 to 419, clear of it.
    PlaceAt(RectOf(versus), {kBlockWidth / 2 - 48, 24}, {96, 50});
    dialog.tw_Name = Sequence(block->gameObject(), 0.5f);
}

// The big word of a result dialog.
platform::GameObject* Logo(platform::Transform* parent, const std::string& text, std::string_view variation) {
    StyleBoxGraphic* box = Box(parent, "badge", variation, "Logo");
    // The logo ends at 120, which leaves 40 before the players block that ResultDialog places at
    // 160.
    PlaceAt(RectOf(box), {60, 0}, {kWidth - 120, 120});
    Text* label = Label(RectOf(box), text, "huge");
    Stretch(RectOf(label));
    return &box->gameObject();
}

// An icon with an amount beside it, in a reward row.
Text* Amount(platform::Transform* parent, const std::string& icon, std::string_view textStyle, float left,
             const std::string& name) {
    // Icon and number are both centred on height 50 of a row 100 tall. Together they take 152 in
    // width: 56 for the icon, a gap of 6 and 90 for the number. Callers that put several in one
    // row must space them by at least that much.
    platform::ui::Image* picture = Icon(parent, icon, 56, name + "Icon");
    PlaceAt(RectOf(picture), {left, 22}, {56, 56});
    Text* amount = Label(parent, "0", textStyle, TextAnchor::MiddleLeft, name);
    PlaceAt(RectOf(amount), {left + 62, 26}, {90, 48});
    return amount;
}

// A result dialog: its root with the backdrop, and its window (the logo, the players block and
// what the dialog adds), `windowHeight` tall from the logo's top down, centred on the screen. The
// dialog shows a medium rectangle under it: the window keeps clear of it (MRecRoom).
template <class T>
struct ResultLayout {
    // Both pointers are handed back because the builders need the dialog to fill in its fields and
    // the window as the parent for their own rows.
    T* dialog;
    RectTransform* window;
};
template <class T>
ResultLayout<T> ResultDialog(const std::string& name, const std::string& word, std::string_view variation,
                             float windowHeight) {
    // T must derive from PvpResultDialog, since PlayersBlock and ButtonRows write to fields of
    // that base. The backdrop is stretched over the whole root, while the content goes into the
    // window, so the content can be moved without uncovering the screen behind it.
    RectTransform* root = DialogRoot(name);
    Stretch(RectOf(Panel(root, "overlay", "Backdrop")));
    auto* dialog = root->gameObject().AddComponent<T>();
    RectTransform* window = Tolm::Ui::Rect(root, "Window", {kWidth, windowHeight});
    // A window 700 tall starts at (960 - 700) / 2 = 130. The builders must therefore pass the full
    // height of their content, buttons included, or it will sit off centre.
    PlaceAt(window, {0, (kHeight - windowHeight) / 2}, {kWidth, windowHeight});
    dialog->obj_Logo = Logo(window, word, variation);
    PlayersBlock(*dialog, window, 160);
    MRecRoom::Around(*window);
    return {dialog, window};
}

// A result dialog's buttons block (what its button sequence reveals): rows of one wide button or
// two half buttons, from the top down.
class ButtonRows {
public:
    // Creates the block and hands it to the dialog together with its timeline, so the dialog can
    // reveal the buttons as one unit. The rows are then added in the order of the calls. The
    // block's height is a fixed 300 and does not follow the number of rows.
    ButtonRows(PvpResultDialog& dialog, RectTransform* window, float top)
        : rect_(Tolm::Ui::Rect(window, "Buttons", {kWidth, 300})) {
        PlaceAt(rect_, {0, top}, {kWidth, 300});
        dialog.buttonsBlock = &rect_->gameObject();
        dialog.tw_Button = Sequence(rect_->gameObject(), 0.5f);
    }
    ButtonView Wide(const std::string& text, std::string_view variation, const std::string& name) {
        ButtonView view = MakeButton(rect_, text, variation, name);
        PlaceAt(view.rect, {kSide, Top()}, {kWidth - 2 * kSide, Height()});
        // Counted after the button is placed, because Top() derives the current row's position
        // from the number of finished rows.
        ++rows_;
        return view;
    }
    std::pair<platform::ui::Button*, platform::ui::Button*> Halves(const std::string& left, const std::string& leftName,
                                                                   const std::string& right, const std::string& rightName) {
        // The two halves and the gap together are as wide as one wide button, 400. With a spacing
        // of 16, each half is (400 - 16) / 2 = 192.
        const float half = (kWidth - 2 * kSide - Constant("spacing")) / 2;
        ButtonView a = MakeButton(rect_, left, "secondary", leftName);
        PlaceAt(a.rect, {kSide, Top()}, {half, Height()});
        ButtonView b = MakeButton(rect_, right, "secondary", rightName);
        PlaceAt(b.rect, {kSide + half + Constant("spacing"), Top()}, {half, Height()});
        // Both halves share one row, so the count moves on once, after the second has been placed.
        ++rows_;
        return {a.button, b.button};
    }

private:
    static constexpr float kSide = 70;
    static float Height() { return Constant("button_height"); }
    // Row 0 starts at the block's top. With a height of 60 and a spacing of 16, row 2 starts at 2
    // * 76 = 152.
    float Top() const { return static_cast<float>(rows_) * (Height() + Constant("spacing")); }

    RectTransform* rect_;
    int rows_ = 0;
};

}  // namespace

// The paths are the keys the dialog manager looks up, so a renamed dialog class needs its path
// changed here too.
void BattleScreenTemplates::Register(platform::Templates& templates) {
    templates.Register("Dialog/IngamePVPDialog", &BuildIngamePVPDialog);
    templates.Register("Dialog/VictoryPVPDialog", &BuildVictoryPVPDialog);
    templates.Register("Dialog/DefeatPVPDialog", &BuildDefeatPVPDialog);
}

// Builds the battle HUD from the top bar down, then the two panels that open over it. The prompt,
// the banners, the chart and the pause panel are built hidden; the notice is active but fully
// transparent. The root itself is hidden by DialogRoot.
platform::GameObject* BattleScreenTemplates::BuildIngamePVPDialog() {
    RectTransform* root = DialogRoot("IngamePVPDialog");
    auto* hud = root->gameObject().AddComponent<IngamePVPDialog>();
    const float margin = Constant("screen_margin"), button = Constant("button_height_small");

    ButtonView pause = IconButton(root, "icon_pause", "Pause");
    PlaceAt(pause.rect, {margin, margin}, {button, button});
    hud->_btnBackMenu = pause.button;
    ButtonView speed = MakeButton(root, "X1", "secondary", "Speed");
    PlaceAt(speed.rect, {kWidth - margin - 96, margin}, {96, button});
    hud->_btnx2Timer = speed.button;
    // The label is kept beside the button so that the dialog can reach the text, which starts as
    // "X1".
    hud->_textX2Timer = speed.label;
    ButtonView chart = IconButton(root, "icon_info", "Chart");
    // Counted from the right edge: the margin, the speed button's 96, one spacing and this
    // button's own width. A change to the speed button's width must be repeated here.
    PlaceAt(chart.rect, {kWidth - margin - 96 - Constant("spacing") - button, margin}, {button, button});
    hud->_btnCounter = chart.button;

    // Under the initial spread's lower row: over its upper row it hid the cards' names and numbers.
    StyleBoxGraphic* prompt = Box(root, "badge", "accent", "ChooseCards");
    PlaceAt(RectOf(prompt), {90, 852}, {kWidth - 180, 56});
    prompt->raycastTarget = false;
    Stretch(RectOf(Label(RectOf(prompt), "Choose your cards", "heading")));
    hud->ChooseCardUI = &prompt->gameObject();
    prompt->gameObject().SetActive(false);

    // The position in ObjNotify tells the banners apart: 0 is the battle start, 1 the player's
    // turn and 2 the opponent's. All three occupy the same place, so they are meant to show one at
    // a time.
    hud->ObjNotify.emplace_back(Banner(root, "BATTLE START", "gold", "BannerStart", 420));
    // back() is the start banner only at this point; after the next emplace_back the countdown
    // would land on another banner.
    ReadyGoBadge(*hud->ObjNotify.back());
    hud->ObjNotify.emplace_back(Banner(root, "YOUR TURN", "success", "BannerPlayer", 420));
    hud->ObjNotify.emplace_back(Banner(root, "OPPONENT'S TURN", "muted", "BannerEnemy", 420));

    Text* notice = Label(root, "", "body", TextAnchor::MiddleCenter, "Notice");
    PlaceAt(RectOf(notice), {margin, 110}, {kWidth - 2 * margin, 40});
    hud->_textNotification = notice;
    // The notice is hidden through its group's alpha instead of being deactivated, so it can be
    // faded in and out.
    hud->_textNotificationGroup = notice->gameObject().AddComponent<platform::ui::CanvasGroup>();
    hud->_textNotificationGroup->alpha = 0.0f;

    // The class-advantage chart: each class beats the class of the next group (+20 %).
    StyleBoxGraphic* chartPanel = Panel(root, "popup", "Chart");
    RectTransform* c = RectOf(chartPanel);
    PlaceAt(c, {margin, 150}, {kWidth - 2 * margin, 620});
    Text* title = Label(c, "Class advantage", "title", TextAnchor::MiddleCenter, "Title");
    PlaceAt(RectOf(title), {0, 20}, {kWidth - 2 * margin, 50});
    const char* groups[] = {"Metal", "Wood", "Earth", "Water", "Fire", "Neutral"};
    // Row j pairs group j with group j + 1, so six names give five rows: Metal over Wood, Wood
    // over Earth, Earth over Water, Water over Fire and Fire over Neutral. A sixth row would read
    // past the array.
    for (int j = 0; j < 5; ++j) {
        // Rows are 74 apart for icons of 56, which leaves 18 between them. The last one runs from
        // 386 to 442, above the "Got it" button at 520.
        const float y = 90 + 74 * static_cast<float>(j);
        IngamePVPDialog::Image2 pair;
        pair.Image_1 = Icon(c, std::string("Cards/Class/") + groups[j], 56, "Strong" + std::to_string(j));
        PlaceAt(RectOf(pair.Image_1.Get()), {110, y}, {56, 56});
        Text* beats = Label(c, "+20%", "gold", TextAnchor::MiddleCenter, "Beats" + std::to_string(j));
        PlaceAt(RectOf(beats), {190, y + 8}, {110, 40});
        pair.Image_2 = Icon(c, std::string("Cards/Class/") + groups[j + 1], 56, "Weak" + std::to_string(j));
        PlaceAt(RectOf(pair.Image_2.Get()), {326, y}, {56, 56});
        // The images and their sprites go into two parallel lists, so entry j of both belongs to
        // the same row and they must be filled together.
        hud->imgElementals.push_back(pair);
        hud->sprElementals.push_back(Sprite2{platform::ui::SpriteLibrary::Get(std::string("Cards/Class/") + groups[j]),
                                             platform::ui::SpriteLibrary::Get(std::string("Cards/Class/") + groups[j + 1])});
    }
    ButtonView close = IconButton(c, "icon_close", "Close");
    // Puts the button in the panel's top right corner, 12 from both edges. The "Got it" button
    // below is a second way to close the chart.
    PlaceAt(close.rect, {kWidth - 2 * margin - button - 12, 12}, {button, button});
    hud->_closeCounter = close.button;
    ButtonView gotIt = MakeButton(c, "Got it", "primary", "GotIt");
    PlaceAt(gotIt.rect, {(kWidth - 2 * margin - 220) / 2, 620 - 100}, {220, Constant("button_height")});
    hud->_closeGotit = gotIt.button;
    hud->_objCounter = &chartPanel->gameObject();
    chartPanel->gameObject().SetActive(false);

    // The pause panel over an overlay that takes every tap.
    StyleBoxGraphic* pauseRoot = Panel(root, "overlay", "PausePanel");
    Stretch(RectOf(pauseRoot));
    // The component sits on the overlay object itself, so when Ok or Resume deactivates its game
    // object, the overlay and the box disappear together.
    auto* panel = pauseRoot->gameObject().AddComponent<BackMenuPanel>();
    StyleBoxGraphic* box = Panel(RectOf(pauseRoot), "popup", "Box");
    RectTransform* p = RectOf(box);
    // The box runs from 330 to 630, so its middle is at 480, half the canvas height.
    PlaceAt(p, {40, 330}, {kWidth - 80, 300});
    Text* paused = Label(p, "Paused", "title", TextAnchor::MiddleCenter, "Title");
    PlaceAt(RectOf(paused), {0, 30}, {kWidth - 80, 56});
    Text* question = Label(p, "Give up this battle?", "body_muted", TextAnchor::MiddleCenter, "Question");
    PlaceAt(RectOf(question), {0, 100}, {kWidth - 80, 40});
    // Three gaps of 24 surround the two buttons: (460 - 72) / 2 = 194. Surrender spans 24 to 218
    // and Resume 242 to 436.
    const float half = (kWidth - 80 - 3 * 24) / 2;
    ButtonView surrender = MakeButton(p, "Surrender", "danger", "Surrender");
    PlaceAt(surrender.rect, {24, 190}, {half, Constant("button_height")});
    ButtonView resume = MakeButton(p, "Resume", "primary", "Resume");
    PlaceAt(resume.rect, {48 + half, 190}, {half, Constant("button_height")});
    // The OK slot must hold Surrender, because BackMenuPanel::Ok gives up the battle while Resume
    // only closes the panel.
    panel->_btnOk = surrender.button;
    panel->_btnClose = resume.button;
    hud->backMenuPanel = panel;
    pauseRoot->gameObject().SetActive(false);
    return &root->gameObject();
}

// The window height is the buttons' top, 490, plus three buttons and the two gaps between them.
// With buttons of 60 and a spacing of 16 that is 490 + 180 + 32 = 702. Adding a row of buttons
// means changing this sum as well.
platform::GameObject* BattleScreenTemplates::BuildVictoryPVPDialog() {
    // The logo, the players, the reward, then three rows of buttons.
    auto [dialog, window] = ResultDialog<VictoryPVPDialog>("VictoryPVPDialog", "VICTORY", "gold",
                                                           490 + 3 * Constant("button_height") + 2 * Constant("spacing"));
    StyleBoxGraphic* reward = Panel(window, {}, "Reward");
    RectTransform* r = RectOf(reward);
    PlaceAt(r, {24, 350}, {kWidth - 48, 100});
    // The three amounts start 160 apart, at 20, 180 and 340, which leaves 8 between neighbours of
    // 152.
    dialog->_txtGold = Amount(r, "icon_gold", "gold", 20, "Gold");
    dialog->_txtGem = Amount(r, "icon_gem", "gem", 180, "Gem");
    // The ticket has a parent of its own, so its icon and count can be hidden with one call while
    // gold and gems stay.
    RectTransform* ticketRow = Tolm::Ui::Rect(r, "Ticket", {160, 100});
    PlaceAt(ticketRow, {340, 0}, {150, 100});
    dialog->_txtTicket = Amount(ticketRow, "icon_ticket", "number", 0, "Count");
    dialog->objTicket = &ticketRow->gameObject();
    dialog->tw_Reward = Sequence(reward->gameObject(), 0.5f);

    // The reward panel ends at 450, so the buttons start 40 below it. This 490 and the one in the
    // window height must stay equal.
    ButtonRows buttons(*dialog, window, 490);
    ButtonView triple = buttons.Wide("Gold x3", "success", "TripleGold");
    Icon(triple.rect, "icon_ads", 40)->transform().SetLocalPosition({-150, 0, 0});
    dialog->_btnX2Reward = triple.button;
    dialog->_btnClaimReward = buttons.Wide("Claim", "primary", "Claim").button;
    // The pair is returned left button first, so the names bound here must follow the order of the
    // arguments.
    auto [next, home] = buttons.Halves("Mini-games", "Next", "Home", "Home");
    dialog->_btnNext = next;
    dialog->_btnHome = home;
    return &dialog->gameObject();
}

// Follows the victory layout with one button row less: with buttons of 60 and a spacing of 16 the
// window is 490 + 120 + 16 = 626 tall.
platform::GameObject* BattleScreenTemplates::BuildDefeatPVPDialog() {
    // The logo, the players, the reward, then two rows of buttons.
    auto [dialog, window] = ResultDialog<DefeatPVPDialog>("DefeatPVPDialog", "DEFEAT", "muted",
                                                          490 + 2 * Constant("button_height") + Constant("spacing"));
    StyleBoxGraphic* reward = Panel(window, {}, "Reward");
    RectTransform* r = RectOf(reward);
    // There is only gold to show, so the panel is narrower: 260 wide, with the amount at 60 to
    // 212, close to its middle.
    PlaceAt(r, {140, 350}, {kWidth - 280, 100});
    dialog->_txtGold = Amount(r, "icon_gold", "gold", 60, "Gold");
    dialog->tw_Reward = Sequence(reward->gameObject(), 0.5f);

    ButtonRows buttons(*dialog, window, 490);
    dialog->_btnClaimReward = buttons.Wide("Claim", "primary", "Claim").button;
    auto [home, store] = buttons.Halves("Home", "Home", "Card store", "Store");
    dialog->_btnHome = home;
    dialog->_btnStore = store;
    return &dialog->gameObject();
}
