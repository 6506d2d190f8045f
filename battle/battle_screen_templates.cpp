/*
 * Builds the widget trees of three battle dialogs in code and registers one builder for each. A
 * builder makes a hidden full-screen root, adds the dialog component to it, then creates the
 * widgets and stores those the dialog needs in its fields. The builders do layout and wiring only:
 * they add no click listeners, and most texts and pictures are starting values.
 */
#include "battle/battle_screen_templates.h"

#include <string>

#include "battle/back_menu_panel.h"
#include "battle/defeat_pvp_dialog.h"
#include "battle/ingame_pvp_dialog.h"
#include "battle/internal/screen_widgets.h"
#include "battle/victory_pvp_dialog.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/canvas_group.h"

namespace {

using battle_ui::Button;
using battle_ui::Label;
using battle_ui::Node;
using battle_ui::Panel;
using battle_ui::Place;
using battle_ui::Stretch;

// A dialog's root: a full-screen node, saved hidden (the dialog manager shows it).
platform::ui::RectTransform* DialogRoot(const std::string& name) {
    // The root has no parent here, so the tree stands alone until it is placed. Hiding the root
    // hides whatever the builder adds below it.
    platform::ui::RectTransform* root = Node(name, nullptr, Stretch());
    root->gameObject().SetActive(false);
    return root;
}

// Sets just the length; no steps are added to the timeline here. The object owns the component, so
// the returned pointer is borrowed.
platform::Timeline* Sequence(platform::GameObject& on, float seconds) {
    auto* timeline = on.AddComponent<platform::Timeline>();
    timeline->duration = seconds;
    return timeline;
}

// The players block of both result dialogs: names, powers and avatars, left the player.
void PlayersBlock(PvpResultDialog& dialog, platform::Transform* parent) {
    // Writes to the fields of PvpResultDialog, the base of both result dialogs, so one function
    // serves the two. The two sides mirror each other about the middle: avatars at 0.14 and 0.86,
    // names and powers at 0.36 and 0.64.
    platform::ui::Image* block = Panel("Players", parent, Place{{0.5f, 0.62f}, {0, 0}, {960, 300}}, "ui/panel");
    platform::Transform* t = &block->transform();
    dialog.avatarPlayer = Panel("AvatarPlayer", t, Place{{0.14f, 0.5f}, {0, 0}, {200, 200}}, "Avartar/1");
    dialog.avatarEnemy = Panel("AvatarEnemy", t, Place{{0.86f, 0.5f}, {0, 0}, {200, 200}}, "Avartar/1");
    dialog.txtPlayerName = Label("PlayerName", t, Place{{0.36f, 0.65f}, {0, 0}, {300, 70}}, "Player", 44);
    dialog.txtEnemyName = Label("EnemyName", t, Place{{0.64f, 0.65f}, {0, 0}, {300, 70}}, "", 44);
    dialog.txtPlayerPower = Label("PlayerPower", t, Place{{0.36f, 0.35f}, {0, 0}, {300, 60}}, "0", 40);
    dialog.txtEnemyPower = Label("EnemyPower", t, Place{{0.64f, 0.35f}, {0, 0}, {300, 60}}, "0", 40);
    // The pointer is not kept, because this text stays as it is.
    Label("Versus", t, Place{{0.5f, 0.5f}, {0, 0}, {120, 80}}, "VS", 56);
    dialog.tw_Name = Sequence(block->gameObject(), 0.5f);
}

}  // namespace

// Passes the builders as function pointers without calling them here. The strings are lookup keys,
// so changing one means changing it wherever the dialog is requested.
void BattleScreenTemplates::Register(platform::Templates& templates) {
    templates.Register("Dialog/IngamePVPDialog", &BuildIngamePVPDialog);
    templates.Register("Dialog/VictoryPVPDialog", &BuildVictoryPVPDialog);
    templates.Register("Dialog/DefeatPVPDialog", &BuildDefeatPVPDialog);
}

