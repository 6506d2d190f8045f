/*
 * Picks the start screen from its arguments alone; with 5 gold, Home wins even at 0 plays.
 */
#include "home/hub/first_screen.h"

FirstScreen ChooseFirstScreen(int32_t gold, int32_t miniGamesPlayed, int32_t levelBackToMain) {
    if (gold > 4) return FirstScreen::Home;
    return miniGamesPlayed < levelBackToMain ? FirstScreen::CardBox : FirstScreen::Home;
}
