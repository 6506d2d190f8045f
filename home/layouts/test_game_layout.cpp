/*
 * Builds the developer cheat panel and hands its controls to one TestGame component, all of it
 * compiled only when CARDGAME_DEVELOPER is set. The DEV button and the hidden panel are siblings
 * under a stretched root. A table pairs each cheat's label with the TestGame field that receives
 * its button, and one loop creates and places them in two columns. The promotion dropdown fills
 * the row below.
 */
#include "home/layouts/test_game_layout.h"

#if CARDGAME_DEVELOPER

#include <string>

#include "framework/ui/ui_factory.h"
#include "platform/game_object.h"

namespace HomeLayouts {

using namespace Tolm::Ui;

TestGame* BuildTestGame(platform::Transform* parent) {
    RectTransform* root = Rect(parent, "TestGame", {0, 0});
    Stretch(root);
    auto* cheats = root->gameObject().AddComponent<TestGame>();
    ButtonView open = MakeButton(root, "DEV", "ghost", "Cheat");
    // Beside the settings button, clear of the hub's buttons.
    PlaceAt(open.rect, {540 - 24 - 64 - 84, 84 + 24}, {72, 48});
    cheats->btnCheat = open.button;

    StyleBoxGraphic* panel = Panel(root, "popup", "CheatDialog");
    RectOf(panel)->SetSizeDelta({460, 740});
    cheats->cheatDialog = &panel->gameObject();
    Text* title = Label(RectOf(panel), "Developer", "heading");
    PlaceAt(RectOf(title), {0, 16}, {460, 44});
    struct Entry {
        const char* text;
        // Points at the field in TestGame, so the loop's assignment wires the component directly.
        platform::Ref<platform::ui::Button>* button;
    };
    const Entry entries[] = {{"+10,000 gold", &cheats->btnAddGold},     {"+1,000 gems", &cheats->btnAddGem},
                             {"Unlock old cards", &cheats->btnUnlockOld}, {"Unlock new cards", &cheats->btnUnlockNew},
                             {"Unlock all cards", &cheats->btnUnlockAll}, {"Pass mini-game", &cheats->btnPassMiniGame},
                             {"Win battle", &cheats->btnWinPvp},          {"Lose battle", &cheats->btnLosePvp},
                             {"Show promotion", &cheats->btnShowPromoPack}, {"No-internet dialog", &cheats->btnDialog},
                             {"Online", &cheats->btnConnection},          {"Close", &cheats->btnCloseCheat}};
    // Three gaps of 20 (left, middle, right) leave (460 - 60) / 2 = 200 units per column.
    const float w = (460 - 3 * 20) / 2.0f, h = Constant("button_height_small");
    int i = 0;
    for (const Entry& e : entries) {
        // Index 11 is the Close entry; adding or reordering entries moves the danger style to
        // another button unless this number follows.
        ButtonView b = MakeButton(RectOf(panel), e.text, i == 11 ? "danger" : "secondary", e.text);
        // Even indices go left, odd ones right: entry 3 lands at x = 240 in row 1.
        PlaceAt(b.rect, {20 + (i % 2) * (w + 20), 76 + (i / 2) * (h + 16)}, {w, h});
        *e.button = b.button;
        ++i;
    }
    // The promotion "Show promotion" opens, by index (the gaps open nothing).
    StyleBoxGraphic* promo = Box(RectOf(panel), "button", "secondary", "PromoChoice");
    // Row 6 is the first one free after twelve buttons in pairs; a thirteenth entry would overlap
    // it.
    PlaceAt(RectOf(promo), {20, 76 + 6 * (h + 16)}, {460 - 40, h});
    Text* caption = Label(RectOf(promo), "", "button");
    Stretch(RectOf(caption));
    auto* dropdown = promo->gameObject().AddComponent<platform::ui::Dropdown>();
    dropdown->captionText = caption;
    // The dashes hold indices 2, 4 and 7, so "Special box" stays at 5.
    dropdown->AddOptions({"Starter pack", "VIP pack", "-", "Remove-ads discount", "-", "Special box", "Gem sale", "-",
                          "Ad break"});
    dropdown->RefreshShownValue();
    cheats->dropdown = dropdown;
    panel->gameObject().SetActive(false);
    return cheats;
}

}  // namespace HomeLayouts

#endif