// Builds the battle HUD with its hidden parts: the card prompt, three banners, the class chart and
// the pause panel. Each of these has a field in the HUD component, through which it can be shown
// later.
platform::GameObject* BattleScreenTemplates::BuildIngamePVPDialog() {
    platform::ui::RectTransform* root = DialogRoot("IngamePVPDialog");
    auto* hud = root->gameObject().AddComponent<IngamePVPDialog>();
    platform::Transform* t = root;

    hud->_btnBackMenu = Button("Pause", t, Place{{0.08f, 0.955f}, {0, 0}, {120, 120}}, "II", "ui/button_icon");
    hud->_btnx2Timer = Button("Speed", t, Place{{0.92f, 0.955f}, {0, 0}, {140, 110}}, "", "ui/button_icon");
    // The button itself gets an empty caption; this label stretches over it instead, and is kept
    // in a field so that the text can change with the speed.
    hud->_textX2Timer = Label("SpeedLabel", &hud->_btnx2Timer->transform(), Stretch(), "X1", 48);
    hud->_btnCounter = Button("Chart", t, Place{{0.92f, 0.88f}, {0, 0}, {140, 110}}, "?", "ui/button_icon");

    platform::ui::Image* prompt = Panel("ChooseCards", t, Place{{0.5f, 0.43f}, {0, 0}, {760, 110}}, "ui/badge");
    Label("Text", &prompt->transform(), Stretch(), "Choose your cards", 52);
    // Keeps the game object rather than the image, so the panel and its text are switched
    // together.
    hud->ChooseCardUI = &prompt->gameObject();
    prompt->gameObject().SetActive(false);

    // Both arrays are read with the same index, and so is ObjNotify: 0 is the battle start, 1 the
    // player's turn, 2 the opponent's. Reordering one array or adding an entry means changing the
    // other and the loop count too.
    const char* banners[] = {"BATTLE START", "YOUR TURN", "OPPONENT'S TURN"};
    const char* styles[] = {"ui/banner_start", "ui/banner_player", "ui/banner_enemy"};
    for (int i = 0; i < 3; ++i) {
        platform::ui::Image* banner = Panel(std::string("Banner") + std::to_string(i), t,
                                            Place{{0.5f, 0.55f}, {0, 0}, {1000, 220}}, styles[i]);
        Label("Text", &banner->transform(), Stretch(), banners[i], 88);
        // Banners lie across the middle of the screen, so they must not catch taps meant for what
        // is beneath them.
        banner->raycastTarget = false;
        banner->gameObject().SetActive(false);
        hud->ObjNotify.emplace_back(&banner->gameObject());
    }

    platform::ui::Text* notice = Label("Notice", t, Place{{0.5f, 0.7f}, {0, 0}, {900, 90}}, "", 44);
    hud->_textNotification = notice;
    hud->_textNotificationGroup = notice->gameObject().AddComponent<platform::ui::CanvasGroup>();
    // Unlike the banners, the notice stays active and is hidden by zero alpha, so it can be faded
    // in and out through its CanvasGroup.
    hud->_textNotificationGroup->alpha = 0.0f;

    // The class-advantage chart: each class group beats the next.
    platform::ui::Image* chart = Panel("Chart", t, Place{{0.5f, 0.5f}, {0, 0}, {900, 1100}}, "ui/panel");
    // The title, rows and closing buttons are children of the chart, so hiding the chart hides
    // them as well.
    platform::Transform* c = &chart->transform();
    Label("Title", c, Place{{0.5f, 0.92f}, {0, 0}, {800, 90}}, "Class advantage", 56);
    for (int j = 0; j < 6; ++j) {
        // Rows go down from 0.8 in steps of 0.11, so the sixth (j = 5) sits at 0.25, between the
        // title at 0.92 and the lower button at 0.07. On a chart 1100 high one step is 121, just
        // more than the 110 of a picture, so rows do not overlap.
        const float y = 0.8f - 0.11f * static_cast<float>(j);
        IngamePVPDialog::Image2 pair;
        // Picture files are numbered from 1 while j starts at 0, so the first row uses
        // Cards/ClassGroup/1.
        pair.Image_1 = Panel("Group" + std::to_string(j), c, Place{{0.3f, y}, {0, 0}, {110, 110}},
                             "Cards/ClassGroup/" + std::to_string(j + 1));
        pair.Image_2 = Panel("Beats" + std::to_string(j), c, Place{{0.7f, y}, {0, 0}, {110, 110}}, "ui/arrow");
        // The percentage is fixed text, not read from the battle rules, so a change to the bonus
        // needs a change here.
        Label("Plus", c, Place{{0.5f, y}, {0, 0}, {200, 80}}, "+20%", 40);
        // Each pass adds one entry to imgElementals and one to sprElementals, so the same index in
        // both means the same row.
        hud->imgElementals.push_back(pair);
        hud->sprElementals.push_back(Sprite2{platform::ui::SpriteLibrary::Get("Cards/ClassGroup/" + std::to_string(j + 1)),
                                             platform::ui::SpriteLibrary::Get("Cards/ClassGroup/" + std::to_string(j % 6 + 2))});
    }
    hud->_closeCounter = Button("Close", c, Place{{0.93f, 0.96f}, {0, 0}, {100, 100}}, "X", "ui/button_icon");
    hud->_closeGotit = Button("GotIt", c, Place{{0.5f, 0.07f}, {0, 0}, {420, 120}}, "Got it", "ui/button_primary");
    // The root has two children named Chart, the button and this panel, and likewise two named
    // Pause. Reach them through the HUD's fields, since a name does not tell them apart.
    hud->_objCounter = &chart->gameObject();
    chart->gameObject().SetActive(false);

    // The pause panel over a veil that takes every tap.
    platform::ui::Image* pause = Panel("Pause", t, Stretch(), "ui/veil");
    // The component sits on the veil itself, so when Ok or Resume deactivates its own object, the
    // veil and the box disappear together.
    auto* panel = pause->gameObject().AddComponent<BackMenuPanel>();
    platform::ui::Image* box = Panel("Box", &pause->transform(), Place{{0.5f, 0.5f}, {0, 0}, {820, 620}}, "ui/panel");
    Label("Title", &box->transform(), Place{{0.5f, 0.82f}, {0, 0}, {700, 100}}, "Paused", 64);
    Label("Question", &box->transform(), Place{{0.5f, 0.6f}, {0, 0}, {700, 90}}, "Give up this battle?", 44);
    // Awake adds listeners only to buttons that are already set, so both fields must be filled
    // before it runs.
    panel->_btnOk = Button("Surrender", &box->transform(), Place{{0.27f, 0.22f}, {0, 0}, {330, 130}}, "Surrender",
                           "ui/button_danger");
    panel->_btnClose = Button("Resume", &box->transform(), Place{{0.73f, 0.22f}, {0, 0}, {330, 130}}, "Resume",
                              "ui/button_primary");
    hud->backMenuPanel = panel;
    pause->gameObject().SetActive(false);
    return &root->gameObject();
}

// Builds the victory result: logo, players, three kinds of reward and four buttons. Reward icons
// are fixed, so only the amount labels are kept in fields.
platform::GameObject* BattleScreenTemplates::BuildVictoryPVPDialog() {
    platform::ui::RectTransform* root = DialogRoot("VictoryPVPDialog");
    Panel("Backdrop", root, Stretch(), "ui/veil");
    auto* dialog = root->gameObject().AddComponent<VictoryPVPDialog>();
    platform::Transform* t = root;

    platform::ui::Image* logo = Panel("Logo", t, Place{{0.5f, 0.84f}, {0, 0}, {860, 260}}, "ui/logo_victory");
    Label("Text", &logo->transform(), Stretch(), "VICTORY", 110);
    dialog->obj_Logo = &logo->gameObject();
    PlayersBlock(*dialog, t);

    platform::ui::Image* reward = Panel("Reward", t, Place{{0.5f, 0.42f}, {0, 0}, {960, 260}}, "ui/panel");
    platform::Transform* r = &reward->transform();
    Panel("GoldIcon", r, Place{{0.12f, 0.5f}, {0, 0}, {110, 110}}, "icon_gold");
    dialog->_txtGold = Label("Gold", r, Place{{0.3f, 0.5f}, {0, 0}, {220, 90}}, "0", 60);
    Panel("GemIcon", r, Place{{0.45f, 0.5f}, {0, 0}, {110, 110}}, "icon_gem");
    dialog->_txtGem = Label("Gem", r, Place{{0.6f, 0.5f}, {0, 0}, {200, 90}}, "0", 60);
    // The ticket icon and count share a node of their own, so objTicket can hide both while gold
    // and gems stay visible.
    platform::ui::RectTransform* ticketRow = Node("Ticket", r, Place{{0.84f, 0.5f}, {0, 0}, {260, 120}});
    Panel("TicketIcon", ticketRow, Place{{0.25f, 0.5f}, {0, 0}, {110, 110}}, "icon_ticket");
    dialog->_txtTicket = Label("Count", ticketRow, Place{{0.72f, 0.5f}, {0, 0}, {120, 90}}, "1", 60);
    dialog->objTicket = &ticketRow->gameObject();
    dialog->tw_Reward = Sequence(reward->gameObject(), 0.5f);

    // The buttons share one parent, so buttonsBlock switches them as a group and tw_Button sits on
    // that same object. Their positions are relative to this block, not to the screen.
    platform::ui::RectTransform* buttons = Node("Buttons", t, Place{{0.5f, 0.17f}, {0, 0}, {960, 480}});
    // Whatever the field's name suggests, the caption offers triple gold; the multiplier itself is
    // not set here.
    dialog->_btnX2Reward = Button("TripleGold", buttons, Place{{0.5f, 0.85f}, {0, 0}, {620, 130}}, "Gold x3 (ad)",
                                  "ui/button_ad");
    dialog->_btnClaimReward = Button("Claim", buttons, Place{{0.5f, 0.52f}, {0, 0}, {620, 130}}, "Claim",
                                     "ui/button_primary");
    dialog->_btnNext = Button("Next", buttons, Place{{0.27f, 0.17f}, {0, 0}, {400, 120}}, "Mini-games");
    dialog->_btnHome = Button("Home", buttons, Place{{0.73f, 0.17f}, {0, 0}, {400, 120}}, "Home");
    dialog->buttonsBlock = &buttons->gameObject();
    dialog->tw_Button = Sequence(buttons->gameObject(), 0.5f);
    return &root->gameObject();
}

// Follows the victory layout with fewer parts: gold is the one reward, there is no ad button, and
// a card store button stands where the mini-games button would be.
platform::GameObject* BattleScreenTemplates::BuildDefeatPVPDialog() {
    platform::ui::RectTransform* root = DialogRoot("DefeatPVPDialog");
    Panel("Backdrop", root, Stretch(), "ui/veil");
    auto* dialog = root->gameObject().AddComponent<DefeatPVPDialog>();
    platform::Transform* t = root;

    platform::ui::Image* logo = Panel("Logo", t, Place{{0.5f, 0.84f}, {0, 0}, {860, 260}}, "ui/logo_defeat");
    Label("Text", &logo->transform(), Stretch(), "DEFEAT", 110);
    dialog->obj_Logo = &logo->gameObject();
    PlayersBlock(*dialog, t);

    // Narrower than the victory panel (600 against 960) because it holds a single icon and amount.
    platform::ui::Image* reward = Panel("Reward", t, Place{{0.5f, 0.42f}, {0, 0}, {600, 220}}, "ui/panel");
    Panel("GoldIcon", &reward->transform(), Place{{0.3f, 0.5f}, {0, 0}, {110, 110}}, "icon_gold");
    dialog->_txtGold = Label("Gold", &reward->transform(), Place{{0.62f, 0.5f}, {0, 0}, {260, 90}}, "0", 60);
    dialog->tw_Reward = Sequence(reward->gameObject(), 0.5f);

    // Two rows of buttons instead of three, so the block is 420 high rather than 480 and the rows
    // sit at 0.75 and 0.25.
    platform::ui::RectTransform* buttons = Node("Buttons", t, Place{{0.5f, 0.17f}, {0, 0}, {960, 420}});
    dialog->_btnClaimReward = Button("Claim", buttons, Place{{0.5f, 0.75f}, {0, 0}, {620, 130}}, "Claim",
                                     "ui/button_primary");
    dialog->_btnHome = Button("Home", buttons, Place{{0.27f, 0.25f}, {0, 0}, {400, 120}}, "Home");
    dialog->_btnStore = Button("Store", buttons, Place{{0.73f, 0.25f}, {0, 0}, {400, 120}}, "Card store");
    dialog->buttonsBlock = &buttons->gameObject();
    dialog->tw_Button = Sequence(buttons->gameObject(), 0.5f);
    return &root->gameObject();
}
